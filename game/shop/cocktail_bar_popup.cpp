/*
 * Shows the cocktail bar of the running game and turns the player's presses into calls on it. The
 * constructor builds the widgets once; refresh() then fills, dims and hides them from the bar's
 * state and the player's build. The press handlers look the bar up afresh through bar() and do
 * nothing outside a game or while the animation runs. During a mix, the bar's mixing_started
 * signal starts the animation, whose gathered and finished signals call back into the bar.
 * open_menu() has to make that first connection, and does so before it enters the bar.
 */
#include "game/shop/cocktail_bar_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/rules/plural_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/mixing_animation.h"
#include "game/shop/shop_manager.h"
#include "game/ui/ball_icon.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

const engine::Color SPEECH_COLOR = engine::Color::from_rgba8(0xff, 0xe0, 0xb2);
const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);
constexpr float BUILD_ICON_SIZE = 58.0f;
constexpr float SLOT_ICON_SIZE = 92.0f;

/// Where an icon's sphere stands in `frame`, the icon being inside it.
engine::Vec2 centre_in(const BallIcon& icon, const engine::Node& frame) {
    // Starts from the sphere's place inside the icon itself: half the width across, and centre_y()
    // down, which need not be half the height.
    engine::Vec2 at{icon.get_size().x * 0.5f, icon.centre_y()};
    // Adds up the positions of the icon and its parents and stops before `frame`, so the result is
    // in the frame's own space. Nodes that are not controls have no position to add and are passed
    // over. Scales are not taken into account.
    for (const engine::Node* up = &icon; up && up != &frame; up = up->parent())
        if (auto* c = dynamic_cast<const engine::Control*>(up)) at += c->get_position();
    return at;
}

}  // namespace

CocktailBarPopup::CocktailBarPopup() : BarPopup("CocktailBarPopup") {
    set_title("UI_COCKTAIL_BAR");
    speech = &add_label(*body, "Speech", 24, SPEECH_COLOR);
    tickets = &add_label(*body, "Tickets", 20, TEXT_COLOR);
    nothing = &add_label(*body, "Nothing", 22, TEXT_COLOR);
    nothing->set_text(engine::TranslationServer::get().translate("UI_COCKTAIL_NOTHING"));
    auto& row = add_centred_row(*body, "BarRow", 26.0f);
    bar_row = &row;
    // The order of creation is the order in the row, while slot_icons is indexed by the slot's own
    // value. The two must stay apart, since refresh() and start_animation() look icons up by slot.
    constexpr CocktailBar::SlotIndex SHOWN_ORDER[] = {CocktailBar::LEFT, CocktailBar::CENTER,
                                                      CocktailBar::RIGHT};
    for (CocktailBar::SlotIndex slot : SHOWN_ORDER) {
        auto& icon = row.add_child<BallIcon>(SLOT_ICON_SIZE);
        icon.empty_label = std::string(slot == CocktailBar::CENTER ? "=" : "+");
        icon.pressed.connect(this, [this, slot] { press_bar_slot(slot); });
        slot_icons[slot] = &icon;
    }
    mix_row = &add_centred_row(*body, "MixRow", 0.0f);
    mix_button = &mix_row->add_child<CustomButton>("UI_MIX", Colors::PRESETS::PURPLE);
    mix_button->set_custom_minimum_size({180.0f, 0.0f});
    mix_button->pressed.connect(this, [this] { press_mix(); });
    build_title = &add_label(*body, "BuildTitle", 20, TEXT_COLOR);
    build_title->set_text(engine::TranslationServer::get().translate("UI_YOUR_BUILD"));
    auto& grid_row = add_centred_row(*body, "BuildRow", 0.0f);
    build_grid = &grid_row.add_child<engine::GridContainer>(BUILD_COLUMNS, "Build");
    build_grid->set_separation(8.0f, 6.0f);
    build_grid->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Icon i stands for build place i: press_build_ball() sends that index to the bar and
    // refresh() reads the same index from the build, so the order here must match the build's.
    for (int i = 0; i < PlayerInfo::BUILD_SIZE; ++i) {
        auto& icon = build_grid->add_child<BallIcon>(BUILD_ICON_SIZE);
        icon.pressed.connect(this, [this, i] { press_build_ball(i); });
        build_icons.push_back(&icon);
    }
    // A child of the main panel and not of the body, so that it can cover the whole panel and use
    // the same coordinates as centre_in().
    animation = &main_panel->add_child<MixingAnimation>();
    // Both callbacks look the bar up when they run instead of holding a pointer from the start, so
    // they do nothing if the game has gone by then.
    animation->gathered.connect(this, [this] {
        if (CocktailBar* b = bar()) b->empty_ingredients();
    });
    animation->finished.connect(this, [this] {
        if (CocktailBar* b = bar()) b->_on_mix_finished();
    });
}

CocktailBar* CocktailBarPopup::bar() const {
    GameManager* playing = game();
    return playing ? &ShopManager::of(*playing).cocktail_bar : nullptr;
}

engine::Signal<>* CocktailBarPopup::leave_signal() const {
    CocktailBar* b = bar();
    return b ? &b->leave : nullptr;
}

std::vector<engine::BaseButton*> CocktailBarPopup::first_focus_candidates() const {
    std::vector<engine::BaseButton*> out;
    // Goes by what the icons show, as last set by refresh(), and not by the build itself; with an
    // empty build the list is empty.
    for (BallIcon* icon : build_icons)
        if (icon->item()) out.push_back(icon);
    return out;
}

void CocktailBarPopup::_connect(CocktailBar& bar) {
    // The screen can be opened many times on one bar. Without this check each opening would add
    // another connection, and one mix would call start_animation() several times.
    if (connected_ == &bar) return;
    connected_ = &bar;
    bar.mixing_started.connect(this, [this] { start_animation(); });
}

bool CocktailBarPopup::open_menu(double extra_delay) {
    // Brings the player's build up to date before the bar is entered and the screen shown, because
    // the icons are filled from it.
    if (GameManager* playing = game()) ShopManager::of(*playing).update_player_build();
    if (CocktailBar* b = bar()) {
        _connect(*b);
        b->enter();
    }
    return BarPopup::open_menu(extra_delay);
}

void CocktailBarPopup::press_build_ball(int index) {
    CocktailBar* b = bar();
    // The order of the tests matters: take_from_build() changes the bar, so it is reached only
    // when no animation runs, and the sound plays only if it reports success.
    if (b && !animation->is_running() && b->take_from_build(index))
        AudioManager::get().play("drop_ball");
}

void CocktailBarPopup::press_bar_slot(int slot) {
    CocktailBar* b = bar();
    if (b && !animation->is_running() &&
        b->return_to_build(static_cast<CocktailBar::SlotIndex>(slot)))
        AudioManager::get().play("pickup_ball");
}

void CocktailBarPopup::press_mix() {
    if (CocktailBar* b = bar(); b && !animation->is_running()) b->_on_mix_pressed();
}

void CocktailBarPopup::start_animation() {
    CocktailBar* b = bar();
    // A mix made away from the screen (the bot's) plays nothing.
    if (!b || !is_open) return;
    // Lays the animation exactly over the main panel, so that the points worked out below in the
    // panel's space are also right in the animation's own.
    animation->set_position({});
    animation->set_size(main_panel->get_size());
    // The three items are handed over now, while the ingredients are still in their slots; the
    // gathered signal empties those slots partway through.
    animation->start(b->get_slots()[CocktailBar::LEFT].item,
                     b->get_slots()[CocktailBar::RIGHT].item,
                     b->get_slots()[CocktailBar::CENTER].item,
                     centre_in(*slot_icons[CocktailBar::LEFT], *main_panel),
                     centre_in(*slot_icons[CocktailBar::RIGHT], *main_panel),
                     centre_in(*slot_icons[CocktailBar::CENTER], *main_panel));
}

void CocktailBarPopup::refresh() {
    const CocktailBar* b = bar();
    const GameManager* playing = game();
    // The slots stay up in the NO_MIX state as long as the bar holds something, so a ball left
    // there can still be taken back. Only NO_MIX with an empty bar, or no game, gives the
    // "nothing" text.
    const bool offers = b && playing && !(b->get_state() == BarState::NO_MIX && b->is_empty());
    const engine::TranslationServer& tr = engine::TranslationServer::get();
    const bool speaks = b && !b->get_line().empty();
    // The label reads rich text, so the line is escaped to keep any markup characters in it from
    // being taken as tags.
    if (speaks) speech->set_text(engine::escape_rich_text(b->get_line()));
    speech->set_visible(speaks);
    const int held = playing ? playing->player_info.cocktail_tickets : 0;
    tickets->set_text(
        rules::apply_plural_forms(tr.translate("UI_COCKTAIL_TICKETS"), std::to_string(held)));
    tickets->set_visible(offers);
    nothing->set_visible(!offers);
    bar_row->set_visible(offers);
    mix_row->set_visible(offers);
    // Set on each refresh from the button's own minimum, so the row keeps up when that height
    // changes.
    mix_row->set_custom_minimum_size({0.0f, mix_button->get_combined_minimum_size().y});
    build_title->set_visible(offers);
    build_grid->set_visible(offers);
    // `offers` comes first because it is false whenever `b` is null, which keeps the calls after
    // it from being reached.
    mix_button->set_visible(offers && b->is_mix_button_shown() && !animation->is_running());
    set_closable(!b || (b->is_empty() && !animation->is_running()));
    // Past this point both `b` and `playing` are known to be non-null, as `offers` requires them.
    if (!offers) return;
    const bool mixing = animation->is_running();
    for (int slot = 0; slot < 3; ++slot) {
        const CocktailBar::Slot& s = b->get_slots()[static_cast<size_t>(slot)];
        // During the animation all three slots look empty, since the animation draws the balls
        // itself. Outside it only the centre can be hidden, when the bar wants its result kept
        // secret.
        const bool hidden = slot == CocktailBar::CENTER ? b->is_result_hidden() || mixing : mixing;
        slot_icons[static_cast<size_t>(slot)]->set_item(hidden ? nullptr : s.item);
        slot_icons[static_cast<size_t>(slot)]->set_dimmed(!s.enabled);
        slot_icons[static_cast<size_t>(slot)]->crossed =
            slot != CocktailBar::CENTER && b->is_cross_shown();
    }
    // True when at least one ingredient slot is both enabled and free. With the left slot filled
    // and the right one disabled there is no room, and the whole build is dimmed below.
    const bool room =
        (b->get_slots()[CocktailBar::LEFT].enabled && !b->get_slots()[CocktailBar::LEFT].item) ||
        (b->get_slots()[CocktailBar::RIGHT].enabled && !b->get_slots()[CocktailBar::RIGHT].item);
    for (size_t i = 0; i < build_icons.size(); ++i) {
        const BallItemPtr& item = playing->player_info.build[i];
        // Every place of the build stays, empty or not, so no ball moves when one is taken.
        build_icons[i]->set_item(item);
        build_icons[i]->set_dimmed(!item || !room || mixing);
    }
}

}  // namespace game
