// A busy table's effects at 1280x720 under the offscreen driver: every frame a contact's sparks,
// every fifth a ring burst, every tenth a pocketing's ring, shockwave and bulge, every twentieth
// an explosion, all playing out together once warm (about forty at a time), simulated and drawn.
// Each frame waits for the GPU (glFinish), so the time is the whole frame.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/app/services.h"
#include "game/effects/effect_manager.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr double FRAME = 1.0 / 60.0;

void play_frame(game::EffectManager& effects, engine::Random& random, long long frame) {
    engine::Vec2 at{random.randf_range(100, WIDTH - 100), random.randf_range(100, HEIGHT - 100)};
    effects.spawn("hit_sparks", at, random.randf_range(0.0f, engine::TAU));
    if (frame % 5 == 0) effects.spawn("upgrade", at);
    if (frame % 10 == 0) effects.shockwave(at, frame % 30);
    if (frame % 20 == 0) effects.spawn("boom", at);
}

void BM_FrameOfEffects(benchmark::State& state) {
    auto window = engine::Window::open({"effects bench", WIDTH, HEIGHT, /*headless=*/true});
    if (!window) return state.SkipWithError("no offscreen GL context");
    engine::Renderer renderer;
    engine::SceneTree tree;
    engine::CanvasRenderer canvas(renderer, tree);
    canvas.set_viewport_size(WIDTH, HEIGHT);
    game::Services services;
    services.start();
    game::EffectManager& effects = *services.effect_manager;
    effects.toggle_screen_effects(false);
    engine::Random random(5);
    long long frame = 0;
    // Warm: the pool holds as many of each as play at once.
    for (; frame < 180; ++frame) {
        play_frame(effects, random, frame);
        tree.step(FRAME);
    }
    for (auto _ : state) {
        play_frame(effects, random, frame++);
        tree.step(FRAME);
        glFinish();
    }
    int playing = 0;
    for (const auto& child : effects.layer()->children()) playing += child->can_process() ? 1 : 0;
    state.counters["effects_playing"] = playing;
    state.counters["draw_calls"] = renderer.stats().draw_calls;
}
BENCHMARK(BM_FrameOfEffects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
