// The interface of a real game scene played through the input route: the settings button takes
// its click away from the table, the back request closes whatever popup is on top, and the
// keyboard's shortcut switches the window mode.

#include "tests/game/support/game_fixture.h"

#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/ui/floating_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using test::GameFixture;
using test::ScriptedInput;

PlayerBall& racked_cue_ball(GameFixture& f) {
    f.start_and_rack();
    f.until([&] {
        return f.game->table_balls.player_ball && f.game->table_balls.player_ball->life().spawned;
    });
    return *f.game->table_balls.player_ball.get();
}

TEST(InterfaceInput, TheSettingsButtonTakesItsClickAndTheTableDoesNot) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    PlayerBall& cue = racked_cue_ball(f);
    UIManager& ui = *f.services.ui_manager;

    // Beside the cue ball the table takes a press; the right button drops that aim.
    Vec2 table = f.game->camera.world_to_screen(cue.position() + Vec2{0.0f, 70.0f});
    f.input.frame_of(ScriptedInput::move_to(table), ScriptedInput::press(table));
    ASSERT_TRUE(cue.aim().holding_shot);
    f.input.frame_of(ScriptedInput::mouse(engine::MouseButton::RIGHT, true, table));
    f.input.frame_of(ScriptedInput::mouse(engine::MouseButton::RIGHT, false, table),
                     ScriptedInput::release(table));
    ASSERT_FALSE(cue.aim().preparing_shot);

    Vec2 gear = f.game->floating_ui.settings_button->get_global_rect().center();
    f.input.frame_of(ScriptedInput::move_to(gear), ScriptedInput::press(gear));
    EXPECT_FALSE(cue.aim().holding_shot);
    f.input.frame_of(ScriptedInput::release(gear));
    EXPECT_TRUE(ui.is_settings_open());
    EXPECT_TRUE(f.tree.is_paused());

    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(ui.is_settings_open());
    EXPECT_FALSE(f.tree.is_paused());
    EXPECT_EQ(cue.shots_fired(), 0);

    // The click left no focus behind to take a pad's stick for navigation.
    f.input.frame_of(ScriptedInput::axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f));
    f.input.idle(2);
    EXPECT_TRUE(cue.aim().preparing_shot);
}

TEST(InterfaceInput, TheBackRequestClosesTheTopPopupAndAtTheTableOpensTheSettings) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    racked_cue_ball(f);
    UIManager& ui = *f.services.ui_manager;
    std::vector<std::pair<PopupKind, std::string>> answers;
    ui.button_pressed.connect_static(
        [&](PopupKind kind, const std::string& button) { answers.emplace_back(kind, button); });

    ui.open_patchnotes();
    f.input.idle(1);
    ui.toggle_settings();
    f.input.idle(1);
    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(ui.is_settings_open());
    EXPECT_TRUE(ui.is_open(PopupKind::PATCHNOTES));
    EXPECT_TRUE(f.tree.is_paused());
    // A pad's Start is a back request too.
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_START, true));
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_START, false));
    EXPECT_FALSE(ui.is_popup_open());
    EXPECT_FALSE(f.tree.is_paused());
    EXPECT_EQ(answers,
              (std::vector<std::pair<PopupKind, std::string>>{{PopupKind::PATCHNOTES, "close"}}));

    // At the table the back request opens the settings, and pauses the game.
    f.input.tap(SDLK_ESCAPE);
    EXPECT_TRUE(ui.is_settings_open());
    EXPECT_TRUE(f.tree.is_paused());
}

TEST(InterfaceInput, F11AndAltEnterSwitchTheWindowModeAndTheProfileKeepsIt) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        uint16_t modifiers;
        bool switches;
    };
    for (auto [what, key, modifiers, switches] :
         std::vector<Case>{{"F11", SDLK_F11, engine::KEY_MOD_NONE, true},
                           {"Alt+Enter", SDLK_RETURN, engine::KEY_MOD_ALT, true},
                           {"Enter", SDLK_RETURN, engine::KEY_MOD_NONE, false}}) {
        GameFixture f;
        SettingsManager& settings = *f.services.settings_manager;
        nlohmann::json& profile = f.services.save_manager->save.settings;
        f.input.tap(key, modifiers);
        EXPECT_EQ(settings.is_fullscreen, switches) << what;
        EXPECT_EQ(profile.value("is_fullscreen", false), switches) << what;
        f.input.tap(key, modifiers);
        EXPECT_FALSE(settings.is_fullscreen) << what;
    }
}

}  // namespace
}  // namespace game
