// The tree's three input phases with real events: what the interface uses is gone for the rest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "sdl_events.h"

using namespace engine;
using namespace sdl_events;
using ::testing::ElementsAre;

namespace {

// Records which events reach the node in two of the phases. It takes "debug" in the first one and
// marks it handled, so a later "unhandled debug" in the trace would mean that the mark was
// ignored.
class Listener : public Node {
public:
    // Both references are kept, so the input and the trace must outlive the node.
    Listener(const Input& input, std::vector<std::string>& trace) : input_(input), trace_(trace) {}

private:
    void input(InputEvent& event) override {
        if (input_.is_event_action_pressed(event, "debug")) {
            trace_.push_back("input debug");
            event.set_handled();
        }
    }
    void unhandled_input(InputEvent& event) override {
        for (const char* action : {"click", "shoot", "cancel", "debug"}) {
            if (input_.is_event_action_pressed(event, action)) {
                trace_.push_back(std::string("unhandled ") + action);
            }
        }
    }

    const Input& input_;
    std::vector<std::string>& trace_;
};

}  // namespace

TEST(InputPhases, EventUsedByTheInterfaceNeverReachesUnhandledInput) {
    std::vector<std::string> trace;
    Feed feed;
    SceneTree tree;
    tree.root().add_child<Listener>(feed.input, trace);
    // The interface takes clicks (a button under the pointer) and lets keys through.
    tree.gui_input = [&](InputEvent& event) {
        if (dynamic_cast<MouseButtonEvent*>(&event)) {
            trace.push_back("gui click");
            event.set_handled();
        }
    };
    for (const SDL_Event& sdl : {mouse_button(SDL_BUTTON_LEFT, true), key(SDLK_SPACE, true),
                                 key(SDLK_F1, true), key(SDLK_ESCAPE, true)}) {
        // Feeding an SDL event updates the input and returns the translated engine events, which
        // are then moved into the tree.
        for (auto& e : feed(sdl)) tree.push_input(std::move(e));
    }
    tree.step(1.0 / 60.0);
    // The click stops at the interface and F1 stops at the listener's input(), so neither shows up
    // as unhandled. Space and escape are taken by nobody and arrive there.
    EXPECT_THAT(trace,
                ElementsAre("gui click", "unhandled shoot", "input debug", "unhandled cancel"));
}
