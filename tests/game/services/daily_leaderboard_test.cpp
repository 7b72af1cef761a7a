/*
 * Runs the daily leaderboard against a fake backend on a fixed clock. A test books a run straight
 * into the save manager's daily state, submits its date, and then looks at the answer, at what
 * reached the backend and at the run's leaderboard_submitted flag. The clock has to be pinned
 * before the services are built, and the fake is handed to the board after they have started.
 * Dates matter throughout, because an entry can be sent only on its own day. The last test needs
 * none of this and checks the ranking of a page of entries alone.
 */
#include "game/services/daily_leaderboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "tests/game/support/content_folder.h"
#include "tests/game/support/fake_daily_backend.h"

namespace game {
namespace {

using engine::BackendLeaderboardEntry;
using test::FakeDailyBackend;
using testing::ElementsAre;

// The order of the members carries weight. The clock and the user folder come before the services,
// whose construction uses both, and board and saves are bound to objects the services own, so they
// come after. The tree is declared later than the services and is therefore destroyed before them.
struct BoardFixture {
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>();
    testing_support::ContentFolder user;
    Services services;
    /// Lives inside the services, which tick in it once started.
    engine::SceneTree tree;
    // Not owning: the board holds the fake once set_backend has taken it.
    FakeDailyBackend* backend = nullptr;
    DailyLeaderboard& board = *services.daily_leaderboard;
    SaveManager& saves = *services.save_manager;

    // The comma expression in the first argument calls set_today and throws its 0 away, which pins
    // the date before the Services constructor is entered. In the body it would come too late for
    // anything that reads the clock during construction.
    BoardFixture()
        : services((set_today(2025, 1, 12), BallDatabase::default_data_folder()), user.path) {
        services.start();
        auto fake = std::make_unique<FakeDailyBackend>();
        // Taken before the move, which leaves fake empty.
        backend = fake.get();
        board.set_backend(std::move(fake));
    }
    // The clock is global, so without this the next test would run on this one's date.
    ~BoardFixture() { engine::Clock::set(nullptr); }
    int set_today(int year, int month, int day) {
        clock->set_unix_time(engine::unix_time_from_date_time(
            {.year = year, .month = month, .day = day, .hour = 9}));
        engine::Clock::set(clock);
        return 0;
    }
    // Replaces whatever the date had and returns the slot in the map itself, so a caller can go on
    // to change the booked run. It does not pass through DailyManager.
    RunStatePtr& book(const std::string& key, int64_t score = 30) {
        auto run = std::make_shared<RunState>();
        run->daily_date = key;
        run->daily_score = score;
        run->chosen_deck_id = "DAILY";
        run->daily_play_type = static_cast<int>(PlayType::UNINTERRUPTED);
        return saves.daily_state.played_dailies[key] = run;
    }
    // A task that is still suspended has no result and also reads as FAILED here. A test that
    // holds the backend back must therefore keep the tasks itself.
    DailySubmit submit(const std::string& key) {
        engine::Task<DailySubmit> task = board.submit_daily_entry(key);
        return task.result().value_or(DailySubmit::FAILED);
    }
};

TEST(DailySubmission, TheFirstCheckThatAppliesIsTheAnswer) {
    struct Case {
        const char* name;
        std::function<void(BoardFixture&)> set_up;
        DailySubmit want;
    };
    for (const auto& [name, set_up, want] : std::vector<Case>{
             {"not identified", [](BoardFixture& f) { f.backend->ready = false; },
              DailySubmit::DISABLED},
             {"never played", [](BoardFixture&) {}, DailySubmit::NOT_FOUND},
             {"a replay", [](BoardFixture& f) { f.book("2025-01-12")->is_replay = true; },
              DailySubmit::REPLAY},
             {"already sent",
              [](BoardFixture& f) { f.book("2025-01-12")->leaderboard_submitted = true; },
              DailySubmit::ALREADY_SUBMITTED},
             {"finished after midnight",
              [](BoardFixture& f) {
                  f.book("2025-01-12");
                  f.set_today(2025, 1, 13);
              },
              DailySubmit::EXPIRED},
             {"offline",
              [](BoardFixture& f) {
                  f.book("2025-01-12");
                  f.backend->online = false;
              },
              DailySubmit::OFFLINE},
             {"no answer",
              [](BoardFixture& f) {
                  f.book("2025-01-12");
                  f.backend->answers = false;
              },
              DailySubmit::FAILED},
             {"sent", [](BoardFixture& f) { f.book("2025-01-12"); }, DailySubmit::SUBMITTED}}) {
        // A new fixture for each case, since the booked run, the date and the backend's switches
        // would otherwise carry over to the next.
        BoardFixture f;
        set_up(f);
        EXPECT_EQ(f.submit("2025-01-12"), want) << name;
        bool sent = want == DailySubmit::SUBMITTED;
        RunStatePtr entry = DailyManager::get().get_daily_state_for_date("2025-01-12");
        // Two cases are left out: a date never played has no entry, and for the one already sent
        // the flag was set by the case, so it is true although this call sent nothing.
        if (entry && want != DailySubmit::ALREADY_SUBMITTED) {
            EXPECT_EQ(entry->leaderboard_submitted, sent) << name;
        }
    }
}

TEST(DailySubmission, GoesToTheBoardOfItsPlayTypeAndIsOnTheDiskAtOnce) {
    BoardFixture f;
    f.book("2025-01-12", 77);
    ASSERT_EQ(f.submit("2025-01-12"), DailySubmit::SUBMITTED);
    ASSERT_EQ(f.backend->added.size(), 1u);
    EXPECT_EQ(f.backend->added[0].board, "daily-uninterrupted");
    EXPECT_EQ(f.backend->added[0].score, 77);
    EXPECT_EQ(f.backend->added[0].date, "2025-01-12");
    BoardFixture g;
    g.book("2025-01-12")->daily_play_type = static_cast<int>(PlayType::CONTINUED);
    (void)g.submit("2025-01-12");
    EXPECT_EQ(g.backend->added.at(0).board, "daily");
    // Runs marked LEGACY share the plain board with continued ones; only uninterrupted runs have a
    // board apart.
    EXPECT_EQ(DailyLeaderboard::get_daily_leaderboard_name(PlayType::LEGACY), "daily");
}

TEST(DailySubmission, TwoSubmissionsOfADateNeverRunAtOnce) {
    BoardFixture f;
    f.book("2025-01-12");
    // While held, the backend gives no answer, so the second call starts with the first still
    // under way. One entry in added shows that it waits. After the release it finds the flag set
    // by the first and answers ALREADY_SUBMITTED, where sending at once would have put the score
    // on the board twice.
    f.backend->hold = true;
    engine::Task<DailySubmit> first = f.board.submit_daily_entry("2025-01-12");
    engine::Task<DailySubmit> second = f.board.submit_daily_entry("2025-01-12");
    EXPECT_EQ(f.backend->added.size(), 1u);
    f.backend->release();
    ASSERT_TRUE(first.is_done() && second.is_done());
    EXPECT_EQ(*first.result(), DailySubmit::SUBMITTED);
    EXPECT_EQ(*second.result(), DailySubmit::ALREADY_SUBMITTED);
    EXPECT_EQ(f.backend->added.size(), 1u);
}

TEST(DailySubmission, APendingEntryIsSentWhenTheGameComesOnlineTheSameDay) {
    BoardFixture f;
    f.book("2025-01-12");
    f.book("2025-01-11");  // yesterday's: too late for any board
    f.backend->online = false;
    EXPECT_EQ(f.submit("2025-01-12"), DailySubmit::OFFLINE);
    // Nothing is submitted by hand here: going online is what sets off the sending. The offline
    // try never reached the backend, so the one entry in added comes from this.
    f.backend->set_online(true);
    ASSERT_EQ(f.backend->added.size(), 1u);
    EXPECT_EQ(f.backend->added[0].date, "2025-01-12");
    EXPECT_TRUE(f.saves.daily_state.played_dailies["2025-01-12"]->leaderboard_submitted);

    // A failed one stays pending, and after midnight it is never sent.
    BoardFixture g;
    g.book("2025-01-12");
    g.backend->answers = false;
    EXPECT_EQ(g.submit("2025-01-12"), DailySubmit::FAILED);
    g.backend->answers = true;
    g.set_today(2025, 1, 13);
    (void)g.board.try_submit_pending_daily();
    EXPECT_EQ(g.backend->added.size(), 1u);  // only the failed try
    EXPECT_FALSE(g.saves.daily_state.played_dailies["2025-01-12"]->leaderboard_submitted);
}

TEST(DailySubmission, TheResubmissionTimerCountsOnlyUnpausedTime) {
    BoardFixture f;
    engine::SceneTree& tree = f.tree;
    f.book("2025-01-12");
    f.backend->answers = false;
    EXPECT_EQ(f.submit("2025-01-12"), DailySubmit::FAILED);
    f.backend->answers = true;
    tree.set_paused(true);
    // 400 seconds is longer than the 301 that follow, so a timer that ran during the pause would
    // have sent the entry in this loop.
    for (int i = 0; i < 400; ++i) tree.step(1.0);
    EXPECT_EQ(f.backend->added.size(), 1u);
    tree.set_paused(false);
    for (int i = 0; i < 301; ++i) tree.step(1.0);
    EXPECT_EQ(f.backend->added.size(), 2u);
    EXPECT_TRUE(f.saves.daily_state.played_dailies["2025-01-12"]->leaderboard_submitted);
}

BackendLeaderboardEntry entry(const char* player, double score, double created, int64_t id) {
    BackendLeaderboardEntry e;
    e.score = score;
    e.created_at = created;
    e.id = id;
    e.player_alias.player = engine::BackendPlayer{player, {}};
    return e;
}

TEST(DailyBoardPages, OneEntryPerPlayerBestFirstPlacedFromOne) {
    // Worked through: ann keeps 90 over 50. Bob has 80 twice and keeps id 5, created at 15 and not
    // 20. Cy and dee tie on 80 and on creation time 5, so dee's id 0 goes before cy's 4, and bob's
    // later entry comes last.
    auto kept = DailyLeaderboard::one_per_player({entry("ann", 50, 10, 1), entry("bob", 80, 20, 2),
                                                  entry("ann", 90, 30, 3), entry("cy", 80, 5, 4),
                                                  entry("bob", 80, 15, 5), entry("dee", 80, 5, 0)});
    std::vector<std::string> order;
    for (const auto& e : kept)
        order.push_back(e.player_alias.player->id + ":" + std::to_string(e.id) + "@" +
                        std::to_string(e.position));
    // Equal scores: the earlier entry first, then the lower id; a player's best only.
    EXPECT_THAT(order, ElementsAre("ann:3@1", "dee:0@2", "cy:4@3", "bob:5@4"));
}

}  // namespace
}  // namespace game
