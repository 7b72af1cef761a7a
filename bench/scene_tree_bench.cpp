// One frame of the tree: with many processing nodes, and with many waiting tasks.

#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"

namespace {

class Spinner : public engine::Node {
public:
    double angle = 0.0;
    double velocity = 1.0;

private:
    void process(double delta) override { angle += delta; }
    void physics_process(double delta) override { velocity *= 1.0 - delta; }
};

class Sleeper : public engine::Node {
public:
    engine::Task<> loop() {
        // The post-increment runs before each wait, so successive waits step through 0.50, 0.51 up
        // to 0.56 seconds and the eighth starts at 0.50 again. This spreads the wake-ups over
        // several frames instead of landing them all in one.
        for (;;) co_await engine::wait(0.5 + (counter++ % 7) * 0.01);
    }
    int counter = 0;
};

void BM_FrameWithProcessingNodes(benchmark::State& state) {
    engine::SceneTree tree;
    for (int i = 0; i < state.range(0); ++i) tree.root().add_child<Spinner>();
    for (auto _ : state) tree.step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithProcessingNodes)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingTasks(benchmark::State& state) {
    engine::SceneTree tree;
    Sleeper& owner = tree.root().add_child<Sleeper>();
    // Every loop belongs to the same node and so draws its waits from one shared counter.
    for (int i = 0; i < state.range(0); ++i) (void)owner.loop();
    for (auto _ : state) tree.step(1.0 / 60.0);
    // An item is one task carried through one frame, waking or not, so the rates for 10,000 and
    // 100,000 tasks compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingTasks)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
