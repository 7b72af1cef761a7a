// Drawn frames of the game's three main screens at 1280x720 under the offscreen driver: the
// title, a shop visit after the first round, and a round with the racked table filled up to the
// ball cap of 30 with the deck's balls, the cue ball, eight particle streams flying over the
// cloth (standing in for the wisps) and the table's displays. Each frame waits for the GPU
// (glFinish), so the time is the whole frame.
//
// Counters: "cpu_ms_per_frame" is the process's CPU time over all threads (the software
// rasterizer draws on several), and "fragments_per_pixel" the fragments the frame drew (an
// occlusion query of the samples that passed, with no depth test every fragment drawn) over
// the window's pixels: 1 is every pixel touched once.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_run.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/cpu_particles_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/app/services.h"
#include "game/menus/main_menu.h"
#include "game/run/game_manager.h"
#include "game/services/scene_changer.h"
#include "game/shop/shop_manager.h"
#include "game/ui/popup_kinds.h"
#include "game/ui/ui_manager.h"

namespace {

using engine::Vec2;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr double FRAME = 1.0 / 60.0;
constexpr int BALLS = 30;
constexpr int STREAMS = 8;

double process_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A stream of sparks flying round the cloth, as a wisp does: the node steers its emitter.
class Stream : public engine::Node {
public:
    explicit Stream(int index)
        : phase_(index * engine::TAU / STREAMS), sparks_(add_child<engine::CPUParticles2D>()) {
        sparks_.amount = 40;
        sparks_.lifetime = 0.6;
        sparks_.spread = 180.0f;
        sparks_.initial_velocity_min = 10.0f;
        sparks_.initial_velocity_max = 40.0f;
        sparks_.scale_amount_min = 3.0f;
        sparks_.scale_amount_max = 6.0f;
        sparks_.color_ramp =
            engine::Gradient(engine::Color(1, 0.9f, 0.5f), engine::Color(1, 0.5f, 0.2f, 0));
        sparks_.set_emitting(true);
    }

private:
    void process(double delta) override {
        phase_ += static_cast<float>(delta);
        sparks_.set_position({200.0f * std::cos(phase_), 320.0f * std::sin(1.3f * phase_)});
    }

    float phase_;
    engine::CPUParticles2D& sparks_;
};

std::unique_ptr<engine::Window> open_window() {
    return engine::Window::open({"screen frame bench", WIDTH, HEIGHT, /*headless=*/true});
}

/// A game's services and tree in the open window, drawing each step.
struct Screen {
    engine::Renderer renderer;
    engine::SceneTree tree;
    engine::CanvasRenderer canvas{renderer, tree};
    game::Services services;

    explicit Screen(const std::string& seed) {
        canvas.set_viewport_size(WIDTH, HEIGHT);
        tree.set_viewport_size({WIDTH, HEIGHT});
        bench::start_classic_run(services, seed);
    }
    ~Screen() {
        // The game's nodes leave while the services they reach on the way out still stand.
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) tree.step(FRAME);
    }
};

/// Times the frames of what `screen` shows and counts the fragments they draw.
void measure(benchmark::State& state, Screen& screen) {
    glFinish();
    GLuint query = 0;
    glGenQueries(1, &query);
    double fragments = 0.0, cpu = 0.0;
    for (auto _ : state) {
        const double cpu_start = process_cpu_seconds();
        glBeginQuery(GL_SAMPLES_PASSED, query);
        screen.tree.step(FRAME);
        glEndQuery(GL_SAMPLES_PASSED);
        glFinish();
        cpu += process_cpu_seconds() - cpu_start;
        GLuint64 samples = 0;
        glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
        fragments += static_cast<double>(samples);
    }
    glDeleteQueries(1, &query);
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = 1000.0 * cpu / frames;
    state.counters["fragments_per_pixel"] = fragments / frames / (WIDTH * HEIGHT);
    state.counters["draw_calls"] = screen.renderer.stats().draw_calls;
}

void BM_TitleScreen(benchmark::State& state) {
    auto window = open_window();
    if (!window) return state.SkipWithError("no offscreen GL context");
    Screen screen("7");
    // The title as every start but a profile's first shows it: the first asks for consent over it.
    screen.services.achievement_manager->check_analytics_first_time();
    game::SceneChanger& scenes = screen.services.global->scenes;
    scenes.scene_factories[game::Scene::MENU] = [] { return std::make_unique<game::MainMenu>(); };
    scenes._transition_instant(game::Scene::MENU);
    screen.frames(90);  // the title has come in
    measure(state, screen);
}
BENCHMARK(BM_TitleScreen)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ShopScreen(benchmark::State& state) {
    auto window = open_window();
    if (!window) return state.SkipWithError("no offscreen GL context");
    Screen screen("7");
    game::GameManager& game = screen.tree.root().add_child(game::ShopManager::make_game());
    bench::step_until_racked(screen.tree, game);
    game.debug_round_end(true);
    game::ShopManager& shop = game::ShopManager::of(game);
    for (int i = 0; i < 60 * 60 && !(shop.is_open() && shop.get_introt() <= 0.0); ++i) {
        screen.services.ui_manager->press(game::PopupKind::ROUND_OVER, "continue");
        screen.frames(1);
    }
    if (!shop.is_open()) return state.SkipWithError("the shop did not open");
    screen.frames(60);  // the offers settle into their slots
    measure(state, screen);
}
BENCHMARK(BM_ShopScreen)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RoundScreen(benchmark::State& state) {
    auto window = open_window();
    if (!window) return state.SkipWithError("no offscreen GL context");
    Screen screen("7");
    game::GameManager& game = screen.tree.root().add_child(game::ShopManager::make_game());
    bench::step_until_racked(screen.tree, game);
    const std::vector<game::BallResourcePtr>& kinds = screen.services.ball_database->balls;
    for (size_t i = 0; game.table_balls.get_active_balls().size() < BALLS && i < 200; ++i)
        game.spawner.spawn({.data = kinds[i % kinds.size()]});
    for (int i = 0; i < STREAMS; ++i) screen.tree.root().add_child<Stream>(i);
    screen.frames(60);  // grown in, streams flowing
    measure(state, screen);
    state.counters["balls"] = static_cast<double>(game.table_balls.get_active_balls().size());
}
BENCHMARK(BM_RoundScreen)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
