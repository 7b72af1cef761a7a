// A busy interface frame at 1280x720 under the offscreen driver: 2,000 sprites, 200 text labels
// and 20 rich-text labels (colours, waves, an inline icon), drawn by the tree's draw pass. Each
// frame waits for the GPU (glFinish), so the time is the whole frame.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

void BM_FrameOfSpritesLabelsAndRichText(benchmark::State& state) {
    auto window = engine::Window::open({"frame bench", WIDTH, HEIGHT, /*headless=*/true});
    if (!window) return state.SkipWithError("no offscreen GL context");
    engine::Renderer renderer;
    engine::SceneTree tree;
    engine::CanvasRenderer canvas(renderer, tree);
    canvas.set_viewport_size(WIDTH, HEIGHT);
    engine::Gui gui(tree, nullptr, {WIDTH, HEIGHT});
    engine::Random random(3);

    engine::Image pixels(32, 32, engine::Color(0.9f, 0.5f, 0.2f, 1));
    engine::TexturePtr texture = engine::Texture::from_image(pixels);
    for (int i = 0; i < 2000; ++i) {
        auto& s = tree.root().add_child<engine::Sprite2D>();
        s.set_texture(texture);
        s.set_position({random.randf_range(0, WIDTH), random.randf_range(0, HEIGHT)});
    }
    for (int i = 0; i < 200; ++i) {
        auto& label = tree.root().add_child<engine::Label>();
        label.set_text("Score " + std::to_string(i * 37));
        label.set_font_size(14 + i % 3 * 4);
        label.set_position(
            {random.randf_range(0, WIDTH - 120), random.randf_range(0, HEIGHT - 30)});
    }
    for (int i = 0; i < 20; ++i) {
        auto& rich = tree.root().add_child<engine::RichTextLabel>();
        rich.set_text(
            "[img=20x20 color=#CE4C10]ui/tag-icons/burn.png[/img] Burns [color=#d12f6f][wave]"
            "rare[/wave][/color] balls for [color=#F2A348]3[/color] shots");
        rich.set_autowrap(true);
        rich.set_size({260, 60});
        rich.set_position({random.randf_range(0, WIDTH - 260), random.randf_range(0, HEIGHT - 60)});
    }
    tree.step(1.0 / 60.0);  // lays out and fills the glyph atlas once
    for (auto _ : state) {
        tree.step(1.0 / 60.0);
        glFinish();
    }
    state.counters["draw_calls"] = renderer.stats().draw_calls;
}
BENCHMARK(BM_FrameOfSpritesLabelsAndRichText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
