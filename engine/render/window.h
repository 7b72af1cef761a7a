#pragma once
// The game's window and its OpenGL 3.3 core context. Headless runs use SDL's offscreen video
// driver, which renders real frames through EGL with no display, so tests and screenshots see
// exactly what a player would.

#include <SDL_video.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Offscreen video driver: no display needed, nothing shown.
    bool headless = false;
    /// False for a headless window nothing is ever drawn into: it gets no GL context, so the
    /// GL driver is never loaded (runs that only simulate start that much sooner).
    bool drawn = true;
    bool vsync = true;
    bool resizable = true;
    /// A picture for the window's title bar and the task switcher; none when empty.
    std::filesystem::path icon = {};
};

class Window {
public:
    /// Opens the window and makes its context current; null (and a log line) when the platform
    /// gives no window or no GL 3.3 context.
    static std::unique_ptr<Window> open(const WindowSettings& settings);
    /// Shows the picture at `path` as the window's icon; a log line when it does not load.
    void set_icon(const std::filesystem::path& path);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size in pixels of what is drawn (larger than the window's size on high-DPI screens).
    int width() const;
    int height() const;
    void set_size(int width, int height);
    /// Fills the screen (at the desktop's resolution, so no mode switch) or goes back to the
    /// window. False, with a log line, when the platform refuses; a headless window has no
    /// screen and stays as it is.
    bool set_fullscreen(bool fullscreen);
    /// Sets the window's size cut to the usable area of its screen (without task bars) and centres
    /// it there, its top-left corner kept inside the area. Nothing for a headless or fullscreen
    /// window.
    void fit_to_screen(int width, int height);
    /// The size of the screen showing the window; nothing when headless or unknown.
    std::optional<std::pair<int, int>> screen_size() const;
    void set_title(const std::string& title);
    bool is_headless() const { return headless_; }
    /// It has a GL context (it is drawn into).
    bool has_gl() const { return context_ != nullptr; }
    SDL_Window* sdl_window() const { return window_; }

    /// Shows the frame drawn into the default framebuffer.
    void swap();
    /// Makes this window's context the one GL calls go to (when a program has several).
    void make_current();

    /// A number naming the GL context that is current now, 0 when none is. GL objects remember
    /// the context they were made in and only delete themselves while it still exists, so a
    /// texture that outlives the window is dropped safely.
    static uint64_t current_context_id();

private:
    Window() = default;
    std::pair<int, int> drawable_size() const;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    uint64_t context_id_ = 0;
    bool headless_ = false;
    bool offscreen_ = false;
};

}  // namespace engine
