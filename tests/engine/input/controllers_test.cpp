// Controllers opened and closed as SDL reports them, with a virtual pad standing in for a real one.

#include "engine/input/controllers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/controller_connection_event.h"
#include "engine/input/input.h"
#include "engine/input/sdl_event_translator.h"
#include "sdl_events.h"

using namespace engine;
using namespace sdl_events;

namespace {

// Attaches a virtual pad before each test and detaches it afterwards, so the tests need no
// hardware.
struct VirtualPad : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        device_index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_index, 0) << SDL_GetError();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp. The index is still -1 if SetUp stopped before
        // attaching, and negative if attaching failed, so there is nothing to detach then.
        if (device_index >= 0) SDL_JoystickDetachVirtual(device_index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    int device_index = -1;
};

}  // namespace

TEST_F(VirtualPad, ConnectingOpensItByNameAndDisconnectingClosesIt) {
    SdlEventTranslator t;
    auto added = t.translate(pad_device(SDL_CONTROLLERDEVICEADDED, device_index));
    ASSERT_EQ(added.size(), 1u);
    auto* hello = dynamic_cast<ControllerConnectionEvent*>(added[0].get());
    ASSERT_NE(hello, nullptr);
    EXPECT_TRUE(hello->connected);
    EXPECT_FALSE(hello->name.empty());
    EXPECT_EQ(t.controllers().devices(), std::vector<int>{hello->device});
    EXPECT_EQ(t.controllers().name(hello->device), hello->name);

    // SDL reports pads present at start-up once more; the pad stays open once.
    EXPECT_TRUE(t.translate(pad_device(SDL_CONTROLLERDEVICEADDED, device_index)).empty());
    EXPECT_EQ(t.controllers().count(), 1u);

    // SDL names a pad by its device index when it is added but by its instance id when it is
    // removed, so this event carries hello->device and not device_index.
    auto removed = t.translate(pad_device(SDL_CONTROLLERDEVICEREMOVED, hello->device));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_FALSE(t.controllers().is_open(hello->device));
    EXPECT_EQ(t.controllers().name(hello->device), "");
}

TEST_F(VirtualPad, ItsButtonsAndSticksDriveActionsThroughSdlsOwnEvents) {
    Feed feed;
    SDL_Event sdl;
    // Pumping makes SDL read the pad's state and queue events for what changed; the loop then
    // passes each one through the translator into the input.
    auto pump = [&] {
        SDL_PumpEvents();
        while (SDL_PollEvent(&sdl)) feed(sdl);
    };
    pump();  // SDL's own "connected" event opens the pad
    ASSERT_EQ(feed.translator.controllers().count(), 1u);
    // Borrows the joystick that the translator already opened, looked up by instance id, so the
    // test does not close it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(feed.translator.controllers().devices()[0]);
    ASSERT_NE(joystick, nullptr);

    // Setting virtual state feeds nothing by itself: the button and the stick, pushed fully left,
    // reach the actions with the next pump.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pump();
    EXPECT_TRUE(feed.input.is_action_pressed("click"));
    EXPECT_TRUE(feed.input.is_action_pressed("aim_left"));
    EXPECT_EQ(feed.input.last_device(), DeviceKind::CONTROLLER);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    pump();
    EXPECT_FALSE(feed.input.is_action_pressed("click"));
}
