/*
 * Turns hover signals into an explanatory card. show_info() records the hovered node and item and
 * starts a delay; process() lets the old card shrink meanwhile, then calls update() to fill in
 * texts and lay out the rows, and grows the card again. _place() picks the screen corner, with
 * extra rules while a shop is set. Hiding clears the item, and the card shrinks with its last
 * contents still in place. Signals are connected on entering the tree and dropped on leaving it.
 */
#include "game/shop/info_display.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/rich_text_label.h"
#include "game/rules/number_format.h"
#include "game/rules/rarity_names.h"
#include "game/services/global.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/text_formatter.h"
#include "game/shop/card_cube.h"
#include "game/shop/info_card.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/ball_sphere.h"
#include "game/table/camera.h"
#include "game/table/passive_visuals.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_popup_menu.h"
#include "game/ui/keyword_panel.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using engine::tr;

// An item with either id on side 0 is a placeholder: its card shows no rarity, level or score, and
// its levels cannot be previewed.
constexpr const char* LOCKED = "LOCKED";
constexpr const char* LOCKED_PASSIVE = "LOCKED-PASSIVE";
// The share of the remaining distance covered in a sixtieth of a second.
constexpr float EASE = 0.5f;
/// A cube's half side against the picture's radius: its turned corners stay inside the ring.
constexpr float CUBE_SHARE = 0.55f;
const Color DESCRIPTION_INK = Color::from_rgba8(0x2b, 0x22, 0x2a);

std::string upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool is_placeholder(const BallItemPtr& item) {
    // A null item does not count as a placeholder.
    return item && (item->has_id_on_side(LOCKED, 0) || item->has_id_on_side(LOCKED_PASSIVE, 0));
}

InfoDisplay::DisplayType type_of(InfoKind kind) {
    switch (kind) {
        case InfoKind::Cube:
            return InfoDisplay::DisplayType::Cube;
        case InfoKind::Passive:
            return InfoDisplay::DisplayType::Passive;
        case InfoKind::Ball:
            break;
    }
    return InfoDisplay::DisplayType::Ball;
}

// A snack names the sets it needs by their ids ("6_FOOD"); the card shows them as the tag of
// the set's theme, without the order the sets are listed in.
std::string tag_of_set(const std::string& set) {
    std::string theme = set;
    const size_t digits = theme.find_first_not_of("0123456789");
    // "6_FOOD" loses its first two characters and becomes TAG_FOOD. A name without leading digits,
    // one made of digits alone, or one with no underscore after them is kept whole.
    if (digits > 0 && digits != std::string::npos && theme[digits] == '_')
        theme.erase(0, digits + 1);
    // The set's plural id maps to the singular tag, which is also the form icon_of_tag() knows.
    return theme == "FRIENDS" ? "TAG_FRIEND" : "TAG_" + theme;
}

/// The picture a theme's tag shows before its name ("TAG_FOOD" -> ui/tag-icons/food.png); empty
/// for the tags of no theme ("TAG_NUMBER").
std::string icon_of_tag(const std::string& tag) {
    static constexpr std::string_view THEMES[] = {"TECH",   "SPOOKY", "NATURE", "FOOD",
                                                  "FRIEND", "SPACE",  "CLASSIC"};
    constexpr std::string_view PREFIX = "TAG_";
    if (!tag.starts_with(PREFIX)) return {};
    const std::string_view name = std::string_view(tag).substr(PREFIX.size());
    // The match is exact and case-sensitive, so tags must arrive here untranslated.
    if (std::find(std::begin(THEMES), std::end(THEMES), name) == std::end(THEMES)) return {};
    return "ui/tag-icons/" + engine::ascii_lower(name) + ".png";
}

}  // namespace

InfoDisplay::InfoDisplay() : engine::CanvasLayer("InfoDisplay") {
    set_layer(LAYER);
    set_process_mode(engine::ProcessMode::ALWAYS);
    card = &add_child<InfoCard>(*this);
    picture_ = &card->add_child<BallSphere>(InfoCard::PICTURE_RADIUS);
    const Vec2 picture_at{InfoCard::PAD + InfoCard::PICTURE_RADIUS,
                          InfoCard::PAD + InfoCard::PICTURE_RADIUS};
    // The ball, cube and snack pictures share this spot, and update() decides which of them is
    // visible.
    picture_->set_position(picture_at);
    cube_picture_ = &card->add_child<CardCube>(InfoCard::PICTURE_RADIUS * CUBE_SHARE);
    cube_picture_->set_position(picture_at);
    snack_picture_ = &card->add_child<PassiveVisuals>();
    snack_picture_->set_position(picture_at);
    // Scales the snack's plate so that its radius equals the picture's.
    const float plate_scale = InfoCard::PICTURE_RADIUS / PassiveVisuals::PLATE_RADIUS;
    snack_picture_->set_scale({plate_scale, plate_scale});
    float text_left = 2.0f * InfoCard::PICTURE_RADIUS + 2.0f * InfoCard::PAD;
    name_ = &card->add_child<engine::RichTextLabel>("", "Name");
    // The name begins at 116 and is 288 wide, which leaves the padding free at the right edge.
    name_->set_rect(
        {{text_left, InfoCard::PAD - 2.0f}, {InfoCard::WIDTH - text_left - InfoCard::PAD, 40.0f}});
    name_->set_font_size(26);
    name_->set_fit_content(true);
    name_->set_autowrap(true);
    name_->set_default_color(DESCRIPTION_INK);
    description_ = &card->add_child<engine::RichTextLabel>("", "Description");
    description_->set_font_size(19);
    description_->set_fit_content(true);
    description_->set_autowrap(true);
    description_->set_default_color(DESCRIPTION_INK);
    // Children of the card, so they scale, move and hide with it.
    for (auto& panel : keywords_) panel = &card->add_child<KeywordPanel>();
    for (engine::Control* c : std::initializer_list<engine::Control*>{name_, description_})
        c->set_mouse_filter(engine::MouseFilter::IGNORE);
    card->hide();
}

void InfoDisplay::enter_tree() {
    engine::CanvasLayer::enter_tree();
    Global& global = Global::get();
    global.hover.item_hovered.connect(this, [this](engine::Node& o, BallItemPtr item,
                                                   InfoKind kind) { on_hovered(o, item, kind); });
    global.hover.hover_cleared.connect(this, [this] { hide_info(); });
    global.zoom_changed.connect(this, [this](Vec2) {
        recompute_zoom_comp();
        // A new zoom changes the card's size and the item's place on screen, so placement is
        // scheduled again.
        if (showing) reposition_frames = REPOSITION_FRAMES;
    });
    // Covers the zoom already in force, for which no change signal will arrive.
    recompute_zoom_comp();
}

void InfoDisplay::exit_tree() {
    Global& global = Global::get();
    // Undoes the connections from enter_tree(), so entering the tree again does not handle each
    // hover twice.
    global.hover.item_hovered.disconnect_all(this);
    global.hover.hover_cleared.disconnect_all(this);
    global.zoom_changed.disconnect_all(this);
    engine::CanvasLayer::exit_tree();
}

void InfoDisplay::on_hovered(engine::Node& object, BallItemPtr item, InfoKind kind) {
    show_info(&object, std::move(item), type_of(kind));
}

void InfoDisplay::show_info(engine::Node* object, BallItemPtr item, DisplayType type) {
    UIManager& ui = UIManager::get();
    // Under a popup only what lies on the top popup explains itself (the bars' offers and
    // balls, the cubes), and the card then stands above that popup.
    const CustomPopupMenu* top = ui.top_popup();
    const bool on_top_popup = top && object && top->is_ancestor_of(*object);
    // Leaving here keeps the earlier item and its state untouched.
    if (top && !ui.are_cubes_open && !on_top_popup) return;
    set_layer(top ? CustomPopupMenu::LAYER_BASE + ui.get_top_popup_layer() + 1 : LAYER);
    // The handle can go null while the card is up; process() checks for that and closes the card.
    ball = object;
    ball_item = std::move(item);
    display_type = type;
    showing = ball_item != nullptr;
    // Each new hover restarts the wait, so sweeping across several items does not flash a card for
    // each.
    delay = DELAY;
    reposition_frames = 0;
    // The item is still recorded, but data marked as having no card keeps it from showing.
    if (ball_item && ball_item->data && !ball_item->data->has_card) showing = false;
    showing_fake_level = false;
}

void InfoDisplay::hide_info() {
    ball.reset();
    ball_item.reset();
    showing_fake_level = false;
    // With the item gone, update() clears showing and returns before touching the texts, so the
    // card shrinks with its contents intact.
    update();
}

bool InfoDisplay::suppressed() const {
    return suppress_timer > 0.0 || UIManager::get().is_suppressed();
}

int InfoDisplay::shown_level() const {
    // A previewed level takes precedence over the item's own; with no item the level is 1.
    if (showing_fake_level) return fake_level;
    return ball_item ? ball_item->get_display_level() : 1;
}

bool InfoDisplay::can_preview_levels() const {
    return !Global::is_mobile() && ball_item && !is_placeholder(ball_item) &&
           !ball_item->has_tag(BallItem::NUMBER_TAG);
}

bool InfoDisplay::is_previewing_other_level() const {
    // Cycling back to the item's real level counts as no preview, so the level chip loses its
    // highlight.
    return showing_fake_level && ball_item && fake_level != ball_item->get_display_level();
}

void InfoDisplay::recompute_zoom_comp() {
    zoom_comp = 1.0f;
    const Camera* camera = Global::get().camera().get();
    // The zoom test also guards the division below. Compensation applies only where the visible
    // height is small: a zoom of 0.8 asks for 1.25, before the cap, and a zoom above 1 leaves it
    // at 1.
    if (camera && camera->zoom.x > 0.0f && 2.0f * camera->half_extent().y <= SMALL_SCREEN_HEIGHT)
        zoom_comp = std::clamp(1.0f / camera->zoom.x, 1.0f, MAX_ZOOM_COMP);
    // Applied after the clamp, so the result may exceed MAX_ZOOM_COMP while screenshots are taken.
    if (Global::get().hover.capturing_screenshots) zoom_comp *= 1.3f;
}

void InfoDisplay::update() {
    // A ball on the table is asked for its item again, in case it changed since the hover began.
    if (auto* table_ball = dynamic_cast<Ball*>(ball.get())) ball_item = table_ball->ball_item();
    if (!ball_item) {
        showing = false;
        return;
    }
    const BallItem& item = *ball_item;
    Color color = item.get_color();
    // Three quarters of the way to white: a channel of 0.2 becomes 0.8.
    back_color = color.lerp(Color::white(), 0.75f).with_alpha(1.0f);
    outline_color = color.lerp(Color::black(), 0.3f).with_alpha(1.0f);
    const bool snack = display_type == DisplayType::Passive;
    // Data can mark an item as a cube even when the hover reported another kind.
    const bool cube = display_type == DisplayType::Cube || (item.data && item.data->is_cube());
    picture_->set_visible(!snack && !cube);
    picture_->show(item);
    cube_picture_->set_visible(cube);
    cube_picture_->show(cube ? item.data : nullptr);
    snack_picture_->set_visible(snack);
    snack_picture_->update(snack ? ball_item : nullptr);
    // Description and score stop at the highest level with an effect, while the level chip below
    // prints the unclamped number.
    int level = std::min(shown_level(), BallItem::MAX_EFFECT_LEVEL);
    name_text = item.get_formatted_name();
    // Kept unformatted as well, because the keywords are extracted from it further down.
    std::string raw = item.get_formatted_description(true, level);
    description_text = TextFormatter::format(raw);
    rarity_text =
        item.is_mixed() ? tr("RARITY_MIXED") : upper(rules::get_rarity_name(item.get_rarity()));
    score_visible = display_type == DisplayType::Ball;
    score_text = " " + rules::format_number(item.get_default_score_at_level(level), 6, 2) + " ";
    int64_t temp = item.get_extra_score();
    // Zero leaves this empty, and InfoCard then draws no chip for it.
    temp_text.clear();
    if (temp > 0) temp_text = "+" + rules::format_number(temp, 4, 2);
    if (temp < 0) temp_text = rules::format_number(temp, 4, 2);
    level_text = tr("UI_LEVEL") + " " + std::to_string(shown_level());
    bool placeholder = is_placeholder(ball_item);
    level_visible = rarity_visible = !placeholder;
    if (placeholder) score_visible = false;
    tags = display_type == DisplayType::Passive ? std::vector<std::string>{} : item.get_tags();
    // A snack lists the sets it requires in place of its own tags.
    if (display_type == DisplayType::Passive && item.data)
        for (const std::string& set : item.data->passive_requires_sets)
            tags.push_back(tag_of_set(set));
    tag_icons.clear();
    for (std::string& tag : tags) {
        // The icon is looked up before the next line replaces the tag with its translation, which
        // would no longer match a theme.
        tag_icons.push_back(icon_of_tag(tag));
        tag = tr(tag);
    }

    name_->set_text(engine::escape_rich_text(name_text));
    description_->set_text(description_text);
    std::vector<const TextFormatter::Keyword*> keywords = TextFormatter::extract_keywords(raw);
    for (size_t i = 0; i < keywords_.size(); ++i) {
        // Keywords beyond the number of panels are dropped, and one without a title leaves its
        // panel hidden.
        const TextFormatter::Keyword* k = i < keywords.size() ? keywords[i] : nullptr;
        bool explained = k && k->title_key;
        keywords_[i]->set_visible(explained);
        if (explained) keywords_[i]->set_info(tr(k->title_key), tr(k->desc_key));
    }
    // Rows from the top: name, chips, then the description under the picture, then tags.
    card->chips_top = std::max(name_->get_position().y + name_->get_content_height() + 6.0f,
                               InfoCard::PAD + 52.0f);
    float below_picture = 2.0f * InfoCard::PICTURE_RADIUS + 2.0f * InfoCard::PAD;
    // A short name leaves the description at 116, right below the picture. A name 70 high puts the
    // chips at 90 and pushes the description down to 128.
    float top = std::max(below_picture, card->chips_top + InfoCard::CHIP_HEIGHT + 10.0f);
    // The width must be set before the height is read, since wrapping depends on it; the 20 is a
    // mere starting height.
    description_->set_rect({{InfoCard::PAD, top}, {InfoCard::WIDTH - 2.0f * InfoCard::PAD, 20.0f}});
    top += description_->get_content_height() + 10.0f;
    card->tags_top = top;
    // The tag row takes up 38 only when there are tags.
    if (!tags.empty()) top += InfoCard::CHIP_HEIGHT + 10.0f;
    card->panel_height = top + 4.0f;
    float y = card->panel_height + 8.0f;
    for (KeywordPanel* panel : keywords_) {
        // Skipping hidden panels stacks the visible ones without gaps.
        if (!panel->is_visible()) continue;
        panel->set_size(panel->get_combined_minimum_size());
        panel->set_position({0.0f, y});
        y += panel->get_size().y + 6.0f;
    }
    // The size includes the keyword panels, so placement keeps them on screen too.
    card->set_size({InfoCard::WIDTH, y});
    // process() counts these frames down and places the card when they run out.
    if (showing) reposition_frames = REPOSITION_FRAMES;
}

void InfoDisplay::set_shop(ShopManager* shop) {
    if (shop)
        shop_ = shop;
    else
        shop_.reset();
}

void InfoDisplay::_place() {
    const Camera* camera = Global::get().camera().get();
    if (!camera) return;
    Vec2 screen = camera->viewport_size;
    // Two per cent of the shorter side: 14.4 on a screen of 1280 by 720.
    float pad = std::min(screen.x, screen.y) * 0.02f;
    std::optional<Vec2> item_at;
    if (auto* item = dynamic_cast<engine::Node2D*>(ball.get()))
        item_at = camera->world_to_screen(item->get_global_position());
    // Insets are multiplied by the zoom to bring them to screen units before they join the
    // padding.
    Vec2 near{pad + camera->safe_insets.left * camera->zoom.x,
              pad + camera->safe_insets.top * camera->zoom.y};
    Vec2 far_edge{screen.x - pad - camera->safe_insets.right * camera->zoom.x,
                  screen.y - pad - camera->safe_insets.bottom * camera->zoom.y};
    if (const ShopManager* shop = shop_.get()) {
        std::vector<engine::Rect2> buttons;
        for (const CustomButton* button : {&shop->get_reroll_button(), &shop->get_play_button()})
            if (button->is_visible_in_tree())
                buttons.push_back(
                    button->get_global_transform().xform_bounds({{}, button->get_size()}));
        take_shop_corner(near, far_edge, item_at, shop->speech_rect(), buttons, *camera);
    } else {
        lift = 0.0f;
        at_left = true;
        // An item in the lower half sends the card to the top, and one in the upper half to the
        // bottom; with no known position it goes to the top.
        at_top = !item_at || item_at->y > screen.y * 0.5f;
    }
    // Uses the current scale, so a card anchored at the right or bottom stays flush with that edge
    // while it grows.
    Vec2 size = card->get_size() * scale_value * zoom_comp;
    set_offset(
        {at_left ? near.x : far_edge.x - size.x, at_top ? near.y : far_edge.y - size.y - lift});
}

// Leaves its answer in at_left, at_top and lift, which _place() turns into an offset.
void InfoDisplay::take_shop_corner(Vec2 near, Vec2 far_edge, std::optional<Vec2> item_at,
                                   std::optional<engine::Rect2> speech,
                                   const std::vector<engine::Rect2>& buttons,
                                   const Camera& camera) {
    // The first corner where the card hides neither the shopkeeper's speech, the buttons the
    // player goes on with, nor the item it explains; failing that, a bottom corner raised above
    // the buttons there (a narrow window needs it); failing that, a corner that hides no speech
    // nor item; with none, the left corner away from the item.
    auto on_screen = [&](const engine::Rect2& r) {
        Vec2 a = camera.world_to_screen(r.position);
        Vec2 b = camera.world_to_screen(r.end());
        return engine::Rect2{a, b - a};
    };
    // Speech must stay clear in every pass, while buttons may be covered in the last one.
    std::vector<engine::Rect2> must_clear;
    if (speech) must_clear.push_back(on_screen(*speech));
    std::vector<engine::Rect2> buttons_on_screen;
    for (const engine::Rect2& r : buttons) buttons_on_screen.push_back(on_screen(r));
    std::vector<engine::Rect2> all_clear = must_clear;
    all_clear.insert(all_clear.end(), buttons_on_screen.begin(), buttons_on_screen.end());
    struct Corner {
        bool left, top;
    };
    // The order is the preference, since the first corner that fits is taken.
    static constexpr Corner CORNERS[] = {
        {true, true}, {true, false}, {false, true}, {false, false}};
    // Tested at full size rather than at the current scale, so a corner that fits now still fits
    // once the card has grown.
    Vec2 full = card->get_size() * zoom_comp;
    auto hits = [](const engine::Rect2& rect, const std::vector<engine::Rect2>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const engine::Rect2& r) { return rect.intersects(r); });
    };
    struct Pass {
        const std::vector<engine::Rect2>* clear;
        bool may_lift;
    };
    for (const Pass& pass :
         {Pass{&all_clear, false}, Pass{&all_clear, true}, Pass{&must_clear, false}}) {
        const std::vector<engine::Rect2>* clear = pass.clear;
        for (const Corner& c : CORNERS) {
            engine::Rect2 rect{
                {c.left ? near.x : far_edge.x - full.x, c.top ? near.y : far_edge.y - full.y},
                full};
            float raised = 0.0f;
            // If the card ends at 700, a button starts at 620 and near.y is 14, the card rises by
            // 94 and ends at 606, leaving a gap of 14. With several buttons the largest rise wins.
            if (!c.top && pass.may_lift) {
                for (const engine::Rect2& r : buttons_on_screen)
                    if (rect.intersects(r))
                        raised = std::max(raised, rect.end().y - r.position.y + near.y);
                rect.position.y -= raised;
                // Raised past the top margin, the card no longer fits in this corner.
                if (rect.position.y < near.y) continue;
            }
            // Checked after raising, because the new position may run into the speech or another
            // button.
            if (hits(rect, *clear)) continue;
            if (item_at && rect.has_point(*item_at)) continue;
            at_left = c.left;
            at_top = c.top;
            lift = raised;
            return;
        }
    }
    lift = 0.0f;
    at_left = true;
    at_top = !item_at || item_at->y > camera.viewport_size.y * 0.5f;
}

void InfoDisplay::process(double delta) {
    // At 60 frames a second the weight is 0.5; at 30 or fewer it reaches 1, and the clamp prevents
    // overshooting the target.
    float weight = std::clamp(static_cast<float>(EASE * delta * 60.0), 0.0f, 1.0f);
    if (showing && !suppressed()) {
        if (delay > 0.0) {
            delay -= delta;
            scale_value += (0.0f - scale_value) * weight;
            // Runs once as the delay ends, so the contents change after the old card has had time
            // to shrink.
            if (delay <= 0.0) update();
        } else {
            scale_value += (1.0f - scale_value) * weight;
            if (reposition_frames > 0) {
                if (--reposition_frames == 0) _place();
            } else {
                // Once the countdown is over the card is placed every frame, so it responds when
                // the item or the shop's speech moves.
                _place();
            }
        }
    } else {
        // Suppression shrinks the card without clearing showing, so it grows back afterwards with
        // no new hover.
        scale_value += (0.0f - scale_value) * weight;
    }
    float s = scale_value * zoom_comp;
    set_scale({s, s});
    if (scale_value < 0.1f) {
        card->hide();
        container_shown_ = false;
        // The preview ends once the card has shrunk away, and update() restores the texts of the
        // real level.
        if (showing_fake_level) {
            showing_fake_level = false;
            if (showing) update();
        }
    } else if (!container_shown_) {
        // The first frame above the threshold only sets the flag, and the card appears on the next
        // one.
        container_shown_ = true;
    } else {
        card->show();
    }
    if (showing) {
        // The hovered node no longer exists; dropping the item makes update() clear showing.
        if (!ball.get()) {
            ball_item.reset();
            update();
        } else {
            // The wrap at a full turn is seamless for the ball too, because its angle is a whole
            // multiple, three times spin.
            spin = std::fmod(spin + delta, 2.0 * engine::PI);
            static const engine::Basis REST = engine::Basis{}
                                                  .rotated({0, 0, -1}, engine::PI / 2.0f)
                                                  .rotated({1, 0, 0}, engine::PI / 1.75f);
            picture_->turn(REST.rotated(
                {0, 1, 0}, static_cast<float>(std::fmod(3.0 * spin, 2.0 * engine::PI))));
            cube_picture_->set_time(spin);
            const engine::Input* in = InputManager::get().input();
            if (can_preview_levels() && scale_value >= 0.1f && !suppressed() && in &&
                in->is_action_just_pressed(actions::RMB)) {
                // Steps through levels 1 to 5 and round again: 1 gives 2, 4 gives 5, and 5 or
                // anything higher gives 1.
                fake_level = (std::min(shown_level(), 5) % 5) + 1;
                showing_fake_level = true;
                update();
            }
        }
    }
    // Runs down whether or not a card is showing.
    if (suppress_timer > 0.0) suppress_timer -= delta;
}

}  // namespace game
