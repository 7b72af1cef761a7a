#pragma once
// The whole game over its real content, walked by input events as a player walks it: the title
// screen and the game scene switching as the app switches them, a run started from the set-up,
// rounds played with the mouse, the shop left by its button.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/scene_tree.h"
#include "engine/input/text_input_event.h"
#include "engine/io/files.h"
#include "game/app/auto_player.h"
#include "game/app/services.h"
#include "game/menus/decks_menu.h"
#include "game/menus/main_menu.h"
#include "game/menus/seed_menu.h"
#include "game/progression/customization_screen.h"
#include "game/progression/gallery_screen.h"
#include "game/run/between_rounds.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_checkbox.h"
#include "tests/game/support/scripted_input.h"

#include <unistd.h>

namespace game::test {

/// The game's services over the real content and a profile folder of the test's own, a scene
/// tree whose scenes switch as the app's do, and input through the game's own route. A second
/// one made in the same test after the first went, with `fresh_folder` false, is the game
/// started again on the same user folder.
struct MenuFlow {
    /// What the player does with the consent popup a new profile's first title opens.
    enum class Consent { ANSWERED, LEFT_OPEN };

    std::filesystem::path folder;
    /// The folder stays when this one goes, for the next start.
    bool keep_folder = false;
    Services services;
    engine::SceneTree tree;
    ScriptedInput input{tree};
    UIManager& ui = *services.ui_manager;

    explicit MenuFlow(bool fresh_folder = true, Consent consent = Consent::ANSWERED)
        : folder(std::filesystem::temp_directory_path() /
                 ("cuebound_menus_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name())),
          services(BallDatabase::default_data_folder(), prepare(folder, fresh_folder)) {
        // The rules of a release build, whatever this one's type: a debug build opens every
        // unlockable, and the tests pin what a player meets.
        services.global->IS_DEBUG_BUILD = false;
        services.start();
        // The month the test runs in brings no greeting; the seasons' own tests choose theirs.
        services.global->set_seasons(false, false);
        services.input_manager->set_route(&input.route);
        SceneChanger& scenes = services.global->scenes;
        scenes.scene_factories[Scene::MENU] = [] { return std::make_unique<MainMenu>(); };
        scenes.scene_factories[Scene::CUSTOMIZATION] = [] {
            return std::make_unique<CustomizationScreen>();
        };
        scenes.scene_factories[Scene::GAME] = [this] {
            auto scene = std::make_unique<engine::Node>("GameScene");
            game_ = &scene->add_child(ShopManager::make_game());
            scene->add_child<BetweenRounds>(0.0, /*answer_round_over=*/false);
            return scene;
        };
        scenes.scene_factories[Scene::GALLERY] = [] { return std::make_unique<GalleryScreen>(); };
        scenes._transition_instant(Scene::MENU);
        input.idle(2);
        // A new profile's first title asks for analytics consent; the player answers it.
        if (consent == Consent::ANSWERED && ui.is_open(PopupKind::ANALYTICS)) {
            input.idle(40);
            input.click(ui.popup(PopupKind::ANALYTICS).close_btn->get_global_rect().center());
            input.idle(40);
            engine::Files::settle();  // closing it saved the profile
        }
    }
    ~MenuFlow() {
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
        engine::Files::settle();  // the saves may still be on their way to the disk
        std::error_code ignored;
        if (!keep_folder) std::filesystem::remove_all(folder, ignored);
    }

    MainMenu* menu() { return services.global->main_menu().get(); }
    /// The game scene the flow last made, or null once it is gone.
    GameManager* game() { return game_.get(); }
    template <class Popup>
    Popup& popup(PopupKind kind) {
        return static_cast<Popup&>(ui.popup(kind));
    }

    template <class F>
    bool until(F done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (done()) return true;
            input.frame();
        }
        return done();
    }
    /// A click on a control once whatever it stands in has slid into place.
    void click(const engine::Control& control) {
        input.idle(40);
        input.click(control.get_global_rect().center());
    }
    /// A pad button pressed in one frame and let go in the next, once the screen has settled.
    void pad(SDL_GameControllerButton button) {
        input.idle(40);
        input.frame_of(ScriptedInput::pad(button, true));
        input.frame_of(ScriptedInput::pad(button, false));
    }
    /// Another run than `run_id` is racked and ready.
    bool new_run_racked(const std::string& run_id) {
        return game() && game()->counters.run_id != run_id && game()->round.balls_spawned;
    }
    /// The title screen is up and still.
    bool at_title() { return menu() && !services.global->scenes.transitioning; }
    /// From the title screen through the set-up into a racked round; with a seed typed in when
    /// one is given.
    void start_run(const std::string& seed = "") {
        // The unlock cards a won run leaves on the title screen come first.
        ASSERT_TRUE(until([&] {
            ui.press(PopupKind::ACHIEVEMENT, "close");
            return services.achievement_manager->pending_unlock_popups().empty() &&
                   !ui.is_open(PopupKind::ACHIEVEMENT);
        }));
        click(*menu()->play_button);
        ASSERT_TRUE(ui.is_open(PopupKind::DECKS));
        auto& decks = popup<DecksMenu>(PopupKind::DECKS);
        if (!seed.empty()) {
            click(*decks.seed_menu->toggle);
            auto typed = std::make_unique<engine::TextInputEvent>();
            typed->text = seed;
            input.frame_of(std::move(typed));
        }
        click(*decks.play_button);
        ASSERT_TRUE(until([&] { return game() && game()->round.balls_spawned; }));
    }
    /// Plays the round's shots with the mouse, each pulled back from the cue ball for the shot
    /// `aim` picks, until the round-over, the end-of-run or the daily result screen shows.
    void play_round(const std::function<engine::Vec2(const PlayerBall&)>& aim) {
        ASSERT_TRUE(until(
            [&] {
                if (ui.is_open(PopupKind::ROUND_OVER) || ui.is_open(PopupKind::GAME_OVER) ||
                    ui.is_open(PopupKind::DAILY_RESULT))
                    return true;
                PlayerBall* cue = game()->table_balls.player_ball.get();
                if (!cue || ui.is_popup_open() || game()->round.balls_moving ||
                    !game()->can_shoot() || !game()->has_shots())
                    return false;
                const Camera& camera = game()->camera;
                engine::Vec2 from = camera.world_to_screen(cue->position());
                engine::Vec2 to = camera.world_to_screen(cue->position() - aim(*cue));
                input.frame_of(ScriptedInput::move_to(from), ScriptedInput::press(from));
                for (int i = 1; i <= 4; ++i)
                    input.frame_of(ScriptedInput::move_to(from.lerp(to, i / 4.0f)));
                input.frame_of(ScriptedInput::release(to));
                input.idle(30);
                return false;
            },
            120.0));
    }
    /// Once the shop has opened, its play button goes on to the next round.
    void leave_shop() {
        ASSERT_TRUE(until([&] {
            return ShopManager::of(*game()).is_open() &&
                   ShopManager::of(*game()).get_introt() <= 0.0;
        }));
        click(ShopManager::of(*game()).get_play_button());
    }
    /// Every shot soft into the near cushion: nothing is pocketed.
    void lose_round() {
        play_round([](const PlayerBall&) { return engine::Vec2{0.0f, 60.0f}; });
    }
    /// Every shot as the bot would play it.
    void play_round_as_the_bot() {
        AutoPlayer bot(*game());
        play_round([&](const PlayerBall& cue) { return *bot.choose_shot(cue); });
    }

private:
    static const std::filesystem::path& prepare(const std::filesystem::path& path, bool fresh) {
        // A flow made before on this folder may still be writing its last saves into it.
        engine::Files::settle();
        std::error_code ignored;
        if (fresh) std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path);
        return path;
    }

    engine::Handle<GameManager> game_;
};

}  // namespace game::test
