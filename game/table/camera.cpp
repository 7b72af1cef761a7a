/*
 * Keeps two things up to date: the fit of the view to the window, and the point it looks at. A
 * size change refits zoom and safe insets, which the anchors and coordinate conversions then read,
 * and passes the zoom on to Global. Each frame process eases the logical position toward the
 * target, works out shake and push, and hands the sum to the engine's camera. Arrival emits
 * move_completed, which resumes callers of wait_for_move.
 */
#include "game/table/camera.h"

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/services/settings_manager.h"

#include <algorithm>

namespace game {

using engine::Vec2;

Camera::Camera() {
    set_name("Camera");
}

void Camera::enter_tree() {
    engine::Camera2D::enter_tree();
    Global::get().set_camera(this);
    make_current_view();
    viewport_resized();
}

void Camera::exit_tree() {
    engine::Camera2D::exit_tree();
    Global& global = Global::get();
    // Another camera may have registered itself before this one leaves; its registration must not
    // be cleared.
    if (global.camera().get() == this) global.set_camera(nullptr);
    leave_current_view();
}

void Camera::viewport_resized() {
    // The size has to be stored first, because the refit reads viewport_size.
    viewport_size = get_viewport_size();
    _on_size_changed();
}

void Camera::set_window_size(Vec2 pixels) {
    viewport_size = pixels;
    set_viewport_size(pixels);
    _on_size_changed();
}

void Camera::set_safe_area(engine::Rect2 safe_area, Vec2 screen_size) {
    safe_area_ = safe_area;
    screen_size_ = screen_size;
    has_safe_area_ = true;
}

void Camera::_on_size_changed() {
    const float w = viewport_size.x, h = viewport_size.y;
    // A window with no area keeps the previous zoom, since a zoom of zero would break the inset
    // divisions below.
    if (w > 0 && h > 0) {
        // The area that must fit is 645 x 1330 units in portrait and 1145 x 930 in landscape.
        Vec2 area = is_portrait() ? Vec2{TABLE_SIZE.x, TABLE_SIZE.y + 2 * PORTRAIT_VERTICAL_UI}
                                  : Vec2{TABLE_SIZE.x + 2 * LANDSCAPE_SIDE_UI, TABLE_SIZE.y};
        // The smaller ratio wins so that both sides fit. At 1920 x 1080 the ratios are 1.68 and
        // 1.16, so the zoom is 1.16 and the spare width shows more world.
        float scale = std::min(w / area.x, h / area.y);
        zoom = {scale, scale};
    }

    safe_insets = {};
    const Vec2 screen = screen_size_;
    if (has_safe_area_ && screen.x > 0 && screen.y > 0) {
        const engine::Rect2& safe = safe_area_;
        // Each inset goes from screen pixels to a share of the screen, then to window pixels, then
        // to world units. A top inset of 60 on a 2400 pixel high screen, in a 1200 pixel high
        // window at zoom 1.5, gives 20 units.
        safe_insets.left = safe.position.x / screen.x * w / zoom.x;
        safe_insets.top = safe.position.y / screen.y * h / zoom.y;
        safe_insets.right = (screen.x - safe.end().x) / screen.x * w / zoom.x;
        safe_insets.bottom = (screen.y - safe.end().y) / screen.y * h / zoom.y;
    }
    Global& global = Global::get();
    global.set_zoom(zoom);
}

engine::Task<> Camera::wait_for_move() {
    // Without this check a caller could wait for a signal that no glide is going to send.
    if (has_arrived()) co_return;
    co_await move_completed;
}

void Camera::shake(double time) {
    if (!SettingsManager::get().is_screen_shake) return;
    // Replaces the time left of a running shake; it does not add to it.
    shake_timer_ = time;
}

void Camera::set_logic_position(Vec2 pos) {
    // Setting both points alike leaves process nothing to glide, so this emits no move_completed.
    logic_ = pos;
    target_ = pos;
}

void Camera::process(double delta) {
    if (logic_ != target_) {
        // The threshold is compared with a squared length, so 2 means about 1.41 units.
        if ((target_ - logic_).length_squared() > MOVE_THRESHOLD)
            logic_ = logic_.lerp(target_, engine::ease_factor(0.2f, delta));
        // Tested again after the step, so arrival is reported in the same frame. The snap makes
        // both points equal, which ends the easing and lets the signal fire once per glide.
        if ((target_ - logic_).length_squared() <= MOVE_THRESHOLD) {
            logic_ = target_;
            move_completed.emit();
        }
    }
    if (shake_timer_ > 0.0) {
        engine::Random& random = engine::Random::shared();
        float angle = random.randf_range(0.0f, engine::TAU);
        shake_offset_ = Vec2::from_angle(angle) * random.randf();
        shake_timer_ -= delta;
        // Clears the last jitter, which would otherwise leave the view off centre.
        if (shake_timer_ <= 0.0) shake_offset_ = {};
    }
    // What the canvas draws: the glide's position, shaken and pushed, at the fitted zoom.
    engine::Node2D::set_position(logic_);
    set_offset(shake_offset_ + push_);
    set_zoom(zoom);
    // Eased after use, so a fresh push is shown at full strength for one frame.
    push_ = push_.lerp({}, engine::ease_factor(0.2f, delta));
}

Vec2 Camera::half_extent() const {
    return {viewport_size.x * 0.5f / zoom.x, viewport_size.y * 0.5f / zoom.y};
}

// Anchors build on position(), so they move along with shake and push and stay fixed relative to
// the window.
Vec2 Camera::get_top_left() const {
    return position() - half_extent() +
           Vec2{CORNER_PAD + safe_insets.left, CORNER_PAD + safe_insets.top};
}

Vec2 Camera::get_top_right() const {
    Vec2 half = half_extent();
    return position() + Vec2{half.x, -half.y} +
           Vec2{-CORNER_PAD - safe_insets.right, CORNER_PAD + safe_insets.top};
}

Vec2 Camera::get_bottom_left() const {
    Vec2 half = half_extent();
    return position() + Vec2{-half.x, half.y} +
           Vec2{CORNER_PAD + safe_insets.left, -CORNER_PAD - safe_insets.bottom};
}

Vec2 Camera::get_top_center() const {
    return position() + Vec2{0.0f, -half_extent().y + CENTER_PAD + safe_insets.top};
}

Vec2 Camera::get_bottom_center() const {
    return position() + Vec2{0.0f, half_extent().y - CENTER_PAD - 0.5f * safe_insets.bottom};
}

// Insets are in world units and are multiplied by zoom to get pixels back. Here pad moves TopRight
// only downward and TopCenter not at all; alignments without a case give zero.
Vec2 Camera::get_screen_ui_position(UIAlign align, float pad) const {
    switch (align) {
        case UIAlign::TopLeft:
            return {(safe_insets.left + pad) * zoom.x, (safe_insets.top + pad) * zoom.y};
        case UIAlign::TopRight:
            return {viewport_size.x - TOP_RIGHT_SCREEN_PAD, (safe_insets.top + pad) * zoom.y};
        case UIAlign::TopCenter:
            return {viewport_size.x * 0.5f, safe_insets.top * zoom.y};
        default:
            return {};
    }
}

Vec2 Camera::world_to_screen(Vec2 world) const {
    return (world - position()) * zoom + viewport_size * 0.5f;
}

Vec2 Camera::screen_to_world(Vec2 screen) const {
    return Vec2{(screen.x - viewport_size.x * 0.5f) / zoom.x,
                (screen.y - viewport_size.y * 0.5f) / zoom.y} +
           position();
}

// Only BottomCenter applies the offset; None gives the world origin.
Vec2 Camera::ui_anchor(UIAlign align, Vec2 offset) const {
    switch (align) {
        case UIAlign::TopLeft:
            return get_top_left();
        case UIAlign::TopRight:
            return get_top_right();
        case UIAlign::BottomLeft:
            return get_bottom_left();
        case UIAlign::BottomCenter:
            return get_bottom_center() + offset;
        case UIAlign::TopCenter:
            return get_top_center();
        case UIAlign::None:
            break;
    }
    return {};
}

}  // namespace game
