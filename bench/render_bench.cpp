// One frame at 1280x720 under the offscreen driver: 2,000 sprites drawn by the scene tree's draw
// pass, and the same sprites sent straight to the renderer. Each frame waits for the GPU to
// finish (glFinish), so the time is the whole frame, not only its submission.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/window.h"

namespace {

// Times the same load by two routes: sprite nodes that the tree's step draws through the canvas
// renderer, and plain rectangles handed to the renderer in a loop. Both share one window and build
// the same texture, so reading them side by side shows what going through nodes adds.
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int SPRITES = 2000;

// Opened on the first call and kept until the program ends, so repetitions don't pay for a new
// one. A failed opening leaves null, which later calls return without trying again. The static
// keeps ownership.
engine::Window* bench_window() {
    static std::unique_ptr<engine::Window> window =
        engine::Window::open({"render bench", WIDTH, HEIGHT, /*headless=*/true});
    return window.get();
}

engine::TexturePtr sprite_texture() {
    engine::Image img(32, 32);
    // Hue follows the diagonal, from 0 at the top left to 62/64 at the bottom right.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.set_pixel(x, y, engine::Color::from_hsv((x + y) / 64.0f, 0.6f, 1.0f, 0.9f));
    return engine::Texture::from_image(img);
}

void BM_TreeFrameOf2000Sprites(benchmark::State& state) {
    if (!bench_window()) return state.SkipWithError("no offscreen GL context");
    // Declared first so that it outlives the canvas renderer, which is built on it and the tree.
    engine::Renderer renderer;
    engine::SceneTree tree;
    engine::CanvasRenderer canvas(renderer, tree);
    canvas.set_viewport_size(WIDTH, HEIGHT);
    engine::TexturePtr texture = sprite_texture();
    // A fixed seed gives every repetition the same layout.
    engine::Random random(1);
    for (int i = 0; i < SPRITES; ++i) {
        auto& s = tree.root().add_child<engine::Sprite2D>();
        s.set_texture(texture);
        s.set_position({random.randf_range(0, WIDTH), random.randf_range(0, HEIGHT)});
        s.set_rotation(random.randf_range(0, engine::TAU));
        s.set_modulate(engine::Color(1, 1, 1, random.randf_range(0.5f, 1.0f)));
    }
    for (auto _ : state) {
        tree.step(1.0 / 60.0);
        glFinish();
    }
    state.counters["draw_calls"] = renderer.stats().draw_calls;
    state.SetItemsProcessed(state.iterations() * SPRITES);
}
// Each repetition calls the function again and rebuilds the scene; only the statistics over the
// five are printed.
BENCHMARK(BM_TreeFrameOf2000Sprites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RendererFrameOf2000Sprites(benchmark::State& state) {
    if (!bench_window()) return state.SkipWithError("no offscreen GL context");
    engine::Renderer renderer;
    engine::TexturePtr texture = sprite_texture();
    engine::Random random(1);
    std::vector<engine::Vec2> positions;
    // Filled ahead of the loop to keep random numbers out of the timing.
    for (int i = 0; i < SPRITES; ++i)
        positions.push_back({random.randf_range(0, WIDTH), random.randf_range(0, HEIGHT)});
    for (auto _ : state) {
        renderer.begin_frame(WIDTH, HEIGHT, engine::Color::black());
        // Positions are centres: (100, 50) draws a 32-pixel square from (84, 34).
        for (engine::Vec2 p : positions)
            renderer.draw_texture_rect(texture, {p.x - 16, p.y - 16, 32, 32});
        renderer.end_frame();
        glFinish();
    }
    state.counters["draw_calls"] = renderer.stats().draw_calls;
    state.SetItemsProcessed(state.iterations() * SPRITES);
}
BENCHMARK(BM_RendererFrameOf2000Sprites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
