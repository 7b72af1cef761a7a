// The customization screen as a player uses it, by input events: into it from the title, the
// drawer opened, a cosmetic of each type tapped (equipped when unlocked, previewed and refused
// when locked), stickers placed, dragged and taken off the table, and what of it the profile
// keeps for the game's table and the next start.

#include <gtest/gtest.h>

#include "engine/i18n/translation_server.h"
#include "engine/input/mouse_button_event.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/progression/achievements_tab.h"
#include "game/progression/cosmetic_unlock_popup.h"
#include "game/progression/customization_drawer.h"
#include "game/progression/customization_group.h"
#include "game/progression/customization_option.h"
#include "game/progression/customization_screen.h"
#include "game/progression/customization_sticker.h"
#include "game/progression/customization_tab.h"
#include "game/progression/stats_tab.h"
#include "game/progression/sticker_manager.h"
#include "game/progression/sticker_option.h"
#include "game/progression/tab_backdrop.h"
#include "game/services/customization_manager.h"
#include "game/shop/shop_view.h"
#include "game/table/camera.h"
#include "game/table/pocket.h"
#include "game/table/sticker.h"
#include "game/table/sticker_layer.h"
#include "game/table/table.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/toggle_selector.h"
#include "tests/game/support/menu_flow.h"

#include <cmath>

namespace game {
namespace {

using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;
using engine::Vec2;
using test::MenuFlow;
using test::ScriptedInput;

/// The flow with the screen open from the title's door.
struct ScreenFlow : MenuFlow {
    explicit ScreenFlow(bool fresh = true) : MenuFlow(fresh) {}

    CustomizationScreen* screen() {
        return dynamic_cast<CustomizationScreen*>(services.global->scenes.current_scene_node.get());
    }
    CustomizationTab& tab() { return *screen()->customization_tab; }
    CustomizationDrawer& drawer() { return *tab().drawer; }
    StickerManager& stickers() { return *tab().sticker_manager; }
    SaveData& profile() { return services.save_manager->save; }

    void enter() {
        click(*menu()->customization_button);
        ASSERT_TRUE(until([&] { return screen() && !services.global->scenes.transitioning; }));
        input.idle(10);
    }
    void open_drawer(int tab_index) {
        click(*drawer().drawer_button);
        ASSERT_EQ(tab().state, CustomizationTab::TabState::DRAWER);
        click(*drawer().tabs->toggles()[static_cast<size_t>(tab_index)]);
        input.idle(30);
    }
    /// Rolls the drawer's list until the control stands inside it.
    void reveal(const engine::Control& control) {
        const CustomScrollView& scroll = *drawer().scroll;
        for (int i = 0; i < 60; ++i) {
            const engine::Rect2 view = scroll.get_global_rect();
            const engine::Rect2 at = control.get_global_rect();
            if (at.position.y >= view.position.y && at.end().y <= view.end().y) return;
            const bool down = at.position.y > view.position.y;
            input.frame_of(ScriptedInput::move_to(view.center()),
                           ScriptedInput::mouse(down ? engine::MouseButton::WHEEL_DOWN
                                                     : engine::MouseButton::WHEEL_UP,
                                                true, view.center()));
            input.idle(6);
        }
    }
    CustomizationOption* option(const std::string& id) {
        for (CustomizationGroup* group : drawer().groups)
            for (CustomizationOption* o : group->options)
                if (o->cosmetic->id == id) return o;
        return nullptr;
    }
    StickerOption* sticker_option(const std::string& id) {
        for (StickerOption* o : drawer().sticker_options)
            if (o->data->id == id) return o;
        return nullptr;
    }
    void tap(const engine::Control& control) {
        reveal(control);
        input.click(control.get_global_rect().center());
        input.idle(2);
    }
    /// The screen point over a place of the table.
    Vec2 screen_at(Vec2 world) { return services.global->camera()->world_to_screen(world); }
    /// The achievements that unlock the cosmetics a test equips.
    void unlock(std::initializer_list<const char*> achievements) {
        for (const char* id : achievements)
            services.achievement_manager->unlocked_achievements()[id] = true;
    }
};

// The achievements and the statistics stand on their cards in a wide and in a tall window
// alike: what their lists show stays inside the card's frame and the window, rows whole.
TEST(CustomizationScreen, TheListTabsKeepInsideTheirCardsInAWideAndATallWindow) {
    for (const Vec2 window : {Vec2{1280.0f, 720.0f}, Vec2{720.0f, 1280.0f}}) {
        ScreenFlow f;
        f.tree.set_viewport_size(window);
        f.input.route.gui().set_viewport_size(window);
        f.enter();
        CustomizationScreen& screen = *f.screen();
        for (const size_t tab : {size_t{1}, size_t{2}}) {
            f.click(*screen.nav->toggles()[tab]);
            f.input.idle(90);  // the camera's glide to the card
            const TabBackdrop& card = *screen.list_cards[tab - 1];
            const Vec2 from =
                screen.camera->world_to_screen(card.get_position() - card.size * 0.5f);
            const Vec2 to = screen.camera->world_to_screen(card.get_position() + card.size * 0.5f);
            const ProgressList& list = tab == 1
                                           ? static_cast<ProgressList&>(*screen.achievements_tab)
                                           : static_cast<ProgressList&>(*screen.statistics_tab);
            const engine::Rect2 shown = list.scroll->get_global_rect();
            const std::string at = std::to_string(tab) + " in " + std::to_string(window.x);
            EXPECT_GE(shown.position.x, from.x) << at;
            EXPECT_LE(shown.end().x, to.x) << at;
            EXPECT_GE(shown.position.y, std::max(from.y, 0.0f)) << at;
            EXPECT_LE(shown.end().y, std::min(to.y, window.y)) << at;
            EXPECT_GT(shown.size.y, window.y * 0.5f) << at;
            EXPECT_LE(list.list->get_size().x, shown.size.x) << at;  // no row cut at its side
        }
    }
}

TEST(CustomizationScreen, AnUnlockedCosmeticOfEachTypeIsEquippedByATapAndDressesTheGame) {
    struct Case {
        const char* id;
        COSMETIC_TYPE type;
    };
    const std::vector<Case> cases = {{"COLORS_NATURE", COSMETIC_TYPE::GRADIENT},
                                     {"FLOOR_TILES", COSMETIC_TYPE::SHOP_FLOOR},
                                     {"WALLS_IVORY", COSMETIC_TYPE::TABLE_WALLS},
                                     {"TEXTURE_CHECKS", COSMETIC_TYPE::TABLE_MAIN},
                                     {"bar_christmas", COSMETIC_TYPE::BAR}};
    {
        ScreenFlow f;
        f.keep_folder = true;
        f.unlock({"win_2_NATURE_diff_2", "win_6_FOOD_diff_3", "win_3_TECH_diff_4",
                  "win_6_FOOD_diff_4", "play_christmas"});
        f.enter();
        const TableLooks plain = f.screen()->table->looks;
        f.open_drawer(0);
        for (const auto& [id, type] : cases) {
            CustomizationOption* option = f.option(id);
            ASSERT_NE(option, nullptr) << id;
            f.tap(*option);
            EXPECT_EQ(f.profile().customization[static_cast<int64_t>(type)], id);
            EXPECT_TRUE(option->checked) << id;
            EXPECT_TRUE(option->outlined) << id;
            EXPECT_TRUE(f.tab().name_popup->is_open()) << id;
        }
        // The table, its pockets and its gauge took the palette; the floor beside it the tiles.
        const Table& table = *f.screen()->table;
        EXPECT_NE(table.looks.palette, plain.palette);
        EXPECT_EQ(table.looks.cloth_look.pattern, "checks");
        EXPECT_EQ(table.looks.wood(), *engine::Color::from_hex("#d8cbb0"));
        EXPECT_EQ(table.pockets.front()->door_color, table.looks.palette[2]);
        EXPECT_TRUE(f.services.customization_manager->is_christmas_applied());
        // Out, and the profile written as the game writes it on its way out.
        f.click(*f.drawer().close_button);
        f.click(*f.screen()->exit_button);
        ASSERT_TRUE(f.until([&] { return f.at_title(); }));
        f.services.save_manager->flush_all();
    }
    // Started again on the same folder, a run's table and shop wear them; the title's door
    // tells of the sticker the Christmas achievement won as well, never looked at.
    ScreenFlow f(/*fresh=*/false);
    EXPECT_TRUE(f.menu()->customization_button->is_alert);
    for (const auto& [id, type] : cases)
        EXPECT_EQ(f.services.customization_manager->get_cosmetic(type)->id, id);
    f.start_run();
    const Table& table = f.game()->table;
    EXPECT_EQ(table.looks.cloth_look.pattern, "checks");
    EXPECT_EQ(table.get_base_color(), *engine::Color::from_hex("#6a8a2a"));
    const ShopView& shop = ShopManager::of(*f.game()).get_view();
    EXPECT_EQ(shop.look.floor_pattern, "checks");
    EXPECT_EQ(shop.look.season, ShopLook::Season::CHRISTMAS);
}

TEST(CustomizationScreen, ALockedCosmeticIsPreviewedWithItsRequirementButNotEquipped) {
    ScreenFlow f;
    f.enter();
    f.open_drawer(0);
    CustomizationOption* locked = f.option("WALLS_GOLD");
    CustomizationOption* equipped = f.option("WALLS_BASIC");
    ASSERT_TRUE(locked && equipped);
    EXPECT_TRUE(locked->locked);
    EXPECT_TRUE(equipped->checked);
    f.tap(*locked);
    // On the table for a look, named with what wins it, the profile and the check mark as they
    // were.
    EXPECT_EQ(f.screen()->table->looks.wood(), *engine::Color::from_hex("#6b4a1a"));
    EXPECT_TRUE(f.profile().customization.empty());
    EXPECT_TRUE(equipped->checked);
    EXPECT_FALSE(locked->checked);
    EXPECT_TRUE(locked->outlined);
    const std::string requirement = f.tab().name_popup->requirement_label->get_text();
    EXPECT_EQ(requirement,
              f.services.achievement_manager->get_unlock_requirement(*locked->cosmetic));
    EXPECT_FALSE(requirement.empty());
    // Leaving by the back request (Escape) ends the preview.
    f.click(*f.drawer().close_button);
    f.input.tap(SDLK_ESCAPE);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    EXPECT_EQ(f.services.customization_manager->overwrite_cosmetic, nullptr);
    EXPECT_EQ(f.services.customization_manager->get_shown_cosmetic(COSMETIC_TYPE::TABLE_WALLS)->id,
              "WALLS_BASIC");
}

TEST(CustomizationScreen, AStickerPlacedMovedAndDraggedOffLeavesTheLayoutTheTableShows) {
    ScreenFlow f;
    f.keep_folder = true;
    f.enter();
    f.open_drawer(1);
    StickerOption* star = f.sticker_option("STICKER_STAR");
    ASSERT_NE(star, nullptr);
    ASSERT_FALSE(star->locked);
    f.tap(*star);
    ASSERT_EQ(f.stickers().get_sticker_count(), 1);
    ASSERT_EQ(f.profile().placed_stickers.size(), 1u);
    const auto stat = [&] {
        auto& p = f.profile().achievement_progress;
        auto it = p.find("TOTAL_STICKERS_PLACED");
        return it == p.end() ? int64_t{0} : std::get<int64_t>(it->second);
    };
    EXPECT_EQ(stat(), 1);
    f.click(*f.drawer().close_button);
    ASSERT_EQ(f.tab().state, CustomizationTab::TabState::TABLE);

    // Dragged across the cloth, it stays where it was let go.
    CustomizationSticker* sticker = f.stickers().placed().front();
    const Vec2 from = sticker->get_position();
    const Vec2 to{120.0f, 200.0f};
    f.input.drag(f.screen_at(from), f.screen_at(to));
    f.input.idle(2);
    ASSERT_EQ(f.profile().placed_stickers.size(), 1u);
    EXPECT_NEAR(f.profile().placed_stickers[0].x, to.x, 2.0);
    EXPECT_NEAR(f.profile().placed_stickers[0].y, to.y, 2.0);

    // Onto a pocket: red while there, and off the table once let go.
    const Vec2 pocket = f.screen()->table->pockets.front()->position;
    f.input.frame_of(ScriptedInput::move_to(f.screen_at(to)),
                     ScriptedInput::press(f.screen_at(to)));
    f.input.frame_of(ScriptedInput::move_to(f.screen_at(pocket)));
    EXPECT_TRUE(sticker->is_deleted);
    f.input.frame_of(ScriptedInput::release(f.screen_at(pocket)));
    f.input.idle(2);
    EXPECT_EQ(f.stickers().get_sticker_count(), 0);
    EXPECT_TRUE(f.profile().placed_stickers.empty());

    // One more placed and the screen left: the game's table shows it where it lay.
    f.open_drawer(1);
    f.tap(*star);
    const Vec2 placed = f.stickers().placed().front()->get_position();
    f.click(*f.drawer().close_button);
    f.click(*f.screen()->exit_button);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    f.start_run();
    StickerLayer& layer = *f.game()->table.stickers;
    ASSERT_EQ(layer.child_count(), 1u);
    EXPECT_EQ(static_cast<Sticker*>(layer.child(0))->get_position(), placed);
}

TEST(CustomizationScreen, AFullTableRefusesAStickerAndSaysSo) {
    ScreenFlow f;
    for (int i = 0; i < StickerManager::MAX_STICKERS; ++i)
        f.profile().placed_stickers.push_back({"STICKER_HEART", -200.0 + 13.0 * i, 0.0, 0.0});
    f.enter();
    ASSERT_EQ(f.stickers().get_sticker_count(), StickerManager::MAX_STICKERS);
    f.open_drawer(1);
    f.tap(*f.sticker_option("STICKER_STAR"));
    EXPECT_EQ(f.stickers().get_sticker_count(), StickerManager::MAX_STICKERS);
    EXPECT_EQ(f.profile().placed_stickers.size(),
              static_cast<size_t>(StickerManager::MAX_STICKERS));
    EXPECT_FALSE(f.profile().achievement_progress.contains("TOTAL_STICKERS_PLACED"));
    EXPECT_EQ(f.tab().name_popup->name_label->get_text(), engine::tr("UI_STICKER_LIMIT"));
}

TEST(CustomizationScreen, OverlappingStickersPickTheNearerCentreAndTheHigherOnATie) {
    ScreenFlow f;
    f.profile().placed_stickers = {{"STICKER_STAR", 0.0, 0.0, 0.0},
                                   {"STICKER_HEART", 40.0, 0.0, 0.0},
                                   {"STICKER_CLOVER", 40.0, 0.0, 0.0}};
    f.enter();
    auto press_at = [&](Vec2 at) {
        f.input.frame_of(ScriptedInput::move_to(f.screen_at(at)),
                         ScriptedInput::press(f.screen_at(at)));
        CustomizationSticker* held = f.stickers().selected.get();
        f.input.frame_of(ScriptedInput::release(f.screen_at(at)));
        f.input.idle(2);
        return held ? held->data->id : std::string();
    };
    EXPECT_EQ(press_at({10.0f, 0.0f}), "STICKER_STAR");
    // Two at the same place: the higher one, which then lies on top of all.
    EXPECT_EQ(press_at({35.0f, 0.0f}), "STICKER_CLOVER");
    EXPECT_EQ(f.profile().placed_stickers.back().id, "STICKER_CLOVER");
}

}  // namespace
}  // namespace game
