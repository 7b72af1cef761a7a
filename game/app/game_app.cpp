#include "game/app/game_app.h"

#include <chrono>
#include <cstdio>
#include <tuple>

#include <fmt/format.h>

#include "engine/app/main_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "engine/io/log_file.h"
#include "engine/io/os.h"
#include "engine/io/user_folder.h"
#include "game/app/auto_bartender.h"
#include "game/app/auto_player.h"
#include "game/app/auto_shopper.h"
#include "game/app/exec_lines.h"
#include "game/app/run_report.h"
#include "game/app/services.h"
#include "game/app/window_screen_surface.h"
#include "game/data/game_info.h"
#include "game/dev/new_debug_commands.h"
#include "game/menus/creative_run_state.h"
#include "game/menus/main_menu.h"
#include "game/progression/customization_screen.h"
#include "game/progression/gallery_screen.h"
#include "game/run/between_rounds.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/shop/shop_manager.h"

namespace game {

namespace {

/// Ends the loop once the run has played the rounds asked for, or, for the bot, is over. A
/// player's run ends on the end-of-run screen, which waits for them.
class RunWatcher : public engine::Node {
public:
    RunWatcher(const CommandLine& command_line, engine::MainLoop& loop, GameManager& game,
               RunReport& report)
        : engine::Node("RunWatcher"),
          command_line_(command_line),
          loop_(loop),
          game_(game),
          report_(report) {
        set_process_mode(engine::ProcessMode::ALWAYS);
    }

private:
    void process(double) override {
        // The last round's run is saved when the shop after it opens: the run stops there, so
        // a later --continue plays the next round.
        bool rounds_done = command_line_.rounds &&
                           static_cast<int>(report_.rounds.size()) >= *command_line_.rounds &&
                           (game_.round.in_shop || game_.round.game_ended);
        bool run_over = report_.result() != "playing";
        bool bot_run = command_line_.autoplay || command_line_.rounds;
        if (rounds_done || (run_over && bot_run)) loop_.quit();
    }

    const CommandLine& command_line_;
    engine::MainLoop& loop_;
    GameManager& game_;
    RunReport& report_;
};

// A record the command line names must exist and be one a player could pick in the menus: the
// daily's deck, for one, only plays inside the daily challenge.
template <class Record>
bool choosable(const Record* record, const char* kind, const std::string& id, std::string& error) {
    if (!record)
        error = fmt::format("no {} '{}'", kind, id);
    else if (!record->can_be_chosen)
        error = fmt::format("the {} '{}' cannot be chosen", kind, id);
    return error.empty();
}

// A locked deck or difficulty is refused as the run set-up refuses it, saying what unlocks it.
template <class Record>
bool unlocked(const Record& record, const char* kind, std::string& error) {
    const AchievementManager& achievements = AchievementManager::get();
    if (achievements.is_resource_unlocked(record)) return true;
    error = fmt::format("the {} '{}' is locked: {}", kind, record.id,
                        achievements.get_unlock_requirement(record));
    return false;
}

// The special seed plays its own deck and difficulty, whatever else the command line asked for.
void note_seed_override(const CommandLine& command_line, const Global& global) {
    auto id = [](const auto& record) { return record ? record->id : std::string(); };
    for (auto [option, asked, played] :
         {std::tuple{"--deck", command_line.deck, id(global.chosen_deck)},
          std::tuple{"--difficulty", command_line.difficulty, id(global.chosen_difficulty)}}) {
        if (!asked.empty() && asked != played)
            engine::Log::warn("The seed [%s] plays %s [%s], not the [%s] asked for",
                              global.seed_text(), option + 2, played, asked);
    }
}

}  // namespace

bool GameApp::start_up(const CommandLine& command_line) {
    // Internal builds lift this once Global starts.
    engine::Log::set_min_level(
        engine::Log::build_min_level(engine::Os::is_debug_build(), /*internal_build=*/false));
    engine::UserFolder::set_names(GAME_ID, GAME_ID);
    if (!command_line.user_dir.empty()) engine::UserFolder::set_override(command_line.user_dir);
    // Two copies on one folder would each write its own profile over the other's. The second
    // stops rather than playing on unsaved: a player would lose what it played without noticing.
    std::string problem;
    if (!engine::UserFolder::hold(problem)) {
        std::fprintf(stderr,
                     "cuebound: the user folder [%s] is not free: %s; one copy of the game "
                     "at a time keeps its saves there\n",
                     engine::UserFolder::path().c_str(), problem.c_str());
        return false;
    }
    return engine::ContentFolder::find(GAME_ID, command_line.content);
}

GameApp::GameApp(const CommandLine& command_line, engine::MainLoop& loop)
    : command_line_(command_line),
      loop_(loop),
      log_file_(engine::LogFile::open(engine::UserFolder::path() / LOG_FOLDER, GAME_ID)) {}

GameApp::~GameApp() {
    if (services_) NewDebugCommands::get().screenshots.set_surface(nullptr);
    screen_surface_.reset();
    // The scene goes while the services it reaches are still there.
    engine::Node& root = loop_.tree().root();
    while (root.child_count() > 0) root.remove_child(*root.child(0));
}

bool GameApp::choose_run(const CommandLine& command_line, std::string& error) {
    if (command_line.daily) {
        DailyManager& dailies = DailyManager::get();
        dailies.refresh_current_date();
        return dailies.choose_daily(dailies.current_date_key);
    }
    Global& global = Global::get();
    BallDatabase& database = BallDatabase::get();
    std::string deck_id = command_line.deck.empty() ? DEFAULT_DECK : command_line.deck;
    std::string difficulty_id =
        command_line.difficulty.empty() ? DEFAULT_DIFFICULTY : command_line.difficulty;
    std::string cue_id = command_line.cue.empty() ? DEFAULT_CUE : command_line.cue;
    global.chosen_deck = database.get_deck_by_id(deck_id);
    auto difficulty = database.id_to_difficulty.find(difficulty_id);
    global.chosen_difficulty =
        difficulty != database.id_to_difficulty.end() ? difficulty->second : nullptr;
    global.chosen_cue = database.get_cue_by_id(cue_id);
    // The creative deck starts a run of its own making, which only the run set-up builds.
    if (deck_id == CREATIVE_DECK) {
        error = fmt::format(
            "the deck '{}' cannot be chosen on the command line; the run set-up starts creative "
            "runs",
            deck_id);
        return false;
    }
    if (!(choosable(global.chosen_deck.get(), "deck", deck_id, error) &&
          choosable(global.chosen_difficulty.get(), "difficulty", difficulty_id, error) &&
          choosable(global.chosen_cue.get(), "cue", cue_id, error)))
        return false;
    global.run_mode = RunMode::NORMAL;
    global.set_creative(false);
    if (command_line.seed) {
        global.set_seeded(true);
        global.set_seed_text(*command_line.seed);
        if (global.is_special_seed()) note_seed_override(command_line, global);
    } else {
        global.set_seeded(false);
        global.generate_random_seed();
    }
    // The special seed's own deck and difficulty are open to everyone.
    if (global.is_special_seed()) return true;
    return unlocked(*global.chosen_deck, "deck", error) &&
           unlocked(*global.chosen_difficulty, "difficulty", error);
}

int GameApp::run() {
    engine::TranslationServer::get().load_folder(engine::ContentFolder::file("translations"));
    services_ =
        std::make_unique<Services>(BallDatabase::default_data_folder(), engine::UserFolder::path());
    services_->audio_manager->open(/*use_output=*/!command_line_.headless);
    services_->start();
    // Hints teach the player at the window; the bot has nothing to learn and would stand paused
    // under them, and a headless run has no one to close them.
    services_->tutorial_manager->enabled = !command_line_.autoplay && !command_line_.headless;
    services_->input_manager->set_route(&loop_.input_router());
    services_->settings_manager->set_loop(&loop_, command_line_.sized);
    if (loop_.is_drawn()) {
        screen_surface_ = std::make_unique<WindowScreenSurface>(loop_);
        services_->debug_commands->screenshots.set_surface(screen_surface_.get());
    }

    SaveManager& saves = SaveManager::get();
    // Every way out keeps the saves: focus lost, sent to the background, and the loop's end
    // (window closed, quit requested, SIGTERM or SIGINT, the run over).
    loop_.lifecycle().focus_lost.connect(&saves, [&saves] { saves.flush_all(); });
    loop_.lifecycle().going_to_background.connect(&saves, [&saves] { saves.flush_all(); });

    SceneChanger& scenes = Global::get().scenes;
    scenes.scene_factories[Scene::MENU] = [this] { return make_menu(); };
    scenes.scene_factories[Scene::GAME] = [this] { return _make_game(); };
    scenes.scene_factories[Scene::GALLERY] = [] { return std::make_unique<GalleryScreen>(); };
    scenes.scene_factories[Scene::CUSTOMIZATION] = [] {
        return std::make_unique<CustomizationScreen>();
    };
    if (command_line_.starts_run()) {
        std::string error;
        if (!choose_run(command_line_, error)) {
            std::fprintf(stderr, "cuebound: %s\n", error.c_str());
            return 2;
        }
        if (command_line_.continue_run && !saves.choose_saved_run())
            std::fprintf(stderr,
                         "cuebound: there is no saved run to continue; starting a new run\n");
        scenes._transition_instant(Scene::GAME);
    } else {
        scenes._transition_instant(Scene::MENU);
    }

    // A headless bot run draws only its last frame (the loop draws it again for the
    // screenshot); drawing every frame would dwarf the simulation.
    engine::SceneTree& tree = loop_.tree();
    if (command_line_.headless && command_line_.autoplay) tree.draw = nullptr;

    loop_.before_quit = [this, &saves] {
        saves.flush_all();
        std::string line = report_ ? report_->to_json() : left_report_;
        if (command_line_.report && !line.empty()) std::printf("%s\n", line.c_str());
    };
    auto start = std::chrono::steady_clock::now();
    int status = loop_.run();
    std::fflush(stdout);
    if (command_line_.autoplay) {
        // How much faster than real time the run played; on the log, as it differs per run.
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double simulated = tree.unpaused_time();
        engine::Log::info("Simulated %.1f s in %.2f s of wall time: %.0fx real time", simulated,
                          wall, wall > 0.0 ? simulated / wall : 0.0);
    }
    return status;
}

std::unique_ptr<engine::Node> GameApp::make_menu() {
    auto menu = std::make_unique<MainMenu>();
    menu->exit_requested.connect(menu.get(), [this] { loop_.quit(); });
    return menu;
}

GameManager* GameApp::game() const {
    return game_.get();
}

std::unique_ptr<engine::Node> GameApp::_make_game() {
    auto scene = std::make_unique<engine::Node>("GameScene");
    GameManager& game = scene->add_child(ShopManager::make_game());
    game_ = &game;
    NewDebugCommands::get().set_game(game);
    RunReport& report = scene->add_child<RunReport>(game);
    report_ = &report;
    report.leaving.connect_static([this](const std::string& line) { left_report_ = line; });
    // Ahead of what presses play, so the bot has used the bars before the visit ends.
    if (command_line_.autoplay) scene->add_child<AutoBartender>(game);
    scene->add_child<BetweenRounds>(command_line_.autoplay ? 0.0 : PLAYER_LOOK_TIME,
                                    command_line_.autoplay);
    // The lines belong to the run the command line started. Before the bot, so that they run
    // ahead of its first shot.
    if (!command_line_.exec.empty() && !exec_done_) {
        scene->add_child<ExecLines>(game, command_line_.exec);
        exec_done_ = true;
    }
    if (command_line_.autoplay) {
        scene->add_child<AutoPlayer>(game);
        scene->add_child<AutoShopper>(game);
    }
    scene->add_child<RunWatcher>(command_line_, loop_, game, report);
    return scene;
}

}  // namespace game
