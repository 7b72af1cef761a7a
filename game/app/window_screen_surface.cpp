/*
 * Swaps the tree's draw function for one that draws into an off-screen target and then shows that
 * picture in the window. The target doubles as the state: while it exists, the window's own draw
 * function is kept aside and layout follows the target's size. Clearing the base size undoes both.
 */
#include "game/app/window_screen_surface.h"

#include "engine/app/main_loop.h"

#include <algorithm>

namespace game {

WindowScreenSurface::WindowScreenSurface(engine::MainLoop& loop) : loop_(loop) {}

WindowScreenSurface::~WindowScreenSurface() {
    // Gives the tree its own draw function back, since the replacement captures this object. The
    // loop must therefore outlive the surface.
    set_base_size(std::nullopt);
}

// The tree and the GUI input each hold a viewport size, and both are set here so that they agree.
void WindowScreenSurface::lay_out(float width, float height) {
    loop_.tree().set_viewport_size({width, height});
    loop_.input_router().gui().set_viewport_size({width, height});
}

void WindowScreenSurface::set_base_size(std::optional<BaseSize> size) {
    engine::SceneTree& tree = loop_.tree();
    if (!size) {
        // Without a target nothing was swapped, and going on would put an empty function into the
        // tree.
        if (!target_) return;
        target_.reset();
        tree.draw = std::move(window_draw_);
        lay_out(static_cast<float>(loop_.window().width()),
                static_cast<float>(loop_.window().height()));
        return;
    }
    if (!loop_.is_drawn()) return;
    if (!target_) {
        target_ = engine::RenderTarget::create(size->width, size->height);
        if (!target_) return;
        // Saved only when the target is new. On a later size change tree.draw is already the
        // replacement, and saving that would lose the window's function.
        window_draw_ = tree.draw;
        tree.draw = [this] { draw_scaled(); };
    } else if (!target_->resize(size->width, size->height)) {
        return;
    }
    // The target holds no picture at the new size yet, so last_frame must draw one before reading.
    drawn_ = false;
    lay_out(static_cast<float>(size->width), static_cast<float>(size->height));
}

void WindowScreenSurface::draw_scaled() {
    engine::Renderer& renderer = loop_.renderer();
    loop_.canvas().draw_frame(target_.get());
    drawn_ = true;
    const float window_w = static_cast<float>(loop_.window().width());
    const float window_h = static_cast<float>(loop_.window().height());
    const float w = static_cast<float>(target_->width());
    const float h = static_cast<float>(target_->height());
    // The smaller ratio makes the whole picture fit. A 1080x1920 picture in a 1280x720 window gets
    // min(1.185, 0.375) = 0.375, is shown at 405x720 and starts at x 437.5, y 0.
    const float scale = std::min(window_w / w, window_h / h);
    const engine::Rect2 shown{(window_w - w * scale) * 0.5f, (window_h - h * scale) * 0.5f,
                              w * scale, h * scale};
    renderer.begin_frame(static_cast<int>(window_w), static_cast<int>(window_h),
                         engine::Color::black());
    renderer.draw_texture_rect(target_->texture(), shown);
    renderer.end_frame();
}

std::optional<engine::Image> WindowScreenSurface::last_frame() {
    if (!loop_.is_drawn()) return std::nullopt;
    if (!target_) {
        loop_.canvas().draw_frame();
        return loop_.renderer().read_pixels();
    }
    // A headless run that draws nothing has no frame yet: draw the one it would show.
    if (!drawn_) draw_scaled();
    // Reads the target itself, so the image has the base size without the window's scaling or
    // bars.
    return loop_.renderer().read_pixels(*target_);
}

}  // namespace game
