#pragma once

#include <SDL_events.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/math.h"
#include "engine/input/controllers.h"

namespace engine {

/// Turns SDL's events into the engine's input events, with positions in the viewport's logical
/// coordinates, and opens and closes controllers as they come and go. The app's main loop hands
/// it every SDL event; events that are not input give nothing.
class SdlEventTranslator {
public:
    /// Where the logical viewport sits in the window: logical = (window - offset) / scale.
    /// The app sets it whenever the window's size changes (letterboxing, high-DPI).
    void set_viewport_transform(float scale, Vec2 offset);
    /// The window's size in window coordinates; touches arrive as fractions of it.
    void set_window_size(Vec2 size) { window_size_ = size; }
    Vec2 to_logical(Vec2 window_point) const;

    /// The events `event` stands for, in order (a wheel notch is a press and a release).
    std::vector<std::unique_ptr<InputEvent>> translate(const SDL_Event& event);

    Controllers& controllers() { return controllers_; }
    const Controllers& controllers() const { return controllers_; }

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void _wheel(const SDL_MouseWheelEvent& wheel, std::vector<std::unique_ptr<InputEvent>>& out);
    void _touch(const SDL_TouchFingerEvent& finger, uint32_t type,
                std::vector<std::unique_ptr<InputEvent>>& out);
    void controller_added(int device_index, std::vector<std::unique_ptr<InputEvent>>& out);
    void controller_removed(int device, std::vector<std::unique_ptr<InputEvent>>& out);
    int finger_index(const Finger& finger);

    float scale_ = 1.0f;
    Vec2 offset_;
    Vec2 window_size_{1280.0f, 720.0f};
    std::map<Finger, int> fingers_;
    Controllers controllers_;
};

}  // namespace engine
