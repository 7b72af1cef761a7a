#pragma once
// Spawning and the table set-up: clearing the table, racking the build and placing the cue
// ball, the round's seeded cubes, the one placing path with its ball cap, spawns carried by
// wisps, free spots, and items added to the build from outside the shop's trade. It also keeps
// the table's pockets, which the round's holes join.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/data/ball_item.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class PhysicsWorld;
}  // namespace engine

namespace game {

class Ball;
class BuffWisps;
class CursedBallsManager;
class EnergyBall;
class EventManager;
class PlayerInfo;
class Pocket;
struct RoundState;
class RunCounters;
class RunShop;
class Table;
class TableBalls;
class TableDriver;

/// What to place and how. The ball is `item` as it is, or a new item of `data` (mixed with
/// `mixed_data` when given) at `level`.
struct SpawnDef {
    BallItemPtr item{};
    BallResourcePtr data{};
    BallResourcePtr mixed_data{};
    int level = 1;
    /// A free spot when not given; a refused spawn shows there.
    std::optional<engine::Vec2> pos{};
    /// Where a spawn wisp starts (`pos` when not given), and its look.
    std::optional<engine::Vec2> from{};
    std::string look{};
    /// -1: a new item's default for its level, or an item's own. A wisp sets it on landing.
    int64_t score = -1;
    /// Passed to the ball's "SPAWN"; "setup" (the rack) raises no "SPAWN-ANOTHER".
    std::string effect_source{};
    /// Past the ball cap: passive balls do not count toward it.
    bool is_passive = false;
    /// A spawn wisp's mark on the ball it lands: "lock", "big" or "small".
    std::string extra_effect{};
};

class Spawner {
public:
    /// No two balls start closer than this.
    static constexpr float FREE_POSITION_CLEARANCE = 40.0f;
    /// A crowded table gives up the search for a free spot after this many draws and takes the
    /// roomiest of them.
    static constexpr int FREE_POSITION_TRIES = 64;
    static constexpr double RACK_STEP_WAIT = 0.05;
    static constexpr double AFTER_RACK_WAIT = 0.1;
    static constexpr size_t MAX_ENERGY_BALLS = 10;

    /// Bodies are made in `world` under `balls_node`, played by `driver`.
    Spawner(engine::PhysicsWorld& world, engine::Node& balls_node, TableDriver& driver,
            Table& table, PlayerInfo& player_info, EventManager& events, RunShop& shop,
            TableBalls& table_balls, RoundState& round, RunCounters& counters, BuffWisps& wisps,
            CursedBallsManager& cubes_holder);

    // --- the table set-up ----------------------------------------------------------------------
    /// Removes everything of the last round from the table.
    void clear_table();
    /// Racks the build spot by spot, then places a cue ball when there is none.
    engine::Task<> setup_balls();
    /// The seeded draw of the round's cubes, then the holder beside the table shows and enlists
    /// them.
    void setup_cursed_balls();
    void cursed_ball_popup();
    void reroll_cubes();

    // --- spawning ------------------------------------------------------------------------------
    /// Places a ball now, the one path by which bodies join the table's balls; null when the
    /// ball cap refuses it.
    Ball* spawn(const SpawnDef& def);
    /// Launches an energy ball from `pos`, passing through the cue ball and `exception`; null
    /// while `MAX_ENERGY_BALLS` fly. Energy balls join no ball list but their own.
    EnergyBall* spawn_energy_ball(engine::Vec2 pos, engine::Vec2 impulse,
                                  Ball* exception = nullptr);
    /// A wisp from `def.from` that places a ball of `def.data` (or `def.item`) at `def.pos` when
    /// it lands, then sets the score and the extra effect.
    void spawn_ball_from_data_wisp(const SpawnDef& def);
    /// A copy of the item, carried from `from` to a free spot.
    void spawn_ball_from_item_wisp(const BallItem& item, engine::Vec2 from);
    /// A spawn wisp for the definition of `id` to a free spot.
    void spawn_ball(const std::string& id, int level);
    /// A spawn wisp for a ball mixed from two random ids of the build (a "SCRAP" when the build
    /// holds none but number balls), at `level` with its default score.
    void spawn_smart_ball(engine::Vec2 effect_position, int level);
    /// The spawn events of a placed ball.
    void spawn_event(Ball& ball, const std::string& spawn_effect_source);
    /// Puts a saved ball back at a free spot.
    void respawn_specific_ball(Ball& ball);

    // --- places --------------------------------------------------------------------------------
    /// A random point of the table at least 40 units from every active ball and the cue ball;
    /// on a table too crowded for one, the roomiest of the points tried.
    engine::Vec2 get_random_free_position();
    /// No ball, the cue ball included, lies within the free spots' clearance of `pos`.
    bool is_free_position(engine::Vec2 pos) const;
    engine::Vec2 get_random_position_extended() const;
    /// The nearest open pocket, or null when every pocket is closed.
    Pocket* get_closest_pocket(engine::Vec2 pos) const;
    /// Away from the pockets closer than 200 units, as a unit vector; zero when none is.
    engine::Vec2 get_dir_away_from_pockets(engine::Vec2 pos) const;

    // --- the build -----------------------------------------------------------------------------
    const std::vector<std::string>& generate_build_ids();
    const std::vector<std::string>& get_build_ids() const { return build_ids; }
    // Each says whether the item was kept: false when every slot was full (and, for a snack,
    // outside the shop, where none is added).
    bool add_ball_item_to_build(BallItemPtr item);
    bool add_passive_item_to_build(BallItemPtr item);
    /// A new item of `data` (mixed with `mixed_data` when given) at `level`.
    bool add_ball_data_to_build(BallResourcePtr data, int level = 1,
                                BallResourcePtr mixed_data = nullptr);
    void add_cube_to_build(BallResourcePtr data, int level = 1);

    /// The table's six pockets in ring order, and those followed by this round's holes.
    std::vector<Pocket*> base_pockets;
    std::vector<Pocket*> pockets;
    std::array<engine::Vec2, 15> ball_positions{};
    engine::Vec2 player_ball_position;
    BallResourcePtr data_player;
    std::vector<std::string> build_ids;
    /// The cube this round's draw added, if any.
    BallResourcePtr new_cube_added;
    int flower_count = 0;
    int hole_count = 0;

private:
    void draw_cubes();
    /// Refuses a spawn past the cap, showing it where the ball was to go.
    bool _refused(const SpawnDef& def);
    Ball* place_ball(BallItemPtr item, engine::Vec2 pos);
    void spawn_player_ball();
    /// Where the active balls and the cue ball lie.
    std::vector<engine::Vec2> taken_positions() const;

    engine::PhysicsWorld& world_;
    engine::Node& balls_node_;
    TableDriver& driver_;
    Table& table_;
    PlayerInfo& player_info_;
    EventManager& events_;
    RunShop& shop_;
    TableBalls& table_balls_;
    RoundState& round_;
    RunCounters& counters_;
    BuffWisps& wisps_;
    CursedBallsManager& cubes_holder_;
};

}  // namespace game
