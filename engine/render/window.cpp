/*
 * Opens the SDL window, gives it an OpenGL 3.3 core context when it is to be drawn into, and
 * handles its size, placement and frame swaps. Window::open builds the object step by step, and
 * whatever it got before a failure is released by the destructor. A window without a context is a
 * valid state, so drawing calls test context_ first. A number shared across the file tracks which
 * window's context is current; open, make_current and the destructor keep it in step with SDL.
 */
#include "engine/render/window.h"

#include <algorithm>

#include <SDL.h>
#include <epoxy/gl.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace engine {

namespace {
// 0 means no context. Switching contexts through SDL directly, past make_current, would leave this
// number stale.
uint64_t current_context = 0;
// Counts up and never goes back, so the number of a deleted context does not come to name a later
// one.
uint64_t next_context = 1;
}  // namespace

uint64_t Window::current_context_id() {
    return current_context;
}

std::unique_ptr<Window> Window::open(const WindowSettings& settings) {
    // SDL picks its video driver while the subsystem starts, so the hint has to come first.
    if (settings.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error("No video: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->headless_ = settings.headless;
    // Simulation-only runs stop here: context_ stays null, current_context is untouched, and swap
    // and make_current do nothing.
    if (settings.headless && !settings.drawn) {
        w->window_ = SDL_CreateWindow(settings.title.c_str(), 0, 0, settings.width, settings.height,
                                      SDL_WINDOW_HIDDEN);
        if (!w->window_) {
            Log::error("No window: %s", SDL_GetError());
            return nullptr;
        }
        return w;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // polygon clipping

    const char* driver = SDL_GetCurrentVideoDriver();
    // Asks SDL which driver really runs rather than trusting settings.headless, since the
    // environment can choose the driver too. swap depends on the answer.
    w->offscreen_ = driver && std::string_view(driver) == "offscreen";
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable && !settings.headless) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!w->window_) {
        Log::error("No window: %s", SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::error("No OpenGL 3.3 core context: %s", SDL_GetError());
        return nullptr;
    }
    if (!settings.icon.empty()) w->set_icon(settings.icon);
    SDL_GL_MakeCurrent(w->window_, w->context_);
    w->context_id_ = next_context++;
    current_context = w->context_id_;
    // Headless runs go as fast as they can; a window waits for the display.
    SDL_GL_SetSwapInterval(settings.vsync && !settings.headless ? 1 : 0);
    Log::info("OpenGL %s on %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

void Window::set_icon(const std::filesystem::path& path) {
    std::optional<Image> icon = Image::load(path);
    if (!icon) return;  // Image::load said why
    // The surface borrows the icon's pixels instead of copying them, so icon must outlive it. A
    // row is width * 4 bytes: 64 pixels make a pitch of 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon->data(), icon->width(), icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warn("No window icon from %s: %s", path.c_str(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

// Also runs on a half-opened window, hence the null tests. The context goes before the window it
// was made for, and current_context is cleared only if it names this one.
Window::~Window() {
    if (context_) {
        if (current_context == context_id_) current_context = 0;
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

int Window::width() const {
    return drawable_size().first;
}

int Window::height() const {
    return drawable_size().second;
}

// Asks SDL at each call, so a resize shows up at once. Without a context there is no drawable, and
// the plain window size stands in.
std::pair<int, int> Window::drawable_size() const {
    int w = 0, h = 0;
    if (context_)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    else
        SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::set_size(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

bool Window::set_fullscreen(bool fullscreen) {
    if (headless_) return false;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warn("The window could not go %s: %s", fullscreen ? "fullscreen" : "windowed",
                  SDL_GetError());
        return false;
    }
    return true;
}

void Window::fit_to_screen(int width, int height) {
    if (headless_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
    SDL_Rect area;
    // With the usable area unknown, the size is set uncut and the position left alone.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &area) != 0) {
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    SDL_SetWindowSize(window_, std::min(width, area.w), std::min(height, area.h));
    // Centred with its decorations; halves cut toward zero.
    int w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    // Read back, because the platform may not grant exactly the size asked for.
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    int outer_w = w + left + right, outer_h = h + top + bottom;
    // For an area of 1920x1040 at (0, 0), a 1280x720 window and a 30-pixel title bar, the outer
    // size is 1280x750, giving x = 320 and y = 145.
    int x = area.x + (area.w - outer_w) / 2, y = area.y + (area.h - outer_h) / 2;
    x = std::clamp(x, area.x, std::max(area.x, area.x + area.w - outer_w));
    // The inner max keeps the upper bound from falling below the lower one when the window is
    // taller than the area. An outer height of 1070 in 1040 gives y = -15, which is raised to 0,
    // so the title bar stays reachable.
    y = std::clamp(y, area.y, std::max(area.y, area.y + area.h - outer_h));
    // SDL positions the area inside the decorations, so the left and top borders are added back: y
    // = 145 becomes 175.
    SDL_SetWindowPosition(window_, x + left, y + top);
}

std::optional<std::pair<int, int>> Window::screen_size() const {
    SDL_DisplayMode mode;
    if (headless_ || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0)
        return std::nullopt;
    return std::pair{mode.w, mode.h};
}

void Window::set_title(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::make_current() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, context_);
    current_context = context_id_;
}

void Window::swap() {
    if (!context_) return;
    SDL_GL_SwapWindow(window_);
    // The off-screen driver draws into a pbuffer, whose swap hands nothing to the driver: the
    // software rasterizer would keep queueing every frame's commands and buffers unflushed.
    if (offscreen_) glFinish();
}

}  // namespace engine
