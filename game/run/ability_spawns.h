#pragma once
// How abilities add balls during a round: copies of table balls, two part-score copies in place
// of a split ball, balls of a fixed kind (scrap, star, fish, egg) or of a random kind (a friend,
// a common food), short-lived energy balls, and passive copies parked on the table's passive
// spots. Placing, registering and the ball cap are the spawner's; this decides what, where, at
// which level and score, and whether a wisp carries it first.

#include "engine/core/math.h"
#include "game/data/ball_item.h"

#include <optional>
#include <string>

namespace game {

class Ball;
class EnergyBall;
class GameManager;

/// How `spawn_copy` places its copy.
struct CopyDef {
    int level = 1;
    std::string effect_source{};
    /// The copy breaks at the next pocketing of any ball.
    bool fleeting = false;
    /// Beside the copied ball rather than at a free spot.
    bool spawn_next = false;
    std::optional<engine::Vec2> pos{};
    /// -1: the copied ball's full current score.
    int64_t score = -1;
};

/// What `spawn_copy_wisp` sends.
struct CopyWispDef {
    std::string effect_source{};
    engine::Vec2 effect_position{};
    /// -1: the copied item's own level.
    int override_level = -1;
    /// -1: the copied ball's current score.
    int64_t override_score = -1;
    std::string effect{};
    /// "lock": the copy arrives locked; "passive": it parks on a passive spot.
    std::string extra_effect{};
    /// A free spot when not given.
    std::optional<engine::Vec2> pos{};
};

class AbilitySpawns {
public:
    /// Copies stop above this many active balls, whatever the cap.
    static constexpr size_t COPY_LIMIT = 100;
    /// A copy placed beside its ball stands this far off: (10, 10) turned at random.
    static constexpr engine::Vec2 BESIDE_OFFSET{10.0f, 10.0f};

    explicit AbilitySpawns(GameManager& game);

    // --- copies and splits ---------------------------------------------------------------------
    /// A copy of `ref_ball` placed now; null when refused.
    Ball* spawn_copy(Ball& ref_ball, const CopyDef& def = {});
    /// The same from an item (a ball's as it was pocketed), `ref_pos` standing for its ball.
    Ball* spawn_copy_of_item(const BallItem& item, engine::Vec2 ref_pos, const CopyDef& def = {});
    /// A wisp carries a copy of the ball's item as it is now to `def.pos`.
    void spawn_copy_wisp(const Ball& ball, const CopyWispDef& def);
    /// Up to `count` random active balls (not `exclude`) are split by wisp.
    void split(int count, engine::Vec2 position, const Ball* exclude = nullptr,
               float split_amount = 0.5f);
    void split_specific(engine::Vec2 position, Ball& ball, int64_t buff = 0, float split = 0.5f,
                        bool lower_size = false);
    /// `target` gives way to two copies of ceil(score x `split_amount`) each, one beside it and
    /// one in its place; the target is gone even when the cap refuses both.
    void split_instant(Ball& target, float split_amount, bool lower_size = false,
                       const std::string& effect_source = "");

    // --- balls of a kind -----------------------------------------------------------------------
    void spawn_friend();

    // --- balls of a kind, carried by wisp to a free spot ---------------------------------------
    /// A ball of `data` at `level`, scoring `score` (-1: the default); nothing for no data.
    void spawn_kind(BallResourcePtr data, int level, int64_t score, engine::Vec2 from,
                    const std::string& look = "");
    void spawn_scrap(engine::Vec2 effect_position, int level = 1, int64_t score = -1);
    void spawn_star(int level, engine::Vec2 effect_position);
    void spawn_fish(int level, engine::Vec2 effect_position);
    void spawn_egg(int level, engine::Vec2 effect_position);
    /// A common food of the offered sets, never "ONIGIRI".
    void spawn_common_food(int level, engine::Vec2 effect_position);
    /// Buffs a random ball of `id` ("BREAD" also takes bread-tagged balls) by wisp, or places
    /// one of score `amount` at once.
    void grow_ball(const std::string& id, int64_t amount, engine::Vec2 position,
                   const std::string& extra_effect = "");

    // --- energy balls --------------------------------------------------------------------------
    /// Launches an energy ball from `pos`; null while ten fly.
    EnergyBall* spawn_energy_ball(engine::Vec2 pos, engine::Vec2 impulse,
                                  Ball* exception = nullptr);

    // --- passive balls -------------------------------------------------------------------------
    /// A passive copy of `ball` flies to the next free passive spot; nothing when none is free.
    void add_passive_from_ball(const Ball& ball, engine::Vec2 pos);
    void passive_ball_land(Ball& ball);
    std::optional<engine::Vec2> get_passive_ball_spot() const;
    void remove_from_passive_balls(Ball& ball);
    bool can_add_passive_ball() const;
    int get_passive_ball_count() const;

private:
    void spawn_drawn(BallResourcePtr data, int level, engine::Vec2 from);

    GameManager& game_;
};

}  // namespace game
