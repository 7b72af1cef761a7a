/*
 * Builds one display for each cube and snack the run holds and signs it up for events. setup()
 * first clears the previous set, then walks the cubes down one column and the snacks down another,
 * and _add() places, adopts and registers each one.
 */
#include "game/table/cursed_balls_manager.h"

#include "game/events/event_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"

namespace game {

using engine::Vec2;

CursedBallsManager::CursedBallsManager(PlayerInfo& player_info, EventManager& events)
    : engine::Node2D("CursedBallsManager"), _player_info(player_info), _events(events) {}

void CursedBallsManager::setup() {
    for (const auto& display : _all_passive_balls) {
        if (PassiveDisplay* old = display.get()) {
            // Taken off the event list while the display still exists, before it is given up for
            // freeing.
            _events.unregister_ball(*old);
            old->queue_free();
        }
    }
    _all_passive_balls.clear();
    AchievementManager& achievements = AchievementManager::get();
    Vec2 at = CUBES_START;
    for (const BallItemPtr& cube : _player_info.cubes) {
        // An empty entry is skipped before the step down, so it leaves no gap in the column.
        if (!cube) continue;
        _add(std::make_unique<PassiveCube>(cube), at);
        achievements.mark_ball_as_seen(*cube);
        at.y += SPACING;
    }
    at = SNACKS_START;
    for (const BallItemPtr& snack : _player_info.passives) {
        if (!snack) continue;
        auto made = std::make_unique<PassiveItem>(snack);
        made->reset_count();
        _add(std::move(made), at);
        achievements.mark_ball_as_seen(*snack);
        at.y += SPACING;
    }
}

std::vector<PassiveDisplay*> CursedBallsManager::get_cursed_balls() const {
    std::vector<PassiveDisplay*> out;
    for (const auto& display : _all_passive_balls)
        if (PassiveDisplay* d = display.get()) out.push_back(d);
    return out;
}

void CursedBallsManager::_add(std::unique_ptr<PassiveDisplay> display, Vec2 at) {
    display->set_position(at);
    // The move empties `display`, so the handle and the registration use the reference add_child()
    // returns.
    PassiveDisplay& placed = add_child(std::move(display));
    _all_passive_balls.emplace_back(&placed);
    _events.register_ball(placed);
}

}  // namespace game
