#pragma once
// The holder of the run's cubes and snacks beside the table. Rebuilt at every round start before
// the rack, it enlists each cube, then each snack, as an event listener, so they hear the
// round's events before the table balls do.

#include "engine/render/node_2d.h"

#include <memory>
#include <vector>

namespace game {

class EventManager;
class PassiveCube;
class PassiveDisplay;
class PassiveItem;
class PlayerInfo;

class CursedBallsManager : public engine::Node2D {
public:
    /// Where the first cube and the first snack stand, and the step down to the next one.
    static constexpr engine::Vec2 CUBES_START{-350.0f, -380.0f};
    static constexpr engine::Vec2 SNACKS_START{350.0f, -380.0f};
    static constexpr float SPACING = 60.0f;

    CursedBallsManager(PlayerInfo& player_info, EventManager& events);

    /// Frees the last round's displays and makes and registers this round's.
    void setup();
    /// Every display made this round, cubes first.
    std::vector<PassiveDisplay*> get_cursed_balls() const;

private:
    void _add(std::unique_ptr<PassiveDisplay> display, engine::Vec2 at);

    PlayerInfo& _player_info;
    EventManager& _events;
    std::vector<engine::Handle<PassiveDisplay>> _all_passive_balls;
};

}  // namespace game
