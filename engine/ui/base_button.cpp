/*
 * Turns input events into held, toggled and clicked states. `gui_input` takes the mouse and the
 * accept action, `unhandled_input` the shortcut, and both end in `_down` and `_up`, where the
 * action mode decides which of the two clicks. `held_` ties a release to an earlier press: a
 * release without one is ignored.
 */
#include "engine/ui/base_button.h"

#include "engine/input/action_event.h"
#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/ui/gui.h"

namespace engine {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
}

void BaseButton::set_disabled(bool disabled) {
    disabled_ = disabled;
    // The hold ends without `button_up`, and the release that follows no longer clicks.
    if (disabled) held_ = false;
}

void BaseButton::set_pressed(bool on) {
    // Stops a `toggled` handler that sets the same state again from looping.
    if (on == toggled_on_) return;
    toggled_on_ = on;
    toggled.emit(on);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DrawMode::DISABLED;
    bool down = is_pressed();
    if (is_hovered()) return down ? DrawMode::HOVER_PRESSED : DrawMode::HOVER;
    return down ? DrawMode::PRESSED : DrawMode::NORMAL;
}

void BaseButton::gui_input(InputEvent& event) {
    if (auto* e = dynamic_cast<MouseButtonEvent*>(&event)) {
        if (!(mouse_button_bit(e->button) & button_mask_)) return;
        // Marked before the disabled test, so a disabled button still swallows the click.
        event.set_handled();
        if (disabled_) return;
        if (e->pressed) {
            _down();
        } else if (held_) {
            // Released elsewhere, the button emits `button_up` but does not click.
            _up(has_point(e->position));
        }
        return;
    }
    // The accept action of a focused button: a key, a pad button or an action event.
    Gui* gui = get_gui();
    Input* input = gui ? gui->get_input() : nullptr;
    bool accept_down = false, accept_up = false;
    if (input) {
        accept_down = input->is_event_action_pressed(event, "ui_accept");
        accept_up = input->is_event_action_released(event, "ui_accept");
    } else if (auto* a = dynamic_cast<ActionEvent*>(&event); a && a->action == "ui_accept") {
        accept_down = a->pressed;
        accept_up = !a->pressed;
    }
    if (!accept_down && !accept_up) return;
    event.set_handled();
    if (disabled_) return;
    if (accept_down) {
        _down();
    } else if (held_) {
        _up(true);
    }
}

void BaseButton::unhandled_input(InputEvent& event) {
    if (shortcut_.empty() || disabled_ || !is_visible_in_tree()) return;
    Gui* gui = get_gui();
    Input* input = gui ? gui->get_input() : nullptr;
    if (!input) return;
    if (input->is_event_action_pressed(event, shortcut_)) {
        event.set_handled();
        _down();
    } else if (held_ && input->is_event_action_released(event, shortcut_)) {
        event.set_handled();
        _up(true);
    }
}

void BaseButton::_down() {
    // Set before the signal, so handlers already see the button held.
    held_ = true;
    button_down.emit();
    if (action_mode_ == ActionMode::PRESS) _click();
}

void BaseButton::_up(bool inside) {
    held_ = false;
    button_up.emit();
    if (inside && action_mode_ == ActionMode::RELEASE) _click();
}

void BaseButton::_click() {
    // A `toggled` handler may destroy the button, so the handle is tested before the member signal
    // `pressed` is touched.
    Handle<BaseButton> self(this);
    if (toggle_mode_) set_pressed(!toggled_on_);
    if (self) pressed.emit();
}

}  // namespace engine
