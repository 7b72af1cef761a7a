#pragma once
// The application's loop: SDL events, one tree step per frame, the frame shown with vsync.
//
// Windowed, a frame lasts what the wall clock says (capped, so a stall does not jump the game
// ahead). Headless, frames run as fast as they can on the virtual clock, 1/60 s each, with the
// offscreen video driver. The loop ends on the window's close button (or any quit request), on
// `quit()`, on SIGTERM, SIGINT or SIGHUP (the frame under way finishes first), or after the given
// number of frames; the last frame can be written as a PNG.
//
// Every SDL event goes first to `on_event`, then, turned into input events, down the input
// route (`input_router()`: the interface first, then what the game polls and the unhandled
// phase), the same route the tests script. Life-cycle events (focus, background, close) also
// reach `lifecycle()`. Game controllers, unless the settings turn them off, are heard while the
// loop exists, plugged in before or after it starts.

#include <SDL_events.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/input/sdl_event_translator.h"
#include "engine/io/app_lifecycle.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/input_router.h"

namespace engine {

class MainLoop {
public:
    static constexpr double HEADLESS_FRAME_TIME = 1.0 / 60.0;
    static constexpr double MAX_FRAME_TIME = 0.25;

    struct Settings {
        WindowSettings window;
        /// Quit after this many frames.
        std::optional<long long> frames;
        /// Where to write the last frame on quit; empty for nowhere.
        std::filesystem::path screenshot;
        /// Game controllers are heard. Listening costs SDL a look for pads plugged in at every
        /// frame, which a run with no player at it (headless, as fast as it goes) can spare.
        bool controllers = true;
    };

    /// Opens the window and makes the renderer and the tree; null (and a log line) without a
    /// window.
    static std::unique_ptr<MainLoop> create(const Settings& settings);
    ~MainLoop();

    SceneTree& tree() { return *tree_; }
    /// The window is drawn into (see `WindowSettings::drawn`); only then are there a renderer
    /// and a canvas.
    bool is_drawn() const { return canvas_ != nullptr; }
    Renderer& renderer() { return *renderer_; }
    CanvasRenderer& canvas() { return *canvas_; }
    Window& window() { return *window_; }
    AppLifecycle& lifecycle() { return lifecycle_; }
    InputRouter& input_router() { return *router_; }

    /// Receives every SDL event, before anything else looks at it.
    std::function<void(const SDL_Event&)> on_event;
    /// Runs at the start of each frame, once the input route began it and before its events are
    /// read, with the frame time.
    std::function<void(double)> on_frame;
    /// Runs once when the loop ends, however it ends, while the window still exists: the last
    /// moment to save.
    std::function<void()> before_quit;

    /// Runs until quit; returns the process exit code (1 when the screenshot failed).
    int run();
    /// Ends the loop after the current frame.
    void quit() { quitting_ = true; }
    long long frame_count() const { return frames_; }
    /// Windowed frames start at most this often (0: as vsync allows); headless frames ignore
    /// it, the virtual clock does not wait.
    void set_frame_cap(int frames_per_second) { frame_cap_ = frames_per_second; }
    int frame_cap() const { return frame_cap_; }

private:
    MainLoop() = default;
    void _handle(const SDL_Event& event);
    void fit_viewport();
    /// Positions in input events are in drawn pixels, whatever the screen's density.
    void fit_input();

    Settings settings_;
    AppLifecycle lifecycle_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<CanvasRenderer> canvas_;
    SdlEventTranslator translator_;
    std::unique_ptr<InputRouter> router_;
    long long frames_ = 0;
    bool quitting_ = false;
    int frame_cap_ = 0;
    bool controllers_started_ = false;
};

}  // namespace engine
