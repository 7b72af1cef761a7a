/*
 * Follows a touch from press to release and judges the swipe only by those two points.
 */
#include "game/ui/swipe_detector.h"

#include <cmath>

#include "engine/input/touch_event.h"

namespace game {

SwipeDetector::SwipeDetector(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void SwipeDetector::input(engine::InputEvent& event) {
    auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touch || !is_visible_in_tree()) return;
    if (touch->pressed) {
        // Only the press has to fall on the detector; the finger may lift anywhere.
        if (swipe_from_anywhere || get_global_rect().has_point(touch->position)) {
            tracking_ = true;
            start_ = touch->position;
        }
        return;
    }
    if (!tracking_) return;
    tracking_ = false;
    const engine::Vec2 d = touch->position - start_;
    // At a ratio of 1.5, a swipe 90 across may stray up to 60 up or down.
    if (std::abs(d.x) < min_swipe_distance || std::abs(d.y) * max_vertical_ratio > std::abs(d.x))
        return;
    if (d.x < 0)
        swiped_left.emit();
    else
        swiped_right.emit();
}

}  // namespace game
