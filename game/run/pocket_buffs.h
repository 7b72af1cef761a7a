#pragma once
// How abilities change pockets: raise or lower multipliers and extra scores, close and open
// doors, shield, widen a capture area for a moment, and haunt a pocket with a copy of a ball.
// Most changes travel by pocket wisp. It also answers the ring of six: a pocket's neighbours and
// the next pocket. Holes are pockets for all of it but the ring.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class Ball;
class GameManager;
class Pocket;

class PocketBuffs {
public:
    static constexpr double MULT_WISP_GAP = 0.1;
    static constexpr int HAUNT_FULL_LEVEL = 5;

    explicit PocketBuffs(GameManager& game);

    void give_pocket_extra_mult_and_score(Pocket& pocket, double amount_mult, int64_t amount_score,
                                          engine::Vec2 pos, const std::string& effect = "");
    /// To `num_pockets` distinct random pockets (-1: all of them); a count above the eligible
    /// pockets gives each of them one.
    void give_random_pockets_extra_mult_and_score(int num_pockets, double mult, int64_t score,
                                                  engine::Vec2 effect_position,
                                                  const std::string& effect = "",
                                                  const Pocket* exclude_pocket = nullptr);
    /// `num_pockets` multiplier wisps, each to a pocket drawn anew, `MULT_WISP_GAP` apart.
    void give_random_pockets_extra_mult(int num_pockets, double amount,
                                        engine::Vec2 effect_position,
                                        const Pocket* exclude_pocket = nullptr);
    void give_all_pockets_extra_mult_and_score(double amount_mult, int64_t amount_score,
                                               engine::Vec2 effect_position,
                                               const std::string& effect = "",
                                               const Pocket* exclude_pocket = nullptr);
    void give_random_pockets_extra_score_roulette(const Ball& source_ball, int64_t amount);
    void give_pocket_suck(Pocket& pocket, int level, engine::Vec2 effect_position = {});
    /// Every open pocket, holes included, sucks.
    void wormhole(int level, engine::Vec2 effect_position);
    /// Closes one random open, closeable pocket at once.
    void give_random_pocket_lock();
    /// Opens one random closed, closeable pocket at once.
    void give_random_pocket_unlock();
    void shield_random_pocket(int64_t buff, engine::Vec2 effect_position);
    void shield_pocket(Pocket& pocket, engine::Vec2 pos, int64_t buff);
    /// The pocket holds a copy of `ball` at `level` fifths of its score, which returns to the
    /// table when the next ball drops in.
    void haunt_pocket(const Ball& ball, Pocket& pocket, engine::Vec2 pos, int level);
    void lich_effect(const Ball& ball, engine::Vec2 pos, int level);
    /// Each ball haunts a different random pocket at full score while pockets remain.
    void sugar_skull_effect(const std::vector<const Ball*>& balls, engine::Vec2 pos);

    // --- the ring of six -------------------------------------------------------------------------
    /// The previous and the next pocket on the ring; two random pockets for a hole.
    std::array<Pocket*, 2> get_adjacent_pockets(const Pocket& pocket) const;
    Pocket* get_next_pocket(const Pocket& pocket) const;

private:
    std::vector<Pocket*> pockets_without(const Pocket* exclude) const;
    engine::Task<> mult_wisps(std::vector<engine::Handle<Pocket>> eligible, int count,
                              double amount, engine::Vec2 from);

    GameManager& game_;
};

}  // namespace game
