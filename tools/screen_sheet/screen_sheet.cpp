// Writes one picture of each screen of the run's flow as a window of the given size shows it:
// the title screen, the run set-up, the cue chooser, the settings, the gallery, the
// customization, the continue popup over a saved run, the round-over screen after a won and a
// lost round, the shop, the end of a won and of a lost run, and the table with the cue drawn
// back. Headless, on the virtual clock, with a profile of its own.
//
//   build/screen_sheet OUT_FOLDER [WxH] [CONTENT_FOLDER]

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/io/content_folder.h"
#include "engine/render/image.h"
#include "game/app/services.h"
#include "game/data/game_info.h"
#include "game/menus/main_menu.h"
#include "game/progression/customization_screen.h"
#include "game/progression/gallery_screen.h"
#include "game/run/between_rounds.h"
#include "game/run/game_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"

namespace {

using engine::Vec2;

// Drives the main loop by hand for the sheet: events wait in a queue, frames run only when asked
// for, and a picture can be taken in between. It keeps a reference to the loop, so the loop must
// outlive it.
class Stage {
public:
    explicit Stage(engine::MainLoop& loop) : loop_(loop) {}

    // Queued events all go in during the first of the `count` frames, between begin_frame and the
    // step, so the tree handles them in that same step. The later frames run without new input.
    // With a count of 0 the queue stays as it is.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop_.input_router().begin_frame();
            for (auto& e : pending_) loop_.input_router().push(std::move(e));
            pending_.clear();
            loop_.tree().step(engine::MainLoop::HEADLESS_FRAME_TIME);
        }
    }
    void push(std::unique_ptr<engine::InputEvent> event) { pending_.push_back(std::move(event)); }
    // Queues a move to `at`, then a left button event at the same place if `pressed` is given:
    // true presses, false releases, and leaving it out only moves. The move goes first so the
    // pointer is already there when the button changes. Nothing is delivered until frames() runs.
    void mouse(Vec2 at, std::optional<bool> pressed = std::nullopt) {
        auto move = std::make_unique<engine::MouseMotionEvent>();
        move->position = at;
        push(std::move(move));
        if (!pressed) return;
        auto press = std::make_unique<engine::MouseButtonEvent>();
        press->button = engine::MouseButton::LEFT;
        press->pressed = *pressed;
        press->position = at;
        push(std::move(press));
    }
    // Draws without stepping the tree, so the picture shows the state the last frames() call left.
    // The result is false when the PNG could not be saved.
    bool save(const std::filesystem::path& path) {
        loop_.canvas().draw_frame();
        return loop_.renderer().read_pixels().save_png(path);
    }

private:
    engine::MainLoop& loop_;
    std::vector<std::unique_ptr<engine::InputEvent>> pending_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_sheet OUT_FOLDER [WxH] [CONTENT_FOLDER]\n");
        return 2;
    }
    int width = 1280, height = 720;
    // Both numbers must be read: "1920x1080" gives 2 and passes, while "1920" gives 1 and is
    // refused. Without the argument the defaults above stand.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "screen_sheet: a size is WxH, not '%s'\n", argv[2]);
        return 2;
    }
    if (!engine::ContentFolder::find(game::GAME_ID, argc > 3 ? argv[3] : "")) return 1;
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::TranslationServer::get().load_folder(engine::ContentFolder::file("translations"));
    engine::MainLoop::Settings settings;
    settings.window = {"screens", width, height, /*headless=*/true};
    auto loop = engine::MainLoop::create(settings);
    if (!loop) return 1;
    loop->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));

    game::Services services;
    services.start();
    // The input manager is routed to the same router that Stage pushes its events into.
    services.input_manager->set_route(&loop->input_router());
    game::Global& global = *services.global;
    game::UIManager& ui = *services.ui_manager;
    global.scenes.scene_factories[game::Scene::MENU] = [] {
        return std::make_unique<game::MainMenu>();
    };
    // The game scene the sheet last made; each shot of the run reads it.
    engine::Handle<game::GameManager> playing;
    // Follows the handle without a check, so it may be called only once the GAME factory below has
    // run and while that scene still lives.
    auto game_of = [&playing]() -> game::GameManager& { return *playing.get(); };
    global.scenes.scene_factories[game::Scene::GALLERY] = [] {
        return std::make_unique<game::GalleryScreen>();
    };
    global.scenes.scene_factories[game::Scene::CUSTOMIZATION] = [] {
        return std::make_unique<game::CustomizationScreen>();
    };
    global.scenes.scene_factories[game::Scene::GAME] = [&playing] {
        auto scene = std::make_unique<engine::Node>("GameScene");
        // The handle is set each time the factory runs, so game_of() follows the newest game. It
        // is captured by reference and must outlive the factory.
        playing = &scene->add_child(game::ShopManager::make_game());
        scene->add_child<game::BetweenRounds>(0.0, false);
        return scene;
    };
    Stage stage(*loop);
    int written = 0;
    // Only pictures that were really saved are counted; the exit status at the end rests on that
    // count.
    auto shot = [&](const char* name) {
        if (stage.save(out / (std::string(name) + ".png"))) ++written;
    };

    global.scenes._transition_instant(game::Scene::MENU);
    // The waits after each change of screen let transitions and popup animations play on before
    // the picture is taken.
    stage.frames(150);
    shot("01_title");
    ui.open_decks();
    stage.frames(40);
    shot("02_run_setup");
    ui.open_modifiers();
    stage.frames(40);
    shot("03_cue_chooser");
    // Clears the run set-up and the cue chooser, so that the settings are not drawn together with
    // them.
    ui.instant_close_all();
    ui.open_settings();
    stage.frames(40);
    shot("10_settings");
    ui.instant_close_all();
    global.scenes._transition_instant(game::Scene::GALLERY);
    stage.frames(60);
    shot("11_gallery");
    global.scenes._transition_instant(game::Scene::CUSTOMIZATION);
    stage.frames(60);
    shot("12_customization");
    global.scenes._transition_instant(game::Scene::MENU);
    stage.frames(60);

    // A run: rounds lost and won, then its ends.
    global.set_seeded(true);
    global.set_seed_text("7");
    global.chosen_deck = services.ball_database->get_deck_by_id("1_CLASSIC");
    global.chosen_difficulty = services.ball_database->get_difficulty_by_id("diff_3");
    global.chosen_cue = services.ball_database->get_cue_by_id("long_cue");
    global.scenes.go_to_game();
    stage.frames(120);
    game::PlayerBall* cue = game_of().table_balls.player_ball.get();
    // Without a player ball the drag and its picture are skipped, which leaves 12 pictures and so
    // a failing exit status.
    if (cue) {
        game::Camera& camera = game_of().camera;
        // Mouse events are in screen coordinates, so the ball's place on the table is converted
        // through the camera.
        Vec2 from = camera.world_to_screen(cue->position());
        stage.mouse(from, true);
        stage.frames(2);
        // The drag is made in eight small moves with frames between them, as a hand would make it.
        // The last, at i = 8, is from + (-48, -80), the point where the button is released below.
        for (int i = 1; i <= 8; ++i) {
            stage.mouse(from + Vec2{-6.0f, -10.0f} * static_cast<float>(i));
            stage.frames(2);
        }
        stage.frames(10);
        shot("04_cue_drawn_back");
        stage.mouse(from + Vec2{-48.0f, -80.0f}, false);
        stage.frames(1);
    }
    game_of().debug_round_end(false);
    stage.frames(200);
    shot("05_round_lost");
    ui.press(game::PopupKind::ROUND_OVER, "continue");
    stage.frames(60);
    shot("13_shop");
    game::ShopManager::of(game_of()).press_play();
    stage.frames(120);
    game_of().debug_round_end(true);
    stage.frames(300);
    shot("06_round_won");

    // The saved run, as the title screen offers it: saved when the shop opened.
    ui.press(game::PopupKind::ROUND_OVER, "continue");
    stage.frames(30);
    // A RunState of its own is made here, before lose_game and win_game end the run, so the
    // continue popup can still be shown with it afterwards.
    auto saved = std::make_shared<game::RunState>(game::ShopManager::of(game_of()).get_run_state());
    game_of().lose_game();
    stage.frames(90);
    shot("07_run_lost");
    // The end screen of the lost run is closed first, because win_game is called on the same game
    // and its screen is to be seen alone.
    ui.instant_close_all();
    game_of().win_game();
    stage.frames(90);
    shot("08_run_won");
    game_of().go_main_menu();
    stage.frames(60);
    // Put in place before open_continue, so that the popup has a run to show.
    services.save_manager->run_state = saved;
    ui.open_continue();
    stage.frames(40);
    shot("09_continue");

    std::printf("screen_sheet: %d screens at %dx%d -> %s\n", written, width, height,
                out.string().c_str());
    // The scenes are taken down while the services are still alive. Locals are destroyed in
    // reverse order, so `services` goes before `loop`, and scenes left in the tree would outlive
    // the services they use.
    while (loop->tree().root().child_count() > 0)
        loop->tree().root().remove_child(*loop->tree().root().child(0));
    // One for each shot() call above, so a skipped or unsaved picture gives exit status 1.
    return written == 13 ? 0 : 1;
}
