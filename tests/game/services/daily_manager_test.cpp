/*
 * Checks the daily run from its date to its booking: seeds and date keys, the window of playable
 * days, the run a date produces, and the book of played and unfinished dailies. Most tests build
 * the real services on a pinned date with a user folder of their own, make a run for a key, and
 * then read the result from the run, from Global or from the save manager's daily state. The clock
 * must be pinned before the services start, because starting them already trims the book by
 * today's date.
 */
#include "game/services/daily_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "game/app/services.h"
#include "tests/game/support/content_folder.h"
#include "tests/game/support/fake_daily_backend.h"

namespace game {
namespace {

// Today is a date the test names, for as long as it lives.
struct PinnedClock {
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>();
    // The time is set before the clock is installed, so nobody can read it without a date.
    PinnedClock(int year, int month, int day) {
        set(year, month, day);
        engine::Clock::set(clock);
    }
    ~PinnedClock() { engine::Clock::set(nullptr); }
    // Moves the clock that is already installed, so a test can let days pass under running
    // services. Nothing reacts by itself; the daily manager has to be asked to refresh.
    void set(int year, int month, int day, int hour = 12) {
        clock->set_unix_time(engine::unix_time_from_date_time(
            {.year = year, .month = month, .day = day, .hour = hour}));
    }
};

// The game's services over the real content, on a pinned date, with a user folder of its own.
struct DailyFixture {
    // First of the members, so the date is pinned before the services are built and released only
    // after they are gone.
    PinnedClock today;
    testing_support::ContentFolder user;
    Services services;
    DailyManager& dailies = *services.daily_manager;
    SaveManager& saves = *services.save_manager;

    DailyFixture(int year, int month, int day)
        : today(year, month, day), services(BallDatabase::default_data_folder(), user.path) {
        services.start();
    }

    // The key must be a valid date, as the parsed result is dereferenced unchecked. The new run is
    // published in Global along with the run mode, and each call replaces the one before it. An
    // earlier run stays usable through the pointer returned for it.
    RunStatePtr run_of(const std::string& key, bool replay = false) {
        dailies.set_daily_run_state(*DailyManager::get_date_from_key(key), replay);
        return Global::get().chosen_run_state;
    }
};

TEST(DailyDates, TheSeedOfADateIsFixedForEveryone) {
    // The literal nails the formula down. Comparing two calls with each other, as below, would
    // still pass if the formula changed and every date got a different seed.
    EXPECT_EQ(DailyManager::get_seed_from_date(DailyManager::get_date_dict(2025, 1, 1)), 31824826);
    for (auto [y, m, d] : {std::tuple{2025, 1, 31}, {2024, 2, 29}, {2030, 12, 25}}) {
        int64_t seed = DailyManager::get_seed_from_date(DailyManager::get_date_dict(y, m, d));
        // The seed always has eight digits, with no leading zero.
        EXPECT_GE(seed, 10'000'000);
        EXPECT_LE(seed, 99'999'999);
        EXPECT_EQ(seed, DailyManager::get_seed_from_date(DailyManager::get_date_dict(y, m, d)));
    }
}

TEST(DailyDates, KeysAndNormalisedDates) {
    EXPECT_EQ(DailyManager::format_date_key(2025, 1, 31), "2025-01-31");
    // February 2025 has 28 days, so day 30 runs over by two and becomes the 2nd of March. The
    // weekday is worked out for the rolled date, not for the one passed in.
    engine::DateTime rolled = DailyManager::get_date_dict(2025, 2, 30);  // past February's end
    EXPECT_EQ(DailyManager::date_to_key(rolled), "2025-03-02");
    EXPECT_EQ(rolled.weekday, 0);  // a Sunday
    EXPECT_EQ(DailyManager::get_date_from_key("2025-01-06")->weekday, 1);
}

TEST(DailyDates, TheWindowIsTodayAndTheSevenDaysBefore) {
    DailyFixture f(2025, 3, 4);
    struct Case {
        const char* key;
        bool in;
    };
    // The window crosses the end of a month, so days have to be counted on the calendar: from 25
    // February it is three days to the 28th and four more to 4 March, seven in all. The last key
    // has a year of twenty digits, too large for a 64-bit integer, and must be turned down without
    // an error.
    for (auto [key, in] : std::vector<Case>{{"2025-03-04", true},
                                            {"2025-03-01", true},
                                            {"2025-02-25", true},   // seven days before
                                            {"2025-02-24", false},  // eight
                                            {"2025-03-05", false},  // tomorrow
                                            // A damaged key from the daily file is only outside.
                                            {"", false},
                                            {"2025-03", false},
                                            {"2025-03-04-1", false},
                                            {"2025-3x-04", false},
                                            {"year-03-04", false},
                                            {"2025-13-01", false},
                                            {"99999999999999999999-01-01", false}})
        EXPECT_EQ(f.dailies.is_date_key_in_window(key), in) << key;
}

TEST(DailyRun, AMondayAndASundayStartAsTheirWeekdaySays) {
    DailyFixture f(2025, 1, 12);
    struct Case {
        const char* key;
        int level;
        int64_t money;
        int snacks, cocktails;
    };
    // The 6th is a Monday and the 12th a Sunday. Sunday has weekday number 0 but is the end of the
    // week here, with the higher level, 11 against 5, and more money and tickets. Using the number
    // as it stands would make it the easiest day.
    for (auto [key, level, money, snacks, cocktails] :
         std::vector<Case>{{"2025-01-06", 5, 50, 2, 1}, {"2025-01-12", 11, 110, 4, 3}}) {
        RunStatePtr run = f.run_of(key);
        EXPECT_EQ(run->level_number, level) << key;
        EXPECT_EQ(run->rounds_played, level);
        EXPECT_EQ(run->money, money);
        EXPECT_EQ(run->snack_tickets, snacks);
        EXPECT_EQ(run->cocktail_tickets, cocktails);
        EXPECT_EQ(run->daily_date, key);
        EXPECT_EQ(run->chosen_deck_id, "DAILY");
        EXPECT_EQ(run->chosen_difficulty_id, "diff_3");
        EXPECT_EQ(run->cue_id, "basic_cue");
        EXPECT_EQ(run->hp, 3);
        EXPECT_EQ(run->daily_play_type, static_cast<int>(PlayType::UNINTERRUPTED));
        // The seed comes from the date, yet the run does not count as one the player seeded.
        EXPECT_FALSE(run->is_run_seeded);
        EXPECT_EQ(run->seed,
                  DailyManager::get_seed_from_date(*DailyManager::get_date_from_key(key)));
        EXPECT_EQ(Global::get().current_daily_date, key);
        EXPECT_EQ(Global::get().run_mode, RunMode::DAILY);
    }
}

TEST(DailyRun, EveryPlayerGetsTheSameBallsAndSetsButOwnRunIds) {
    DailyFixture f(2025, 1, 12);
    RunStatePtr a = f.run_of("2025-01-10");
    RunStatePtr b = f.run_of("2025-01-10", /*replay=*/true);
    ASSERT_EQ(a->current_build.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        // The build has 16 slots and only the first three hold a ball. The assertion stops the
        // test before a missing ball could be dereferenced below.
        ASSERT_EQ(a->current_build[i] == nullptr, i >= 3) << i;
        if (i < 3) {
            EXPECT_EQ(a->current_build[i]->data->id, b->current_build[i]->data->id);
        }
    }
    EXPECT_EQ(a->current_passives.size(), 4u);
    EXPECT_EQ(a->chosen_sets.size(), 3u);
    EXPECT_EQ(a->chosen_sets, b->chosen_sets);
    // The content follows from the date's seed, but the run id must not, or two runs of the same
    // day could not be told apart.
    EXPECT_NE(a->run_id, b->run_id);
    EXPECT_TRUE(b->is_replay);
    EXPECT_EQ(Global::get().run_mode, RunMode::DAILY_REPLAY);
}

TEST(DailyRun, DecemberOffersTheChristmasSet) {
    DailyFixture f(2025, 12, 5);
    // The month of the daily decides, not today's: the clock stands in December for both runs, and
    // the one for 30 November gets no set.
    EXPECT_EQ(f.run_of("2025-12-01")->seasonal_sets, std::vector<std::string>{"CHRISTMAS"});
    EXPECT_TRUE(f.run_of("2025-11-30")->seasonal_sets.empty());
}

TEST(DailyBook, AReplayLeavesTheBookedEntryAndAFirstPlayReplacesIt) {
    DailyFixture f(2025, 1, 12);
    RunStatePtr first = f.run_of("2025-01-12");
    f.dailies.mark_daily_played(40, *first);
    // A reference to the slot in the book, not a copy of the pointer, so the checks after the
    // replay would notice if the entry had been exchanged.
    RunStatePtr& booked = f.saves.daily_state.played_dailies["2025-01-12"];
    ASSERT_TRUE(booked);
    booked->leaderboard_submitted = true;

    RunStatePtr replay = f.run_of("2025-01-12", /*replay=*/true);
    // A replay changes nothing in the booked entry, but finishing it still clears the daily in
    // progress.
    f.saves.daily_state.in_progress_daily = replay;
    f.dailies.mark_daily_played(99, *replay);
    EXPECT_EQ(booked->daily_score, 40);
    EXPECT_TRUE(booked->leaderboard_submitted);
    EXPECT_FALSE(f.saves.daily_state.in_progress_daily);

    // This run is not a replay, so it takes the slot over even though the old entry was already
    // submitted. The flag is false again because it belongs to the run, and this is a new one.
    f.dailies.mark_daily_played(70, *f.run_of("2025-01-12"));
    EXPECT_EQ(f.saves.daily_state.played_dailies["2025-01-12"]->daily_score, 70);
    EXPECT_FALSE(f.saves.daily_state.played_dailies["2025-01-12"]->leaderboard_submitted);
    // Booked on the disk at once, not at some later flush.
    EXPECT_NE(engine::Files::read_text(f.user.path / SaveManager::DAILY_FILE)
                  .value_or("")
                  .find("2025-01-12"),
              std::string::npos);
}

TEST(DailyBook, ThePlayTypeOfADate) {
    DailyFixture f(2025, 1, 12);
    RunStatePtr legacy = f.run_of("2025-01-10");
    legacy->daily_play_type = 0;  // a record from before play types
    f.saves.daily_state.played_dailies["2025-01-10"] = legacy;
    RunStatePtr continued = f.run_of("2025-01-11");
    continued->daily_play_type = 2;
    f.saves.daily_state.played_dailies["2025-01-11"] = continued;
    // This run itself says UNINTERRUPTED, yet its date is expected to be CONTINUED below: being
    // left unfinished counts, since playing it now means resuming it. A date with neither a record
    // nor a run in progress is still UNINTERRUPTED.
    f.saves.daily_state.in_progress_daily = f.run_of("2025-01-12");
    struct Case {
        const char* key;
        PlayType type;
    };
    for (auto [key, type] : std::vector<Case>{{"2025-01-09", PlayType::UNINTERRUPTED},
                                              {"2025-01-10", PlayType::LEGACY},
                                              {"2025-01-11", PlayType::CONTINUED},
                                              {"2025-01-12", PlayType::CONTINUED}})
        EXPECT_EQ(f.dailies.get_daily_play_type(key), type) << key;
}

TEST(DailyBook, ADailyLeftNineDaysAgoIsDiscardedAtTheNextRefresh) {
    DailyFixture f(2025, 1, 12);
    // From the 5th to the 12th is seven days, the last day inside the window. With the clock on
    // the 14th it is nine.
    f.saves.daily_state.in_progress_daily = f.run_of("2025-01-05");
    f.dailies.refresh_current_date();
    EXPECT_TRUE(f.saves.daily_state.in_progress_daily);  // seven days: still playable
    f.today.set(2025, 1, 14);
    f.dailies.refresh_current_date();
    EXPECT_FALSE(f.saves.daily_state.in_progress_daily);

    // A damaged date goes the same way, and so does one from the daily file at start-up.
    f.saves.daily_state.in_progress_daily = f.run_of("2025-01-13");
    // Damaged only after the run was made, since run_of needs a key that can be parsed. The 13th
    // is within the window, so it is the unreadable date that gets the run discarded.
    f.saves.daily_state.in_progress_daily->daily_date = "13/01/2025";
    f.dailies.refresh_current_date();
    EXPECT_FALSE(f.saves.daily_state.in_progress_daily);
}

TEST(DailyBook, ADamagedOrStaleBookFromTheDiskIsTrimmedAtStartAndNeverCrashes) {
    // DailyFixture will not do here: it starts its services at once, and the daily file must be on
    // the disk before that.
    PinnedClock today(2025, 1, 12);
    testing_support::ContentFolder user;
    {
        DailyState book;
        auto run = [](const std::string& date) {
            auto state = std::make_shared<RunState>();
            state->daily_date = date;
            state->chosen_deck_id = "DAILY";
            state->daily_score = 9;
            return state;
        };
        book.played_dailies["not a date"] = run("not a date");
        book.played_dailies["2025-01-12"] = run("2025-01-12");
        // Six weeks before the pinned date, so far outside the window.
        book.in_progress_daily = run("2024-12-01");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the services read it.
        std::ofstream(user.path / SaveManager::DAILY_FILE) << book.encode();
    }
    Services services(BallDatabase::default_data_folder(), user.path);
    services.start();
    DailyState& book = services.save_manager->daily_state;
    EXPECT_FALSE(book.in_progress_daily);
    EXPECT_TRUE(services.daily_manager->has_played_daily_today());
    // Trimming drops the stale run in progress but leaves the damaged key among the played dates.
    // Its record names no play type and reads as LEGACY.
    EXPECT_EQ(services.daily_manager->get_daily_play_type("not a date"), PlayType::LEGACY);
    // The pending walk passes a damaged date by and sends today's.
    auto backend = std::make_unique<test::FakeDailyBackend>();
    // Bound before the move. The object itself stays where it is and only its owner changes.
    test::FakeDailyBackend& fake = *backend;
    services.daily_leaderboard->set_backend(std::move(backend));
    (void)services.daily_leaderboard->try_submit_pending_daily();
    ASSERT_EQ(fake.added.size(), 1u);
    EXPECT_EQ(fake.added[0].date, "2025-01-12");
    EXPECT_FALSE(book.played_dailies["not a date"]->leaderboard_submitted);
}

TEST(DailyBook, ChoosingADayContinuesReplaysOrStartsAfresh) {
    DailyFixture f(2025, 1, 12);
    RunStatePtr left = f.run_of("2025-01-12");
    f.saves.daily_state.in_progress_daily = left;
    // The date matches the daily in progress, so the same run object is chosen again and not a new
    // one. Its play type goes from UNINTERRUPTED to CONTINUED, which also decides the board it
    // will be sent to.
    ASSERT_TRUE(f.dailies.choose_daily("2025-01-12"));
    EXPECT_EQ(Global::get().chosen_run_state, left);
    EXPECT_EQ(left->daily_play_type, static_cast<int>(PlayType::CONTINUED));
    EXPECT_EQ(Global::get().chosen_deck->id, "DAILY");

    // Another date drops the daily left unfinished.
    ASSERT_TRUE(f.dailies.choose_daily("2025-01-11"));
    EXPECT_FALSE(f.saves.daily_state.in_progress_daily);
    EXPECT_EQ(Global::get().run_mode, RunMode::DAILY);

    // Booking the 11th is what turns the next choice of that date into a replay. Before this, the
    // same call started an ordinary daily.
    f.dailies.mark_daily_played(5, *Global::get().chosen_run_state);
    ASSERT_TRUE(f.dailies.choose_daily("2025-01-11"));
    EXPECT_EQ(Global::get().run_mode, RunMode::DAILY_REPLAY);
    EXPECT_FALSE(f.dailies.choose_daily("garbage"));
}

}  // namespace
}  // namespace game
