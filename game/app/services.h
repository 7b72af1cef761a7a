#pragma once
// Owns the game's single global objects: constructs them, starts them in the game's start-up
// order (the achievement manager before the ball database, which registers unlocks with it while
// it loads; Global once the content is there; the profile last, once everything that follows
// `save_loaded` is listening; the online services once the daily's board listens to them) and
// destroys them in reverse.

#include "game/dev/new_debug_commands.h"
#include "game/effects/effect_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/cloud_save_manager.h"
#include "game/services/colors.h"
#include "game/services/customization_manager.h"
#include "game/services/daily_leaderboard.h"
#include "game/services/daily_manager.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "game/services/settings_manager.h"
#include "game/table/global_physics.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"

#include <filesystem>
#include <memory>

namespace game {

class Services {
public:
    /// `user_folder` empty: the profile is neither read nor written.
    explicit Services(
        const std::filesystem::path& data_folder = BallDatabase::default_data_folder(),
        const std::filesystem::path& user_folder = {});
    ~Services();

    void start();

    // Declared in construction order; destroyed in reverse.
    std::unique_ptr<Global> global;
    std::unique_ptr<Colors> colors;
    std::unique_ptr<AchievementManager> achievement_manager;
    std::unique_ptr<BallDatabase> ball_database;
    std::unique_ptr<SaveManager> save_manager;
    std::unique_ptr<DailyManager> daily_manager;
    std::unique_ptr<CustomizationManager> customization_manager;
    std::unique_ptr<SettingsManager> settings_manager;
    std::unique_ptr<AudioManager> audio_manager;
    std::unique_ptr<EffectManager> effect_manager;
    std::unique_ptr<UIManager> ui_manager;
    std::unique_ptr<TutorialManager> tutorial_manager;
    std::unique_ptr<AnalyticsManager> analytics_manager;
    std::unique_ptr<DailyLeaderboard> daily_leaderboard;
    std::unique_ptr<InputManager> input_manager;
    std::unique_ptr<GlobalPhysics> global_physics;
    std::unique_ptr<NewDebugCommands> debug_commands;
    std::unique_ptr<PlatformManager> platform_manager;
    std::unique_ptr<CloudSaveManager> cloud_save_manager;
};

}  // namespace game
