#pragma once
// The holder of the run's cubes and snacks beside the table. Rebuilt at every round start before
// the rack, it enlists each cube, then each snack, as an event listener, so they hear the
// round's events before the table balls do. Cubes stand in one row and snacks in another: in
// columns beside the cloth on a wide window, in rows under it on a tall one, following every
// change of the window's size.

#include "engine/render/node_2d.h"
#include "game/data/ball_item.h"

#include <memory>
#include <vector>

namespace game {

class AdaptiveListContainer;
class EventManager;
class PassiveDisplay;
class PlayerInfo;
class TableDriver;

class CursedBallsManager : public engine::Node2D {
public:
    static constexpr float SPACING = 62.0f;
    /// Where each row starts: beside the cloth's lower half on a wide window, growing upward;
    /// under the cloth on a tall one, growing rightward.
    static constexpr engine::Vec2 CUBES_VERTICAL{-600.0f, 380.0f};
    static constexpr engine::Vec2 SNACKS_VERTICAL{620.0f, 380.0f};
    static constexpr engine::Vec2 CUBES_HORIZONTAL{-290.0f, 595.0f};
    static constexpr engine::Vec2 SNACKS_HORIZONTAL{175.0f, 595.0f};
    static constexpr int CUBES_PER_LINE = 4;
    static constexpr int SNACKS_PER_LINE = 4;

    CursedBallsManager(PlayerInfo& player_info, EventManager& events, const TableDriver& driver);

    void enter_tree() override;

    /// Frees the last round's displays and makes and registers this round's.
    void setup();
    /// One snack display more for the round, its counter at 0.
    void add_passive_this_round(const BallItemPtr& passive);
    /// Every display made this round, cubes first.
    std::vector<PassiveDisplay*> get_cursed_balls() const;
    /// The first cube display, or null while there is none.
    PassiveDisplay* get_first_cube() const;
    /// Columns on a landscape window, rows on a portrait one.
    void update_positioning();

    AdaptiveListContainer& cube_container;
    AdaptiveListContainer& passive_container;

private:
    void _add(AdaptiveListContainer& container, std::unique_ptr<PassiveDisplay> display);

    PlayerInfo& player_info_;
    EventManager& events_;
    const TableDriver& driver_;
    std::vector<engine::Handle<PassiveDisplay>> all_passive_balls_;
};

}  // namespace game
