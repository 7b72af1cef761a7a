/*
 * Feeds made-up SDL events through the translator into an Input and checks the actions that come
 * out. The helper Feed holds both, so one call translates an event, applies it and returns the
 * engine events it became. The tests then poll the input by action name: what is held, what
 * changed in this frame, and how strongly. Frame edges last until begin_frame, so tests that look
 * at them call it to mark where a frame starts. The last test reads the devices themselves instead
 * of the actions.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/action_event.h"
#include "engine/input/key_event.h"
#include "sdl_events.h"
#include "tests/engine/audio/log_lines.h"

using namespace engine;
using namespace sdl_events;
using ::testing::UnorderedElementsAreArray;

namespace {

// Goes through the whole map and not just the expected names, so a test that compares the result
// also catches an action that should not have been pressed.
std::vector<std::string> pressed_actions(const Input& input) {
    std::vector<std::string> out;
    for (const std::string& name : input.map().action_names()) {
        if (input.is_action_pressed(name)) out.push_back(name);
    }
    return out;
}

}  // namespace

TEST(InputActions, DefaultBindingsPressTheirActionsAndReleaseThem) {
    struct Case {
        const char* what;
        SDL_Event down, up;
        std::vector<std::string> actions;
    };
    using P = std::vector<std::string>;
    // Each row lists the complete set of actions its event presses. Modifiers that a binding does
    // not ask for do not block it: alt+enter presses "ui_accept" as plain enter does, and adds
    // "fullscreen", which plain enter must not press. In the same way shift+tab keeps the two
    // actions of tab and adds "ui_focus_prev".
    const std::vector<Case> cases = {
        {"space", key(SDLK_SPACE, true), key(SDLK_SPACE, false), P{"shoot", "ui_accept"}},
        {"escape", key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, false),
         P{"cancel", "settings", "ui_cancel"}},
        {"F11", key(SDLK_F11, true), key(SDLK_F11, false), P{"fullscreen"}},
        {"alt+enter", key(SDLK_RETURN, true, KMOD_LALT), key(SDLK_RETURN, false, KMOD_LALT),
         P{"fullscreen", "ui_accept"}},
        {"enter", key(SDLK_RETURN, true), key(SDLK_RETURN, false), P{"ui_accept"}},
        {"F1", key(SDLK_F1, true), key(SDLK_F1, false), P{"debug"}},
        {"backquote", key(SDLK_BACKQUOTE, true), key(SDLK_BACKQUOTE, false), P{"debug"}},
        {"Q", key(SDLK_q, true), key(SDLK_q, false), P{"steer_left"}},
        {"E", key(SDLK_e, true), key(SDLK_e, false), P{"steer_right"}},
        {"tab", key(SDLK_TAB, true), key(SDLK_TAB, false), P{"end_round", "ui_focus_next"}},
        {"shift+tab", key(SDLK_TAB, true, KMOD_LSHIFT), key(SDLK_TAB, false, KMOD_LSHIFT),
         P{"end_round", "ui_focus_next", "ui_focus_prev"}},
        {"left arrow", key(SDLK_LEFT, true), key(SDLK_LEFT, false), P{"ui_left"}},
        {"down arrow", key(SDLK_DOWN, true), key(SDLK_DOWN, false), P{"ui_down"}},
        {"left mouse", mouse_button(SDL_BUTTON_LEFT, true), mouse_button(SDL_BUTTON_LEFT, false),
         P{"click"}},
        {"right mouse", mouse_button(SDL_BUTTON_RIGHT, true), mouse_button(SDL_BUTTON_RIGHT, false),
         P{"rmb"}},
        {"pad A", pad_button(SDL_CONTROLLER_BUTTON_A, true),
         pad_button(SDL_CONTROLLER_BUTTON_A, false), P{"click", "shoot", "ui_accept"}},
        {"pad B", pad_button(SDL_CONTROLLER_BUTTON_B, true),
         pad_button(SDL_CONTROLLER_BUTTON_B, false), P{"cancel", "ui_cancel"}},
        {"pad start", pad_button(SDL_CONTROLLER_BUTTON_START, true),
         pad_button(SDL_CONTROLLER_BUTTON_START, false), P{"settings"}},
        {"pad Y", pad_button(SDL_CONTROLLER_BUTTON_Y, true),
         pad_button(SDL_CONTROLLER_BUTTON_Y, false), P{"end_round"}},
        {"d-pad left", pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
         pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), P{"aim_left", "ui_left"}},
        {"d-pad up", pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP, true),
         pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP, false), P{"aim_up", "ui_up"}},
        {"left shoulder", pad_button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true),
         pad_button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false), P{"steer_left"}},
        {"right shoulder", pad_button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
         pad_button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false), P{"steer_right"}},
        {"stick right", pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f),
         pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f), P{"aim_right", "ui_right"}},
        {"stick down", pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 1.0f),
         pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f), P{"aim_down", "ui_down"}},
        {"right trigger", pad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f),
         pad_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f), P{"shoot"}},
    };
    for (const Case& c : cases) {
        // A new input for each row, so nothing held in one row can leak into the next.
        Feed feed;
        feed(c.down);
        EXPECT_THAT(pressed_actions(feed.input), UnorderedElementsAreArray(c.actions)) << c.what;
        for (const std::string& a : c.actions) {
            // Keys and buttons give full strength when down, and the sticks and the trigger are
            // pushed to their end, so 1 is right for every row.
            EXPECT_FLOAT_EQ(feed.input.get_action_strength(a), 1.0f) << c.what << " " << a;
        }
        feed(c.up);
        EXPECT_TRUE(pressed_actions(feed.input).empty()) << c.what;
    }
}

TEST(InputActions, JustPressedAndJustReleasedLastExactlyTheirFrame) {
    Feed feed;
    Input& in = feed.input;
    in.begin_frame();
    feed(key(SDLK_SPACE, true));
    EXPECT_TRUE(in.is_action_just_pressed("shoot"));
    feed(key(SDLK_SPACE, true, KMOD_NONE, /*repeat=*/true));  // a held key's repeat is no press
    // A new frame clears the edges but keeps what is held, so "shoot" stays pressed without being
    // just pressed.
    in.begin_frame();
    EXPECT_TRUE(in.is_action_pressed("shoot"));
    EXPECT_FALSE(in.is_action_just_pressed("shoot"));
    feed(key(SDLK_SPACE, false));
    EXPECT_TRUE(in.is_action_just_released("shoot"));
    EXPECT_FALSE(in.is_action_pressed("shoot"));
    in.begin_frame();
    EXPECT_FALSE(in.is_action_just_released("shoot"));

    // A tap inside one frame still reports both edges, so a quick click is never lost.
    in.begin_frame();
    feed(mouse_button(SDL_BUTTON_LEFT, true));
    feed(mouse_button(SDL_BUTTON_LEFT, false));
    EXPECT_TRUE(in.is_action_just_pressed("click"));
    EXPECT_TRUE(in.is_action_just_released("click"));
    EXPECT_FALSE(in.is_action_pressed("click"));
    // The next frame drops both edges of the tap, although no further event has come in.
    in.begin_frame();
    EXPECT_FALSE(in.is_action_just_pressed("click"));
    EXPECT_FALSE(in.is_action_just_released("click"));
}

TEST(InputActions, TwoBindingsHoldTheActionUntilBothLetGo) {
    Feed feed;
    feed(pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    // The stick now holds "aim_left" as a second binding beside the d-pad, so the release that
    // follows takes away only one of the two.
    feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f));
    feed(pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    EXPECT_TRUE(feed.input.is_action_pressed("aim_left"));
    // Swinging the stick across releases the half it left.
    feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f));
    EXPECT_FALSE(feed.input.is_action_pressed("aim_left"));
    EXPECT_TRUE(feed.input.is_action_pressed("aim_right"));
}

TEST(InputActions, StickInsideTheDeadZoneIsNoPressAndStrengthRisesFromIt) {
    struct Case {
        float value;
        bool pressed;
        float strength, raw;
    };
    // The default dead zone is 0.5, and strength is rescaled from its edge: (0.75 - 0.5) / (1 -
    // 0.5) = 0.5. The raw strength is the stick's own value, and it is reported inside the dead
    // zone too.
    for (auto [value, pressed, strength, raw] : std::vector<Case>{{0.3f, false, 0.0f, 0.3f},
                                                                  {0.49f, false, 0.0f, 0.49f},
                                                                  {0.75f, true, 0.5f, 0.75f},
                                                                  {1.0f, true, 1.0f, 1.0f}}) {
        Feed feed;
        feed.input.begin_frame();
        feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, value));
        EXPECT_EQ(feed.input.is_action_pressed("aim_right"), pressed) << value;
        EXPECT_EQ(feed.input.is_action_just_pressed("aim_right"), pressed) << value;
        EXPECT_NEAR(feed.input.get_action_strength("aim_right"), strength, 1e-3) << value;
        EXPECT_NEAR(feed.input.get_action_raw_strength("aim_right"), raw, 1e-3) << value;
        // The two halves of an axis are separate bindings, so a push to the right must leave the
        // left action alone.
        EXPECT_FALSE(feed.input.is_action_pressed("aim_left")) << value;
    }
}

TEST(InputActions, GetVectorHasACircularDeadZoneAndRescales) {
    struct Case {
        float x, y, dead_zone;
        float want_length;
    };
    // A given dead zone applies to the length of the vector, and the rest is rescaled: (0.6 - 0.2)
    // / (1 - 0.2) = 0.5. This needs the raw strengths, since the action's own dead zone of 0.5
    // would already have cut 0.6 down to 0.2. A negative value asks for the actions' own dead
    // zones, giving (0.6 - 0.5) / 0.5 = 0.2. The corner has length 1.41 and is cut back to 1.
    for (auto [x, y, dead_zone, want] :
         std::vector<Case>{{0.15f, 0.1f, 0.2f, 0.0f},  // inside the circle
                           {0.2f, 0.0f, 0.2f, 0.0f},   // on its edge
                           {0.6f, 0.0f, 0.2f, 0.5f},
                           {0.0f, -1.0f, 0.2f, 1.0f},
                           {1.0f, 1.0f, 0.2f, 1.0f},  // a corner is no longer than an edge
                           {0.3f, 0.3f, 0.5f, 0.0f},  // each axis is past 0.2 but not the length
                           {0.6f, 0.0f, -1.0f, 0.2f}}) {  // the actions' own dead zones (0.5)
        Feed feed;
        feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, x));
        feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTY, y));
        Vec2 v = feed.input.get_vector("aim_left", "aim_right", "aim_up", "aim_down", dead_zone);
        EXPECT_NEAR(v.length(), want, 2e-3) << x << "," << y << " dz " << dead_zone;
        // The dead zone may change the length but not the direction. A zero vector has no
        // direction to compare.
        if (want > 0.0f) {
            EXPECT_NEAR(v.normalized().x, Vec2(x, y).normalized().x, 1e-3);
            EXPECT_NEAR(v.normalized().y, Vec2(x, y).normalized().y, 1e-3);
        }
    }
}

TEST(InputActions, ReleasingEnterAfterAltStillReleasesFullscreen) {
    Feed feed;
    feed(key(SDLK_LALT, true, KMOD_LALT));
    feed(key(SDLK_RETURN, true, KMOD_LALT));
    feed(key(SDLK_LALT, false));
    EXPECT_TRUE(feed.input.is_action_pressed("fullscreen"));
    // Alt is already up, so this release carries no modifier and no longer looks like alt+enter.
    // It has to be matched by the key alone, or "fullscreen" would stay held.
    feed(key(SDLK_RETURN, false));
    EXPECT_FALSE(feed.input.is_action_pressed("fullscreen"));
}

TEST(InputActions, AUnpluggedControllerLetsGoOfWhatItHeld) {
    Feed feed;
    // Button A presses "click" and "shoot" on pad 3, and the space key then holds "shoot" as well.
    // Removing the pad sends no button release, so the input itself has to let go of what that pad
    // held.
    feed(pad_button(SDL_CONTROLLER_BUTTON_A, true, /*which=*/3));
    feed(key(SDLK_SPACE, true));
    feed(pad_device(SDL_CONTROLLERDEVICEREMOVED, 3));
    EXPECT_FALSE(feed.input.is_action_pressed("click"));
    EXPECT_TRUE(feed.input.is_action_pressed("shoot"));  // the keyboard still holds it
}

TEST(InputActions, RebindingAtRunTime) {
    Feed feed;
    Input& in = feed.input;
    EXPECT_TRUE(in.add_binding("shoot", InputBinding::key(SDLK_f)));
    // Adding a binding that the action already has changes nothing and returns false.
    EXPECT_FALSE(in.add_binding("shoot", InputBinding::key(SDLK_f)));  // already there
    feed(key(SDLK_f, true));
    feed(key(SDLK_SPACE, true));
    EXPECT_TRUE(in.is_action_pressed("shoot"));

    // Erasing a held binding lets go of what came through it, and only that.
    EXPECT_TRUE(in.erase_binding("shoot", InputBinding::key(SDLK_SPACE)));
    // F is still down and still bound, so "shoot" outlives the loss of the space binding.
    EXPECT_TRUE(in.is_action_pressed("shoot"));
    EXPECT_TRUE(in.erase_binding("shoot", InputBinding::key(SDLK_f)));
    EXPECT_FALSE(in.is_action_pressed("shoot"));
    // Space is let go and pressed afresh, to show that a new press no longer reaches "shoot"
    // either.
    feed(key(SDLK_SPACE, false));
    feed(key(SDLK_SPACE, true));
    EXPECT_FALSE(in.is_action_pressed("shoot"));
    EXPECT_FALSE(in.erase_binding("shoot", InputBinding::key(SDLK_SPACE)));

    // A raised dead zone applies to what is already held.
    feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 0.7f));
    EXPECT_TRUE(in.is_action_pressed("aim_right"));
    // The stick rests at 0.7, past the default 0.5 but short of 0.8, so the action lets go without
    // a new stick event.
    EXPECT_TRUE(in.set_dead_zone("aim_right", 0.8f));
    EXPECT_FALSE(in.is_action_pressed("aim_right"));
}

TEST(InputActions, EventsAreRecognisedAsTheirActions) {
    Feed feed;
    Input& in = feed.input;
    // The three events are kept and asked about later, after the key has gone down, up and down
    // again. The answers must come from the event itself and not from what the input holds at that
    // moment.
    auto press = feed(key(SDLK_ESCAPE, true));
    auto release = feed(key(SDLK_ESCAPE, false));
    auto repeat = feed(key(SDLK_ESCAPE, true, KMOD_NONE, true));
    EXPECT_TRUE(in.is_event_action(*press[0], "cancel"));
    EXPECT_TRUE(in.is_event_action_pressed(*press[0], "cancel"));
    EXPECT_FALSE(in.is_event_action_released(*press[0], "cancel"));
    EXPECT_TRUE(in.is_event_action(*release[0], "cancel"));
    EXPECT_TRUE(in.is_event_action_released(*release[0], "cancel"));
    EXPECT_FALSE(in.is_event_action(*press[0], "shoot"));
    // A key repeat counts as a press only when the caller asks for echoes, so one long press does
    // not trigger an action again and again.
    EXPECT_FALSE(in.is_event_action_pressed(*repeat[0], "cancel"));
    EXPECT_TRUE(in.is_event_action_pressed(*repeat[0], "cancel", /*allow_echo=*/true));

    // Inside the dead zone the event still belongs to "aim_right", but it does not count as a
    // press of it.
    auto small = feed(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 0.3f));
    EXPECT_TRUE(in.is_event_action(*small[0], "aim_right"));
    EXPECT_FALSE(in.is_event_action_pressed(*small[0], "aim_right"));

    // An action event names its action directly, so it is matched by that name and needs no
    // binding.
    ActionEvent action;
    action.action = "shoot";
    action.pressed = true;
    EXPECT_TRUE(in.is_event_action_pressed(action, "shoot"));
    EXPECT_FALSE(in.is_event_action(action, "click"));
    in.handle_event(action);
    EXPECT_TRUE(in.is_action_pressed("shoot"));
    // No key or button holds this press, so it is let go by name.
    in.action_release("shoot");
    EXPECT_FALSE(in.is_action_pressed("shoot"));
}

TEST(InputActions, UnknownActionIsFalseWithOneLogLine) {
    LogLines log;
    Input in;
    EXPECT_FALSE(in.is_action_pressed("jump"));
    EXPECT_FALSE(in.is_action_just_pressed("jump"));
    EXPECT_EQ(in.get_action_strength("jump"), 0.0f);
    // Three queries about the same unknown name give one line, so code that polls in every frame
    // does not flood the log.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.any_contains("jump"));
}

// One action constant polls every input it is asked of, each through that input's own state,
// and follows its actions being erased and added again.
TEST(InputActions, AnActionNamedOncePollsEachInputAsItsNameDoes) {
    // One constant is shared by two inputs. Whatever it remembers from asking one must not be used
    // for the other, which is why the queries below switch from the first to the second and back.
    const InputAction shoot("shoot");
    Feed first, second;
    first.input.begin_frame();
    second.input.begin_frame();
    first(key(SDLK_SPACE, true));
    EXPECT_TRUE(first.input.is_action_just_pressed(shoot));
    EXPECT_TRUE(first.input.is_action_pressed(shoot));
    EXPECT_FALSE(second.input.is_action_pressed(shoot));
    EXPECT_TRUE(first.input.is_action_pressed(shoot));
    first.input.begin_frame();
    first(key(SDLK_SPACE, false));
    EXPECT_TRUE(first.input.is_action_just_released(shoot));

    LogLines log;
    Input& in = second.input;
    EXPECT_TRUE(in.erase_action("shoot"));
    // The constant was made before the action was erased, and it must now behave like an unknown
    // name: false, with a log line.
    EXPECT_FALSE(in.is_action_pressed(shoot));
    EXPECT_TRUE(log.any_contains("shoot"));
    EXPECT_TRUE(in.add_action("shoot"));
    EXPECT_TRUE(in.add_binding("shoot", InputBinding::key(SDLK_f)));
    second(key(SDLK_f, true));
    // The same constant finds the action again after it was added anew, through its new F binding.
    EXPECT_TRUE(in.is_action_pressed(shoot));

    // The stick through named actions is the stick through names.
    const InputAction left("aim_left"), right("aim_right"), up("aim_up"), down("aim_down");
    second(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 0.7f));
    // Covers both ways of reading the stick: the negative value uses the actions' own dead zones,
    // and 0.2 is a circular one.
    for (float dead_zone : {-1.0f, 0.2f}) {
        EXPECT_EQ(in.get_vector(left, right, up, down, dead_zone),
                  in.get_vector("aim_left", "aim_right", "aim_up", "aim_down", dead_zone))
            << dead_zone;
    }
    EXPECT_GT(in.get_vector(left, right, up, down).x, 0.0f);
}

TEST(InputDevices, TracksPointerButtonsKeysTouchesAndTheLastDevice) {
    Feed feed;
    Input& in = feed.input;
    EXPECT_EQ(in.last_device(), DeviceKind::NONE);
    feed(motion(40, 50, 1, 1));
    EXPECT_EQ(in.mouse_position(), Vec2(40, 50));
    EXPECT_EQ(in.last_device(), DeviceKind::MOUSE);
    feed(mouse_button(SDL_BUTTON_RIGHT, true, 41, 52));
    EXPECT_TRUE(in.is_mouse_button_pressed(MouseButton::RIGHT));
    // Equality with the single bit also shows that no other button is marked as held.
    EXPECT_EQ(in.mouse_button_mask(), mouse_button_bit(MouseButton::RIGHT));
    feed(wheel(0, 1));  // wheel notches are never held
    EXPECT_EQ(in.mouse_button_mask(), mouse_button_bit(MouseButton::RIGHT));

    feed(pad_axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.2f));  // drift
    EXPECT_EQ(in.last_device(), DeviceKind::MOUSE);
    // A deflection of 0.5 counts as use of the controller, while 0.2 did not take over from the
    // mouse.
    feed(pad_axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.5f));
    EXPECT_EQ(in.last_device(), DeviceKind::CONTROLLER);
    feed(key(SDLK_a, true));
    EXPECT_TRUE(in.is_key_pressed(SDLK_a));
    EXPECT_EQ(in.last_device(), DeviceKind::KEYBOARD);

    // SDL gives finger positions as fractions of the window, so a size is needed to turn them into
    // pixels: 0.75 * 100 = 75 and 0.25 * 100 = 25.
    feed.translator.set_window_size({100, 100});
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    feed(motion(50, 25, 0, 0, 0, SDL_TOUCH_MOUSEID));  // the platform's copy of the touch
    EXPECT_EQ(in.last_device(), DeviceKind::TOUCH);
    feed(finger(SDL_FINGERMOTION, 7, 0.75f, 0.25f, 0.25f, 0.0f));
    ASSERT_EQ(in.touch_points().size(), 1u);
    // The point is found under 0 although SDL's finger id is 7, so touches are numbered by the
    // engine and not by SDL.
    EXPECT_EQ(in.touch_points().at(0), Vec2(75, 25));
    feed(finger(SDL_FINGERUP, 7, 0.75f, 0.25f));
    EXPECT_TRUE(in.touch_points().empty());

    // The right mouse button and the A key are still down from above, and no release event for
    // them was fed.
    in.release_all();
    EXPECT_EQ(in.mouse_button_mask(), 0u);
    EXPECT_FALSE(in.is_key_pressed(SDLK_a));
}
