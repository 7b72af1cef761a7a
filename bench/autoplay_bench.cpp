// An autoplayed round on the virtual clock with no window: how many times faster than real time
// the game simulates a round (racking, the bot's shots until the round ends, settlement).
// Reported as the counter "sim_x_real".

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/bench_run.h"
#include "engine/core/scene_tree.h"
#include "game/app/auto_player.h"
#include "game/app/auto_shopper.h"
#include "game/app/run_report.h"
#include "game/app/services.h"
#include "game/run/between_rounds.h"
#include "game/run/game_manager.h"
#include "game/shop/shop_manager.h"

namespace {

void BM_AutoplayedRound(benchmark::State& state) {
    game::Services services;
    bench::start_classic_run(services, "7");

    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        engine::SceneTree tree;
        game::GameManager& game = tree.root().add_child(game::ShopManager::make_game());
        game::RunReport& report = tree.root().add_child<game::RunReport>(game);
        tree.root().add_child<game::BetweenRounds>(0.0, true);
        tree.root().add_child<game::AutoPlayer>(game);
        tree.root().add_child<game::AutoShopper>(game);
        auto start = std::chrono::steady_clock::now();
        // One round, from racking to its settled record (capped at ten simulated minutes).
        for (int frame = 0; report.rounds.empty() && frame < 36000; ++frame) tree.step(1.0 / 60.0);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += tree.unpaused_time();
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }
    state.counters["sim_x_real"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["sim_seconds_per_round"] =
        state.iterations() > 0 ? simulated / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_AutoplayedRound)->Unit(benchmark::kMillisecond);

}  // namespace
