// The daily challenge as a player meets it, by input events: the title's daily door, the
// calendar of this month, a daily played from its shop to its one round, the result with its
// medal and its submission, and the leaderboards; all on a pinned date.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/i18n/translation_server.h"
#include "game/menus/continue_run_info.h"
#include "game/menus/run_info_popup.h"
#include "game/progression/calendar.h"
#include "game/progression/calendar_day.h"
#include "game/progression/daily_end_bar.h"
#include "game/progression/daily_info.h"
#include "game/progression/daily_menu.h"
#include "game/progression/daily_result_popup.h"
#include "game/progression/leaderboard_entry.h"
#include "game/progression/leaderboards_popup.h"
#include "game/rules/number_format.h"
#include "game/services/daily_manager.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/cube_added_popup.h"
#include "game/shop/dialog_box.h"
#include "game/shop/shop_boy.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_view.h"
#include "game/ui/confirm_popup.h"
#include "tests/game/support/fake_daily_backend.h"
#include "tests/game/support/menu_flow.h"

namespace game {
namespace {

using Available = CalendarDay::AvailableState;
using Progress = CalendarDay::ProgressState;
using engine::tr;
using test::MenuFlow;
using testing::ElementsAre;

// Today is the test's date while it lives (set before the game's services start).
struct Today {
    // The clock is set to ten in the morning of the date, so every test runs at the same hour
    // whatever the machine's own time is.
    Today(int year, int month, int day) {
        engine::Clock::set(std::make_shared<engine::FixedClock>(engine::unix_time_from_date_time(
            {.year = year, .month = month, .day = day, .hour = 10})));
    }
    // The clock belongs to the whole process, so the pinned date has to be cleared here or it
    // would still stand for tests that follow this one.
    ~Today() { engine::Clock::set(nullptr); }
};

// The title screen on a pinned date, with the daily unlocked by a won run.
struct DailyFlow {
    // Keep this member above the flow: members are built in order of declaration and destroyed in
    // reverse, so the date is pinned before any service reads it and outlasts them all.
    Today today;
    MenuFlow f;
    DailyFlow(int year, int month, int day, bool unlocked = true) : today(year, month, day) {
        // One tracked win is what opens the daily; a test that passes false skips it and meets the
        // locked door.
        if (unlocked) f.services.achievement_manager->track_stat("WIN-GAME");
    }
    DailyMenu& menu() { return f.popup<DailyMenu>(PopupKind::DAILY); }
    // EXPECT is used here because gtest's ASSERT macros return nothing and can't stand in a
    // function that returns a reference. If the popup failed to open, the test goes on, so later
    // checks may fail as well.
    DailyMenu& open_menu() {
        f.click(*f.menu()->daily_button);
        EXPECT_TRUE(f.ui.is_open(PopupKind::DAILY));
        return menu();
    }
    RunStatePtr booked(const std::string& key, int64_t score) {
        DailyManager& dailies = *f.services.daily_manager;
        dailies.set_daily_run_state(*DailyManager::get_date_from_key(key));
        RunStatePtr run = f.services.global->chosen_run_state;
        dailies.mark_daily_played(score, *run);
        f.services.global->chosen_run_state.reset();
        return f.services.save_manager->daily_state.played_dailies[key];
    }
};

// The states come back in cell order, so an index into the result is also a place in the grid: 0
// to 6 are the first week's columns.
std::vector<Available> looks(const Calendar& calendar) {
    std::vector<Available> found;
    for (const CalendarDay* cell : calendar.cells) found.push_back(cell->available);
    return found;
}

// Columns count from Monday as 0. June 2025 begins on a Sunday, so six blank cells come first, its
// 30 days fill places 6 to 35, and six more blanks end the grid: 42 - 30 = 12.
TEST(DailyCalendar, AMonthStartsInItsWeekdayColumnAndFillsSixWeeks) {
    struct Case {
        int year, month, first_column, days;
    };
    // September 2025 begins on a Monday, June 2025 on a Sunday; February 2024 is a leap one.
    for (auto [year, month, first_column, days] : std::vector<Case>{
             {2025, 9, 0, 30}, {2025, 6, 6, 30}, {2024, 2, 3, 29}, {2025, 12, 0, 31}}) {
        // A new flow for each case, since the calendar shows the month of the pinned date and the
        // date is set only when the flow is built.
        DailyFlow d(year, month, 1);
        Calendar& calendar = *d.open_menu().calendar;
        ASSERT_EQ(calendar.cells.size(), 42u);
        std::vector<Available> seen = looks(calendar);
        // The first cell that is a day gives the column the month starts in, as that day lies
        // within the first row of seven.
        auto first = std::find_if(seen.begin(), seen.end(),
                                  [](Available a) { return a != Available::NotADay; });
        EXPECT_EQ(first - seen.begin(), first_column) << year << "-" << month;
        // The blanks before and after the month are counted together. February 2024 has three
        // before and ten after, 13 in all, which is 42 - 29.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), Available::NotADay), 42 - days);
    }
}

TEST(DailyCalendar, TheLastSevenDaysArePlayableAndOlderOnesLocked) {
    DailyFlow d(2025, 9, 20);
    Calendar& calendar = *d.open_menu().calendar;
    for (int day = 1; day <= 30; ++day) {
        // With the 20th as today, the 13th is seven days back and the oldest still playable; the
        // 12th is already locked, and the 21st onward is the future.
        Available want = day < 13    ? Available::Locked
                         : day < 20  ? Available::Playable
                         : day == 20 ? Available::Today
                                     : Available::Future;
        EXPECT_EQ(calendar.cell_of_day(day)->available, want) << day;
    }
    // A locked day takes no click: the selection stays on today.
    d.f.click(*calendar.cell_of_day(5));
    EXPECT_EQ(calendar.selected, calendar.cell_of_day(20));
    d.f.click(*calendar.cell_of_day(14));
    EXPECT_EQ(calendar.selected, calendar.cell_of_day(14));
    EXPECT_EQ(d.menu().selected_date_key, "2025-09-14");

    // Near the start of a month the seven days reach back into the one before, here to 27 August,
    // yet the days of this month still count as playable. Building this flow replaces the date
    // pinned for the first one, so the first flow must not be asked about dates from here on.
    DailyFlow early(2025, 9, 3);
    Calendar& september = *early.open_menu().calendar;
    EXPECT_EQ(september.cell_of_day(1)->available, Available::Playable);
    EXPECT_EQ(september.cell_of_day(2)->available, Available::Playable);
}

TEST(DailyMenuFlow, ALockedDoorSaysWhatOpensIt) {
    DailyFlow d(2025, 9, 20, /*unlocked=*/false);
    EXPECT_TRUE(d.f.menu()->daily_button->is_alert);  // greets a new profile once
    d.f.click(*d.f.menu()->daily_button);
    EXPECT_FALSE(d.f.ui.is_open(PopupKind::DAILY));
    EXPECT_TRUE(d.f.ui.is_open(PopupKind::CONFIRM));
    // The alert goes out with the first click even though the daily stayed closed, so it doesn't
    // depend on the daily being unlocked.
    EXPECT_FALSE(d.f.menu()->daily_button->is_alert);
}

TEST(DailyMenuFlow, TodaysDailyFromTheDoorToItsResultAndTheLeaderboards) {
    DailyFlow d(2025, 9, 22);  // a Monday: level 5
    EXPECT_TRUE(d.f.menu()->daily_button->is_alert);
    DailyMenu& menu = d.open_menu();
    EXPECT_EQ(menu.selected_date_key, "2025-09-22");
    EXPECT_EQ(menu.play_button->get_text(), "UI_PLAY");
    EXPECT_FALSE(menu.hint->is_visible());
    EXPECT_EQ(menu.daily_info->money, 50);
    EXPECT_EQ(menu.daily_info->title, "2025-09-22");

    d.f.click(*menu.play_button);
    ASSERT_TRUE(d.f.until([&] { return d.f.game() && d.f.game()->round.in_shop; }));
    EXPECT_EQ(d.f.services.global->chosen_deck->id, "DAILY");
    // The shop's visit put the daily in the daily book, not in the run file.
    EXPECT_TRUE(d.f.services.save_manager->daily_state.in_progress_daily);
    // A daily kept in the run file would take the place of the player's ordinary run, so the two
    // are stored apart.
    EXPECT_FALSE(d.f.services.save_manager->run_state);

    d.f.leave_shop();
    // The daily's level brings its cubes, each shown as it comes.
    ASSERT_TRUE(d.f.until([&] {
        // The condition also acts: it clicks away each cube popup it finds open. Waiting for the
        // balls alone would not do, because a popup still open would lie over the table when the
        // bot starts to play.
        if (d.f.ui.is_open(PopupKind::CUBE_ADDED))
            d.f.click(*d.f.popup<CubeAddedPopup>(PopupKind::CUBE_ADDED).ok_button);
        return d.f.game()->round.balls_spawned && !d.f.ui.is_popup_open();
    }));
    d.f.play_round_as_the_bot();
    ASSERT_TRUE(d.f.until([&] { return d.f.ui.is_open(PopupKind::DAILY_RESULT); }, 60.0));
    auto& result = d.f.popup<DailyResultPopup>(PopupKind::DAILY_RESULT);
    // Copied now, while the game scene is there; the checks made after the return to the title
    // compare against it again.
    int64_t score = d.f.game()->round.score_this_round;
    RunStatePtr booked = d.f.services.save_manager->daily_state.played_dailies["2025-09-22"];
    ASSERT_TRUE(booked);
    EXPECT_EQ(booked->daily_score, score);
    EXPECT_FALSE(booked->leaderboard_submitted);
    // Booking the result also ends the daily in progress, otherwise the menu would offer to
    // continue a round that is over.
    EXPECT_FALSE(d.f.services.save_manager->daily_state.in_progress_daily);

    // No backend here: the result says so, and the score waits to be sent.
    EXPECT_EQ(result.status_label->get_text(), tr("UI_DAILY_NOSUBMIT_OFFLINE"));
    // The medal climbs as the bar fills, so comparing it before the bar has finished could find a
    // lower one than the score earned.
    ASSERT_TRUE(d.f.until([&] { return result.end_bar->finished; }, 20.0));
    EXPECT_EQ(result.run_info->medal,
              d.f.services.global->get_medal_from_score(score, 5, "diff_3"));

    d.f.click(*result.leaderboards_button);
    auto& boards = d.f.popup<LeaderboardsPopup>(PopupKind::LEADERBOARDS);
    ASSERT_TRUE(boards.is_open);
    EXPECT_TRUE(boards.offline_panel->is_visible());
    EXPECT_FALSE(boards.refresh_button->disabled());
    EXPECT_TRUE(boards.entries().empty());
    // Escape has to close the leaderboards alone: the result popup beneath is still needed for its
    // main menu button.
    d.f.input.tap(SDLK_ESCAPE);
    ASSERT_TRUE(d.f.until([&] { return !boards.is_open; }));

    d.f.click(*result.main_menu_button);
    ASSERT_TRUE(d.f.until([&] { return d.f.at_title(); }));
    EXPECT_FALSE(d.f.menu()->daily_button->is_alert);
    DailyMenu& again = d.open_menu();
    // A finished day can be played again, but it is offered as a replay, which the result popup
    // treats differently when it comes to submitting.
    EXPECT_EQ(again.play_button->get_text(), "UI_REPLAY");
    EXPECT_TRUE(again.hint->is_visible());
    EXPECT_EQ(again.calendar->selected->progress, Progress::Completed);
    EXPECT_EQ(again.daily_info->score_text.empty(), false);

    // The played day's run, as it ended, with its score and medal.
    d.f.click(*again.info_button);
    auto& info = d.f.popup<RunInfoPopup>(PopupKind::RUN_INFO);
    ASSERT_TRUE(info.is_open);
    EXPECT_TRUE(info.info->daily_visible);
    EXPECT_FALSE(info.info->target_visible);
    EXPECT_EQ(info.info->daily_score_text, rules::format_number(score, 6, 2));
    EXPECT_EQ(info.info->medal, d.f.services.global->get_medal_from_score(score, 5, "diff_3"));
    d.f.click(*info.ok_button);
    ASSERT_TRUE(d.f.until([&] { return !info.is_open; }));
    // Closing the run's details goes back to the daily menu they were opened from, not to the bare
    // title.
    EXPECT_TRUE(again.is_open);
}

TEST(DailyMenuFlow, TheDailysFirstShopGreetsANewcomerAndTheBartenderWelcomesNoOneBack) {
    DailyFlow d(2025, 9, 22);
    d.f.click(*d.open_menu().play_button);
    // The girl's line is read only once the shop's intro timer has run down to zero.
    ASSERT_TRUE(d.f.until([&] {
        return d.f.game() && ShopManager::of(*d.f.game()).is_open() &&
               ShopManager::of(*d.f.game()).get_introt() <= 0.0;
    }));
    ShopManager& shop = ShopManager::of(*d.f.game());
    // No round was played, so none was lost.
    EXPECT_THAT(shop.get_view().girl->dialog->text,
                testing::AnyOf(tr("DIAL_FIRST_INTRO_1"), tr("DIAL_FIRST_INTRO_2")));

    d.f.click(shop.get_cocktail_door());
    d.f.input.idle(40);
    CocktailBar& bar = shop.cocktail_bar;
    // The bartender's words are checked in two places, the bar's current line and the shop boy's
    // own dialog, as either could carry the wrong greeting.
    EXPECT_NE(bar.get_line(), tr("DIAL_WELCOME_BACK1"));
    EXPECT_NE(bar.get_shop_boy().dialog->text, tr("DIAL_WELCOME_BACK1"));
}

TEST(DailyMenuFlow, StartingAnotherDayOverADailyInProgressAsksFirst) {
    DailyFlow d(2025, 9, 22);
    DailyManager& dailies = *d.f.services.daily_manager;
    // A daily in progress is made by hand: the manager leaves the new run in the global chosen
    // run, it is handed to the save, and the choice is cleared so the menu opens as if nothing
    // were chosen. The 20th is two days back, so it is still playable.
    dailies.set_daily_run_state(*DailyManager::get_date_from_key("2025-09-20"));
    d.f.services.save_manager->daily_state.in_progress_daily =
        d.f.services.global->chosen_run_state;
    d.f.services.global->chosen_run_state.reset();

    DailyMenu& menu = d.open_menu();
    EXPECT_EQ(menu.selected_date_key, "2025-09-20");  // the one in progress is selected
    EXPECT_EQ(menu.play_button->get_text(), "UI_CONTINUE");
    EXPECT_EQ(menu.calendar->selected->progress, Progress::InProgress);
    d.f.click(*menu.calendar->cell_of_day(22));
    d.f.click(*menu.play_button);
    ASSERT_TRUE(d.f.ui.is_open(PopupKind::CONFIRM));
    auto& confirm = d.f.popup<ConfirmPopup>(PopupKind::CONFIRM);
    // Answering no must start nothing and keep the saved daily as it was; the checks below look at
    // its date as well, so a swap for the 22nd would be caught.
    d.f.click(*confirm.no_button);
    EXPECT_FALSE(d.f.game());
    ASSERT_TRUE(d.f.services.save_manager->daily_state.in_progress_daily);
    EXPECT_EQ(d.f.services.save_manager->daily_state.in_progress_daily->daily_date, "2025-09-20");

    // Leaving the menu leaves no daily chosen behind.
    d.f.input.tap(SDLK_ESCAPE);
    ASSERT_TRUE(d.f.until([&] { return !menu.is_open; }));
    EXPECT_EQ(d.f.services.global->run_mode, RunMode::NORMAL);
    EXPECT_FALSE(d.f.services.global->chosen_run_state);
}

TEST(DailyResult, TheStatusOfEachSubmissionAndAReplayNeverAsks) {
    struct Case {
        DailySubmit result;
        const char* key;
    };
    // Offline, failed and disabled all share one message. The keys are C strings, so they are
    // compared by their characters, not by their addresses.
    for (auto [result, key] :
         std::vector<Case>{{DailySubmit::SUBMITTED, "UI_DAILY_SUBMITTED"},
                           {DailySubmit::REPLAY, "UI_DAILY_NOSUBMIT_REPLAY"},
                           {DailySubmit::EXPIRED, "UI_DAILY_NOSUBMIT_EXPIRED"},
                           {DailySubmit::OFFLINE, "UI_DAILY_NOSUBMIT_OFFLINE"},
                           {DailySubmit::FAILED, "UI_DAILY_NOSUBMIT_OFFLINE"},
                           {DailySubmit::DISABLED, "UI_DAILY_NOSUBMIT_OFFLINE"},
                           {DailySubmit::ALREADY_SUBMITTED, ""},
                           {DailySubmit::NOT_FOUND, ""}})
        EXPECT_STREQ(DailyResultPopup::status_key(result), key);

    DailyFlow d(2025, 9, 22);
    auto backend = std::make_unique<test::FakeDailyBackend>();
    // The reference is taken before the pointer is moved away. The leaderboard service owns the
    // backend from then on, so the reference holds only as long as the service keeps it.
    test::FakeDailyBackend& fake = *backend;
    d.f.services.daily_leaderboard->set_backend(std::move(backend));
    RunState replay;
    replay.daily_date = "2025-09-22";
    replay.is_replay = true;
    replay.chosen_deck_id = "DAILY";
    d.f.ui.open_daily_result(replay, 12);
    d.f.input.idle(10);
    auto& result = d.f.popup<DailyResultPopup>(PopupKind::DAILY_RESULT);
    EXPECT_EQ(result.status_label->get_text(), tr("UI_DAILY_NOSUBMIT_REPLAY"));
    // The label alone would not prove that nothing was sent; the fake's list of added scores does.
    EXPECT_TRUE(fake.added.empty());
}

TEST(DailyResult, TheBarCountsAcrossTheMedalsOneAFrame) {
    DailyFlow d(2025, 9, 22);
    // Reaching threshold i earns medal i + 1: a score of t[1] gives medal 2, one point short of
    // t[3] still gives 3, and ten times t[3] gives 4, the highest.
    std::array<int64_t, 4> t = d.f.services.global->get_daily_thresholds_from_diff_id(5, "diff_3");
    struct Case {
        int64_t score;
        int medal;
    };
    for (auto [score, medal] :
         std::vector<Case>{{0, 0}, {t[1], 2}, {t[3] - 1, 3}, {10 * t[3], 4}}) {
        ContinueRunInfo info;
        // The bar writes its medal and score text into the info it is given, so the info is
        // declared first and outlives it.
        DailyEndBar bar(info);
        bar.display(5, "diff_3", score);
        int last = 0;
        // The frame limit turns a bar that never finishes into a failed assert instead of a test
        // that hangs.
        for (int frame = 0; frame < 100'000 && !bar.finished; ++frame) {
            bar.step(1.0 / 60.0);
            EXPECT_LE(info.medal - last, 1) << score;  // at most one medal a frame
            last = info.medal;
        }
        ASSERT_TRUE(bar.finished) << score;
        EXPECT_EQ(info.medal, medal) << score;
        EXPECT_EQ(info.daily_score_text, rules::format_number(score, 6, 2));
        if (medal == 4) {
            // Half a second more of frames, as the bar may report that it has finished a little
            // before its shown fill has caught up.
            for (int i = 0; i < 30; ++i) bar.step(1.0 / 60.0);
            EXPECT_NEAR(bar.display_percent, 1.0, 0.01);  // full after the diamond
        }
    }
}

// The position doubles as the entry's id, which keeps ids distinct within a page as long as the
// places differ.
engine::BackendLeaderboardEntry row(const std::string& player, double score, int position) {
    engine::BackendLeaderboardEntry e;
    e.score = score;
    e.position = position;
    e.id = position;
    e.player_alias.player = engine::BackendPlayer{player, {}};
    return e;
}

TEST(DailyLeaderboards, RowsOwnRowEscapedNamesAndRefreshes) {
    DailyFlow d(2025, 9, 21);  // a Sunday: medals judged at level 11
    auto backend = std::make_unique<test::FakeDailyBackend>();
    test::FakeDailyBackend& fake = *backend;
    d.f.services.daily_leaderboard->set_backend(std::move(backend));
    // The first name carries markup on purpose. Labels are read back as parsed text, so if the
    // name were not escaped its tags would be taken as formatting and the row would read "1.ann".
    fake.page = {row("[b]ann[/b]", 900, 1), row("bob", 20, 2), row("me", 10, 3)};
    fake.own_entries = {row("me", 10, 3)};
    fake.alias = engine::BackendAlias{7, "local", engine::BackendPlayer{"me", {}}};
    d.f.ui.open_leaderboards("2025-09-21");
    d.f.input.idle(10);
    auto& boards = d.f.popup<LeaderboardsPopup>(PopupKind::LEADERBOARDS);
    std::vector<std::string> shown;
    for (LeaderboardEntry* e : boards.entries())
        shown.push_back(e->place_label->get_parsed_text() + e->name_label->get_parsed_text() +
                        (e->own ? "*" : ""));
    // The third row is the player's own: highlighted, nothing appended; a name shows as it came.
    EXPECT_THAT(shown, ElementsAre("1.[b]ann[/b]", "2.bob", "3.me*"));
    EXPECT_EQ(boards.entries()[0]->medal,
              d.f.services.global->get_medal_from_score(900, 11, "diff_3"));
    EXPECT_EQ(fake.fetches.at(0).board, "daily-uninterrupted");
    EXPECT_NE(boards.header->get_parsed_text().find("2025-09-21 me"), std::string::npos);

    // Beyond the page: appended last with the backend's place. Two refreshes in a row fill once.
    fake.own_entries = {row("me", 5, 40)};
    fake.page.pop_back();
    // While held, the backend doesn't answer, so the refreshes below overlap. If each of them
    // filled the list, rows would show up twice.
    fake.hold = true;
    d.f.click(*boards.refresh_button);
    (void)boards.press("refresh");  // disabled while the first refresh waits
    // Called directly, this refresh gets past the disabled button, so the popup itself has to cope
    // with a second one while the first is waiting.
    boards.run(boards.refresh_leaderboards());
    fake.release();
    d.f.input.idle(2);
    shown.clear();
    for (LeaderboardEntry* e : boards.entries())
        shown.push_back(e->place_label->get_parsed_text() + (e->own ? "*" : ""));
    EXPECT_THAT(shown, ElementsAre("1.", "2.", "40.*"));

    // With neither a page nor an own entry, the rows of the last refresh must go too, leaving only
    // the label that says there are none.
    fake.page.clear();
    fake.own_entries.clear();
    d.f.click(*boards.refresh_button);
    EXPECT_TRUE(boards.no_entry_label->is_visible());
    EXPECT_TRUE(boards.entries().empty());
}

}  // namespace
}  // namespace game
