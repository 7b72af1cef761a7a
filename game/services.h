#pragma once
// Owns the game's single global objects: constructs them, starts them in the game's start-up
// order (the achievement manager before the ball database, which registers unlocks with it while
// it loads; Global once the content is there) and destroys them in reverse.

#include "game/colors.h"
#include "game/global.h"
#include "game/singletons/achievement_manager.h"
#include "game/singletons/ball_database.h"

#include <filesystem>
#include <memory>

namespace game {

class Services {
public:
    explicit Services(
        const std::filesystem::path& data_folder = BallDatabase::default_data_folder());
    ~Services();

    void start();

    // Declared in construction order; destroyed in reverse.
    std::unique_ptr<Global> global;
    std::unique_ptr<Colors> colors;
    std::unique_ptr<AchievementManager> achievement_manager;
    std::unique_ptr<BallDatabase> ball_database;
};

}  // namespace game
