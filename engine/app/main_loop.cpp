#include "engine/app/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "engine/core/log.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t g_quit_signal = 0;

void _on_quit_signal(int signal) {
    g_quit_signal = signal;
}

}  // namespace

std::unique_ptr<MainLoop> MainLoop::create(const Settings& settings) {
    std::unique_ptr<MainLoop> loop(new MainLoop());
    loop->settings_ = settings;
    // The loop's own handlers, which SDL's shutdown of a subsystem cannot take away.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    g_quit_signal = 0;
    for (int signal : QUIT_SIGNALS) std::signal(signal, _on_quit_signal);
    loop->window_ = Window::open(settings.window);
    if (!loop->window_) return nullptr;
    // SDL sends no pad's events, not even its connection, until this subsystem runs. A game
    // with no pads at all plays on without it.
    if (settings.controllers) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            loop->controllers_started_ = true;
        else
            Log::warn("No game controllers: %s", SDL_GetError());
    }
    loop->tree_ = std::make_unique<SceneTree>();
    // Without a context nothing is ever drawn: text needs its size, not its pixels.
    GlyphAtlas::get().set_rasterizing(loop->window_->has_gl());
    if (loop->window_->has_gl()) {
        loop->renderer_ = std::make_unique<Renderer>();
        loop->canvas_ = std::make_unique<CanvasRenderer>(*loop->renderer_, *loop->tree_);
    }
    loop->fit_viewport();
    loop->router_ = std::make_unique<InputRouter>(*loop->tree_);
    loop->fit_input();
    MainLoop* self = loop.get();
    loop->lifecycle_.close_requested.connect_static([self] { self->quit(); });
    return loop;
}

MainLoop::~MainLoop() {
    for (int signal : QUIT_SIGNALS) std::signal(signal, SIG_DFL);
    // The tree's nodes hold textures: free them while the GL context is still there.
    canvas_.reset();
    router_.reset();
    tree_.reset();
    renderer_.reset();
    // Shutting the subsystem down frees the pads it opened: let ours go first.
    translator_.controllers().close_all();
    if (controllers_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    window_.reset();
    GlyphAtlas::get().set_rasterizing(true);
}

void MainLoop::_handle(const SDL_Event& event) {
    if (on_event) on_event(event);
    lifecycle_.handle_event(event);
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        fit_viewport();
        fit_input();
    }
    for (auto& input : translator_.translate(event)) router_->push(std::move(input));
}

void MainLoop::fit_viewport() {
    // Kept by the tree, so that what lays out by it hears of a change even when nothing draws.
    tree_->set_viewport_size({static_cast<float>(std::max(window_->width(), 1)),
                              static_cast<float>(std::max(window_->height(), 1))});
}

void MainLoop::fit_input() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->sdl_window(), &w, &h);
    translator_.set_window_size({static_cast<float>(w), static_cast<float>(h)});
    float density = w > 0 ? static_cast<float>(window_->width()) / w : 1.0f;
    translator_.set_viewport_transform(density > 0.0f ? 1.0f / density : 1.0f, {});
    router_->gui().set_viewport_size(
        {static_cast<float>(window_->width()), static_cast<float>(window_->height())});
}

int MainLoop::run() {
    bool headless = window_->is_headless();
    uint64_t last = SDL_GetPerformanceCounter();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quitting_ && !(settings_.frames && frames_ >= *settings_.frames)) {
        uint64_t now = SDL_GetPerformanceCounter();
        double delta = headless ? HEADLESS_FRAME_TIME
                                : std::clamp((now - last) / frequency, 0.0, MAX_FRAME_TIME);
        last = now;
        router_->begin_frame();
        if (on_frame) on_frame(delta);

        SDL_Event event;
        while (SDL_PollEvent(&event)) _handle(event);
        if (g_quit_signal != 0) {
            Log::info("Quitting on signal %s", static_cast<int>(g_quit_signal));
            quitting_ = true;
        }
        if (quitting_) break;

        tree_->step(delta);  // draws, through the canvas renderer
        window_->swap();
        ++frames_;
        if (!headless && frame_cap_ > 0) {
            double spent = (SDL_GetPerformanceCounter() - now) / frequency;
            double wait = 1.0 / frame_cap_ - spent;
            if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }

    int status = 0;
    if (!settings_.screenshot.empty() && !canvas_) {
        Log::error("No screenshot: the window is never drawn");
        status = 1;
    } else if (!settings_.screenshot.empty()) {
        // Drawn again from the unchanged tree: the shown buffer cannot be read after the swap.
        canvas_->draw_frame();
        Image frame = renderer_->read_pixels();
        if (frame.save_png(settings_.screenshot))
            Log::info("Screenshot %dx%d written to [%s]", frame.width(), frame.height(),
                      settings_.screenshot.string());
        else
            status = 1;
    }
    if (before_quit) before_quit();
    return status;
}

}  // namespace engine
