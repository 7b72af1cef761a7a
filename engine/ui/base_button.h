#pragma once
// What every button shares: press and release by mouse, touch (through the mouse events the
// platform makes of it) or the "ui_accept" action while focused; a click when released over
// the button (or at once, in PRESS mode); a toggle mode; a disabled state that swallows clicks;
// an optional shortcut action that presses it wherever the focus is.
// The look is the subclass's: it reads `get_draw_mode` when it draws.

#include <string>

#include "engine/ui/control.h"

namespace engine {

class Input;

class BaseButton : public Control {
public:
    enum class ActionMode { PRESS, RELEASE };
    enum class DrawMode { NORMAL, HOVER, PRESSED, HOVER_PRESSED, DISABLED };

    explicit BaseButton(std::string name = "BaseButton");

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool toggle) { toggle_mode_ = toggle; }
    /// In toggle mode: on or off. Otherwise: held down right now.
    bool is_pressed() const { return toggle_mode_ ? toggled_on_ : held_; }
    /// Sets the toggle state; emits `toggled` when it changes.
    void set_pressed(bool on);
    void set_pressed_no_signal(bool on) { toggled_on_ = on; }
    /// Held down by a pointer or the accept action.
    bool is_held() const { return held_; }
    ActionMode get_action_mode() const { return action_mode_; }
    void set_action_mode(ActionMode mode) { action_mode_ = mode; }
    /// Which mouse buttons press it, as `mouse_button_bit`s (left only by default).
    void set_button_mask(uint32_t mask) { button_mask_ = mask; }
    /// An input action that works the button while it is shown and enabled, whatever has the
    /// focus: down on the action's press, a click on its release. What the focused control
    /// takes first never reaches it.
    void set_shortcut(std::string action) { shortcut_ = std::move(action); }

    DrawMode get_draw_mode() const;

    /// A click of an enabled button.
    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    /// The toggle state changed (toggle mode).
    Signal<bool> toggled;

    void gui_input(InputEvent& event) override;

private:
    void unhandled_input(InputEvent& event) override;

    void _down();
    void _up(bool inside);
    void _click();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool toggled_on_ = false;
    bool held_ = false;
    ActionMode action_mode_ = ActionMode::RELEASE;
    uint32_t button_mask_ = 1;
    std::string shortcut_;
};

}  // namespace engine
