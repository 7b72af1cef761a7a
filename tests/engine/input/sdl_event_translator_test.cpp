/*
 * Feeds hand-built SDL events to a SdlEventTranslator and checks the list of engine events that
 * comes back. A key, button, motion or finger event gives one entry, which only<T> unwraps to its
 * concrete type; a wheel event gives two, and a quit or a failed connection gives an empty list.
 * The translator keeps its viewport transform, window size and finger indices from one translate
 * call to the next, so the order of calls within a test matters and no translator is shared
 * between tests.
 */
#include "engine/input/sdl_event_translator.h"

#include <gtest/gtest.h>

#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/controller_connection_event.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/text_input_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"
#include "sdl_events.h"
#include "tests/engine/audio/log_lines.h"

using namespace engine;
using namespace sdl_events;

namespace {

// The one event of kind T that an SDL event gave, copied out of the list.
template <class T>
T only(const std::vector<std::unique_ptr<InputEvent>>& events) {
    // These are EXPECT and not ASSERT because gtest's fatal checks need a function that returns
    // void. A wrong count or type marks the test failed and hands back a default T, so the
    // caller's checks run on without touching a null pointer. T must therefore be default
    // constructible and copyable.
    EXPECT_EQ(events.size(), 1u);
    auto* e = events.empty() ? nullptr : dynamic_cast<const T*>(events[0].get());
    EXPECT_NE(e, nullptr);
    return e ? *e : T{};
}

}  // namespace

TEST(SdlEventTranslator, KeysCarryCodesModifiersAndRepeats) {
    SdlEventTranslator t;
    // One left and one right modifier: the engine's bits have no side, so each must fold into its
    // plain ALT or SHIFT.
    SDL_Event enter = key(SDLK_RETURN, true, KMOD_LALT | KMOD_RSHIFT);
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    auto k = only<KeyEvent>(t.translate(enter));
    EXPECT_EQ(k.keycode, SDLK_RETURN);
    EXPECT_EQ(k.scancode, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(k.pressed);
    EXPECT_FALSE(k.echo);
    EXPECT_EQ(k.modifiers, KEY_MOD_ALT | KEY_MOD_SHIFT);
    // The fourth argument is SDL's repeat flag, which comes out as echo.
    EXPECT_TRUE(only<KeyEvent>(t.translate(key(SDLK_a, true, 0, true))).echo);
    EXPECT_FALSE(only<KeyEvent>(t.translate(key(SDLK_a, false))).pressed);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event, hence the bounded copy. The letter takes
    // two bytes in UTF-8 and must come out whole.
    SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
    EXPECT_EQ(only<TextInputEvent>(t.translate(text)).text, "é");
}

TEST(SdlEventTranslator, MousePositionsGoThroughTheViewportTransform) {
    SdlEventTranslator t;
    t.set_viewport_transform(2.0f, {100, 0});  // a 2x window, letterboxed by 100 on the left
    auto b = only<MouseButtonEvent>(t.translate(mouse_button(SDL_BUTTON_LEFT, true, 300, 80, 2)));
    EXPECT_EQ(b.button, MouseButton::LEFT);
    EXPECT_TRUE(b.pressed);
    EXPECT_TRUE(b.double_click);
    // The offset comes off before the division by the scale: (300 - 100) / 2 = 100 and (80 - 0) /
    // 2 = 40.
    EXPECT_EQ(b.position, Vec2(100, 40));
    EXPECT_FALSE(b.is_from_touch());

    auto m = only<MouseMotionEvent>(
        t.translate(motion(500, 200, 10, -4, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK)));
    EXPECT_EQ(m.position, Vec2(200, 100));
    // A relative move is scaled but not shifted: (10, -4) / 2 = (5, -2). Taking the offset off as
    // well would give x = (10 - 100) / 2 = -45.
    EXPECT_EQ(m.relative, Vec2(5, -2));
    EXPECT_EQ(m.button_mask,
              mouse_button_bit(MouseButton::LEFT) | mouse_button_bit(MouseButton::RIGHT));

    LogLines log;
    t.set_viewport_transform(0.0f, {});  // refused: it would divide by zero
    EXPECT_TRUE(log.any_contains("scale"));
    // The refused transform leaves the earlier one in force, so the same window point still maps
    // as it did above.
    EXPECT_EQ(t.to_logical({300, 80}), Vec2(100, 40));
}

// The sign of the scroll picks the button and its size becomes the factor: y = -2 is one
// WHEEL_DOWN pair with factor 2, not two pairs. A flipped direction turns the sign round, so y = 1
// then means WHEEL_DOWN.
TEST(SdlEventTranslator, WheelNotchesArePressThenReleaseWithTheirFactor) {
    struct Case {
        float x, y;
        Uint32 direction;
        MouseButton want;
        float factor;
    };
    for (auto [x, y, direction, want, factor] : std::vector<Case>{
             {0, 1, SDL_MOUSEWHEEL_NORMAL, MouseButton::WHEEL_UP, 1},
             {0, -2, SDL_MOUSEWHEEL_NORMAL, MouseButton::WHEEL_DOWN, 2},
             {0, 1, SDL_MOUSEWHEEL_FLIPPED, MouseButton::WHEEL_DOWN, 1},
             {0.5f, 0, SDL_MOUSEWHEEL_NORMAL, MouseButton::WHEEL_RIGHT, 0.5f},
             {-1, 0, SDL_MOUSEWHEEL_NORMAL, MouseButton::WHEEL_LEFT, 1},
         }) {
        SdlEventTranslator t;
        auto events = t.translate(wheel(x, y, 30, 40, direction));
        // Fatal, because the loop below indexes both entries.
        ASSERT_EQ(events.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            auto* e = dynamic_cast<MouseButtonEvent*>(events[i].get());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->button, want) << x << "," << y;
            EXPECT_EQ(e->pressed, i == 0);
            EXPECT_FLOAT_EQ(e->factor, factor);
            // No transform was set on this translator, so the mouse position passes through
            // unchanged.
            EXPECT_EQ(e->position, Vec2(30, 40));
        }
    }
}

TEST(SdlEventTranslator, TouchesCarryFingerIndicesAndMouseCopiesAreMarked) {
    SdlEventTranslator t;
    // Finger positions are fractions of the window, so they need its size first and the transform
    // second: 0.5 * 200 / 0.5 = 200 across and 0.5 * 100 / 0.5 = 100 down.
    t.set_window_size({200, 100});
    t.set_viewport_transform(0.5f, {});

    auto first = only<TouchEvent>(t.translate(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f)));
    EXPECT_EQ(first.index, 0);
    EXPECT_TRUE(first.pressed);
    EXPECT_EQ(first.position, Vec2(200, 100));
    EXPECT_FALSE(first.from_mouse);
    // SDL's finger ids can be any number; the index counts up from 0 in order of arrival.
    EXPECT_EQ(only<TouchEvent>(t.translate(finger(SDL_FINGERDOWN, 555, 0, 0))).index, 1);

    auto drag = only<TouchDragEvent>(t.translate(finger(SDL_FINGERMOTION, 555, 0.1f, 0, 0.1f, 0)));
    EXPECT_EQ(drag.index, 1);
    // The movement is a fraction of the window too: 0.1 * 200 / 0.5 = 40.
    EXPECT_EQ(drag.relative, Vec2(40, 0));

    // The release must still report the index its finger held, so the index can be freed only
    // after it has been looked up.
    auto lift = only<TouchEvent>(t.translate(finger(SDL_FINGERUP, 1001, 0.5f, 0.5f)));
    EXPECT_EQ(lift.index, 0);
    EXPECT_FALSE(lift.pressed);
    // The freed index goes to the next finger; the one still down keeps its own.
    EXPECT_EQ(only<TouchEvent>(t.translate(finger(SDL_FINGERDOWN, 9, 0, 0))).index, 0);
    EXPECT_EQ(only<TouchDragEvent>(t.translate(finger(SDL_FINGERMOTION, 555, 0, 0))).index, 1);

    // The platform's mouse made from a touch, and its touch made from a mouse.
    EXPECT_TRUE(only<MouseButtonEvent>(
                    t.translate(mouse_button(SDL_BUTTON_LEFT, true, 0, 0, 1, SDL_TOUCH_MOUSEID)))
                    .is_from_touch());
    EXPECT_TRUE(only<MouseMotionEvent>(t.translate(motion(1, 1, 1, 1, 0, SDL_TOUCH_MOUSEID)))
                    .is_from_touch());
    EXPECT_TRUE(
        only<TouchEvent>(t.translate(finger(SDL_FINGERDOWN, 1, 0, 0, 0, 0, SDL_MOUSE_TOUCHID)))
            .from_mouse);
}

TEST(SdlEventTranslator, ControllerEventsAndConnections) {
    SdlEventTranslator t;
    auto b = only<ControllerButtonEvent>(t.translate(pad_button(SDL_CONTROLLER_BUTTON_X, true, 4)));
    EXPECT_EQ(b.device, 4);
    EXPECT_EQ(b.button, SDL_CONTROLLER_BUTTON_X);
    EXPECT_TRUE(b.pressed);

    // pad_axis scales by 32767 and cannot reach -32768 from a value within -1..1, so the raw value
    // is set by hand.
    SDL_Event full_left = pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    full_left.caxis.value = -32768;  // one step further than full right
    auto a = only<ControllerAxisEvent>(t.translate(full_left));
    EXPECT_EQ(a.axis, SDL_CONTROLLER_AXIS_LEFTX);
    // Dividing by 32767 alone would give about -1.00003, which this comparison would not accept.
    EXPECT_FLOAT_EQ(a.value, -1.0f);
    EXPECT_TRUE(a.is_stick());
    EXPECT_FALSE(
        only<ControllerAxisEvent>(t.translate(pad_axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)))
            .is_stick());

    // No pad is plugged in here: the connection fails with a log line and nothing else.
    LogLines log;
    EXPECT_TRUE(t.translate(pad_device(SDL_CONTROLLERDEVICEADDED, 0)).empty());
    EXPECT_TRUE(log.any_contains("controller"));
    EXPECT_EQ(t.controllers().count(), 0u);
    // For an added pad SDL sends a device index, for a removed one its instance id. The removal is
    // reported even though no controller was ever opened here.
    auto gone =
        only<ControllerConnectionEvent>(t.translate(pad_device(SDL_CONTROLLERDEVICEREMOVED, 4)));
    EXPECT_EQ(gone.device, 4);
    EXPECT_FALSE(gone.connected);
}

TEST(SdlEventTranslator, OtherEventsGiveNothing) {
    SdlEventTranslator t;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(t.translate(quit).empty());
}
