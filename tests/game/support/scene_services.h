#pragma once
// The single global objects a scene reaches, built in the game's order but without the content:
// for tests of tables, balls and displays that bring their own records. A test that needs the
// content builds `Services`.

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

namespace game::test {

struct SceneServices {
    Global global;
    Colors colors;
    AchievementManager achievements;
    /// No content: a table dresses in its default looks.
    BallDatabase database{std::filesystem::path{}};
    SaveManager saves;
    DailyManager dailies;
    CustomizationManager looks;
    SettingsManager settings;
    AudioManager audio;
    EffectManager effects;
    UIManager ui;
    TutorialManager tutorials;
    AnalyticsManager analytics;
    DailyLeaderboard daily_leaderboard;
    InputManager input_manager{InputMode::MOUSE_KEYBOARD};
    GlobalPhysics physics;
    PlatformManager platform;
    CloudSaveManager cloud_saves;
};

}  // namespace game::test
