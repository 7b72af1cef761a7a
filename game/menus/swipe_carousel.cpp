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
    _index = std::clamp(i, 0, std::max(_count - 1, 0));
    _target = ITEM_WIDTH * _index;
    if (instant) _offset = _target;
    _place_cards();
}

void SwipeCarousel::_press(float x, int touch_index) {
    _active = true;
    _locked = false;
    _touch_index = touch_index;
    _start_x = _last_x = x;
}

void SwipeCarousel::_move(float x) {
    float movement = x - _last_x;
    _last_x = x;
    if (std::abs(x - _start_x) > SWIPE_THRESHOLD) _locked = true;
    if (!_locked) return;
    float next = _offset - movement;
    float excess = next < 0.0f ? -next : next > _end() ? next - _end() : 0.0f;
    if (excess > 0.0f) {
        float r = std::min(excess / OVERSCROLL_DIST, 1.0f);
        next = _offset - movement * (1.0f - r * (1.0f - OVERSCROLL_FRICTION));
    }
    _offset = _target = std::clamp(next, -OVERSCROLL_DIST, _end() + OVERSCROLL_DIST);
}

void SwipeCarousel::_release() {
    _active = false;
    if (!_locked) return;
    _locked = false;
    int before = _index;
    set_index(static_cast<int>(std::round(_offset / ITEM_WIDTH)));
    drag_ended.emit(_index != before);
}

void SwipeCarousel::gui_input(engine::InputEvent& event) {
    // Over the strip, pointer events come in its own coordinates.
    if (_disabled || _count < 2 || !is_visible_in_tree()) return;
    auto* press = dynamic_cast<engine::MouseButtonEvent*>(&event);
    auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
    // A finger's press comes as a touch as well; the touch is followed.
    if (press && press->pressed && !_active && press->button == engine::MouseButton::LEFT &&
        !press->is_from_touch()) {
        _press(press->position.x, -1);
        event.set_handled();
    } else if (touch && touch->pressed && !_active) {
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
    if (!_active) return;
    auto x_of = [&](engine::Vec2 p) { return local ? p.x : to_local(p).x; };
    if (auto* motion = dynamic_cast<engine::MouseMotionEvent*>(&event)) {
        if (_touch_index != -1) return;
        _move(x_of(motion->position));
    } else if (auto* drag = dynamic_cast<engine::TouchDragEvent*>(&event)) {
        if (drag->index != _touch_index) return;
        _move(x_of(drag->position));
    } else if (auto* touch = dynamic_cast<engine::TouchEvent*>(&event)) {
        if (touch->pressed || touch->index != _touch_index) return;
        _release();
    } else if (auto* mouse = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        if (mouse->pressed || mouse->button != engine::MouseButton::LEFT || _touch_index != -1)
            return;
        _release();
    } else {
        return;
    }
    event.set_handled();
}

void SwipeCarousel::process(double delta) {
    if (!_locked) {
        float k = std::clamp(static_cast<float>(EASE_RATE * delta), 0.0f, 1.0f);
        _offset += (_target - _offset) * k;
        if (std::abs(_target - _offset) < 1.0f) _offset = _target;
    }
    _place_cards();
}

void SwipeCarousel::_place_cards() {
    float shown = std::clamp(std::round(_offset), 0.0f, std::max(_end(), 0.0f));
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
