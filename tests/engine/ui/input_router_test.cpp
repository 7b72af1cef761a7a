// The input route: what the interface takes presses no action for the code that polls, and
// every event is seen as it arrives.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/input_router.h"

using namespace engine;

namespace {

struct Route {
    SceneTree tree;
    InputRouter route{tree, {400, 300}};
    BaseButton& button = tree.root().add_child<BaseButton>();
    int clicks = 0, received = 0;

    Route() {
        button.set_rect({0, 0, 100, 100});
        button.pressed.connect(&button, [this] { ++clicks; });
        route.received.connect_static([this](const InputEvent&) { ++received; });
    }
    void frame(std::vector<std::unique_ptr<InputEvent>> events) {
        route.begin_frame();
        for (auto& e : events) route.push(std::move(e));
        tree.step(1.0 / 60.0);
    }
    static std::unique_ptr<InputEvent> mouse(Vec2 at, bool down) {
        auto e = std::make_unique<MouseButtonEvent>();
        e->position = at;
        e->button = MouseButton::LEFT;
        e->pressed = down;
        return e;
    }
    static std::unique_ptr<InputEvent> space(bool down) {
        auto e = std::make_unique<KeyEvent>();
        e->keycode = SDLK_SPACE;
        e->pressed = down;
        return e;
    }
    template <class... E>
    static std::vector<std::unique_ptr<InputEvent>> events(E... e) {
        std::vector<std::unique_ptr<InputEvent>> list;
        (list.push_back(std::move(e)), ...);
        return list;
    }
};

}  // namespace

TEST(InputRouter, AClickOnAControlPressesNoActionAndOneBesideItDoes) {
    Route r;
    r.frame(Route::events(Route::mouse({50, 50}, true)));
    EXPECT_FALSE(r.route.input().is_action_pressed("click"));
    r.frame(Route::events(Route::mouse({50, 50}, false)));
    EXPECT_EQ(r.clicks, 1);
    EXPECT_FALSE(r.route.input().is_action_just_released("click"));

    r.frame(Route::events(Route::mouse({250, 50}, true)));
    EXPECT_TRUE(r.route.input().is_action_just_pressed("click"));
    r.frame(Route::events(Route::mouse({250, 50}, false)));
    EXPECT_TRUE(r.route.input().is_action_just_released("click"));
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(r.received, 4);  // the trackers saw the taken events too
}

TEST(InputRouter, AKeyAFocusedControlTakesPressesNothingButItsReleaseStillLetsGo) {
    Route r;
    // Held before the button had the focus; the button takes the release as its accept.
    r.frame(Route::events(Route::space(true)));
    ASSERT_TRUE(r.route.input().is_action_pressed("shoot"));
    r.button.grab_focus();
    r.frame(Route::events(Route::space(false)));
    EXPECT_FALSE(r.route.input().is_action_pressed("shoot"));

    // Pressed while it has the focus: the button's, not the game's.
    r.frame(Route::events(Route::space(true)));
    EXPECT_FALSE(r.route.input().is_action_pressed("shoot"));
    r.frame(Route::events(Route::space(false)));
    EXPECT_EQ(r.clicks, 1);
}
