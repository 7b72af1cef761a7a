/*
 * Checks sign-in, consent, heartbeats and daily leaderboard submissions against a scripted
 * backend, so no network is involved. A test sets the backend's answers, starts the fixture and
 * moves time by advancing the tree; the calendar date comes from a separate fixed clock. Results
 * are read from what the scripted backend received and from the manager's state and signals.
 * Identification decides whether scores can be sent, while events and feedback also need the
 * player's consent.
 */
#include "game/services/analytics_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/clock.h"
#include "game/data/game_info.h"
#include "tests/game/support/online_fixture.h"

namespace game {
namespace {

using test::OnlineFixture;
using testing::ElementsAre;

/// A desktop player of the store, signed in on 2025-01-12.
struct Backend : OnlineFixture {
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>();

    Backend() : OnlineFixture("Linux") { set_today(12); }
    // The clock is installed for the whole process, so it is taken out again to keep the fixed
    // date away from other tests.
    ~Backend() { engine::Clock::set(nullptr); }
    // Sets nine o'clock on the given day of January 2025. It can be called again in the middle of
    // a test to let the date pass.
    void set_today(int day) {
        clock->set_unix_time(
            engine::unix_time_from_date_time({.year = 2025, .month = 1, .day = day, .hour = 9}));
        engine::Clock::set(clock);
    }
    // Stores a finished run under its date, replacing one already there. It returns a reference to
    // the stored pointer, so a caller can go on to set flags on the run the services will read.
    RunStatePtr& book(const std::string& key, int64_t score = 30) {
        auto run = std::make_shared<RunState>();
        run->daily_date = key;
        run->daily_score = score;
        run->chosen_deck_id = "DAILY";
        run->daily_play_type = static_cast<int>(PlayType::UNINTERRUPTED);
        return services.save_manager->daily_state.played_dailies[key] = run;
    }
    // The task has to finish within the call. One that is still waiting has no result and is
    // reported as FAILED.
    DailySubmit submit(const std::string& key) {
        engine::Task<DailySubmit> task = services.daily_leaderboard->submit_daily_entry(key);
        return task.result().value_or(DailySubmit::FAILED);
    }
    void consent(bool on) { services.settings_manager->set_use_analytics(on); }
};

// Each case gets its own backend and must end in a different answer from the leaderboard service.
TEST(GameBackend, EachDailySubmissionAnswersThroughTheBackendClient) {
    struct Case {
        const char* name;
        std::function<void(Backend&)> set_up;
        DailySubmit want;
    };
    for (const auto& [name, set_up, want] : std::vector<Case>{
             {"not identified", [](Backend& f) { f.book("2025-01-12"); }, DailySubmit::DISABLED},
             {"never played", [](Backend&) {}, DailySubmit::NOT_FOUND},
             {"a replay", [](Backend& f) { f.book("2025-01-12")->is_replay = true; },
              DailySubmit::REPLAY},
             {"already sent",
              [](Backend& f) { f.book("2025-01-12")->leaderboard_submitted = true; },
              DailySubmit::ALREADY_SUBMITTED},
             {"finished after midnight",
              [](Backend& f) {
                  f.book("2025-01-12");
                  f.set_today(13);
              },
              DailySubmit::EXPIRED},
             {"offline",
              [](Backend& f) {
                  f.book("2025-01-12");
                  // Dropping the connection tells the manager at once, hence OFFLINE. In the next
                  // case only the answers stop, so the submission is tried and ends as FAILED.
                  f.backend->lose_connection();
              },
              DailySubmit::OFFLINE},
             {"no answer",
              [](Backend& f) {
                  f.book("2025-01-12");
                  f.backend->offline = true;  // the health check has not noticed yet
              },
              DailySubmit::FAILED},
             {"sent", [](Backend& f) { f.book("2025-01-12", 44); }, DailySubmit::SUBMITTED}}) {
        SCOPED_TRACE(name);
        Backend f;
        if (want == DailySubmit::DISABLED) {
            // The backend never identifies the player: one retry, then the session is off.
            f.backend->identify_answers = {false, false};
        }
        f.start();
        // Half a second past the retry delay, identification has been settled either way, by
        // success or by its second failure.
        f.tree.advance(AnalyticsManager::IDENTIFY_RETRY_DELAY + 0.5);
        // The run is booked only after identification. Booked earlier, it would be sent without
        // being asked for, as the next test shows.
        set_up(f);
        EXPECT_EQ(f.submit("2025-01-12"), want);
        if (want == DailySubmit::SUBMITTED) {
            ASSERT_EQ(f.backend->boards.size(), 1u);
            // The board's name follows the play type of the booked run, and the date travels as a
            // property of the entry.
            EXPECT_EQ(f.backend->boards[0].first, "daily-uninterrupted");
            EXPECT_EQ(f.backend->boards[0].second.score, 44.0);
            EXPECT_EQ(f.backend->boards[0].second.props.at("date"), "2025-01-12");
        }
    }
}

// The first identification fails, which leaves time to book two runs before the retry succeeds.
// Only the run of the current day is then sent and marked as submitted.
TEST(GameBackend, APendingDailyGoesOutOnceIdentifiedEvenWithoutConsent) {
    Backend f;
    f.backend->identify_answers = {false, true};
    f.start();
    f.book("2025-01-12", 51);
    f.book("2025-01-11", 20);  // yesterday's: out of the window
    f.tree.advance(AnalyticsManager::IDENTIFY_RETRY_DELAY + 0.5);
    ASSERT_TRUE(f.analytics.is_ready());
    ASSERT_EQ(f.backend->boards.size(), 1u);
    EXPECT_EQ(f.backend->boards[0].second.score, 51.0);
    EXPECT_TRUE(f.services.save_manager->daily_state.played_dailies.at("2025-01-12")
                    ->leaderboard_submitted);

    // The board pages of that date come back with the platform's names.
    DailyBackend& board = f.services.daily_leaderboard->backend();
    EXPECT_EQ(board.own_name(), "Cue Master");
    ASSERT_TRUE(board.current_alias());
    EXPECT_EQ(board.display_name(*board.current_alias()), "Cue Master");
    engine::Task<std::optional<LeaderboardResult>> page =
        f.services.daily_leaderboard->get_daily_leaderboard_entries("2025-01-12",
                                                                    PlayType::UNINTERRUPTED);
    // The outer check asks whether the task has finished, the inner one whether it brought a page.
    ASSERT_TRUE(page.result() && *page.result());
    EXPECT_EQ((*page.result())->entries.size(), 1u);
    // The score went out, but no event did, since consent was never given.
    EXPECT_TRUE(f.backend->tracked.empty());
}

// The same calls are made before and after consent. Refused feedback finishes at once with false
// rather than staying pending, and refused events are not kept for later: after consent only the
// new one arrives.
TEST(GameBackend, EventsAndFeedbackGoOutOnlyWithConsentAndASession) {
    Backend f;
    f.start();
    f.analytics.track_and_flush("run_started", {{"deck", "1_CLASSIC"}});
    engine::Task<bool> refused = f.analytics.send_feedback("bug_report", "it broke", {});
    EXPECT_EQ(refused.result(), false);
    EXPECT_TRUE(f.backend->tracked.empty());
    EXPECT_TRUE(f.backend->feedback.empty());

    f.consent(true);
    f.analytics.track_and_flush("run_started", {{"deck", "1_CLASSIC"}});
    engine::Task<bool> sent = f.analytics.send_feedback("bug_report", "it broke", {{"v", "1"}});
    EXPECT_EQ(sent.result(), true);
    ASSERT_EQ(f.backend->tracked.size(), 1u);
    EXPECT_EQ(f.backend->tracked[0].props.at("deck"), "1_CLASSIC");
    EXPECT_EQ(f.backend->flushes, 1);
    ASSERT_EQ(f.backend->feedback.size(), 1u);
    EXPECT_EQ(f.backend->feedback[0].comment, "it broke");

    // Consent off stops the next event at once.
    f.consent(false);
    f.analytics.track_and_flush("run_ended", {});
    EXPECT_EQ(f.backend->tracked.size(), 1u);
}

TEST(GameBackend, AFailedIdentificationRetriesOnceAfterFifteenSecondsThenGivesUp) {
    Backend f;
    f.backend->identify_answers = {false, true};
    f.start();
    EXPECT_EQ(f.analytics.state(), AnalyticsManager::State::WAITING);
    // One second short of the delay there is still a single attempt. The next 1.5 seconds go half
    // a second past it, and the retry succeeds.
    f.tree.advance(AnalyticsManager::IDENTIFY_RETRY_DELAY - 1.0);
    EXPECT_EQ(f.backend->identifications.size(), 1u);
    f.tree.advance(1.5);
    EXPECT_TRUE(f.analytics.is_ready());
    EXPECT_EQ(f.backend->sessions_started, 1);

    Backend never;
    never.backend->identify_answers = {false, false};
    never.start();
    never.tree.advance(AnalyticsManager::IDENTIFY_RETRY_DELAY + 1.0);
    EXPECT_EQ(never.analytics.state(), AnalyticsManager::State::DISABLED);
    // A minute more would leave room for further retries, yet the count stays at two attempts.
    never.tree.advance(60.0);
    EXPECT_EQ(never.backend->identifications.size(), 2u);
    EXPECT_FALSE(never.analytics.is_online());
}

// The four changes come from four causes in turn: a heartbeat, a lost connection, a restored one,
// and a heartbeat that gets no answer.
TEST(GameBackend, TheHeartbeatAndTheConnectionSetTheOnlineState) {
    Backend f;
    f.start();
    std::vector<bool> changes;
    f.analytics.online_state_changed.connect_static([&](bool on) { changes.push_back(on); });
    f.tree.advance(AnalyticsManager::HEARTBEAT_INTERVAL + 0.5);
    f.backend->lose_connection();
    f.backend->restore_connection();
    // This only stops the answers and signals nothing, so the manager stays online until the next
    // heartbeat.
    f.backend->offline = true;
    f.tree.advance(AnalyticsManager::HEARTBEAT_INTERVAL + 0.5);
    EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

// The entry is looked up by the running version, so the notes of 0.0.1 are ignored. With the
// backend offline the notes stay empty and the log says why.
TEST(GameBackend, PatchNotesOfThisVersionComeFromTheLiveConfiguration) {
    Backend f;
    f.backend->live_config =
        engine::LiveConfig{{{std::string("patchnotes_") + GAME_VERSION, "Faster balls[br]New cue"},
                            {"patchnotes_0.0.1", "old"}}};
    int fetched = 0;
    // Connected before the start, because the notes are fetched during it.
    f.analytics.patchnotes_fetched.connect_static([&] { ++fetched; });
    f.start();
    EXPECT_EQ(f.analytics.patchnotes, "Faster balls[br]New cue");
    EXPECT_EQ(fetched, 1);
    EXPECT_FALSE(f.analytics.has_seen_patchnotes());
    f.analytics.mark_patchnotes_seen();
    EXPECT_TRUE(f.analytics.has_seen_patchnotes());

    Backend none;
    none.backend->offline = true;
    none.start();
    EXPECT_EQ(none.analytics.patchnotes, "");
    EXPECT_TRUE(none.logged("Live config unavailable, skipping patchnotes"));
}

// The hash picks both words from lists of fifty. Its remainder, 2166136261 mod 50 = 11, selects
// the adjective, and the quotient 43322725 is reduced the same way to select the animal.
TEST(GameBackend, AGeneratedNameIsTheSameForTheSameIdentifier) {
    EXPECT_EQ(AnalyticsManager::from_identifier("installation-0001"),
              AnalyticsManager::from_identifier("installation-0001"));
    // FNV-1a of "" is 2166136261: adjective 11, animal (43322725 mod 50) = 25.
    EXPECT_EQ(AnalyticsManager::from_identifier(""),
              std::string(AnalyticsManager::ADJECTIVES[11]) + " " + AnalyticsManager::ANIMALS[25]);
    EXPECT_STREQ(AnalyticsManager::ANIMALS[25], "Salmon");
}

TEST(GameBackend, ABuildWithoutABackendStartsNoSession) {
    OnlineFixture f("Linux");
    // The file path is handed over so that the test can check below that it was never created.
    f.analytics.set_client(std::make_unique<engine::OfflineBackendClient>(f.user.path / "id"));
    f.start();
    f.tree.advance(40.0);
    EXPECT_EQ(f.analytics.state(), AnalyticsManager::State::DISABLED);
    EXPECT_FALSE(std::filesystem::exists(f.user.path / "id"));
    // Having no backend is a normal setup, so neither manager may log a warning about it. Warnings
    // from other sources are let through.
    for (const std::string& line : f.log) {
        const bool ours = line.find("analytics_manager") != std::string::npos ||
                          line.find("platform_manager") != std::string::npos;
        EXPECT_FALSE(ours && line.find("[WARN]") != std::string::npos) << line;
    }
}

}  // namespace
}  // namespace game
