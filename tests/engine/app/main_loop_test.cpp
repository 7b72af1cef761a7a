/*
 * Runs real main loops without a visible window and checks their exit code, frame count, hooks and
 * shutdown. The tests share one pattern: fill in settings, create the loop, attach hooks, then
 * call `run()`, which blocks until the frame limit, a close request or a signal ends it. Input is
 * fed through SDL's own queue or a virtual pad, so it takes the path real input takes. SDL and
 * signals belong to the whole process, so what one test leaves behind can reach the next.
 */
#include "engine/app/main_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "engine/input/controller_connection_event.h"
#include "engine/render/image.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// `frames` is the limit after which the loop ends by itself. Tests that end the loop another way
// pass 1000, so a missed request shows up as a wrong count instead of a hang.
MainLoop::Settings headless(int width, int height, std::optional<long long> frames) {
    MainLoop::Settings s;
    s.window = {"main loop test", width, height, /*headless=*/true};
    s.frames = frames;
    return s;
}

TEST(MainLoop, HeadlessFramesRunOnTheVirtualClockAndEndWithAScreenshot) {
    MainLoop::Settings settings = headless(160, 90, 3);
    settings.screenshot = std::filesystem::temp_directory_path() / "cuebound_main_loop_shot.png";
    // A picture left by an earlier run would otherwise load below and hide a screenshot that was
    // never written.
    std::filesystem::remove(settings.screenshot);
    auto loop = MainLoop::create(settings);
    ASSERT_NE(loop, nullptr);
    // Nothing else is put on the canvas, so the clear colour must come back from the picture's
    // middle pixel, (80, 45) of 160 by 90.
    loop->canvas().set_clear_color(Color(0, 0, 1));
    int frames_seen = 0, quits = 0;
    loop->on_frame = [&](double delta) {
        EXPECT_DOUBLE_EQ(delta, MainLoop::HEADLESS_FRAME_TIME);
        ++frames_seen;
    };
    loop->before_quit = [&] { ++quits; };

    EXPECT_EQ(loop->run(), 0);
    EXPECT_EQ(loop->frame_count(), 3);
    EXPECT_EQ(frames_seen, 3);
    EXPECT_EQ(quits, 1);
    // Game time follows the frame count, not the wall clock: 3 frames of 1/60 s make 0.05 s
    // however fast the machine runs them.
    EXPECT_NEAR(loop->tree().game_time(), 3.0 / 60.0, 1e-9);
    std::optional<Image> shot = Image::load(settings.screenshot);
    std::filesystem::remove(settings.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 160);
    EXPECT_EQ(shot->height(), 90);
    EXPECT_EQ(shot->get_pixel(80, 45), Color(0, 0, 1));
}

TEST(MainLoop, AHeadlessLoopNeverDrawnRunsItsFramesWithoutGLAndRefusesAScreenshot) {
    MainLoop::Settings settings = headless(160, 90, 3);
    settings.window.drawn = false;
    settings.screenshot = std::filesystem::temp_directory_path() / "cuebound_undrawn_shot.png";
    std::filesystem::remove(settings.screenshot);
    auto loop = MainLoop::create(settings);
    ASSERT_NE(loop, nullptr);
    EXPECT_FALSE(loop->is_drawn());
    EXPECT_FALSE(loop->window().has_gl());
    EXPECT_EQ(loop->tree().viewport_size(), Vec2(160, 90));

    // The exit code reports the screenshot that could not be taken, yet the three frames still run
    // and count.
    EXPECT_EQ(loop->run(), 1);
    EXPECT_EQ(loop->frame_count(), 3);
    EXPECT_NEAR(loop->tree().game_time(), 3.0 / 60.0, 1e-9);
    EXPECT_FALSE(std::filesystem::exists(settings.screenshot));
}

// Layout without drawing must still measure exactly, or anything placed by text size would differ
// between drawn and undrawn runs. Just the glyph list may be missing.
TEST(MainLoop, TextInALoopNeverDrawnTakesTheSizeItDrawsAtWithoutItsPixels) {
    // A size no other test lays out at, so that no glyph is kept from before.
    auto lay = [] {
        LayoutOptions options;
        options.font_size = 37;
        return layout_rich_text(parse_rich_text("Cue 12, Привет 🍎 日本"), options);
    };
    // Declared outside the block so the result outlives the loop. The loop is destroyed at the
    // block's end, so the second layout runs with no undrawn loop alive.
    TextLayout undrawn;
    {
        MainLoop::Settings settings = headless(160, 90, 1);
        settings.window.drawn = false;
        auto loop = MainLoop::create(settings);
        ASSERT_NE(loop, nullptr);
        undrawn = lay();
    }
    TextLayout drawn = lay();
    EXPECT_TRUE(undrawn.glyphs.empty());
    // Six glyphs for "Cue" and "12,", six for the Cyrillic word, one for the emoji and two for the
    // last word make 15; the three spaces give none.
    EXPECT_EQ(drawn.glyphs.size(), 15u);
    EXPECT_EQ(undrawn.size, drawn.size);
    EXPECT_EQ(undrawn.char_count, drawn.char_count);
    EXPECT_EQ(undrawn.line_tops, drawn.line_tops);
}

TEST(MainLoop, CloseRequestEndsTheLoopAndEveryEventReachesTheInputHook) {
    auto loop = MainLoop::create(headless(64, 64, 1000));
    ASSERT_NE(loop, nullptr);
    std::vector<uint32_t> seen;
    loop->on_event = [&](const SDL_Event& e) { seen.push_back(e.type); };
    int closes = 0, quits = 0;
    loop->lifecycle().close_requested.connect_static([&] { ++closes; });
    loop->before_quit = [&] { ++quits; };

    // Events are pushed after the loop is created and before it runs, so they are waiting when the
    // first frame polls. SDL copies them into its queue, so locals are enough.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    EXPECT_EQ(loop->run(), 0);
    EXPECT_EQ(loop->frame_count(), 0);  // the close came with the first frame's events
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(quits, 1);
    // Looks for the two types instead of comparing the whole list, since SDL may queue events of
    // its own as well.
    EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_KEYDOWN), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_QUIT), seen.end());
}

// A terminating signal is a way out like the close button: the loop ends and its last moment
// (where the game saves) still runs.
TEST(MainLoop, ATerminatingSignalEndsTheLoopThroughItsLastMoment) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        auto loop = MainLoop::create(headless(32, 32, 1000));
        ASSERT_NE(loop, nullptr);
        bool last_moment = false;
        loop->on_frame = [&](double) {
            // Unhandled, each of these signals would kill the test process by default, so getting
            // past `run()` already shows that the loop caught it.
            if (loop->frame_count() == 2) std::raise(signal);
        };
        loop->before_quit = [&] { last_moment = true; };
        EXPECT_EQ(loop->run(), 0);
        // The count still stands at 2, so no further frame is counted after the signal.
        EXPECT_EQ(loop->frame_count(), 2) << signal;
        EXPECT_TRUE(last_moment) << signal;
    }
}

// A pad plugged in while the game runs is heard as a player's is: SDL's own connection and button
// events, through the loop, press the pad's actions on the input route.
TEST(MainLoop, APadsConnectionAndButtonsReachTheInputRoute) {
    // SDL hands pad input only to a window that has the focus, which an off-screen one never gets.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    auto loop = MainLoop::create(headless(32, 32, 4));
    ASSERT_NE(loop, nullptr);
    // Attached after the loop is created, because SDL's joystick subsystem must be running by
    // then. The call returns a device index, which is not the instance id that the connection
    // event brings.
    const int pad = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    std::optional<int> device;
    loop->input_router().received.connect_static([&](const InputEvent& e) {
        if (auto* hello = dynamic_cast<const ControllerConnectionEvent*>(&e);
            hello && hello->connected)
            device = hello->device;
    });
    bool click_held = false;
    // The steps are spread over frames: the connection is heard first, the button goes down at
    // count 1, and the action is read at count 3. The gap leaves time for SDL to turn the button's
    // state into an event and for the loop to pass it on.
    loop->on_frame = [&](double) {
        if (loop->frame_count() == 1 && device)
            SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(*device),
                                         SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        if (loop->frame_count() == 3)
            click_held = loop->input_router().input().is_action_pressed("click");
    };

    EXPECT_EQ(loop->run(), 0);
    EXPECT_TRUE(device.has_value());
    EXPECT_TRUE(click_held);
    EXPECT_EQ(loop->input_router().input().last_device(), DeviceKind::CONTROLLER);
    // The virtual pad belongs to SDL, not to the loop's settings, so it is removed before other
    // tests run.
    SDL_JoystickDetachVirtual(pad);
}

// Listening for pads makes SDL look for one at every frame: a loop told not to never starts it.
TEST(MainLoop, ALoopWithoutControllersNeverStartsTheirSubsystem) {
    MainLoop::Settings settings = headless(32, 32, 2);
    settings.controllers = false;
    auto loop = MainLoop::create(settings);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->run(), 0);
    // SDL answers for the whole process, so this also needs loops from earlier tests to have shut
    // the two subsystems down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK), 0u);
}

TEST(MainLoop, UnwritableScreenshotFailsTheExitCode) {
    MainLoop::Settings settings = headless(32, 32, 1);
    // The parent folder does not exist, so writing fails even though the frame was drawn; the exit
    // code must say so.
    settings.screenshot = "/nonexistent-folder/shot.png";
    auto loop = MainLoop::create(settings);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->run(), 1);
}

}  // namespace
}  // namespace engine
