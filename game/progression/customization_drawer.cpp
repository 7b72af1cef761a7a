/*
 * Assembles the customization drawer and turns taps in it into changes of look, sticker requests
 * and popup texts. The constructor makes the fixed controls, ready fills the lists from
 * BallDatabase, and process slides and lays out everything each frame. The buttons and the blocker
 * only emit requests; set_open is what changes is_open, the target that openness then follows.
 * After a tap changes CustomizationManager, update_selection and refresh_unseen_alerts bring the
 * marks and alerts back in line.
 */
#include "game/progression/customization_drawer.h"

#include "engine/i18n/translation_server.h"
#include "engine/input/mouse_button_event.h"
#include "engine/render/renderer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "game/progression/cosmetic_unlock_popup.h"
#include "game/progression/customization_group.h"
#include "game/progression/drawer_option.h"
#include "game/progression/sticker_option.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/customization_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/toggle_selector.h"

#include <algorithm>

namespace game {

using engine::Vec2;
using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;

namespace {

constexpr float PAD = 16.0f;
constexpr float TAB_HEIGHT = 56.0f;
// The 10 is the gap set on the option grids; the column count in place is right only while the two
// agree.
constexpr float OPTION_STEP = DrawerOption::SIZE.x + 10.0f;
const engine::Color PANEL_COLOR(0.1f, 0.11f, 0.16f, 0.97f);

/// Takes a press while the drawer is open, so nothing under it is reached.
class Blocker : public engine::Control {
public:
    engine::Signal<> pressed;
    Blocker() : engine::Control("Blocker") {}
    void gui_input(engine::InputEvent& event) override {
        auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event);
        // Only the left button going down counts, so the release after it doesn't ask for a second
        // close.
        if (button && button->pressed && button->button == engine::MouseButton::LEFT)
            pressed.emit();
    }
    void draw_control(engine::Renderer& r) override {
        r.draw_rect({{}, get_size()}, engine::Color(0, 0, 0, 0.3f));
    }
};

class Panel : public engine::Control {
public:
    Panel() : engine::Control("DrawerPanel") {}
    void draw_control(engine::Renderer& r) override {
        const engine::Rect2 area{{}, get_size()};
        r.draw_rounded_rect(area, engine::CornerRadii(24.0f), PANEL_COLOR);
        r.draw_rounded_rect_outline(area, 24.0f, engine::Color::from_rgba8(0xf2, 0xc0, 0x5c), 3.0f);
    }
};

}  // namespace

CustomizationDrawer::CustomizationDrawer(CosmeticUnlockPopup& name_popup)
    : engine::Control("CustomizationDrawer"), name_popup_(name_popup) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The drawer fills the screen even while closed, so it must let presses through to what lies
    // behind it.
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Added before the panel, so the panel lies over it and only presses beside the panel reach
    // it.
    auto& block = add_child<Blocker>();
    block.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    block.pressed.connect(this, [this] { close_requested.emit(); });
    blocker = &block;
    panel = &add_child<Panel>();
    tabs = &panel->add_child<ToggleSelector>();
    tabs->set_separation(8.0f);
    tabs->add_child<CustomToggle>("UI_DRAWER_COSMETICS", true, Colors::PRESETS::YELLOW)
        .set_hide_icon(true);
    tabs->add_child<CustomToggle>("UI_DRAWER_STICKERS", false, Colors::PRESETS::PURPLE)
        .set_hide_icon(true);
    tabs->selected.connect(this, [this](int tab) { select_tab(tab); });
    close_button = &panel->add_child<CustomButton>("UI_CLOSE", Colors::PRESETS::NEGATIVE);
    close_button->is_negative = true;
    close_button->pressed.connect(this, [this] { close_requested.emit(); });
    scroll = &panel->add_child<CustomScrollView>("DrawerScroll");
    // Options scrolled past the edge would otherwise be drawn over the tabs.
    scroll->do_clip = true;
    content_ = &scroll->add_child<engine::BoxContainer>(true, "DrawerContent");
    content_->set_separation(18.0f);
    content_->set_mouse_filter(engine::MouseFilter::IGNORE);
    scroll->set_content(content_);
    cosmetics_list_ = &content_->add_child<engine::BoxContainer>(true, "Cosmetics");
    cosmetics_list_->set_separation(18.0f);
    cosmetics_list_->set_mouse_filter(engine::MouseFilter::IGNORE);
    stickers_grid_ = &content_->add_child<engine::GridContainer>(5, "Stickers");
    stickers_grid_->set_separation(10.0f, 10.0f);
    stickers_grid_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // A child of the drawer and not of the panel, so it stays in place while the panel slides.
    drawer_button = &add_child<CustomButton>("UI_CUSTOMIZE", Colors::PRESETS::YELLOW);
    drawer_button->set_custom_minimum_size({260.0f, 64.0f});
    drawer_button->pressed.connect(this, [this] { open_requested.emit(); });
}

void CustomizationDrawer::ready() {
    // The lists come first because set_open and update_selection walk through the groups and
    // sticker options made here.
    build_groups();
    build_stickers();
    set_open(false);
    openness = 0.0f;
    update_selection();
    // The toggle is set silently and select_tab called directly, so the tab's setup runs once.
    tabs->select(0, /*silent=*/true);
    select_tab(0);
}

void CustomizationDrawer::build_groups() {
    // In this order, each with the cosmetics of its type as the content lists them. A type
    // the content has none of gets no group.
    static constexpr std::pair<COSMETIC_TYPE, const char*> ORDER[] = {
        {COSMETIC_TYPE::GRADIENT, "UI_COLORS"},
        {COSMETIC_TYPE::SHOP_FLOOR, "UI_FLOORS"},
        {COSMETIC_TYPE::TABLE_WALLS, "UI_WALLS"},
        {COSMETIC_TYPE::TABLE_MAIN, "UI_TABLES"},
        {COSMETIC_TYPE::BAR, "UI_BAR"}};
    const auto& all = BallDatabase::get().cosmetics;
    for (auto [type, title] : ORDER) {
        std::vector<CosmeticPtr> of_type;
        std::copy_if(all.begin(), all.end(), std::back_inserter(of_type),
                     [type](const CosmeticPtr& c) { return c->type == type; });
        if (of_type.empty()) continue;
        auto& group = cosmetics_list_->add_child<CustomizationGroup>();
        group.setup(title, of_type);
        group.cosmetic_clicked.connect(this, [this](CosmeticPtr c) { _on_cosmetic_clicked(c); });
        groups.push_back(&group);
    }
}

void CustomizationDrawer::build_stickers() {
    // In id order, as the folder lists them.
    for (const auto& [id, sticker] : BallDatabase::get().id_to_sticker) {
        auto& option = stickers_grid_->add_child<StickerOption>();
        option.setup(sticker);
        option.clicked.connect(
            this, [this](StickerDataPtr s, bool unlocked) { _on_sticker_clicked(s, unlocked); });
        sticker_options.push_back(&option);
    }
}

void CustomizationDrawer::set_open(bool open) {
    is_open = open;
    if (open) {
        // Each opening starts with no outline; the check marks are read again from what is
        // equipped.
        selected_cosmetic.reset();
        update_selection();
        // select_tab marks the stickers seen without calling refresh_alert, so their alerts catch
        // up here, at the next opening.
        for (StickerOption* option : sticker_options) option->refresh_alert();
        scroll->_mark_bounds_dirty();
    }
    // The two buttons take turns, and the blocker has to go with the close button: left visible,
    // it would take the presses meant for the table.
    drawer_button->set_visible(!open);
    close_button->set_visible(open);
    blocker->set_visible(open);
    refresh_unseen_alerts();
}

void CustomizationDrawer::update_selection() {
    for (CustomizationGroup* group : groups) group->update_selection(selected_cosmetic);
}

void CustomizationDrawer::refresh_unseen_alerts() {
    const AchievementManager& achievements = AchievementManager::get();
    std::vector<CustomToggle*> toggles = tabs->toggles();
    // The indexes follow the order in which the constructor added the toggles: cosmetics, then
    // stickers.
    if (toggles.size() == 2) {
        toggles[0]->set_alert(achievements.has_any_unseen_cosmetic());
        toggles[1]->set_alert(achievements.has_any_unseen_sticker());
    }
    drawer_button->set_alert(achievements.has_any_unseen_unlock());
}

void CustomizationDrawer::select_tab(int tab) {
    if (tab == 1) {
        AchievementManager::get().mark_all_stickers_seen();
        name_popup_.close();
    }
    // At most one list shows; a tab other than 0 or 1 would hide both.
    cosmetics_list_->set_visible(tab == 0);
    stickers_grid_->set_visible(tab == 1);
    // Both lists share one scroll view, so the old position and bounds don't fit the list now
    // shown.
    scroll->scroll_to_top();
    scroll->_mark_bounds_dirty();
}

void CustomizationDrawer::_on_cosmetic_clicked(const CosmeticPtr& cosmetic) {
    if (!cosmetic) return;
    CustomizationManager& looks = CustomizationManager::get();
    selected_cosmetic = cosmetic;
    // Equipping needs the unlock, but the preview and popup below also run for a locked cosmetic.
    if (looks.is_unlocked(*cosmetic)) {
        looks.set_cosmetic(*cosmetic);
        refresh_unseen_alerts();
    }
    // Set before the signal, so listeners that read the manager find the previewed cosmetic
    // already there.
    looks.overwrite_cosmetic = cosmetic;
    looks.cosmetics_changed.emit();
    std::string name;
    // A cosmetic tied to a deck gets its name with the help of that deck; the others use their
    // title, or a general default when it is empty.
    if (!cosmetic->deck_id.empty())
        name = cosmetic->get_full_localized_name(
            BallDatabase::get().get_deck_by_id(cosmetic->deck_id));
    else
        name = engine::tr(cosmetic->title.empty() ? "UI_DEFAULT" : cosmetic->title);
    std::string requirement = looks.get_unlock_requirement(*cosmetic);
    if (requirement.empty()) requirement = engine::tr("UI_DEFAULT_DESC");
    name_popup_.open(name, requirement);
    update_selection();
}

void CustomizationDrawer::_on_sticker_clicked(const StickerDataPtr& sticker, bool unlocked) {
    if (!sticker) return;
    // An unlocked sticker only asks to be placed; the popup is for locked ones.
    if (unlocked) {
        sticker_spawn.emit(sticker->id);
        refresh_unseen_alerts();
        return;
    }
    const AchievementManager& achievements = AchievementManager::get();
    std::string requirement = achievements.get_unlock_requirement(*sticker);
    auto achievement = achievements.database.find(sticker->requires_achievement);
    // An unknown achievement, or one not always shown, must not give itself away, so the secret
    // text replaces the requirement. The end test comes first because the second one dereferences
    // the iterator.
    if (achievement == achievements.database.end() ||
        achievement->second->show_state != AchievementData::ShowState::Always)
        requirement =
            "[color=#4c013d][wave]" + engine::tr("UI_REQUIRES_SECRET") + "[/wave][/color]";
    name_popup_.open(engine::tr("UI_STICKER_LOCKED"), requirement);
}

void CustomizationDrawer::process(double delta) {
    const float target = is_open ? 1.0f : 0.0f;
    // Each frame closes a share of the remaining gap: at 60 frames a second 24/60 = 0.4, so
    // opening goes 0, 0.4, 0.64, 0.784. The cap at 1 keeps a frame longer than 1/24 s from
    // overshooting.
    openness += (target - openness) * std::min(1.0f, static_cast<float>(delta) * EASE_RATE);
    const Vec2 size = get_size();
    // Running every frame lets the layout follow a change of screen size as well as the slide.
    place(size.x, size.y);
}

void CustomizationDrawer::place(float width, float height) {
    const float w = std::min(MAX_WIDTH, width - 2.0f * PAD);
    const float closed = height + CLOSED_DROP;
    const float open = height - OPEN_RISE;
    // On a screen 1000 high the top moves from 1150 to 500, and stands at 890 with openness 0.4.
    // The extra 40 of height keeps the panel's lower edge below the screen when open.
    panel->set_rect(
        {{(width - w) * 0.5f, closed + (open - closed) * openness}, {w, OPEN_RISE + 40.0f}});
    tabs->set_position({PAD, PAD});
    close_button->set_size(close_button->get_combined_minimum_size());
    close_button->set_position({w - PAD - close_button->get_size().x, PAD});
    // The view starts at 84 and is 396 high, so it ends at 480, 20 above the screen's bottom edge
    // when the panel is fully open.
    scroll->set_rect(
        {{PAD, PAD + TAB_HEIGHT + 12.0f}, {w - 2.0f * PAD, OPEN_RISE - TAB_HEIGHT - 3.0f * PAD}});
    // The last option in a row needs no gap after it, hence the added 10. At full width, options
    // 100 wide would give 698 / 110, so 6 columns. A very narrow screen still gets one.
    const int columns = std::max(1, static_cast<int>((w - 2.0f * PAD + 10.0f) / OPTION_STEP));
    for (CustomizationGroup* group : groups) group->set_columns(columns);
    stickers_grid_->set_columns(columns);
    content_->set_custom_minimum_size({w - 2.0f * PAD, 0.0f});
    const Vec2 button = drawer_button->get_combined_minimum_size();
    drawer_button->set_rect({{(width - button.x) * 0.5f, height - button.y - 24.0f}, button});
}

}  // namespace game
