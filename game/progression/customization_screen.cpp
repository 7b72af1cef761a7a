#include "game/progression/customization_screen.h"

#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node_2d.h"
#include "engine/ui/box_container.h"
#include "game/progression/achievements_tab.h"
#include "game/progression/cosmetic_unlock_popup.h"
#include "game/progression/customization_drawer.h"
#include "game/progression/customization_floor.h"
#include "game/progression/customization_tab.h"
#include "game/progression/stats_tab.h"
#include "game/progression/tab_backdrop.h"
#include "game/services/customization_manager.h"
#include "game/services/global.h"
#include "game/table/camera.h"
#include "game/table/global_physics.h"
#include "game/table/sticker_layer.h"
#include "game/table/table.h"
#include "game/table/table_customization.h"
#include "game/table/table_view.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/hp_info.h"
#include "game/ui/overlay.h"
#include "game/ui/toggle_selector.h"
#include "game/ui/ui_manager.h"

#include <algorithm>

namespace game {

using engine::Vec2;

namespace {

constexpr float NAV_TOP = 16.0f;
/// The widest the achievement and statistics lists stand.
constexpr float LIST_WIDTH = 660.0f;
/// How far a list stands inside its card's frame.
constexpr float CARD_INSET = 14.0f;
/// The gauge on the customization table shows a round part-way, so both its fills show the
/// palette's colours.
constexpr int64_t SHOWN_SCORE = 60;
constexpr int64_t SHOWN_TARGET = 100;

}  // namespace

CustomizationScreen::CustomizationScreen()
    : engine::Node("CustomizationScreen"), world_(std::make_unique<engine::PhysicsWorld>()) {
    camera = &add_child<Camera>();
    floor = &add_child<CustomizationFloor>();
    table = &add_child(std::make_unique<Table>(*world_, nullptr));
    // This table has the editor's stickers in place of the game's read-only ones.
    table->remove_child(*table->stickers);
    table->stickers = nullptr;
    add_child<TableView>(*table);
    auto& table_area = add_child<engine::Node2D>("TableArea");
    for (size_t i = 0; i < list_cards.size(); ++i) {
        list_cards[i] = &add_child<TabBackdrop>();
        list_cards[i]->set_position(TAB_POSITIONS[i + 1]);
    }

    auto& layer = add_child<engine::CanvasLayer>("CustomizationUI");
    auto& root = layer.add_child<engine::Control>("Root");
    root.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    root.set_mouse_filter(engine::MouseFilter::IGNORE);
    ui_root_ = &root;
    achievements_tab = &root.add_child<AchievementsTab>();
    statistics_tab = &root.add_child<StatsTab>();
    achievements_tab->set_visible(false);
    statistics_tab->set_visible(false);
    build_nav(false);
    customization_tab = &add_child<CustomizationTab>(*table->customization, root, table_area);
    customization_tab->drawer_toggled.connect(this, [this](bool open) {
        drawer_open_ = open;
        nav_row->set_visible(!open);
    });
}

void CustomizationScreen::build_nav(bool vertical) {
    // A row over the table in a tall window, a column beside it in a wide one.
    const int selected = nav ? nav->current : -1;
    // The old one may be in the middle of the frame's walk: it goes at the frame's end.
    if (nav_row) nav_row->queue_free();
    nav_vertical_ = vertical;
    auto& row = ui_root_->add_child<engine::BoxContainer>(vertical, "NavRow");
    ui_root_->move_child(row, 0);
    row.set_separation(12.0f);
    row.set_mouse_filter(engine::MouseFilter::IGNORE);
    row.set_visible(!drawer_open_);
    nav_row = &row;
    nav = &row.add_child<ToggleSelector>(vertical);
    nav->set_separation(8.0f);
    for (const char* key : {"UI_TAB_TABLE", "UI_TAB_ACHIEVEMENTS", "UI_TAB_STATISTICS"})
        nav->add_child<CustomToggle>(key, false, Colors::PRESETS::SETTINGS).set_hide_icon(true);
    if (selected >= 0) nav->select(selected, /*silent=*/true);
    nav->selected.connect(this, [this](int tab) { _on_tab_selected(tab); });
    exit_button = &row.add_child<CustomButton>("UI_MAIN_MENU", Colors::PRESETS::NEGATIVE);
    exit_button->is_negative = true;
    exit_button->pressed.connect(this, [this] { on_back(); });
}

CustomizationScreen::~CustomizationScreen() {
    // The table's bodies live in the world: they go while it still exists.
    while (child_count() > 0) remove_child(*child(0));
}

void CustomizationScreen::enter_tree() {
    world_->attach(*tree());
    GlobalPhysics::get().claim(*this);
    UIManager::get().scene_back.connect(this, [this] { on_back(); });
}

void CustomizationScreen::exit_tree() {
    world_->detach();
    GlobalPhysics::get().release(*this);
    UIManager::get().scene_back.disconnect_all(this);
    CustomizationManager::get().overwrite_cosmetic.reset();
}

void CustomizationScreen::ready() {
    tree()->set_paused(false);
    camera->make_current();
    camera->set_logic_position(TAB_POSITIONS[0]);
    CustomizationManager::get().overwrite_cosmetic.reset();
    table->hp_info->hide_hp();
    table->update_round_text(engine::tr("UI_CUSTOMIZATION"));
    table->update_score_display(SHOWN_SCORE, SHOWN_TARGET);
    table->update_money(0);
    customization_tab->setup(*floor);
    nav->select(0);
    UIManager::get().overlay().uncover();
}

void CustomizationScreen::on_back() {
    Global& global = Global::get();
    global.hover.clear_hovered_item();
    global.scenes.go_to_main_menu();
}

void CustomizationScreen::_on_tab_selected(int tab) {
    if (tab < 0 || tab >= static_cast<int>(TAB_POSITIONS.size())) return;
    camera->move(TAB_POSITIONS[static_cast<size_t>(tab)]);
    customization_tab->toggle_active(tab == 0);
    achievements_tab->set_visible(tab == 1);
    statistics_tab->set_visible(tab == 2);
    if (tab == 1) achievements_tab->build();
    if (tab == 2) statistics_tab->refresh();
}

void CustomizationScreen::process(double) {
    place_nav();
}

void CustomizationScreen::place_nav() {
    const Vec2 screen = ui_root_->get_size();
    const bool wide = screen.x > screen.y;
    if (wide != nav_vertical_) build_nav(wide);
    const Vec2 size = nav_row->get_combined_minimum_size();
    nav_row->set_rect({{wide ? NAV_TOP : (screen.x - size.x) * 0.5f, NAV_TOP}, size});
    // The lists keep clear of the tab buttons: beside their column, or under their row.
    const float left = wide ? NAV_TOP + size.x + NAV_TOP : NAV_TOP;
    const float top = wide ? NAV_TOP : NAV_TOP + size.y + NAV_TOP;
    const float bottom = screen.y - NAV_TOP;
    const float width = std::min(LIST_WIDTH, screen.x - left - NAV_TOP);
    // Each list stands on its card, wherever the camera's zoom for the window puts the card, so
    // its rows keep inside the card's frame and glide in with it; the card widens to hold the
    // rows at a small zoom. Up and down the card may run past the tab buttons and the window,
    // and the list stops at them.
    const std::array<engine::Control*, 2> lists = {achievements_tab, statistics_tab};
    for (size_t i = 0; i < lists.size(); ++i) {
        TabBackdrop& backdrop = *list_cards[i];
        backdrop.size.x =
            std::max(TabBackdrop::MIN_SIZE.x, (width + 2.0f * CARD_INSET) / camera->zoom.x);
        const Vec2 from = camera->world_to_screen(backdrop.get_position() - backdrop.size * 0.5f);
        const engine::Rect2 card =
            engine::Rect2{from, backdrop.size * camera->zoom}.grown(-CARD_INSET);
        const float x = std::max(card.center().x - width * 0.5f, left);
        const float top_edge = std::max(card.position.y, top);
        const float bottom_edge = std::min(card.end().y, bottom);
        lists[i]->set_rect({{x, top_edge}, {width, std::max(bottom_edge - top_edge, 0.0f)}});
    }
    // The card that names a tapped cosmetic stands over the table, clear of the drawer.
    CosmeticUnlockPopup& card = *customization_tab->name_popup;
    card.set_position({(screen.x - card.get_size().x) * 0.5f, NAV_TOP});
}

}  // namespace game
