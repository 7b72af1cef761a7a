/*
 * Sends SDL events to an AppLifecycle one after another while a handler on each signal writes a
 * word into one shared trace. The trace is compared once at the end, so a missing, doubled or
 * misplaced signal shows there. The return value of handle_event tells whether the event was one
 * it acts on.
 */
#include "engine/io/app_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AppLifecycle, SdlEventsRaiseTheirSignals) {
    engine::AppLifecycle app;
    std::vector<std::string> trace;
    app.focus_lost.connect_static([&] { trace.push_back("focus_lost"); });
    app.focus_gained.connect_static([&] { trace.push_back("focus_gained"); });
    app.going_to_background.connect_static([&] { trace.push_back("background"); });
    app.back_in_foreground.connect_static([&] { trace.push_back("foreground"); });
    app.close_requested.connect_static([&] { trace.push_back("close"); });

    // Window events share a single SDL type; the kind inside tells them apart.
    auto window_event = [](Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        return e;
    };
    auto plain_event = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    EXPECT_TRUE(app.handle_event(window_event(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(app.handle_event(window_event(SDL_WINDOWEVENT_FOCUS_GAINED)));
    // A resize has the same SDL type as the focus events, yet it is declined and adds nothing to
    // the trace.
    EXPECT_FALSE(app.handle_event(window_event(SDL_WINDOWEVENT_RESIZED)));
    EXPECT_TRUE(app.handle_event(plain_event(SDL_APP_WILLENTERBACKGROUND)));
    EXPECT_TRUE(app.handle_event(plain_event(SDL_APP_DIDENTERFOREGROUND)));
    EXPECT_TRUE(app.handle_event(plain_event(SDL_QUIT)));
    EXPECT_FALSE(app.handle_event(plain_event(SDL_KEYDOWN)));
    EXPECT_EQ(trace, (std::vector<std::string>{"focus_lost", "focus_gained", "background",
                                               "foreground", "close"}));
}
