/*
 * Drives the achievement manager with reported statistics, pocketed balls, mixes and wins, then
 * checks which achievements unlock and what they trigger. The fixture writes a small content
 * folder, builds the manager and the ball database from it, and starts the manager before the
 * saves. Progress lands in the profile held by the save manager, so tests read it from either side
 * and reset that profile between cases. Toasts are collected through a signal, and cards for newly
 * opened content wait in a queue inside the profile. The last test leaves the small content behind
 * and restarts the full services over one save folder.
 */
#include "game/services/achievement_manager.h"

#include "game/app/services.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "tests/game/support/content_folder.h"

#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/io/os.h"
#include "game/services/analytics_manager.h"
#include "tests/game/support/scripted_platform.h"

#include <fmt/format.h>

#include <functional>

using namespace game;
using game::testing_support::ContentFolder;
using game::testing_support::LogCapture;
using testing::ElementsAre;

namespace {

// A small world of content: achievements of each kind of statistic, the named ones the
// pocketing hook unlocks, a mix pair, decks locked behind achievements and the gallery's items.
struct Progress : testing::Test {
    // Declared first, so the folder exists before the members that load from it and is destroyed
    // after them.
    ContentFolder content;
    Global global;
    // Held by pointer because the manager can only be built once the constructor body has written
    // the content files. The same goes for the database below.
    std::unique_ptr<AchievementManager> achievements;
    std::unique_ptr<BallDatabase> database;
    SaveManager saves;
    PlatformManager platform;
    std::vector<std::string> toasts;

    // The extra text is pasted in before the closing brace, so it has to begin with a comma. For
    // sum_3 the result is an object with id, shows_toast, condition and amount. For quiet the key
    // shows_toast appears twice, and the toast test relies on the later value, false, winning.
    void achievement(const std::string& id, const std::string& extra = "") {
        content.write("achievements", id,
                      fmt::format(R"({{"id": "{}", "shows_toast": true{}}})", id, extra));
    }
    void ball(const std::string& id, const std::string& set = "A") {
        content.write(
            "balls_data", id,
            fmt::format(R"({{"id": "{}", "from_set": "{}", "can_drop": true}})", id, set));
    }

    // Content comes first, then the objects that read it, then the signal connection, then the two
    // starts. Content written after this point is not seen by the fixture's manager; a test that
    // adds some builds its own.
    Progress() {
        global.IS_DEBUG_BUILD = false;
        achievement("sum_3", R"(, "condition": "S", "amount": 3)");
        achievement("best_5", R"(, "condition": "B", "amount": 5)");
        achievement("round_2", R"(, "condition": "R", "amount": 2, "is_per_round": true)");
        // Shares the statistic R with round_2 and differs in lacking the per-round flag. That lets
        // the tests tell a round's best apart from a lifetime value.
        achievement("round_life_4", R"(, "condition": "R", "amount": 4)");
        // Shares the statistic S with sum_3, so a single report of 10 meets both. Its popup flag
        // is what puts the decks D1 and D2 in the queue of cards.
        achievement("opens_decks", R"(, "condition": "S", "amount": 10, "queues_popup": true)");
        achievement("quiet", R"(, "shows_toast": false)");
        achievement("win_on_x", R"(, "required_difficulty_id": "diff_x", "queues_popup": true)");
        // These carry no condition or amount of their own. The pocketing hook, the caterpillar
        // hook and the gallery unlock them by id.
        for (const char* id :
             {"pocket_100_balls", "pocket_100_score", "pocket_1000_score", "pocket_satellite",
              "slots_and_daggers", "transform_caterpillar", "unlock_all_balls",
              "unlock_all_passives", "unlock_all_cubes", "unlock_all_gallery"})
            achievement(id);
        content.write("mix_achievements", "pair",
                      R"({"id_a": "APPLE", "id_b": "WORM", "title": "MIX_TITLE"})");
        content.write("decks_data", "d1",
                      R"({"id": "D1", "ball_set": "A", "requires_achievement": "opens_decks"})");
        content.write("decks_data", "d2",
                      R"({"id": "D2", "ball_set": "A", "requires_achievement": "opens_decks"})");
        // With no required achievement this deck never belongs among the queued cards, which the
        // queue test shows by expecting D1 and D2 alone.
        content.write("decks_data", "d3", R"({"id": "D3", "ball_set": "A"})");
        content.write("difficulties_data", "x",
                      R"({"id": "diff_x", "name": "DIFF_X", "can_be_chosen": true,
                          "requires_achievement": "win_on_x"})");
        content.write("sets_data", "a", R"({"id": "A"})");
        ball("APPLE");
        ball("WORM");
        // The set NEGATIVE makes this one a cube for the gallery, so the content counts two balls
        // and not three.
        ball("CUBE-0", "NEGATIVE");
        achievements = std::make_unique<AchievementManager>(content.path);
        database = std::make_unique<BallDatabase>(content.path);
        // Connected before the start, so toasts raised while starting arrive here too and can be
        // cleared below.
        achievements->toast_requested.connect_static(
            [this](const std::string& id) { toasts.push_back(id); });
        achievements->start();
        saves.start();
        toasts.clear();  // the snacks' gallery, having none to see, is complete at once
    }

    int64_t stat(const std::string& id) const { return achievements->get_stat(id); }
    bool unlocked(const std::string& id) const { return achievements->is_achievement_unlocked(id); }
    // Both ids must exist in the fixture's content. Leaving the last argument empty gives a plain
    // ball without mixed data.
    BallItem item(const std::string& id, int64_t score, const std::string& mixed = "") {
        BallItem made;
        made.set_data(database->get_ball_by_id(id));
        if (!mixed.empty()) made.mixed_data = database->get_ball_by_id(mixed);
        made.base_score = score;
        return made;
    }
};

// Each row reports to an emptied profile and then compares the stored value and the full list of
// unlocked ids, so an unlock that should not have happened fails the row as well.
TEST_F(Progress, EachKindOfStatisticKeepsItsValueAndMeetsOnlyItsOwnKindOfAchievement) {
    struct Row {
        const char* what;
        std::function<void(AchievementManager&)> report;
        const char* stat;
        int64_t lifetime;
        std::vector<std::string> met;
    };
    const std::vector<Row> rows = {
        {"a sum adds",
         [](auto& a) {
             a.track_stat("S", 2);
             // The amount defaults to 1, which makes the sum 2 + 1 = 3 and just reaches sum_3.
             a.track_stat("S");
         },
         "S",
         3,
         {"sum_3"}},
        {"a sum below the amount", [](auto& a) { a.track_stat("S", 2); }, "S", 2, {}},
        {"a best keeps the larger",
         [](auto& a) {
             a.track_stat_if_bigger("B", 5);
             a.track_stat_if_bigger("B", 1);
         },
         "B",
         5,
         {"best_5"}},
        {"a round best meets the per-round one",
         [](auto& a) { a.track_round_stat_if_bigger("R", 2); },
         "R",
         2,
         {"round_2"}},
        {"a round best never meets a lifetime one, however high",
         [](auto& a) { a.track_round_stat_if_bigger("R", 9); },
         "R",
         9,
         {"round_2"}},
        {"round bests of two rounds do not add up",
         [](auto& a) {
             a.track_round_stat_if_bigger("R", 1);
             // Without adding up, the two rounds leave a best of 1. A sum would give 2 and wrongly
             // meet round_2.
             a.reset_round_stats();
             a.track_round_stat_if_bigger("R", 1);
         },
         "R",
         1,
         {}},
        {"a round report of 0 meets nothing",
         [](auto& a) { a.track_round_stat_if_bigger("R", 0); },
         "R",
         0,
         {}},
        {"event counts add without meeting anything",
         [](auto& a) {
             // Four is above the 3 that sum_3 asks for, so this row shows that the batch path
             // stores counts without checking amounts.
             a.submit_event_counts({{"S", 4}});
         },
         "S",
         4,
         {}},
    };
    for (const Row& row : rows) {
        // The profile and the round's bests are cleared by separate calls, and both are needed to
        // keep one row's numbers out of the next.
        saves.reset_save({});
        achievements->reset_round_stats();
        row.report(*achievements);
        EXPECT_EQ(stat(row.stat), row.lifetime) << row.what;
        std::vector<std::string> met;
        // The map pairs an id with a flag, so only entries set to true count as met.
        for (const auto& [id, on] : achievements->unlocked_achievements())
            if (on) met.push_back(id);
        EXPECT_EQ(met, row.met) << row.what;
    }
}

// The first pair of reports would pass the limit by 4 and stops at it instead. The batch path gets
// the same check, as it adds to the statistics by its own route.
TEST_F(Progress, StatisticsSaturateRatherThanWrap) {
    achievements->track_stat("S", AchievementManager::STAT_MAX - 1);
    achievements->track_stat("S", 5);
    EXPECT_EQ(stat("S"), AchievementManager::STAT_MAX);
    achievements->submit_event_counts({{"S", AchievementManager::STAT_MAX}});
    EXPECT_EQ(stat("S"), AchievementManager::STAT_MAX);
    // A profile holding a flag where a count belongs reads it as 1 and counts on.
    achievements->stats()["F"] = true;
    achievements->track_stat("F");
    EXPECT_EQ(stat("F"), 2);
}

TEST_F(Progress, SeededAndCreativeRunsTrackNothingButTheDirectUnlocks) {
    for (auto [seeded, creative] : {std::pair{true, false}, {false, true}}) {
        // Without this reset the caterpillar unlock of the first pass would satisfy the check in
        // the second.
        saves.reset_save({});
        global.set_seeded(seeded);
        global.set_creative(creative);
        achievements->track_stat("S", 3);
        achievements->track_stat_if_bigger("B", 9);
        achievements->track_round_stat_if_bigger("R", 9);
        // A score of 500 would unlock pocket_100_score in a normal run, and the ball would be
        // counted.
        achievements->on_ball_pocketed(item("APPLE", 500), 500);
        achievements->on_caterpillar_transform();
        EXPECT_TRUE(achievements->stats().empty()) << seeded;
        EXPECT_FALSE(unlocked("pocket_100_score"));
        EXPECT_TRUE(unlocked("transform_caterpillar"));
    }
    // An unseeded run set up again tracks again.
    global.set_seeded(false);
    global.set_creative(false);
    achievements->track_stat("S", 3);
    EXPECT_TRUE(unlocked("sum_3"));
}

// What the manager records shows up in the save manager's profile at once, and a replaced profile
// shows up in the manager.
TEST_F(Progress, TheManagerWorksOnTheLiveProfileAndFollowsAReplacedOne) {
    achievements->track_stat("S", 3);
    EXPECT_EQ(std::get<int64_t>(saves.save.achievement_progress.at("S")), 3);
    EXPECT_TRUE(saves.save.unlocked_achievements.at("sum_3"));

    SaveData restored;
    restored.achievement_progress["S"] = int64_t{40};
    restored.unlocked_achievements["best_5"] = true;
    saves.apply_loaded_save(restored);
    EXPECT_EQ(stat("S"), 40);
    EXPECT_TRUE(unlocked("best_5"));
    // The restored sum of 40 is past the 3 that sum_3 needs, yet a later profile is taken as it
    // stands, without checking its statistics against the amounts.
    EXPECT_FALSE(unlocked("sum_3"));
    achievements->track_stat("S");
    EXPECT_EQ(std::get<int64_t>(saves.save.achievement_progress.at("S")), 41);
}

TEST_F(Progress, TheFirstProfileRestoresWhatItsStatisticsMeetSilently) {
    SaveData old;
    old.achievement_progress = {{"S", int64_t{3}}, {"R", int64_t{4}}};
    // The finished gallery stands for its three categories: the checks below expect balls,
    // passives and cubes to be unlocked from this one flag.
    old.unlocked_achievements["unlock_all_gallery"] = true;
    std::vector<std::string> shown;
    // A profile taken after the first one is followed, not restored.
    saves.reset_save(old);
    EXPECT_FALSE(unlocked("sum_3"));

    AchievementManager again(content.path);
    BallDatabase again_database(content.path);
    SaveManager again_saves;
    // The old profile is put in place before the signal is emitted, because the manager restores
    // from it when the signal arrives.
    again_saves.save = old;
    again.toast_requested.connect_static([&](const std::string& id) { shown.push_back(id); });
    again.start();
    again_saves.save_loaded.emit();
    // The lifetime achievement of a round-best statistic is met here only.
    for (const char* id :
         {"sum_3", "round_life_4", "unlock_all_balls", "unlock_all_passives", "unlock_all_cubes"})
        EXPECT_TRUE(again.is_achievement_unlocked(id)) << id;
    EXPECT_TRUE(shown.empty());
}

// Ten reaches both amounts on S, 3 and 10, so one report raises two toasts but queues cards only
// for the achievement with the popup flag.
TEST_F(Progress, AnUnlockQueuesItsCardsOldestFirstAndDropsOnesTheContentLost) {
    achievements->track_stat("S", 10);
    EXPECT_THAT(toasts, ElementsAre("opens_decks", "sum_3"));
    EXPECT_THAT(achievements->pending_unlock_popups(), ElementsAre("D1", "D2"));
    EXPECT_EQ(saves.save.pending_unlock_popups.size(), 2u);  // in the profile itself

    // Placed at the front, the unknown id is the oldest card and the next to be taken. The call
    // returns the live queue, so the insert changes the profile itself.
    achievements->pending_unlock_popups().insert(achievements->pending_unlock_popups().begin(),
                                                 "GONE");
    LogCapture log;
    EXPECT_EQ(achievements->take_pending_unlock(), nullptr);
    EXPECT_TRUE(log.any_contains("GONE", "dropped"));
    std::vector<std::string> shown;
    // Each call removes one card even when it returns null for an unknown id. The loop depends on
    // that to end.
    while (!achievements->pending_unlock_popups().empty())
        if (auto record = achievements->take_pending_unlock()) shown.push_back(record->id);
    EXPECT_THAT(shown, ElementsAre("D1", "D2"));

    // Unlocked once: again changes nothing; silent shows no toast; unknown ids change nothing.
    toasts.clear();
    achievements->unlock_achievement("sum_3");
    achievements->unlock_achievement("best_5", /*silent=*/true);
    achievements->unlock_achievement("quiet");
    achievements->unlock_achievement("no_such_achievement");
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(unlocked("no_such_achievement"));
    EXPECT_TRUE(unlocked("quiet"));
}

TEST_F(Progress, WinRequirementsUnlockOnTheWinsTheProfileRecords) {
    achievements->check_win_achievements();
    EXPECT_FALSE(unlocked("win_on_x"));
    // Wins are stored as a deck id with the difficulties beaten on it. Any deck will do here,
    // since the achievement names only the difficulty.
    saves.save.difficulties_completed["D3"] = {"diff_x"};
    achievements->check_win_achievements();
    EXPECT_TRUE(unlocked("win_on_x"));
    // The card carries the difficulty's id, because it is the difficulty record that requires
    // win_on_x.
    EXPECT_THAT(achievements->pending_unlock_popups(), ElementsAre("diff_x"));
}

// The count starts at 98, so the first ball makes 99 and the second makes 100, which unlocks
// pocket_100_balls. The score achievements go by the second argument, not by the ball's base
// score, which stays 1 here.
TEST_F(Progress, ThePocketingHookCountsAndUnlocksByTheBallAndItsScore) {
    achievements->stats()["STAT_BALL_POCKETED"] = int64_t{98};
    achievements->on_ball_pocketed(item("APPLE", 1), 99);
    EXPECT_FALSE(unlocked("pocket_100_balls"));
    achievements->on_ball_pocketed(item("APPLE", 1), 100);
    EXPECT_TRUE(unlocked("pocket_100_balls"));
    EXPECT_TRUE(unlocked("pocket_100_score"));
    EXPECT_FALSE(unlocked("pocket_1000_score"));

    // Passing 100 only by a report counts: a profile past it does not unlock it here.
    saves.reset_save({});
    achievements->stats()["STAT_BALL_POCKETED"] = int64_t{150};
    achievements->on_ball_pocketed(item("APPLE", 1), 1);
    EXPECT_FALSE(unlocked("pocket_100_balls"));
    EXPECT_EQ(stat("STAT_BALL_POCKETED"), 151);
}

// The streak reads the ball's base score, as the pocketed score passed along is 1 throughout. A 5
// breaks it: 7, 7, 5, 7, 7 never has three in a row, while one more 7 completes it.
TEST_F(Progress, ThreeSevensInARowWithinARoundAreSlotsAndDaggers) {
    struct Row {
        std::vector<std::vector<int64_t>> rounds;
        bool met;
    };
    for (const Row& row : std::vector<Row>{{{{7, 7, 5, 7, 7, 7}}, true},
                                           {{{7, 7, 5, 7, 7}}, false},
                                           {{{7, 7}, {7}}, false},
                                           {{{5}, {7, 7, 7}}, true}}) {
        saves.reset_save({});
        for (const auto& scores : row.rounds) {
            // Starting a round clears the streak, so two sevens in one round and one in the next
            // do not make three.
            achievements->reset_round_stats();
            for (int64_t score : scores) achievements->on_ball_pocketed(item("APPLE", score), 1);
        }
        EXPECT_EQ(unlocked("slots_and_daggers"), row.met) << row.rounds.size();
    }
}

// One entry under the key APPLE|WORM serves both orders, and the achievement's id is built from
// the two ball ids rather than from the file name.
TEST_F(Progress, AMixUnlocksItsPairInEitherOrder) {
    EXPECT_EQ(achievements->MIX_ACHIEVEMENTS.at("APPLE|WORM"), "mix_APPLE_WORM");
    achievements->on_mix_obtained("WORM", "APPLE");
    EXPECT_TRUE(unlocked("mix_APPLE_WORM"));
    EXPECT_EQ(stat("TOTAL_MIXES_OBTAINED"), 1);
    // A pair with no achievement of its own still adds to the total, taking it from 1 to 2.
    achievements->on_mix_obtained("APPLE", "CUBE-0");
    EXPECT_EQ(stat("TOTAL_MIXES_OBTAINED"), 2);
}

TEST_F(Progress, ADeckWonOnTheHardestDifficultyReachesTheStore) {
    engine::SceneTree tree;
    AnalyticsManager analytics;
    PlatformManager::Components store;
    store.store = std::make_unique<test::ScriptedStoreBridge>();
    platform.set_components(std::move(store));
    // The platform is chosen during the start, so the override and the store bridge must both be
    // set before it. The override is shared by the whole process and is therefore taken back right
    // after.
    engine::Os::set_platform_override("Linux");
    platform.start();
    engine::Os::set_platform_override("");
    ASSERT_TRUE(platform.has_steam());
    std::vector<std::string> sent;
    platform.steam_achievement_unlocked.connect_static(
        [&](const std::string& name) { sent.push_back(name); });
    // Of the three reports only the first is sent: diff_5 is not the hardest difficulty, and D3
    // has no store achievement.
    achievements->check_steam_deck_win("2_NATURE", "diff_6");
    achievements->check_steam_deck_win("2_NATURE", "diff_5");
    achievements->check_steam_deck_win("D3", "diff_6");
    EXPECT_THAT(sent, ElementsAre("WIN_AN_NATURE"));
    // GACHA is recorded first but sent second, so the sync does not follow the order of recording.
    saves.save.difficulties_completed["GACHA"] = {"diff_6"};
    saves.save.difficulties_completed["1_CLASSIC"] = {"diff_6"};
    sent.clear();
    achievements->sync_steam_achievements();
    EXPECT_THAT(sent, ElementsAre("WIN_AN_CLASSIC", "WIN_AN_GACHA"));
}

// Seeing ids raises a count for their category. A category unlocks when its count reaches the
// total found in the content, and the gallery unlocks after the last category does.
TEST_F(Progress, SeenMarksCountTowardsTheGalleryWhichCompletesInOrder) {
    // The content has balls and cubes but no snacks: an empty category is complete.
    EXPECT_TRUE(unlocked("unlock_all_passives"));
    EXPECT_DOUBLE_EQ(achievements->get_gallery_progress("passives"), 1.0);
    EXPECT_EQ(achievements->gallery_totals.at("balls"), 2);
    // The content file gives no amount for this achievement; the manager fills it in from the
    // number of balls.
    EXPECT_EQ(achievements->database.at("unlock_all_balls")->amount, 2);

    std::vector<std::string> seen;
    achievements->item_seen.connect_static([&](const std::string& id) { seen.push_back(id); });
    // A mixed ball marks both of its ids, so one ball brings the count to 2 of 2 and completes the
    // category.
    BallItem mixed = item("APPLE", 1, "WORM");
    achievements->mark_ball_as_seen(mixed);
    achievements->mark_ball_as_seen(mixed);  // the second time changes nothing
    EXPECT_THAT(seen, ElementsAre("APPLE", "WORM"));
    EXPECT_EQ(stat("SEEN_COUNT_balls"), 2);
    EXPECT_TRUE(unlocked("unlock_all_balls"));
    EXPECT_FALSE(unlocked("unlock_all_gallery"));
    EXPECT_DOUBLE_EQ(achievements->get_gallery_progress("cubes"), 0.0);

    global.set_creative(true);  // a ball first met in a creative run stays unseen
    achievements->mark_id_seen("CUBE-0");
    EXPECT_FALSE(achievements->has_seen_ball(*database->get_ball_by_id("CUBE-0")));
    global.set_creative(false);
    // The only cube completes its category, 1 of 1, and with balls and passives already done the
    // gallery follows in the same call.
    achievements->mark_id_seen("CUBE-0");
    EXPECT_TRUE(unlocked("unlock_all_cubes"));
    EXPECT_TRUE(unlocked("unlock_all_gallery"));
}

// The text is empty for no requirement and question marks for an unknown id. Otherwise it is the
// description with the amount filled in, or for a win requirement the translated sentence with the
// difficulty's translated name in place of [diff].
TEST_F(Progress, TheRequirementTextNamesWhatUnlocks) {
    engine::TranslationServer::get().load_po(
        "en",
        "msgid \"UI_ACHIEVEMENT_WIN_DIFF\"\nmsgstr \"Win on [diff].\"\n"
        "msgid \"DIFF_X\"\nmsgstr \"Extreme\"\n",
        "test.po");
    achievement("described", R"(, "description": "Pocket {} balls.", "amount": 7)");
    // A second manager is needed because the fixture's was built before the new file was written.
    // It is not started: the texts need only the loaded content.
    AchievementManager described(content.path);
    EXPECT_EQ(described.get_unlock_requirement(""), "");
    EXPECT_EQ(described.get_unlock_requirement("not_there"), "???");
    EXPECT_EQ(described.get_unlock_requirement("described"), "Pocket 7 balls.");
    EXPECT_EQ(described.get_unlock_requirement("win_on_x"), "Win on Extreme.");
}

TEST(ProgressFiles, AnUnlockAndItsStatisticsAreThereAfterARestart) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("cuebound_progress_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        // The inner block ends the first set of services before the second opens the same folder,
        // as a restart would.
        Services services(BallDatabase::default_data_folder(), folder);
        services.start();
        services.achievement_manager->track_stat("WIN-GAME");
        services.achievement_manager->track_stat("STAT_BALL_POCKETED", 3);
        // Writes the pending progress out, so the second set of services has files to load.
        services.save_manager->flush_all();
    }
    {
        Services services(BallDatabase::default_data_folder(), folder);
        services.start();
        EXPECT_TRUE(services.achievement_manager->is_achievement_unlocked("win_1_run"));
        EXPECT_EQ(services.achievement_manager->get_stat("STAT_BALL_POCKETED"), 3);
        EXPECT_TRUE(services.achievement_manager->is_daily_unlocked());
    }
    engine::Files::settle();
    std::filesystem::remove_all(folder);
}

}  // namespace
