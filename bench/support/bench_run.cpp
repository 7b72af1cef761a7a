/*
 * Quietens the log, starts the services and sets the run's deck, difficulty, cue and seed, then
 * steps a tree until the balls are out.
 */
#include "bench/support/bench_run.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "game/run/game_manager.h"

namespace bench {

void start_classic_run(game::Services& services, const std::string& seed) {
    // Set before the start, so that it covers the services' own messages too.
    engine::Log::set_min_level(engine::Log::Level::ERROR);
    services.start();
    game::Global& global = *services.global;
    global.chosen_deck = services.ball_database->get_deck_by_id("1_CLASSIC");
    global.chosen_difficulty = services.ball_database->id_to_difficulty.at("diff_1");
    global.chosen_cue = services.ball_database->get_cue_by_id("basic_cue");
    global.set_seed_text(seed);
}

void step_until_racked(engine::SceneTree& tree, const game::GameManager& game) {
    // In frames: 3,600 steps at 1/60 s. The loop then returns without a signal.
    constexpr int MINUTE = 60 * 60;
    for (int i = 0; i < MINUTE && !game.round.balls_spawned; ++i) tree.step(1.0 / 60.0);
}

}  // namespace bench
