/*
 * Switches SDL text input off, on and off again on a real video subsystem and checks that the
 * reported state follows.
 */
#include "engine/input/text_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

TEST(TextInput, StartsAndStopsWithNoOnScreenKeyboardOnDesktop) {
    // Text input needs SDL's video running, so nothing below can be checked without it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    TextInput::stop();  // desktop SDL switches it on with the video
    EXPECT_FALSE(TextInput::is_active());
    TextInput::start(Rect2(10, 20, 200, 30));
    EXPECT_TRUE(TextInput::is_active());
    TextInput::stop();
    EXPECT_FALSE(TextInput::is_active());
    EXPECT_FALSE(TextInput::has_screen_keyboard());
    EXPECT_FALSE(TextInput::is_screen_keyboard_shown(nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
