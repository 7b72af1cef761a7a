/*
 * Builds the four global objects in member order, passes the data folder to the ball database, and
 * starts Global alone.
 */
#include "game/services.h"

namespace game {

Services::Services(const std::filesystem::path& data_folder)
    : global(std::make_unique<Global>()),
      colors(std::make_unique<Colors>()),
      achievement_manager(std::make_unique<AchievementManager>()),
      ball_database(std::make_unique<BallDatabase>(data_folder)) {}

Services::~Services() = default;

void Services::start() {
    global->start();
}

}  // namespace game
