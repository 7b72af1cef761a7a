/*
 * Builds all the services first and starts them in a second pass, so that when one starts, every
 * other object already exists. Constructing gives the content and user folders to the services
 * that need them; start then runs the ones with start-up work in a fixed order.
 */
#include "game/app/services.h"

namespace game {

// The members are built in the order the header declares them, whatever the order of this list. To
// change which service comes first, move its declaration.
Services::Services(const std::filesystem::path& data_folder,
                   const std::filesystem::path& user_folder)
    : global(std::make_unique<Global>()),
      colors(std::make_unique<Colors>()),
      achievement_manager(std::make_unique<AchievementManager>(data_folder)),
      ball_database(std::make_unique<BallDatabase>(data_folder)),
      save_manager(std::make_unique<SaveManager>(user_folder)),
      daily_manager(std::make_unique<DailyManager>()),
      customization_manager(std::make_unique<CustomizationManager>()),
      settings_manager(std::make_unique<SettingsManager>()),
      audio_manager(std::make_unique<AudioManager>()),
      effect_manager(std::make_unique<EffectManager>()),
      ui_manager(std::make_unique<UIManager>()),
      tutorial_manager(std::make_unique<TutorialManager>()),
      analytics_manager(std::make_unique<AnalyticsManager>()),
      daily_leaderboard(std::make_unique<DailyLeaderboard>()),
      input_manager(std::make_unique<InputManager>()),
      global_physics(std::make_unique<GlobalPhysics>()),
      debug_commands(std::make_unique<NewDebugCommands>()),
      platform_manager(std::make_unique<PlatformManager>()),
      cloud_save_manager(std::make_unique<CloudSaveManager>()) {
    // An anonymous player stays the same player between starts of one user folder.
    if (!user_folder.empty())
        analytics_manager->set_client(
            std::make_unique<engine::OfflineBackendClient>(user_folder / "installation_id"));
}

// The cloud save manager goes first and Global last, so a service can still reach those declared
// before it while it is destroyed.
Services::~Services() = default;

void Services::start() {
    global->start();
    ui_manager->start();
    effect_manager->start();
    achievement_manager->start();
    save_manager->start();
    // The daily book is read once the profile is: only then can an expired daily be dropped.
    daily_manager->start();
    daily_leaderboard->start();
    analytics_manager->start();
    platform_manager->start();
    cloud_save_manager->start();
    debug_commands->start();
}

}  // namespace game
