#pragma once
// What the table's objects (balls, pockets, the pocketed-ball row) ask of the round driver
// while a run is played. The driver (`GameManager`) implements it and hands itself to what it
// builds, which hands it on to what that builds; an object given none (the main menu's attract
// balls, a bare test table) falls back to its rules "without a game manager".
//
// Every operation has the least behaviour that lets a table play on its own; the driver
// overrides what it owns.

#include "engine/core/math.h"
#include "game/data/ball_item.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Ball;
class EnergyBall;
class PlayerBall;
class Pocket;
class PocketedBallRow;

class TableDriver {
public:
    virtual ~TableDriver() = default;

    // --- the table ---------------------------------------------------------------------------
    /// A position kept on the cloth (the table's play rectangle).
    virtual engine::Vec2 clamp_to_table(engine::Vec2 pos) const = 0;
    virtual PocketedBallRow* get_graveyard() = 0;
    /// The active balls, targetable or not (the aim cast's candidates).
    virtual std::vector<Ball*> get_active_balls_include_untargetable() = 0;
    /// The round's cue ball; none on a table without a run.
    virtual const PlayerBall* get_player_ball() const { return nullptr; }
    /// The summed levels of the active balls carrying `id`.
    virtual int count_id(const std::string& /*id*/) const { return 0; }
    /// The "GAIA" bonus to every gain.
    virtual int count_gaia() const { return 0; }
    /// The nearest open pocket, or null when every pocket is closed.
    virtual Pocket* get_closest_pocket(engine::Vec2 pos) = 0;
    /// The sum of (ball - pocket) / distance^2 over pockets closer than 200 units, as a unit
    /// vector; zero when none is that close.
    virtual engine::Vec2 get_dir_away_from_pockets(engine::Vec2 pos) = 0;
    /// The world position of the pointer, for the hover test; nothing without a pointer.
    virtual std::optional<engine::Vec2> get_pointer_world_position() const { return std::nullopt; }

    // --- shots (the cue ball asks) ------------------------------------------------------------
    /// The round has shots left.
    virtual bool has_shots() const { return true; }
    /// A shot may be made now: not in the shop, the score not capped, the round not over.
    virtual bool can_shoot() const { return true; }
    /// The cue ball was shot with `impulse`: a shot is spent and "SHOOT" raised.
    virtual void shoot(engine::Vec2 /*impulse*/) {}
    /// The end-round button was pressed: the round ends at once, however much still moves.
    virtual void force_round_end() {}
    /// A touch at this world point may start an aim (phones keep a band for it).
    virtual bool is_valid_input_pos(engine::Vec2 /*pos*/) const { return true; }
    /// The last shot left is pointed out by a hint, once a round has been played.
    virtual bool hints_last_shot() const { return false; }

    // --- what the table reports --------------------------------------------------------------
    /// A ball died (pocketed or otherwise): it leaves the active lists and the listener tables.
    virtual void report_unalive(Ball& /*ball*/) {}
    /// A ball is being destroyed: it leaves every list of the driver at once.
    virtual void ball_broken(Ball& /*ball*/) {}
    /// Respawns a saved ball at a random free position and raises the spawn events.
    virtual void respawn_specific_ball(Ball& ball) = 0;
    /// A pocketing's score joins the round.
    virtual void score_event(int64_t /*score*/, engine::Vec2 /*pos*/, Pocket* /*pocket*/,
                             Ball* /*ball*/) {}
    /// Statistics, the shockwave and the pocket events of a pocketing.
    virtual void ball_pocketed(Ball& /*ball*/, const BallItem& /*item*/, Pocket* /*pocket*/,
                               int64_t /*score*/) {}
    /// Sends a held item back onto the table from `from`, by wisp.
    virtual void spawn_ball_from_item_wisp(const BallItem& /*item*/, engine::Vec2 /*from*/) {}
    virtual void remove_energy_ball(EnergyBall& /*ball*/) {}
    virtual void select_ball(Ball& /*ball*/, BallItem& /*item*/) {}
    virtual void unselect_ball(Ball& /*ball*/, BallItem& /*item*/) {}

    // --- a ball's events (raised on the ball itself, but for the upgrade) ---------------------
    /// "HIT": `ball` met `other`.
    virtual void ball_hit(Ball& /*ball*/, Ball& /*other*/) {}
    /// "HIT-WALL": `ball` met a cushion.
    virtual void ball_hit_wall(Ball& /*ball*/) {}
    /// "BUFF": a gain of `amount` is about to land on `ball`; `moss` when a MOSS sent it on.
    virtual void ball_buffed(Ball& /*ball*/, int64_t /*amount*/, bool /*moss*/) {}
    /// "SCORE-CHANGE": `ball`'s score changed by `amount`.
    virtual void ball_score_changed(Ball& /*ball*/, int64_t /*amount*/) {}
    /// "UPGRADE-BALL", to everyone: `ball` is about to go up a level.
    virtual void ball_upgraded(Ball& /*ball*/) {}

    // --- services of the run -----------------------------------------------------------------
    /// A named sound of the audio scene, with a pitch and a linear volume.
    virtual void play_sound(const std::string& /*name*/, float /*pitch*/ = 1.0f,
                            float /*volume*/ = 1.0f) {}
    /// A fire-and-forget effect by name at a position; `attach_to` makes it follow a ball.
    virtual void spawn_effect(const std::string& /*name*/, engine::Vec2 /*pos*/,
                              float /*rotation*/ = 0.0f, Ball* /*attach_to*/ = nullptr) {}
};

}  // namespace game
