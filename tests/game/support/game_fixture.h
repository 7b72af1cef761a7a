#pragma once
// A headless game on the virtual clock: the game's services over the real content, a scene tree
// at the desktop physics rate, and a game scene started from a deck of the test's own balls,
// played through scripted input (`input`). Ability tables record what the event system
// delivered, in order.

#include "scripted_input.h"

#include "engine/core/scene_tree.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/services.h"
#include "game/table/ball.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

struct GameFixture {
    Services services;
    engine::SceneTree tree;
    ScriptedInput input{tree};
    GameManager* game = nullptr;
    std::vector<std::string> trace;
    std::map<std::string, AbilityTable> tables;

    GameFixture() {
        services.start();
        services.input_manager->set_route(&input.route);
        Global& global = *services.global;
        global.chosen_difficulty = services.ball_database->id_to_difficulty.at("diff_1");
        global.chosen_cue = services.ball_database->get_cue_by_id("basic_cue");
        global.set_seed_text("12345");
    }
    ~GameFixture() {
        // The scene goes while the services it reaches are still there.
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }

    /// A deck whose build is these ids, slot by slot ("" for an empty slot).
    void use_deck(std::vector<std::string> ids) {
        auto deck = std::make_shared<DeckResource>();
        deck->id = "TEST_DECK";
        deck->ball_set = "1_CLASSIC";
        deck->balls = std::move(ids);
        services.global->chosen_deck = deck;
    }

    /// Builds the game scene; a new run starts racking at once.
    GameManager& start() {
        game = &tree.root().add_child<GameManager>();
        return *game;
    }
    /// Starts and waits until the build is racked.
    GameManager& start_and_rack() {
        start();
        until([this] { return game->round.balls_spawned; });
        return *game;
    }

    void frames(int count) { tree.step_frames(count, 1.0 / 60.0); }
    void seconds(double s) { tree.advance(s, 1.0 / 60.0); }
    /// Steps frames until `done` (at most `limit` seconds).
    template <class F>
    bool until(F done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    /// Every delivery of `event` to one of `ids` writes "EVENT ID" (and the first argument's
    /// text, when it has one) into the trace.
    void record(const std::string& event, std::vector<std::string> ids,
                std::function<void(AbilityContext&)> also = {}) {
        AbilityTable& table = tables[event];
        for (const std::string& id : ids) {
            table[id] = [this, event, also](AbilityContext& c) {
                std::string line = event + " " + c.id;
                if (!c.extra1.as_text().empty()) line += " " + c.extra1.as_text();
                trace.push_back(line);
                if (also) also(c);
            };
        }
        game->events.set_handler_table(event, &table);
    }

    Ball* ball_with(const std::string& id) {
        for (Ball* ball : game->table_balls.get_active_balls_include_untargetable())
            if (ball->has_id(id)) return ball;
        return nullptr;
    }
    /// A new item of a ball, cube or snack definition; null for an unknown id.
    BallItemPtr item(const std::string& id) {
        auto made = std::make_shared<BallItem>();
        BallResourcePtr definition = services.ball_database->get_ball_by_id(id);
        if (!definition) definition = services.ball_database->get_passive_by_id(id);
        if (!definition) return nullptr;
        made->base_score = definition->base_score;
        made->set_data(definition);
        return made;
    }
};

}  // namespace game::test
