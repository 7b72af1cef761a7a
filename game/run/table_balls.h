#pragma once
// The bodies on the table this round, in the lists the round keeps of them, and the questions
// abilities and the balls ask about them. The lists are rebuilt every frame by the round driver;
// a ball pocketed or destroyed in between leaves them at once.

#include "engine/core/object.h"

#include <string>
#include <vector>

namespace game {

class Ball;
class EnergyBall;
class PlayerBall;

class TableBalls {
public:
    static constexpr int MAX_ACTIVE_BALLS = 30;

    /// Live active balls, targetable ones only, and active balls targetable or not.
    std::vector<Ball*> get_active_balls() const { return live(active_balls); }
    std::vector<Ball*> get_active_balls_include_untargetable() const {
        return live(active_balls_include_untargetable);
    }
    static std::vector<Ball*> live(const std::vector<engine::Handle<Ball>>& list);
    /// Whether a live ball is in the targetable list, without copying it.
    bool has_active_balls() const;
    /// Whether a live active ball, targetable or not, is moving.
    bool any_active_ball_moving() const;

    /// Drops freed bodies from `balls` and rebuilds both active lists from it.
    void refresh_ball_lists();
    /// A pocketed ball leaves the targetable list until the next rebuild.
    void report_unalive(Ball& ball);
    /// A destroyed ball leaves every list at once.
    void ball_broken(Ball& ball);
    void remove_energy_ball(EnergyBall& ball);
    /// Empties every list but the cue ball's.
    void clear();

    /// The spawn cap: active balls less parked passive balls reach `MAX_ACTIVE_BALLS`.
    bool is_ball_cap_reached() const;
    /// Over the active balls, targetable or not, without `exclude`: the summed levels of the
    /// items carrying `id` (a burning one twice with `counts_effect`), and the number of ids of
    /// `ids` each item carries (a mix of two of them counts twice).
    int count_id(const std::string& id, bool counts_effect = false,
                 const Ball* exclude = nullptr) const;
    int count_ids(const std::vector<std::string>& ids, const Ball* exclude = nullptr) const;
    int count_rats(const Ball* exclude = nullptr) const;
    /// The "GAIA" bonus to every gain, computed now; the driver stores it each frame.
    int refresh_gaia() const;
    int count_gaia() const { return gaia_count; }
    int gaia_count = 0;

    /// Every body placed this round, in spawn order; never the cue ball or energy balls.
    std::vector<engine::Handle<Ball>> balls;
    std::vector<engine::Handle<Ball>> active_balls;
    std::vector<engine::Handle<Ball>> active_balls_include_untargetable;
    /// The racked build, one entry per rack spot visited (empty for an empty slot).
    std::vector<engine::Handle<Ball>> balls_build;
    std::vector<engine::Handle<EnergyBall>> energy_balls;
    engine::Handle<PlayerBall> player_ball;
};

}  // namespace game
