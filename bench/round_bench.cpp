// Rounds of a run on the virtual clock with no window: each racks a deck of ten balls and the
// cue ball, ends from the console, settles, passes through the shop and starts the next.

#include <benchmark/benchmark.h>

#include "bench/support/bench_run.h"
#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "game/run/game_manager.h"
#include "game/shop/shop_manager.h"

namespace {

using namespace game;

constexpr double FRAME = 1.0 / 60.0;

template <class F>
void step_until(engine::SceneTree& tree, F done) {
    for (int i = 0; i < 60 * 60 && !done(); ++i) tree.step(FRAME);
}

void BM_RoundsOfRackingAndEnding(benchmark::State& state) {
    Services services;
    bench::start_classic_run(services, "bench");
    engine::SceneTree tree;
    GameManager& game = tree.root().add_child(ShopManager::make_game());
    UIManager& ui = *services.ui_manager;
    int64_t frames = 0;

    for (auto _ : state) {
        uint64_t first = tree.frame_count();
        step_until(tree, [&] { return game.round.balls_spawned; });
        game.debug_round_end(true);
        // A popup takes a press from the frame after it opened.
        step_until(tree, [&] {
            return ui.press(PopupKind::ROUND_OVER, "continue") ||
                   ui.press(PopupKind::GAME_OVER, "endless");
        });
        ShopManager::of(game).press_play();
        frames += static_cast<int64_t>(tree.frame_count() - first);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_round"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["last_level"] = game.counters.level_number;
    tree.root().remove_child(game);
}
BENCHMARK(BM_RoundsOfRackingAndEnding)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
