#pragma once
// The one path input takes into a scene tree. The app's main loop and the tests that script
// input both hand their events here, so a test plays exactly what a player's devices would.
//
// Each frame: `begin_frame`, then `push` for every event of the frame, then the tree's step.
// An event is shown to `received` at once (trackers of the device in use, which must see what
// the interface takes too), then waits for the tree's input step: the nodes' `input` phase, the
// interface, the polled state (`input()`), then `unhandled_input`. As the polled state learns
// an event only after the interface, a click that landed on a control presses no action and
// cannot also start something on the table behind it.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"

namespace engine {

class InputEvent;
class SceneTree;

class InputRouter : public Object {
public:
    /// Installs itself and an interface in `tree`; the controls are laid out in
    /// `viewport_size`.
    explicit InputRouter(SceneTree& tree, Vec2 viewport_size = {1280, 720});
    ~InputRouter() override;
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    /// The devices' and actions' state that code polls.
    Input& input() { return input_; }
    Gui& gui() { return gui_; }

    /// Starts a frame: what was "just" pressed or released before is no longer.
    void begin_frame() { input_.begin_frame(); }
    /// Hands one event to the route; it reaches the tree in its next input step.
    void push(std::unique_ptr<InputEvent> event);

    /// Every event as it arrives, before any phase has seen it.
    Signal<InputEvent> received;

private:
    SceneTree& tree_;
    Input input_;
    Gui gui_;
};

}  // namespace engine
