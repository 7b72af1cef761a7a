/*
 * Turns one SDL event into zero, one or several engine events, which the caller then owns.
 * Positions go from window to logical coordinates using the stored scale and offset, and touches
 * are first scaled up by the window size, so both must be set before events are translated for the
 * positions to be right. Two pieces of state carry over between calls: the small index given to
 * each finger while it is down, and the set of open controllers.
 */
#include "engine/input/sdl_event_translator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/controller_connection_event.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/text_input_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"

namespace engine {

namespace {

// SDL's masks cover the left and right key together, so either one sets the single engine bit.
// Other SDL bits, such as Caps Lock and Num Lock, are dropped.
uint16_t modifiers_of(uint16_t sdl_mod) {
    uint16_t mods = KEY_MOD_NONE;
    if (sdl_mod & KMOD_SHIFT) mods |= KEY_MOD_SHIFT;
    if (sdl_mod & KMOD_CTRL) mods |= KEY_MOD_CTRL;
    if (sdl_mod & KMOD_ALT) mods |= KEY_MOD_ALT;
    if (sdl_mod & KMOD_GUI) mods |= KEY_MOD_META;
    return mods;
}

// SDL's mouse ids are unsigned; the touch-made mouse is the all-ones id.
int64_t mouse_device(Uint32 which) {
    // Widening the all-ones 32-bit id to 64 bits would give 4294967295 rather than -1, so the
    // touch mouse needs its own case.
    return which == SDL_TOUCH_MOUSEID ? MouseEvent::TOUCH_DEVICE : static_cast<int64_t>(which);
}

float axis_value(Sint16 raw) {
    // The raw range is lopsided: 32767 gives exactly 1, but -32768 gives slightly less than -1 and
    // needs the clamp.
    return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

void SdlEventTranslator::set_viewport_transform(float scale, Vec2 offset) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The scale is a divisor, so a refused one leaves both the old scale and the old offset in
    // place.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        Log::warn("Ignoring viewport scale %f", scale);
        return;
    }
    scale_ = scale;
    offset_ = offset;
}

// With scale 2 and offset (100, 0), the window point (300, 80) becomes (100, 40).
Vec2 SdlEventTranslator::to_logical(Vec2 window_point) const {
    return (window_point - offset_) / scale_;
}

std::vector<std::unique_ptr<InputEvent>> SdlEventTranslator::translate(const SDL_Event& event) {
    std::vector<std::unique_ptr<InputEvent>> out;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto e = std::make_unique<KeyEvent>();
            e->keycode = event.key.keysym.sym;
            e->scancode = event.key.keysym.scancode;
            e->pressed = event.type == SDL_KEYDOWN;
            e->echo = e->pressed && event.key.repeat != 0;
            e->modifiers = modifiers_of(event.key.keysym.mod);
            out.push_back(std::move(e));
            break;
        }
        case SDL_TEXTINPUT: {
            auto e = std::make_unique<TextInputEvent>();
            e->text = event.text.text;
            out.push_back(std::move(e));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto e = std::make_unique<MouseButtonEvent>();
            // Keeps hardware buttons out of the wheel's numbers: a raw button 6 would otherwise
            // read as WHEEL_UP, and becomes X2 instead.
            e->button = static_cast<MouseButton>(std::clamp<int>(event.button.button, 0, 5));
            e->pressed = event.type == SDL_MOUSEBUTTONDOWN;
            e->double_click = e->pressed && event.button.clicks >= 2;
            e->position = to_logical({float(event.button.x), float(event.button.y)});
            e->device = mouse_device(event.button.which);
            out.push_back(std::move(e));
            break;
        }
        case SDL_MOUSEMOTION: {
            auto e = std::make_unique<MouseMotionEvent>();
            e->position = to_logical({float(event.motion.x), float(event.motion.y)});
            // A movement is a difference between two points, so the offset cancels out and only
            // the scale applies.
            e->relative = Vec2{float(event.motion.xrel), float(event.motion.yrel)} / scale_;
            // Copied as it is, since SDL also puts button n at bit n - 1, the layout of
            // mouse_button_bit.
            e->button_mask = event.motion.state;
            e->device = mouse_device(event.motion.which);
            out.push_back(std::move(e));
            break;
        }
        case SDL_MOUSEWHEEL:
            _wheel(event.wheel, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            _touch(event.tfinger, event.type, out);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto e = std::make_unique<ControllerButtonEvent>();
            e->device = event.cbutton.which;
            e->button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            e->pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            out.push_back(std::move(e));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto e = std::make_unique<ControllerAxisEvent>();
            e->device = event.caxis.which;
            e->axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            e->value = axis_value(event.caxis.value);
            out.push_back(std::move(e));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added controller SDL sends a device index, while for a removed one it sends
            // the instance id. The two are not interchangeable, hence the different parameters of
            // the two handlers.
            controller_added(event.cdevice.which, out);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controller_removed(event.cdevice.which, out);
            break;
        default:
            break;
    }
    return out;
}

void SdlEventTranslator::_wheel(const SDL_MouseWheelEvent& wheel,
                                std::vector<std::unique_ptr<InputEvent>>& out) {
    // A flipped wheel reports both directions reversed; multiplying by -1 restores the usual
    // sense.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const float x = wheel.preciseX * flip;
    const float y = wheel.preciseY * flip;
    const Vec2 position = to_logical({float(wheel.mouseX), float(wheel.mouseY)});
    // Adds the press and the release at once, because a wheel has no held state. The sign is
    // already spent on choosing the button, so the factor is the bare amount: y = -0.5 gives
    // WHEEL_DOWN twice, pressed then released, each with factor 0.5.
    auto notch = [&](MouseButton button, float amount) {
        for (bool pressed : {true, false}) {
            auto e = std::make_unique<MouseButtonEvent>();
            e->button = button;
            e->pressed = pressed;
            e->factor = std::fabs(amount);
            e->position = position;
            e->device = mouse_device(wheel.which);
            out.push_back(std::move(e));
        }
    };
    // A diagonal scroll gives four events, the vertical pair first; an axis that did not move
    // gives none.
    if (y != 0.0f) notch(y > 0.0f ? MouseButton::WHEEL_UP : MouseButton::WHEEL_DOWN, y);
    if (x != 0.0f) notch(x > 0.0f ? MouseButton::WHEEL_RIGHT : MouseButton::WHEEL_LEFT, x);
}

// Gives a finger the lowest index not in use and keeps it until the finger lifts. With indices 0
// and 2 taken, a new finger gets 1. A finger not seen before is registered whatever its event
// type.
int SdlEventTranslator::finger_index(const Finger& finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    int index = 0;
    for (bool taken = true; taken; ++index) {
        taken = std::any_of(fingers_.begin(), fingers_.end(),
                            [index](const auto& f) { return f.second == index; });
        if (!taken) break;
    }
    fingers_[finger] = index;
    return index;
}

void SdlEventTranslator::_touch(const SDL_TouchFingerEvent& finger, uint32_t type,
                                std::vector<std::unique_ptr<InputEvent>>& out) {
    const Finger key{finger.touchId, finger.fingerId};
    const int index = finger_index(key);
    // SDL gives touches as fractions of the window: (0.5, 0.5) in a 1280 by 720 window is the
    // window point (640, 360), which is then made logical.
    const Vec2 position = to_logical(Vec2{finger.x, finger.y} * window_size_);
    const bool from_mouse = finger.touchId == SDL_MOUSE_TOUCHID;
    if (type == SDL_FINGERMOTION) {
        auto e = std::make_unique<TouchDragEvent>();
        e->index = index;
        e->position = position;
        e->relative = Vec2{finger.dx, finger.dy} * window_size_ / scale_;
        e->from_mouse = from_mouse;
        out.push_back(std::move(e));
        return;
    }
    auto e = std::make_unique<TouchEvent>();
    e->index = index;
    e->position = position;
    e->pressed = type == SDL_FINGERDOWN;
    e->from_mouse = from_mouse;
    // Frees the index for the next finger. The event already holds its own copy, so the release
    // still carries the index its press had.
    if (!e->pressed) fingers_.erase(key);
    out.push_back(std::move(e));
}

void SdlEventTranslator::controller_added(int device_index,
                                          std::vector<std::unique_ptr<InputEvent>>& out) {
    // The count is compared across the open call so that a controller which adds nothing to the
    // set, such as one already open, is not announced again.
    const size_t before = controllers_.count();
    std::optional<int> id = controllers_.open(device_index);
    if (!id || controllers_.count() == before) return;
    auto e = std::make_unique<ControllerConnectionEvent>();
    e->device = *id;
    e->connected = true;
    e->name = controllers_.name(*id);
    out.push_back(std::move(e));
}

void SdlEventTranslator::controller_removed(int device,
                                            std::vector<std::unique_ptr<InputEvent>>& out) {
    auto e = std::make_unique<ControllerConnectionEvent>();
    e->device = device;
    // The name is asked for before the controller is closed below, while its entry can still be
    // looked up.
    e->name = controllers_.name(device);
    e->connected = false;
    controllers_.close(device);
    // Sent even for a controller we never opened: whatever it held must still be let go.
    out.push_back(std::move(e));
}

}  // namespace engine
