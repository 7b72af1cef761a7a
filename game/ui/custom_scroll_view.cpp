/*
 * Scrolls a content control by setting its y position to scroll_pos, which is 0 at the top and
 * grows more negative further down. input turns wheel and drag into calls of _scroll_by and
 * records a velocity; process applies the result each frame, coasting after a release and
 * springing back from beyond the limits. Limits are recomputed only when marked dirty, at the
 * start of the next process. Events are not marked handled, so controls inside the content can
 * still receive them.
 */
#include "game/ui/custom_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"

namespace game {

CustomScrollView::CustomScrollView(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::PASS);
}

// Keeps a plain pointer and does not add the control to the tree; the caller does that. Null is
// accepted, and input and process then do nothing beyond one logged error.
void CustomScrollView::set_content(engine::Control* new_content) {
    content = new_content;
    set_clip_contents(do_clip);
    if (content) content->resized.connect(this, [this] { bounds_dirty_ = true; });
    bounds_dirty_ = true;
}

// Needs content to be set, which process has checked. A view 400 high over 900 of content, END_PAD
// included, gives min_scroll -500; content that fits gives 0, so both limits meet at the top.
void CustomScrollView::update_bounds() {
    bounds_dirty_ = false;
    const float content_height = content->get_combined_minimum_size().y + END_PAD;
    max_scroll = 0.0f;
    min_scroll = std::min(get_size().y - content_height, 0.0f);
}

// Only raises a flag: process makes the jump after refreshing the limits, and it also cancels any
// coasting.
void CustomScrollView::scroll_to_top() {
    to_top_ = true;
}

bool CustomScrollView::_takes(engine::Vec2 screen_point) const {
    if (!is_visible_in_tree()) return false;
    return scroll_from_anywhere || get_global_rect().has_point(screen_point);
}

void CustomScrollView::input(engine::InputEvent& event) {
    if (!content) return;
    if (auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        // A release ends the drag wherever the pointer is, since it may have left the view
        // meanwhile.
        if (!button->pressed && button->button == engine::MouseButton::LEFT) {
            dragging = false;
            return;
        }
        if (!button->pressed || !_takes(button->position)) return;
        if (button->button == engine::MouseButton::WHEEL_UP ||
            button->button == engine::MouseButton::WHEEL_DOWN) {
            const float scale = get_global_rect().size.y / std::max(get_size().y, 1.0f);
            // Divides by the on-screen scale so a notch covers the same distance on screen at any
            // zoom: at scale 2 it moves half as many local units. A zero scale counts as 1.
            const float step = WHEEL_STEP / (scale == 0.0f ? 1.0f : scale);
            _scroll_by(button->button == engine::MouseButton::WHEEL_UP ? step : -step);
        } else if (button->button == engine::MouseButton::LEFT) {
            dragging = true;
            velocity = 0.0f;
            last_touch_y = to_local(button->position).y;
        }
        return;
    }
    auto* motion = dynamic_cast<engine::MouseMotionEvent*>(&event);
    if (!motion || !dragging) return;
    const float y = to_local(motion->position).y;
    const float dy = y - last_touch_y;
    last_touch_y = y;
    _scroll_by(dy);
    // Units per second, from the last frame's length: 8 units in 1/60 s is 480, which coasts 8
    // units in the next such frame.
    velocity = static_cast<float>(dy / frame_time_);
}

// During a drag the content may pass a limit by up to overscroll_distance, with growing
// resistance. If that were 100 and the friction 0.5, a move ending 50 beyond would be scaled by 1
// - 0.5 × 0.5 = 0.75. Otherwise, as with the wheel or a coast, it stops dead at the limits.
void CustomScrollView::_scroll_by(float amount) {
    if (dragging && overscroll_distance > 0.0f) {
        const float wanted = scroll_pos + amount;
        const float excess = wanted > max_scroll   ? wanted - max_scroll
                             : wanted < min_scroll ? min_scroll - wanted
                                                   : 0.0f;
        if (excess > 0.0f) {
            const float r = std::clamp(excess / overscroll_distance, 0.0f, 1.0f);
            amount *= 1.0f - r * (1.0f - overscroll_friction);
        }
        scroll_pos = std::clamp(scroll_pos + amount, min_scroll - overscroll_distance,
                                max_scroll + overscroll_distance);
        return;
    }
    scroll_pos = std::clamp(scroll_pos + amount, min_scroll, max_scroll);
}

void CustomScrollView::process(double delta) {
    // A screen adds the view first and its content into it after: the first frame tells.
    if (!content && !told_missing_) {
        told_missing_ = true;
        engine::Log::error("ScrollView requires a content_path export to be set");
    }
    if (!content) return;
    // Keeps the last positive length, so a frame of zero length never becomes the divisor in
    // input.
    frame_time_ = delta > 0.0 ? delta : frame_time_;
    if (bounds_dirty_) update_bounds();
    if (to_top_) {
        to_top_ = false;
        scroll_pos = max_scroll;
        velocity = 0.0f;
    } else if (!dragging) {
        const float k = std::min(overscroll_spring * static_cast<float>(delta), 1.0f);
        // Beyond a limit the spring takes over and drops the velocity, so a coast cannot work
        // against it.
        if (scroll_pos > max_scroll || scroll_pos < min_scroll) {
            const float limit = scroll_pos > max_scroll ? max_scroll : min_scroll;
            scroll_pos = engine::lerpf(scroll_pos, limit, k);
            velocity = 0.0f;
        } else if (std::abs(velocity) > 0.1f) {
            _scroll_by(velocity * static_cast<float>(delta));
            velocity *= friction;
        } else {
            velocity = 0.0f;
        }
    }
    content->set_position({content->get_position().x, scroll_pos});
}

}  // namespace game
