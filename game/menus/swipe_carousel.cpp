/*
 * Turns the moves of one pointer into a scroll offset and lays the cards out from it. gui_input()
 * starts a press, _follow() passes its moves to _move() and its end to _release(), which picks the
 * nearest card through set_index(). offset_ is where the strip is and target_ where it comes to
 * rest; process() eases the first to the second, except in a drag, when _move() sets both.
 */
#include "game/menus/swipe_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"

namespace game {

SwipeCarousel::SwipeCarousel(std::string name) : engine::Control(std::move(name)) {
    set_clip_contents(true);
    set_mouse_filter(engine::MouseFilter::PASS);
    set_custom_minimum_size({ITEM_WIDTH, 0.0f});
}

void SwipeCarousel::set_index(int i, bool instant) {
    // The inner max keeps the range valid for an empty strip, whose index is 0.
    index_ = std::clamp(i, 0, std::max(count_ - 1, 0));
    target_ = ITEM_WIDTH * index_;
    if (instant) offset_ = target_;
    place_cards();
}

void SwipeCarousel::_press(float x, int touch_index) {
    active_ = true;
    locked_ = false;
    // -1 stands for the mouse; a finger brings its own index.
    touch_index_ = touch_index;
    start_x_ = last_x_ = x;
}

void SwipeCarousel::_move(float x) {
    float movement = x - last_x_;
    last_x_ = x;
    // Pressed at 100, a move to 104 does nothing and one to 110 locks the drag. That move scrolls
    // by 6, not 10, since last_x_ has kept up, so the strip does not jump.
    if (std::abs(x - start_x_) > SWIPE_THRESHOLD) locked_ = true;
    if (!locked_) return;
    float next = offset_ - movement;
    float excess = next < 0.0f ? -next : next > _end() ? next - _end() : 0.0f;
    if (excess > 0.0f) {
        // Pulling 40 past the first card gives r = 0.5 and a factor of 0.65, so the offset goes to
        // -26; from 80 on the factor stays at 0.3.
        float r = std::min(excess / OVERSCROLL_DIST, 1.0f);
        next = offset_ - movement * (1.0f - r * (1.0f - OVERSCROLL_FRICTION));
    }
    offset_ = target_ = std::clamp(next, -OVERSCROLL_DIST, _end() + OVERSCROLL_DIST);
}

void SwipeCarousel::_release() {
    active_ = false;
    if (!locked_) return;
    locked_ = false;
    int before = index_;
    // An offset of 620 is 1.55 cards and snaps to card 2; 590 is 1.475 and snaps to card 1.
    set_index(static_cast<int>(std::round(offset_ / ITEM_WIDTH)));
    drag_ended.emit(index_ != before);
}

void SwipeCarousel::gui_input(engine::InputEvent& event) {
    // Over the strip, pointer events come in its own coordinates.
    if (disabled_ || count_ < 2 || !is_visible_in_tree()) return;
    auto* press = dynamic_cast<engine::MouseButtonEvent*>(&event);
    auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
    // A finger's press comes as a touch as well; the touch is followed.
    if (press && press->pressed && !active_ && press->button == engine::MouseButton::LEFT &&
        !press->is_from_touch()) {
        _press(press->position.x, -1);
        event.set_handled();
    } else if (touch && touch->pressed && !active_) {
        _press(touch->position.x, touch->index);
        event.set_handled();
    } else {
        _follow(event, /*local=*/true);
    }
}

void SwipeCarousel::input(engine::InputEvent& event) {
    // Beside the strip they come here, in screen coordinates.
    _follow(event, /*local=*/false);
}

void SwipeCarousel::_follow(engine::InputEvent& event, bool local) {
    if (!active_) return;
    auto x_of = [&](engine::Vec2 p) { return local ? p.x : to_local(p).x; };
    if (auto* motion = dynamic_cast<engine::MouseMotionEvent*>(&event)) {
        if (touch_index_ != -1) return;
        _move(x_of(motion->position));
    } else if (auto* drag = dynamic_cast<engine::TouchDragEvent*>(&event)) {
        if (drag->index != touch_index_) return;
        _move(x_of(drag->position));
    } else if (auto* touch = dynamic_cast<engine::TouchEvent*>(&event)) {
        if (touch->pressed || touch->index != touch_index_) return;
        _release();
    } else if (auto* mouse = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        if (mouse->pressed || mouse->button != engine::MouseButton::LEFT || touch_index_ != -1)
            return;
        _release();
    } else {
        return;
    }
    // Reached only for the pointer being followed; events of others have returned above,
    // unhandled.
    event.set_handled();
}

void SwipeCarousel::process(double delta) {
    if (!locked_) {
        // At 60 frames a second k is about 0.37. The cap keeps a frame longer than 1/22 second
        // from overshooting the target.
        float k = std::clamp(static_cast<float>(EASE_RATE * delta), 0.0f, 1.0f);
        offset_ += (target_ - offset_) * k;
        if (std::abs(target_ - offset_) < 1.0f) offset_ = target_;
    }
    place_cards();
}

void SwipeCarousel::place_cards() {
    // With no cards _end() is -400, so the max keeps the upper bound from falling below the lower.
    float shown = std::clamp(std::round(offset_), 0.0f, std::max(_end(), 0.0f));
    float left = std::round((get_size().x - ITEM_WIDTH) * 0.5f);
    int i = 0;
    for (const auto& child : children()) {
        auto* card = dynamic_cast<engine::Control*>(child.get());
        if (!card) continue;
        card->set_position({left + ITEM_WIDTH * i - shown, 0.0f});
        card->set_size({ITEM_WIDTH, get_size().y});
        ++i;
    }
}

}  // namespace game
