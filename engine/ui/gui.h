#pragma once
// The interface of one scene tree: the viewport size the top controls fill, and the interface
// input phase (installed as the tree's `gui_input`).
//
// Pointer events go to the topmost control under the pointer, in reverse draw order (canvas
// layer, then z-index, then tree order, as the canvas renderer draws), skipping hidden controls,
// IGNORE controls and what an ancestor's clip rectangle cuts off. From there an event climbs the
// parent controls: a PASS control hands on what it left unhandled, a STOP control ends the climb
// and consumes the event. A press captures the pointer: motion and the release go to the control
// that got the press until every button is up. Touches work the same way, each finger with its
// own capture. Keys, controller buttons and actions go to the focused control and its parents;
// what they leave, the "ui_left/right/up/down" actions use to move the focus.
//
// Hover: the hovered controls are the hit control and the ones its events climb to. When they
// change, `mouse_exited` goes to those left, innermost first, then `mouse_entered` to those
// entered, outermost first.

#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Input;
class InputEvent;
class SceneTree;

class Gui : public Object {
public:
    /// Hooks into `tree.gui_input`; `input` matches the navigation actions (none: no
    /// navigation).
    Gui(SceneTree& tree, Input* input = nullptr, Vec2 viewport_size = {1280, 720});
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    /// The interface of `tree`, null when it has none.
    static Gui* of(const SceneTree* tree);

    SceneTree& tree() const { return tree_; }
    Input* get_input() const { return input_; }
    void set_input(Input* input) { input_ = input; }

    /// The window's logical size; the top controls of every canvas are laid out in it.
    Vec2 get_viewport_size() const { return viewport_size_; }
    void set_viewport_size(Vec2 size);

    /// The interface input phase for one event.
    void handle_input(InputEvent& event);

    /// The topmost control that takes pointer events at `screen_point`, or null.
    Control* get_control_at(Vec2 screen_point) const;
    /// The innermost hovered control, or null.
    Control* get_hovered() const { return hover_.empty() ? nullptr : hover_.front().get(); }
    bool is_hovered(const Control& control) const;
    /// Hit-tests again at the last pointer position (after controls moved under a still
    /// pointer: a popup slid in); pointer motion does this by itself.
    void update_hover();
    /// The control holding the mouse while a button is down, or null.
    Control* get_mouse_capture() const { return mouse_capture_.get(); }
    Vec2 get_mouse_position() const { return mouse_position_; }

    Control* get_focus_owner() const { return focus_.get(); }
    /// Whether the focus indicator shows: after keyboard or controller navigation, until the
    /// next pointer press.
    bool is_focus_visible() const { return focus_visible_; }
    void set_focus_visible(bool visible) { focus_visible_ = visible; }
    /// The nearest control that navigation may focus from `from` toward `side`, by geometry.
    Control* find_focus_neighbor(const Control& from, Side side) const;
    Signal<Control*> focus_changed;

private:
    friend class Control;

    struct Candidate {
        Control* control;
        int layer;
        int layer_order;
        int z;
        int order;
        Transform2D screen;  // local to screen
        bool clipped;
        Rect2 clip;  // screen bounds of the ancestors' clip rectangles
    };
    /// What the walk down the tree carries, as the canvas renderer's does.
    struct Walk {
        int layer = 0;
        int layer_order = 0;
        int z = 0;
        Transform2D transform;  // canvas item space to screen
        bool clipped = false;
        Rect2 clip;
    };

    void fit_top_controls(Node& node);
    void _focus(Control* control);
    void _release_focus(Control* control);
    void control_exited(Control& control);
    /// Focusable by navigation.
    bool can_focus(const Control& control) const;
    /// May hold the focus at all.
    bool can_focus_now(const Control& control) const;

    void _collect(Node& node, const Walk& walk, std::vector<Candidate>& out, int& order,
                  int& layer_count) const;
    std::vector<Candidate> draw_order() const;

    void pointer_event(InputEvent& event, Vec2 screen_point);
    void _mouse_button(InputEvent& event);
    void mouse_motion(InputEvent& event);
    void _touch(InputEvent& event);
    void touch_drag(InputEvent& event);
    void focus_event(InputEvent& event);
    /// Climbs from `target` through its parent controls, handing each a local copy.
    void deliver_pointer(Control* target, InputEvent& event);
    void _update_hover(Control* hit);
    std::vector<Handle<Control>> _chain(Control* hit) const;
    bool navigate(InputEvent& event);

    SceneTree& tree_;
    Input* input_;
    Vec2 viewport_size_;
    Vec2 mouse_position_;
    uint32_t mouse_buttons_ = 0;
    std::vector<Handle<Control>> hover_;  // innermost first
    Handle<Control> mouse_capture_;
    std::map<int, Handle<Control>> touch_capture_;
    Handle<Control> focus_;
    bool focus_visible_ = false;
};

}  // namespace engine
