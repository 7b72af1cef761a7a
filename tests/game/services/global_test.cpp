#include "game/services/global.h"
#include "game/services/services.h"
#include "game/ui/seed_display.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/text_hash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace game;
using testing::ElementsAre;

namespace {

// The game's services over the game's own content, on a fresh scene tree.
struct GameServices : testing::Test {
    GameServices() {
        services.global->IS_DEBUG_BUILD = false;
        services.start();
    }
    Global& global() { return *services.global; }
    engine::SceneTree tree;
    Services services;
};

class FakeDisplay : public engine::Node, public SeedDisplay {
public:
    void show_seed(const std::string& text, int64_t seed, bool seeded, bool creative) override {
        shown.push_back(fmt::format("{} {} {} {}", text, seed, seeded, creative));
    }
    std::vector<std::string> shown;
};

// A scene that notes when it is made.
struct SceneLog {
    std::vector<std::string> events;
    std::function<std::unique_ptr<engine::Node>()> factory(const std::string& name) {
        return [this, name] {
            events.push_back("scene " + name);
            return std::make_unique<engine::Node>(name);
        };
    }
};

class FakeWisp : public engine::Node, public Global::RegisteredWisp {
public:
    explicit FakeWisp(std::vector<std::string>* log, int id) : _log(log), _id(id) {}
    void kill_wisp() override { _log->push_back("kill " + std::to_string(_id)); }
    void terminate() override { _log->push_back("terminate " + std::to_string(_id)); }
    void refuse() override {
        _log->push_back("refuse " + std::to_string(_id));
        queue_free();
    }

private:
    std::vector<std::string>* _log;
    int _id;
};

}  // namespace

TEST_F(GameServices, StartLoadsNumberBallsAndPlaceholders) {
    ASSERT_EQ(global().number_balls.size(), 9u);
    EXPECT_EQ(global().number_balls[0]->id, "1-BALL");
    EXPECT_EQ(global().get_upgraded_number_ball(8)->id, "8-BALL");
    EXPECT_EQ(global().get_upgraded_number_ball(9)->id, "OVERFLOW-BALL");
    EXPECT_EQ(global().locked_ball_item->data->id, "LOCKED");
    EXPECT_EQ(global().locked_cube_item->data->id, "LOCKED-CUBE");
    EXPECT_EQ(global().locked_passive_item->data->id, "LOCKED-PASSIVE");
    EXPECT_EQ(Global::get_if(), &global());
    EXPECT_EQ(BallDatabase::get_if(), services.ball_database.get());
}

TEST(GlobalSeasons, FollowTheLocalMonthAndPlaytestBuilds) {
    auto clock = std::make_shared<engine::FixedClock>();
    engine::Clock::set(clock);
    struct Case {
        int month;
        bool playtest, halloween, christmas;
    };
    for (auto [month, playtest, halloween, christmas] : std::vector<Case>{{10, false, true, false},
                                                                          {12, false, false, true},
                                                                          {5, false, false, false},
                                                                          {5, true, true, true}}) {
        clock->set_unix_time(engine::unix_time_from_date_time({2024, month, 15}));
        Services services;
        services.global->IS_PLAYTEST_BUILD = playtest;
        services.start();
        EXPECT_EQ(services.global->is_halloween(), halloween) << month;
        EXPECT_EQ(services.global->is_christmas(), christmas) << month;
        EXPECT_EQ(services.global->get_seasonal_set(), christmas ? "CHRISTMAS" : "");
    }
    engine::Clock::set(nullptr);
}

TEST(GlobalLog, AnInternalBuildPrintsEveryLevelOnceGlobalStarts) {
    using Level = engine::Log::Level;
    for (bool internal : {true, false}) {
        engine::Log::set_min_level(Level::WARN);  // what a release build starts with
        Services services;
        services.global->IS_INTERNAL_BUILD = internal;
        services.start();
        EXPECT_EQ(engine::Log::min_level(), internal ? Level::TRACE : Level::WARN) << internal;
    }
    engine::Log::set_min_level(Level::TRACE);
}

TEST_F(GameServices, SetSeedTextReseedsAndShowsTheSeed) {
    FakeDisplay display;
    global().seeded_run = true;
    global().set_floating_ui(&display);
    global().set_seed_text("1234");
    EXPECT_EQ(global().seed, 1234);
    EXPECT_EQ(global().seed_text, "1234");
    uint32_t next = engine::Random::shared().randi();
    engine::Random::shared().seed(1234);
    EXPECT_EQ(engine::Random::shared().randi(), next);
    EXPECT_THAT(display.shown, ElementsAre("idk 0 true false", "1234 1234 true false"));
}

TEST_F(GameServices, SpecialSeedTextPicksDeckAndDifficulty) {
    global().chosen_deck = services.ball_database->get_deck_by_id("3_TECH");
    global().chosen_difficulty = services.ball_database->get_difficulty_by_id("diff_1");
    global().set_seed_text("Zorvel");
    EXPECT_EQ(global().chosen_deck->id, "3_TECH");
    global().set_seed_text("zorvel");
    EXPECT_EQ(global().chosen_deck->id, "1_CLASSIC");
    EXPECT_EQ(global().chosen_difficulty->id, "diff_4");
    EXPECT_EQ(global().seed, int64_t{engine::hash_text("zorvel")} + 69);
}

TEST_F(GameServices, RandomSeedsComeFromTheClockSecond) {
    auto clock = std::make_shared<engine::FixedClock>(1'700'000'000);
    engine::Clock::set(clock);
    global().generate_random_seed();
    int64_t first = global().seed;
    EXPECT_GE(first, 0);
    EXPECT_EQ(global().seed_text, std::to_string(first));
    global().generate_random_seed();
    EXPECT_EQ(global().seed, first);  // same second
    clock->advance(1);
    global().generate_random_seed();
    EXPECT_NE(global().seed, first);
    engine::Clock::set(nullptr);
}

TEST_F(GameServices, DailyBuildRepeatsForASeed) {
    auto first = global().build_from_seed(20240501);
    ASSERT_EQ(first.size(), 3u);
    auto again = global().build_from_seed(20240501);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->id, again[i]->id);
        EXPECT_EQ(first[i]->rarity, RARITY::COMMON);
    }
    auto sets = services.ball_database->get_random_sets_from_seed(20240501);
    for (const auto& ball : first)
        EXPECT_TRUE(std::find(sets.begin(), sets.end(), ball->from_set) != sets.end());
}

TEST_F(GameServices, RequiredScoresByDifficultyId) {
    // diff_4 asks 25 % more; the daily's thresholds follow its requirement.
    EXPECT_EQ(global().get_required_score_from_diff_id(9, "diff_4"), 125);
    EXPECT_EQ(global().get_required_score_from_diff_id(9, "no_such_diff"), 100);
    game::CueResource cue;
    cue.score_requirement_modifier = 10;
    EXPECT_EQ(global().get_required_score_from_diff_id(9, "diff_4", &cue), 137);
    auto required = global().get_required_score_from_diff_id(5, "diff_3");
    EXPECT_THAT(global().get_daily_thresholds_from_diff_id(5, "diff_3"),
                ElementsAre(std::llround(required * 0.25), std::llround(required * 0.5), required,
                            required * 2));
    EXPECT_EQ(global().get_medal_from_score(required, 5, "diff_3"), 3);
    EXPECT_EQ(global().get_daily_diamond_required_score(5, "diff_3"), required * 2);
}

TEST_F(GameServices, CoveredTransitionFollowsItsStepsOnce) {
    SceneLog log;
    auto& g = global();
    g.scene_factories[Scene::GAME] = log.factory("game");
    g.scene_factories[Scene::MENU] = log.factory("menu");
    g.transition_hooks = {[&] { log.events.push_back("cancel tutorial"); },
                          [&] { log.events.push_back("cover"); },
                          [&] { log.events.push_back("uncover"); },
                          [&](double s) { log.events.push_back(fmt::format("suppress {}", s)); },
                          [&] { log.events.push_back("close popups"); }};
    g.go_to_game();
    EXPECT_TRUE(g.transitioning);
    EXPECT_TRUE(g.IS_HOVER_SUPPRESSED);
    tree.set_paused(true);  // the wait runs on while a popup pauses the tree
    tree.advance(0.1);
    g.go_to_game();  // refused: one is running
    g.go_to_main_menu();
    tree.advance(0.15);
    EXPECT_TRUE(g.transitioning);
    EXPECT_FALSE(g.current_scene_node);  // still covered, 0.25 s in
    tree.advance(0.1);
    tree.step_frames(2);
    EXPECT_FALSE(g.transitioning);
    EXPECT_FALSE(g.IS_HOVER_SUPPRESSED);
    EXPECT_THAT(log.events, ElementsAre("cancel tutorial", "cover", "suppress 0.5", "close popups",
                                        "scene game", "uncover"));
    EXPECT_EQ(g.current_scene, Scene::GAME);
    ASSERT_TRUE(g.current_scene_node);
    EXPECT_EQ(g.current_scene_node->name(), "game");
    EXPECT_FALSE(g.do_sync_save);
    tree.set_paused(false);

    g.go_to_main_menu();  // leaving the game asks for a cloud sync
    EXPECT_TRUE(g.do_sync_save);
    tree.advance(0.5);
    EXPECT_EQ(g.current_scene, Scene::MENU);
}

TEST_F(GameServices, MainMenuFromTheGalleryAsksNoSync) {
    SceneLog log;
    auto& g = global();
    g.scene_factories[Scene::GALLERY] = log.factory("gallery");
    g.scene_factories[Scene::MENU] = log.factory("menu");
    g._transition_instant(Scene::GALLERY);
    EXPECT_FALSE(g.transitioning);
    g.go_to_main_menu();
    EXPECT_FALSE(g.do_sync_save);
    tree.advance(0.5);
    EXPECT_THAT(log.events, ElementsAre("scene gallery", "scene menu"));
}

TEST_F(GameServices, WispRegistryRefusesPastItsCap) {
    std::vector<std::string> log;
    auto& g = global();
    std::vector<FakeWisp*> wisps;
    for (int i = 0; i < 500; ++i) {
        auto& wisp = tree.root().add_child<FakeWisp>(&log, i);
        g.add_wisp(wisp);
        wisps.push_back(&wisp);
    }
    EXPECT_EQ(g.active_wisps.size(), 499u);
    EXPECT_THAT(log, ElementsAre("refuse 499"));
    tree.step_frames(1);  // the refused wisp is freed at the end of the frame
    EXPECT_EQ(g.active_wisps.size(), 499u);
    g.remove_wisp(*wisps[0]);
    EXPECT_EQ(g.active_wisps.size(), 498u);
    log.clear();
    g.clear_wisps();
    EXPECT_FALSE(g.has_active_wisp());
    EXPECT_EQ(log.size(), 498u);
    EXPECT_EQ(log.front(), "kill 1");
}

TEST_F(GameServices, WispsAfterTheSettlementDieAndTerminateInOrder) {
    std::vector<std::string> log;
    auto& g = global();
    bool settled = true;
    g.round_end_done = [&] { return settled; };
    g.add_wisp(tree.root().add_child<FakeWisp>(&log, 0));
    EXPECT_FALSE(g.has_active_wisp());
    settled = false;
    for (int i = 1; i <= 3; ++i) g.add_wisp(tree.root().add_child<FakeWisp>(&log, i));
    g.terminate_wisps();
    EXPECT_FALSE(g.has_active_wisp());
    EXPECT_THAT(log, ElementsAre("kill 0", "terminate 1", "terminate 2", "terminate 3"));
}

TEST_F(GameServices, HoverAndGlobalClock) {
    std::vector<std::string> log;
    auto& g = global();
    g.hover_hooks = {[&](engine::Node& n, const BallItemPtr&, Global::InfoKind kind) {
                         log.push_back(fmt::format("show {} {}", n.name(), static_cast<int>(kind)));
                     },
                     [&] { log.push_back("hide"); }, [&] { log.push_back("hide locked"); },
                     [&](engine::Node& n) { log.push_back("frame " + n.name()); }};
    auto& a = tree.root().add_child<engine::Node>("a");
    auto item = std::make_shared<BallItem>();
    g.set_hovered_item(a, item, Global::InfoKind::Cube);
    g.set_hovered_item(a, item);  // already hovered: nothing
    EXPECT_THAT(log, ElementsAre("show a 1", "hide locked", "frame a"));
    log.clear();
    tree.set_paused(true);
    tree.step_frames(1);  // the per-frame step runs while paused
    EXPECT_THAT(log, ElementsAre("frame a"));
    EXPECT_NEAR(g.global_t, 1.0 / 60.0, 1e-9);
    EXPECT_NEAR(g.global_sin, std::sin(4.0 / 60.0), 1e-9);
    log.clear();
    g.capturing_screenshots = true;
    g.unset_hovered_item(a);
    EXPECT_TRUE(log.empty());
    g.capturing_screenshots = false;
    g.unset_hovered_item(a);
    EXPECT_THAT(log, ElementsAre("hide", "hide locked"));
    EXPECT_FALSE(g.hovered_item);
}

TEST(ColorsPresets, ByPresetAndFallback) {
    Colors colors;
    EXPECT_EQ(colors.get_color(Colors::PRESETS::POSITIVE).to_hex(), "#45a75c");
    EXPECT_EQ(colors.get_color(7).to_hex(), "#5a6560");
    EXPECT_EQ(colors.get_color(42), engine::Color::white());
}
