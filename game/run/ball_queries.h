#pragma once
// How abilities pick their targets among the balls on the table: by distance, height, score,
// id, tag, status or rack spot. Every query reads the lists of the last refresh and changes
// nothing; ties that the rules leave open are broken by the shared random generator.

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace game {

class Ball;
class TableBalls;

/// Filters of `get_balls_by_distance`; an empty id filters nothing.
struct DistanceFilter {
    std::string required_id{};
    std::string excluded_id{};
    bool exclude_shielded = false;
    bool requires_star = false;
    bool requires_non_star = false;
};

class BallQueries {
public:
    explicit BallQueries(const TableBalls& table_balls) : table_balls_(table_balls) {}

    /// Active balls passing the filter, nearest first; equal distances in no fixed order. The
    /// asking ball is not left out.
    std::vector<Ball*> get_balls_by_distance(engine::Vec2 position,
                                             const DistanceFilter& filter = {}) const;
    /// Every active ball but `exclude` at exactly the smallest distance, in list order; with
    /// `require_non_shielded`, shielded balls and balls whose shield broke are skipped.
    std::vector<Ball*> get_closest_balls(engine::Vec2 pos, const Ball* exclude,
                                         const std::string& required_id = "",
                                         bool require_non_shielded = false) const;
    /// One of `get_closest_balls` at random, or null.
    Ball* get_closest_ball(engine::Vec2 pos, const Ball* exclude,
                           bool require_non_shielded = false) const;
    /// The ball lowest on the screen; the earlier one on equal height.
    Ball* get_southernmost(const Ball* exclude = nullptr) const;
    /// The highest and lowest scoring ball, random among equal scores.
    Ball* get_highest_ball(const Ball* exclude = nullptr) const;
    Ball* get_lowest_ball(const Ball* exclude = nullptr) const;
    /// Up to `num` balls, lowest score first, random among equal scores.
    std::vector<Ball*> get_lowest_balls(int num) const;
    /// The first `amount` balls tagged "TAG_FRIEND", in spawn order.
    std::vector<Ball*> get_random_friends(int amount, const Ball* exclude = nullptr) const;
    std::vector<Ball*> get_active_stars() const;
    std::vector<Ball*> get_active_with_id(const std::string& id) const;
    Ball* get_random_with_id(const std::string& id) const;
    /// The balls on the rack spots next to `source`'s spot; none for a ball not racked from the
    /// build or racked past the triangle.
    std::vector<Ball*> get_rack_neighbours(const Ball& source) const;

private:
    /// The active balls, alive, without `exclude`.
    std::vector<Ball*> _candidates(const Ball* exclude) const;
    /// Shuffled, then stably sorted by score, highest first, so that equal scores come out in
    /// the shuffled order whatever the standard library.
    std::vector<Ball*> by_score_descending(const Ball* exclude) const;

    const TableBalls& table_balls_;
};

}  // namespace game
