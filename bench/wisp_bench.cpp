// A full registry of wisps homing at once over a racked table: the time of one frame of flight
// (their steps and tails, no drawing). Every wisp aims at a far point and never arrives.

#include <benchmark/benchmark.h>

#include "bench/support/bench_run.h"
#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "game/run/game_manager.h"
#include "game/shop/shop_manager.h"

namespace {

using namespace game;

constexpr double FRAME = 1.0 / 60.0;

void BM_FullRegistryOfWispsHoming(benchmark::State& state) {
    Services services;
    bench::start_classic_run(services, "bench");
    Global& global = *services.global;
    engine::SceneTree tree;
    GameManager& game = tree.root().add_child(ShopManager::make_game());
    bench::step_until_racked(tree, game);

    auto fill = [&] {
        for (size_t i = global.wisps.active_wisps.size(); i < WispRegistry::MAX_WISPS; ++i) {
            Wisp* wisp = game.buffs.send_wisp({.point = engine::Vec2{1.0e6f, 1.0e6f}},
                                              {static_cast<float>(i % 40) * 10.0f - 200.0f, 0.0f},
                                              {.buff_size = 0});
            if (wisp) wisp->current_state = Wisp::STATE::HOMING;
        }
    };
    fill();
    int64_t frames = 0;
    for (auto _ : state) {
        tree.step(FRAME);
        ++frames;
        // The time-out ends each flight after five seconds; refill off the clock.
        if (frames % 60 == 0) {
            state.PauseTiming();
            fill();
            state.ResumeTiming();
        }
    }
    state.counters["wisps"] = static_cast<double>(global.wisps.active_wisps.size());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    tree.root().remove_child(game);
}
BENCHMARK(BM_FullRegistryOfWispsHoming)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
