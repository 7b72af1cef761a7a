// The screens where a player sees what they have earned and met, walked as a player walks them:
// the gallery from the title's door, the achievement list and the statistics, and a creative run
// started from the set-up that takes what the player has met into its build.

#include "game/data/sticker_data.h"
#include "game/menus/decks_menu.h"
#include "game/progression/achievement_item.h"
#include "game/progression/achievement_popup.h"
#include "game/progression/achievements_tab.h"
#include "game/progression/gallery_screen.h"
#include "game/progression/gallery_set_display.h"
#include "game/progression/stats_item.h"
#include "game/progression/stats_tab.h"
#include "game/rules/completion_rules.h"
#include "game/run/player_info.h"
#include "game/shop/creative_popup.h"
#include "game/shop/shop_ball.h"
#include "game/shop/tapas_bar.h"
#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"
#include "game/table/passive_visuals.h"
#include "game/ui/ball_grid_item.h"
#include "game/ui/cubes_display.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/display_item_ball.h"
#include "game/ui/passives_display.h"
#include "game/ui/snack_grid_item.h"
#include "game/ui/tab_manager.h"
#include "game/ui/toggle_selector.h"
#include "tests/game/support/menu_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using test::MenuFlow;
using test::ScriptedInput;

/// The first droppable ball of a set, as the creative picker and the gallery order them.
BallResourcePtr first_ball_of(const std::string& set_id) {
    // Droppable balls are gathered, sorted with the game's own comparison, and the first is
    // returned. The set must have at least one such ball, as front() on an empty vector is
    // undefined.
    std::vector<BallResourcePtr> balls;
    for (const auto& ball : BallDatabase::get().get_balls_from_set(set_id))
        if (ball->can_drop) balls.push_back(ball);
    // A stable sort keeps balls that compare equal in the database's order, so the choice is the
    // same on each call.
    std::stable_sort(balls.begin(), balls.end(), [](const auto& a, const auto& b) {
        return BallResource::compare_balls(*a, *b);
    });
    return balls.front();
}

// Walks the rows of slots, one row to a rarity, and counts the locked balls. Pending pips are left
// out even when marked locked, since no ball stands behind them that could be met.
int count_locked(const GallerySetDisplay& page) {
    int locked = 0;
    for (const auto& rarity : page.slots)
        for (const DisplayItemBall* slot : rarity)
            if (slot->is_locked && !slot->is_pending) ++locked;
    return locked;
}

TEST(Gallery, TheTitlesDoorOpensItAndItsLocksFollowTheSeenMarks) {
    MenuFlow f;
    const BallResourcePtr met = first_ball_of("1_CLASSIC");
    // Gives the gallery that is current after the click. Each visit makes a new scene, so
    // references into an earlier one must not be used after leaving.
    auto open_gallery = [&]() -> GalleryScreen& {
        f.click(*f.menu()->gallery_button);
        // The scene can be current while the transition still runs, so both are waited for. This
        // is an EXPECT because a lambda that returns a reference cannot hold an ASSERT.
        EXPECT_TRUE(f.until([&] {
            return f.services.global->scenes.current_scene == Scene::GALLERY &&
                   !f.services.global->scenes.transitioning;
        }));
        return static_cast<GalleryScreen&>(*f.services.global->scenes.current_scene_node.get());
    };
    GalleryScreen* gallery = &open_gallery();
    auto& classic = static_cast<GallerySetDisplay&>(*gallery->pages->page(0));
    // Kept to compare with the second visit, where exactly one lock fewer is expected: 20 instead
    // of 21.
    const int locked_before = count_locked(classic);
    EXPECT_EQ(locked_before, 21);  // every droppable classic ball, none met
    // A set with fewer balls of a rarity than the page has slots shows pending pips there.
    // Each shows a copy of the pending record moved into the page's set and the row's rarity.
    const DisplayItemBall& pending = *classic.slots[2].back();
    EXPECT_TRUE(pending.is_pending);
    // A missing record ends the test here, before the lines below read through the pointer.
    ASSERT_TRUE(pending.display_resource);
    EXPECT_EQ(pending.display_resource->id, "PENDING");
    EXPECT_EQ(pending.display_resource->from_set, "1_CLASSIC");
    EXPECT_EQ(pending.display_resource->rarity, RARITY::RARE);
    // The set and the rarity were changed on the copy; the colour shows that the rest of the
    // pending record came along.
    EXPECT_EQ(pending.display_resource->main_color,
              BallDatabase::get().get_ball_by_id("PENDING")->main_color);

    // A locked ball's card is the locked ball's, whatever it hides.
    DisplayItemBall& slot = *classic.slots[0].front();
    f.input.frame_of(ScriptedInput::move_to(slot.get_global_position()));
    f.input.idle(2);
    // Compared as pointers: the hover gives out the one shared locked item and not an item made
    // for this ball, so nothing about the ball leaks through its card.
    EXPECT_EQ(f.services.global->hover.hovered_item, f.services.global->locked_ball_item());

    // The back request leaves for the title; a ball met since shows the next time.
    f.input.frame_of(ScriptedInput::key(SDLK_ESCAPE, true));
    f.input.frame_of(ScriptedInput::key(SDLK_ESCAPE, false));
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    // During a run the same key opens the settings; in the gallery it must leave and do nothing
    // else.
    EXPECT_FALSE(f.ui.is_open(PopupKind::SETTINGS));
    // Marked between the visits, as the slots work out their locks when the page is built.
    f.services.achievement_manager->mark_id_seen(met->id);
    gallery = &open_gallery();
    auto& again = static_cast<GallerySetDisplay&>(*gallery->pages->page(0));
    EXPECT_EQ(count_locked(again), locked_before - 1);
    // The ball first_ball_of gives is also the first slot of the first row, and the slot holds the
    // database's own record.
    EXPECT_EQ(again.slots[0].front()->display_resource, met);
    EXPECT_FALSE(again.slots[0].front()->is_locked);

    // The arrows turn the pages; the section toggles jump to the snacks and the cubes.
    f.click(*gallery->right_button);
    EXPECT_EQ(gallery->pages->cur, 1);
    f.click(*gallery->navigation->toggles()[2]);
    // The page is asked for rather than written as a number, since it depends on how many pages
    // come before that section.
    EXPECT_EQ(gallery->pages->cur, gallery->section_page(2));
    f.click(*gallery->exit_button);
    EXPECT_TRUE(f.until([&] { return f.at_title(); }));
}

TEST(AchievementList, ShowsLockedSecretAndUnlockedRowsWithTheirProgress) {
    MenuFlow f;
    AchievementManager& achievements = *f.services.achievement_manager;
    // A lifetime count part of the way, one unlocked, and a secret one.
    std::shared_ptr<AchievementData> counted, secret;
    // Picks its examples from the real content by their properties, so the test does not depend on
    // certain ids. The counted one needs a condition, as that is its key in the stats, and an
    // amount above two, so that one short of it is still visible progress.
    for (const auto& [id, data] : achievements.database) {
        if (data->show_state == AchievementData::ShowState::Never) continue;
        if (!counted && data->amount > 2 && !data->is_single_time && !data->is_per_round &&
            !data->condition.empty())
            counted = data;
        if (!secret && data->show_state == AchievementData::ShowState::WhenUnlocked) secret = data;
    }
    // Without one of each kind there is nothing to check, and the lines below read through both
    // pointers.
    ASSERT_TRUE(counted && secret);
    // One short of the goal: for an amount of 10 the row has to read `9 / 10` and stay locked. Set
    // before the tab is added, so its rows are built with it.
    achievements.stats()[counted->condition] = counted->amount - 1;
    auto& tab = f.tree.root().add_child<AchievementsTab>();
    tab.set_size({700.0f, 600.0f});
    f.input.idle(1);
    // Finds a row by achievement id, or gives null when the list leaves it out.
    auto row_of = [&](const std::string& id) -> AchievementItem* {
        for (AchievementItem* row : tab.rows)
            if (row->id == id) return row;
        return nullptr;
    };
    AchievementItem* counting = row_of(counted->id);
    ASSERT_NE(counting, nullptr);
    EXPECT_FALSE(counting->unlocked);
    EXPECT_EQ(counting->progress_text,
              std::to_string(counted->amount - 1) + " / " + std::to_string(counted->amount));
    AchievementItem* hidden = row_of(secret->id);
    ASSERT_NE(hidden, nullptr);
    // A secret achievement is listed while locked but hides its description; its count is shown
    // all the same.
    EXPECT_EQ(hidden->description_label->get_parsed_text(), "???");
    EXPECT_EQ(hidden->progress_text, "0 / 1");
    // Win achievements of each deck and difficulty are never listed.
    for (AchievementItem* row : tab.rows)
        EXPECT_NE(achievements.database.at(row->id)->show_state, AchievementData::ShowState::Never);

    achievements.unlock_achievement(counted->id, /*silent=*/true);
    achievements.unlock_achievement(secret->id, /*silent=*/true);
    // The unlocks came after the rows were made, so the tab is built again. Rows found earlier may
    // be gone by then, which is why both are looked up anew.
    tab.build();
    f.input.idle(1);
    counting = row_of(counted->id);
    hidden = row_of(secret->id);
    EXPECT_TRUE(counting->unlocked);
    // The test left the stat one short, so the full count shown here comes from the unlock.
    EXPECT_EQ(counting->progress_text,
              std::to_string(counted->amount) + " / " + std::to_string(counted->amount));
    EXPECT_NE(hidden->description_label->get_parsed_text(), "???");
    EXPECT_EQ(hidden->progress_text, "1 / 1");
    // Exactly the two unlocked above: nothing else on the list counts as unlocked in a fresh
    // profile.
    EXPECT_EQ(tab.unlocked_count, 2);
    EXPECT_EQ(tab.row_count, static_cast<int>(tab.rows.size()));
}

TEST(Statistics, CountTheCrownsTheGalleryAndTheListedAchievements) {
    MenuFlow f;
    AchievementManager& achievements = *f.services.achievement_manager;
    f.services.achievement_manager->mark_id_seen(first_ball_of("1_CLASSIC")->id);
    // Called after the ball is marked and before the tab is added, so that the tab finds that ball
    // in its figures.
    achievements.init_gallery();
    achievements.stats()["WIN-GAME"] = int64_t{7};
    auto& tab = f.tree.root().add_child<StatsTab>();
    tab.set_size({700.0f, 600.0f});
    f.input.idle(1);
    EXPECT_EQ(tab.get_value("total_balls_seen"), 1);
    // A loose bound on purpose: the total follows the content, and adding balls must not break the
    // test.
    EXPECT_GT(tab.get_value("total_balls_in_game"), 100);
    EXPECT_EQ(tab.get_value("crowns_obtained"), 0);
    EXPECT_GT(tab.get_value("crowns_total"), 0);
    // A key that nothing has reported reads as zero and is not an error.
    EXPECT_EQ(tab.get_value("NEVER_REPORTED"), 0);
    // Two kinds of row: a plain stat shows its number alone, while a collected figure shows what
    // is had out of the total.
    for (StatsItem* row : tab.rows) {
        if (row->value_key == "WIN-GAME") {
            EXPECT_EQ(row->value_text, "7");
        }
        if (row->value_key == "crowns_obtained") {
            EXPECT_EQ(row->value_text, "0 / " + std::to_string(tab.get_value("crowns_total")));
        }
    }
    EXPECT_LT(tab.percent, 5);
}

TEST(Statistics, TheCompletionWeighsCrownsByHalf) {
    struct Case {
        double crowns, gallery, achievements;
        int percent;
    };
    // Crowns weigh a half, the gallery and the achievements a quarter each. The last case is 0.25
    // x 0.29 twice, which makes 0.145, and the percent is cut down to 14, not rounded. The second
    // case falls short of 1 by no more than a rounding error and must still read 100.
    for (auto [c, g, a, want] : std::vector<Case>{{1, 1, 1, 100},
                                                  {1.0 - 1e-12, 1, 1, 100},
                                                  {0.99, 1, 1, 99},
                                                  {1, 0.98, 1, 99},  // 99.5 % is 99
                                                  {0, 1, 1, 50},
                                                  {0.5, 0, 0, 25},
                                                  {0, 0.29, 0.29, 14}})
        EXPECT_EQ(rules::completion_percent(rules::game_completion(c, g, a)), want)
            << c << " " << g << " " << a;
    // Nothing to have is all of it: no division by zero.
    EXPECT_EQ(rules::share(0, 0), 1.0);
    // 5 of 40 is an eighth, which a double holds exactly, so plain equality will do.
    EXPECT_EQ(rules::share(5, 40), 0.125);
}

TEST(GalleryGrids, CubesAndSnacksStandInRowsOfTheGridsWidthAndTheHalloweenSnacksApart) {
    MenuFlow f;
    // The argument is the grid's width in cells: four for the cubes, five for the snacks.
    auto& cubes = f.tree.root().add_child<CubesDisplay>(4);
    auto& snacks = f.tree.root().add_child<PassivesDisplay>(5);
    f.input.idle(1);
    // Six cubes are more than one row of four, so the loop below also checks the step to the next
    // row.
    ASSERT_GE(cubes.cubes.size(), 6u);
    // Places are taken relative to the first cube, so the grid's own margin does not matter.
    const engine::Vec2 first = cubes.cubes[0]->get_position();
    // Column is the remainder and row the quotient by four: cube 5 stands one pitch right and one
    // pitch down from the first.
    for (size_t i = 0; i < cubes.cubes.size(); ++i)
        EXPECT_EQ(cubes.cubes[i]->get_position() - first,
                  (engine::Vec2{static_cast<float>(i % 4), static_cast<float>(i / 4)} *
                   CubesDisplay::PITCH))
            << i;
    // Not met: dark, and explained as the locked cube.
    EXPECT_TRUE(cubes.cubes[0]->is_locked);

    // Counts the snacks of the main section and finds the top edge of the first one outside it,
    // which is its centre less half a pitch. The -1 means none has been found yet.
    int main_count = 0;
    float halloween_top = -1.0f;
    for (const PassiveItem* snack : snacks.passives) {
        if (snack->item()->data->passive_special_section == SpecialSection::NONE)
            ++main_count;
        else if (halloween_top < 0.0f)
            halloween_top = snack->get_position().y - PassivesDisplay::PITCH * 0.5f;
    }
    ASSERT_GE(halloween_top, 0.0f) << "the content has Halloween snacks";
    // Whole-number division: with 23 main snacks, 23 / 5 = 4, and two more make 6 pitches. The
    // main section takes up five rows there, the last one part filled, and one row lies between
    // the sections.
    EXPECT_EQ(halloween_top, static_cast<float>(main_count / 5 + 2) * PassivesDisplay::PITCH);
    // A snack of the main section sits under the one five before it.
    EXPECT_EQ(snacks.passives[5]->get_position() - snacks.passives[0]->get_position(),
              (engine::Vec2{0.0f, PassivesDisplay::PITCH}));
}

TEST(UnlockCards, ARecordWithNoBodyOfItsOwnOpensNoEmptyCard) {
    MenuFlow f;
    auto& popup = f.popup<AchievementPopup>(PopupKind::ACHIEVEMENT);
    // open_menu shows whatever unlock_to_show holds, so it is set before each call. The bare
    // record has nothing to show, and the call must refuse and leave the popup closed.
    f.ui.unlock_to_show = std::make_shared<StickerData>();
    EXPECT_FALSE(popup.open_menu());
    EXPECT_FALSE(f.ui.is_open(PopupKind::ACHIEVEMENT));
    f.ui.unlock_to_show = BallDatabase::get().get_deck_by_id("2_NATURE");
    // The same call with a deck succeeds, so the refusal above was about the record and not about
    // the popup.
    EXPECT_TRUE(popup.open_menu());
}

/// From the title through the set-up into a creative run's shop.
struct CreativeFlow : MenuFlow {
    // Runs after MenuFlow's own constructor, so the services are there. The queue of unlock popups
    // is emptied so that no card comes up over the menus that start() clicks through.
    CreativeFlow() {
        AchievementManager& achievements = *services.achievement_manager;
        achievements.unlock_achievement("win_diff_6", /*silent=*/true);
        achievements.pending_unlock_popups().clear();
    }
    // Anything a test wants met through mark_id_seen has to be marked before this call, as a
    // creative run marks nothing. A failed ASSERT leaves this function alone and the test goes on.
    void start() {
        click(*menu()->play_button);
        ASSERT_TRUE(ui.is_open(PopupKind::DECKS));
        auto& decks = popup<DecksMenu>(PopupKind::DECKS);
        while (decks.decks[decks.index_deck]->id != "Z_CREATIVE") click(*decks.deck_right);
        // The creative deck fixes both choices: the difficulty cannot be changed and no seed can
        // be set. The run then has to start at `diff_5` by itself.
        EXPECT_TRUE(decks.difficulty_disabled);
        EXPECT_TRUE(decks.seed_menu->toggle->is_disabled());
        click(*decks.play_button);
        ASSERT_TRUE(until([&] { return game() && ShopManager::of(*game()).is_open(); }));
        EXPECT_TRUE(services.global->creative_run());
        EXPECT_EQ(services.global->chosen_difficulty->id, "diff_5");
    }
    CreativePopup& picker() { return popup<CreativePopup>(PopupKind::CREATIVE); }
    /// Points at a cell, then clicks it.
    void choose(const engine::Control& cell) {
        // The cell's place is read after the idling, so that the pointer goes to where the cell
        // has come to rest.
        input.idle(40);
        const engine::Vec2 at = cell.get_global_rect().center();
        // The pointer gets a frame of its own over the cell before the press, so the hover is set
        // as it would be for a player, and a test can read the hovered item afterwards.
        input.frame_of(ScriptedInput::move_to(at));
        input.click(at);
    }
    // Counts the shop's balls with this id at level 1, the level at which the picker's copies are
    // expected; a ball of a higher level is not counted.
    int copies_in_build(const std::string& id) {
        int n = 0;
        for (ShopBall* ball : ShopManager::of(*game()).get_all())
            if (ball->item_ptr()->data->id == id && ball->item_ptr()->level == 1) ++n;
        return n;
    }
};

TEST(CreativeRun, TheSetUpStartsItAndThePickerTakesAMetBallOneCopyPerPress) {
    CreativeFlow f;
    const BallResourcePtr met = first_ball_of("1_CLASSIC");
    // Marked before the run starts, so the picker finds this one ball met and the others dark.
    f.services.achievement_manager->mark_id_seen(met->id);
    f.start();
    ShopManager& shop = ShopManager::of(*f.game());
    ASSERT_TRUE(shop.get_creative_button().is_visible_in_tree());
    f.click(shop.get_creative_button());
    ASSERT_TRUE(f.ui.is_open(PopupKind::CREATIVE));
    CreativePopup& picker = f.picker();
    // With nothing chosen there is nothing to take, so the button starts locked.
    EXPECT_TRUE(picker.get_button->disabled());

    // A ball never met: dark, its card the locked ball's, and choosing it chooses nothing.
    BallGridItem* unmet = picker.ball_cells[1];
    ASSERT_TRUE(unmet->is_locked());
    f.choose(*unmet);
    EXPECT_EQ(f.services.global->hover.hovered_item, f.services.global->locked_ball_item());
    // The hover did reach the cell, so the press landed on it and was refused; it did not simply
    // miss.
    EXPECT_EQ(picker.selected_item, nullptr);
    EXPECT_TRUE(picker.get_button->disabled());

    BallGridItem* cell = picker.ball_cells[0];
    // The picker sorts as first_ball_of does, so the one met ball is in the first cell.
    ASSERT_EQ(cell->get_display()->display_resource, met);
    ASSERT_FALSE(cell->is_locked());
    f.choose(*cell);
    ASSERT_NE(picker.selected_item, nullptr);
    EXPECT_EQ(picker.selected_item->data, met);
    // The shop may hold copies already, so the presses are judged by the difference.
    const int before = f.copies_in_build(met->id);
    // The picker stays open and keeps its choice after a press, so the same button works three
    // times in a row.
    for (int i = 0; i < 3; ++i) f.click(*picker.get_button);
    EXPECT_EQ(f.copies_in_build(met->id), before + 3);
    // Each copy is saved with the run at once, as a purchase is.
    engine::Files::settle();
    f.services.save_manager->load_run_state();
    const RunStatePtr& saved = f.services.save_manager->run_state;
    ASSERT_NE(saved, nullptr);
    // The saved build can have empty places, so each entry is tested before its data is read. Here
    // the count is 3 outright, as the build had none of this ball before.
    EXPECT_EQ(std::count_if(saved->current_build.begin(), saved->current_build.end(),
                            [&](const BallItemPtr& b) { return b && b->data == met; }),
              3);
}

TEST(CreativeRun, TheTapasBarsDoorOpensThePickerOnTheSnacksMet) {
    CreativeFlow f;
    // The snack that the picker is expected to show first. The list is the test's own copy, so
    // sorting it leaves the database as it was.
    const BallResourcePtr snack = [] {
        auto all = BallDatabase::get().get_all_passives();
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return BallResource::compare_balls(*a, *b);
        });
        return all.front();
    }();
    f.start();
    ShopManager& shop = ShopManager::of(*f.game());
    AchievementManager& achievements = *f.services.achievement_manager;
    f.click(shop.get_tapas_door());
    // The view travels to the bar, and a click goes to the place a button has at that moment, so
    // the test waits for the state and for the movement to end.
    ASSERT_TRUE(f.until(
        [&] { return shop.get_state() == ShopManager::ShopState::Tapas && !shop.moving(); }));
    CustomButton& pick = shop.tapas_bar.get_creative_button();
    ASSERT_TRUE(pick.is_visible_in_tree());

    // Nothing met yet: the picker says so rather than showing a dark grid.
    f.click(pick);
    ASSERT_TRUE(f.ui.is_open(PopupKind::CREATIVE));
    CreativePopup& picker = f.picker();
    // The same popup serves balls and snacks; opened from this door it has to be in its snack
    // mode.
    EXPECT_TRUE(picker.getting_passives);
    EXPECT_TRUE(picker.empty_label->is_visible_in_tree());
    EXPECT_FALSE(picker.scroll->is_visible_in_tree());
    EXPECT_TRUE(picker.get_button->disabled());
    f.ui.close(PopupKind::CREATIVE);
    // Closing may take some frames, and a picker still open would lie over the button pressed
    // next.
    ASSERT_TRUE(f.until([&] { return !f.ui.is_open(PopupKind::CREATIVE); }));

    // Met before this run: a creative run marks nothing seen.
    achievements.stats()["SEEN_" + snack->id] = int64_t{1};
    f.click(pick);
    ASSERT_TRUE(f.ui.is_open(PopupKind::CREATIVE));
    // The picker is the same object as before, so opening it has to read the seen marks again and
    // swap the empty label for the grid.
    EXPECT_FALSE(picker.empty_label->is_visible_in_tree());
    SnackGridItem* cell = picker.passive_cells.front();
    ASSERT_EQ(cell->get_display()->display_resource, snack);
    f.choose(*cell);
    f.click(*picker.get_button);
    const auto& passives = f.game()->player_info.passives;
    // Looks in the run's own player data and not at the screen: the snack has to be there at level
    // 1, and empty entries are passed over.
    EXPECT_TRUE(std::any_of(passives.begin(), passives.end(), [&](const BallItemPtr& p) {
        return p && p->data == snack && p->level == 1;
    }));
}

}  // namespace
}  // namespace game
