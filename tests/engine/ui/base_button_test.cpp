// Buttons: clicks on release over the button, toggles, disabled, the accept action.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"

using namespace engine;

namespace {

// Sends events through a real SceneTree and Gui to one button and records its signals. Member
// order matters: gui is built from tree and input, and button is a reference to a node the tree
// owns, so both have to be constructed first.
struct Buttons : ::testing::Test {
    Input input;
    SceneTree tree;
    Gui gui{tree, &input, {400, 300}};
    BaseButton& button = tree.root().add_child<BaseButton>();
    int clicks = 0;
    std::vector<bool> toggles;

    void SetUp() override {
        // Covers x 10 to 110 and y 10 to 50: the tests press at (20, 20), inside it, and drag to
        // (300, 200), well outside.
        button.set_rect({10, 10, 100, 40});
        button.pressed.connect(&button, [this] { ++clicks; });
        button.toggled.connect(&button, [this](bool on) { toggles.push_back(on); });
    }
    void mouse(Vec2 at, bool down) {
        MouseButtonEvent e;
        e.position = at;
        e.button = MouseButton::LEFT;
        e.pressed = down;
        tree.dispatch_input(e);
    }
    void move(Vec2 at) {
        MouseMotionEvent e;
        e.position = at;
        // The left button is in the mask, so the motion counts as a drag and not as plain
        // hovering.
        e.button_mask = mouse_button_bit(MouseButton::LEFT);
        tree.dispatch_input(e);
    }
    void key(SDL_Keycode code, bool down) {
        KeyEvent e;
        e.keycode = code;
        e.pressed = down;
        // Input takes the key before the tree does, so code that asks it during dispatch finds the
        // new state.
        input.handle_event(e);
        tree.dispatch_input(e);
    }
};

}  // namespace

TEST_F(Buttons, ClickOnReleaseOverTheButtonOnly) {
    mouse({20, 20}, true);
    EXPECT_TRUE(button.is_held());
    EXPECT_EQ(button.get_draw_mode(), BaseButton::DrawMode::PRESSED);
    EXPECT_EQ(clicks, 0);
    mouse({20, 20}, false);
    EXPECT_EQ(clicks, 1);

    // Dragged off before the release: no click, and the button lets go.
    mouse({20, 20}, true);
    move({300, 200});
    mouse({300, 200}, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.is_held());

    // In this mode the click comes with the press: the count rises to 2 at once, and the release
    // adds nothing.
    button.set_action_mode(BaseButton::ActionMode::PRESS);
    mouse({20, 20}, true);
    EXPECT_EQ(clicks, 2);
    mouse({20, 20}, false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, ToggleModeFlipsAndDisabledSwallowsClicks) {
    button.set_toggle_mode(true);
    mouse({20, 20}, true);
    mouse({20, 20}, false);
    mouse({20, 20}, true);
    mouse({20, 20}, false);
    // Two full clicks switch it on and off again. pressed fires for each of them as well, so
    // clicks also reaches 2.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 2);

    button.set_disabled(true);
    EXPECT_EQ(button.get_draw_mode(), BaseButton::DrawMode::DISABLED);
    // Built by hand instead of through mouse(), because the test has to look at the event after
    // dispatch.
    MouseButtonEvent e;
    e.position = {20, 20};
    e.button = MouseButton::LEFT;
    e.pressed = true;
    tree.dispatch_input(e);
    EXPECT_TRUE(e.is_handled());  // consumed, not passed to the game behind
    mouse({20, 20}, false);
    // Both counts keep their values from before the button was disabled, so neither the press nor
    // the release got through.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(toggles.size(), 2u);
}

TEST_F(Buttons, AcceptActionClicksTheFocusedButton) {
    key(SDLK_RETURN, true);
    key(SDLK_RETURN, false);
    EXPECT_EQ(clicks, 0);  // not focused
    button.grab_focus();
    // The key works like the mouse: pressing it holds the button, and the click comes only on
    // release.
    key(SDLK_RETURN, true);
    EXPECT_TRUE(button.is_held());
    key(SDLK_RETURN, false);
    EXPECT_EQ(clicks, 1);
}
