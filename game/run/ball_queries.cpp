/*
 * Selects balls on the table by distance, score, id, tag or rack position, without changing them.
 * Distance, star and id queries start from _candidates, which drops balls that are no longer
 * alive; score rankings start from the full active list. Each query works on its own list, so
 * filtering and sorting leave the table's order untouched. Ties for closest, highest and lowest
 * are settled by the shared random generator, so repeated calls may differ and also advance its
 * state.
 */
#include "game/run/ball_queries.h"

#include "engine/core/random.h"
#include "game/rules/round_rules.h"
#include "game/run/table_balls.h"
#include "game/table/ball.h"

#include <algorithm>
#include <limits>

namespace game {

using engine::Vec2;

namespace {

// The generator returns a pointer to the chosen element, null for an empty list; this unwraps it
// so callers get a plain Ball or null.
Ball* pick(const std::vector<Ball*>& balls) {
    Ball* const* chosen = engine::Random::shared().pick(balls);
    return chosen ? *chosen : nullptr;
}

}  // namespace

// A null `exclude` leaves out no one, since the list is then filtered on is_alive alone.
std::vector<Ball*> BallQueries::_candidates(const Ball* exclude) const {
    std::vector<Ball*> out = table_balls_.get_active_balls();
    std::erase_if(out, [exclude](Ball* ball) { return ball == exclude || !ball->is_alive(); });
    return out;
}

std::vector<Ball*> BallQueries::get_balls_by_distance(Vec2 position,
                                                      const DistanceFilter& filter) const {
    std::vector<Ball*> out = _candidates(nullptr);
    // The filters add up: failing one is enough to be dropped, and an empty id switches its test
    // off. Asking for both star and non-star leaves nothing.
    std::erase_if(out, [&filter](Ball* ball) {
        return (!filter.required_id.empty() && !ball->has_id(filter.required_id)) ||
               (!filter.excluded_id.empty() && ball->has_id(filter.excluded_id)) ||
               (filter.exclude_shielded && ball->is_shielded()) ||
               (filter.requires_star && !ball->is_a_star()) ||
               (filter.requires_non_star && ball->is_a_star());
    });
    // Squared lengths give the same order without square roots. std::sort isn't stable, so balls
    // at equal distance come in no particular order.
    std::sort(out.begin(), out.end(), [position](Ball* a, Ball* b) {
        return (a->position() - position).length_squared() <
               (b->position() - position).length_squared();
    });
    return out;
}

// Returns every ball tied for the smallest distance, or an empty list when none qualifies.
std::vector<Ball*> BallQueries::get_closest_balls(Vec2 pos, const Ball* exclude,
                                                  const std::string& required_id,
                                                  bool require_non_shielded) const {
    std::vector<Ball*> out;
    float best = std::numeric_limits<float>::max();
    for (Ball* ball : _candidates(exclude)) {
        if (!required_id.empty() && !ball->has_id(required_id)) continue;
        // Stricter than `exclude_shielded` in the distance filter: a ball whose shield is broken
        // is left out too.
        if (require_non_shielded && (ball->is_shielded() || ball->is_shield_broken())) continue;
        float distance = ball->position().distance_to(pos);
        // A new best empties the list before the equality test adds the ball itself. Distances 5,
        // 3, 3, 4 leave the two balls at 3.
        if (distance < best) {
            best = distance;
            out.clear();
        }
        if (distance == best) out.push_back(ball);
    }
    return out;
}

Ball* BallQueries::get_closest_ball(Vec2 pos, const Ball* exclude,
                                    bool require_non_shielded) const {
    return pick(get_closest_balls(pos, exclude, "", require_non_shielded));
}

// South is the larger y. The strict comparison keeps the first ball found on a tie, so no random
// draw is made here.
Ball* BallQueries::get_southernmost(const Ball* exclude) const {
    Ball* best = nullptr;
    for (Ball* ball : _candidates(exclude))
        if (!best || ball->position().y > best->position().y) best = ball;
    return best;
}

std::vector<Ball*> BallQueries::by_score_descending(const Ball* exclude) const {
    std::vector<Ball*> out = table_balls_.get_active_balls();
    std::erase(out, exclude);
    // Shuffling before a stable sort puts equal scores in random order: with 9, 9 and 5, either 9
    // may come first. An unstable sort would lose that guarantee.
    engine::Random::shared().shuffle(out);
    std::stable_sort(out.begin(), out.end(),
                     [](Ball* a, Ball* b) { return a->get_score() > b->get_score(); });
    return out;
}

Ball* BallQueries::get_highest_ball(const Ball* exclude) const {
    std::vector<Ball*> sorted = by_score_descending(exclude);
    return sorted.empty() ? nullptr : sorted.front();
}

// The last entry of the same ranking, so equal lowest scores are also settled by the shuffle.
Ball* BallQueries::get_lowest_ball(const Ball* exclude) const {
    std::vector<Ball*> sorted = by_score_descending(exclude);
    return sorted.empty() ? nullptr : sorted.back();
}

std::vector<Ball*> BallQueries::get_lowest_balls(int num) const {
    std::vector<Ball*> out = table_balls_.get_active_balls();
    engine::Random::shared().shuffle(out);
    std::stable_sort(out.begin(), out.end(),
                     [](Ball* a, Ball* b) { return a->get_score() < b->get_score(); });
    // A negative `num` becomes 0 before the cast; cast directly it would turn into a huge size and
    // return the whole list. Asking for 5 of 3 balls gives 3.
    out.resize(std::min(out.size(), static_cast<size_t>(std::max(num, 0))));
    return out;
}

std::vector<Ball*> BallQueries::get_random_friends(int amount, const Ball* exclude) const {
    std::vector<Ball*> out = table_balls_.get_active_balls();
    std::erase_if(
        out, [exclude](Ball* ball) { return ball == exclude || !ball->has_tag("TAG_FRIEND"); });
    out.resize(std::min(out.size(), static_cast<size_t>(std::max(amount, 0))));
    return out;
}

std::vector<Ball*> BallQueries::get_active_stars() const {
    std::vector<Ball*> out = _candidates(nullptr);
    std::erase_if(out, [](Ball* ball) { return !ball->is_a_star(); });
    return out;
}

std::vector<Ball*> BallQueries::get_active_with_id(const std::string& id) const {
    std::vector<Ball*> out = _candidates(nullptr);
    std::erase_if(out, [&id](Ball* ball) { return !ball->has_id(id); });
    return out;
}

Ball* BallQueries::get_random_with_id(const std::string& id) const {
    return pick(get_active_with_id(id));
}

// Relies on the index in balls_build being the rack spot. A source that isn't in the build has no
// neighbours.
std::vector<Ball*> BallQueries::get_rack_neighbours(const Ball& source) const {
    const auto& build = table_balls_.balls_build;
    auto spot = std::find_if(build.begin(), build.end(),
                             [&source](const auto& handle) { return handle.get() == &source; });
    std::vector<Ball*> out;
    if (spot == build.end()) return out;
    for (int index : rules::get_adjacent_indices(static_cast<int>(spot - build.begin())))
        if (static_cast<size_t>(index) < build.size())
            if (Ball* ball = build[static_cast<size_t>(index)].get()) out.push_back(ball);
    return out;
}

}  // namespace game
