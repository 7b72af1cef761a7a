/*
 * Holds the round's bodies as handles in overlapping lists and answers counts over them. `balls`
 * is the source: a refresh prunes it and derives both active lists from it, while removals between
 * refreshes edit the lists directly. A handle can turn null at any moment, so the queries test
 * each one before use.
 */
#include "game/run/table_balls.h"

#include <algorithm>

#include "game/table/ball.h"
#include "game/table/energy_ball.h"
#include "game/table/player_ball.h"

namespace game {

std::vector<Ball*> TableBalls::live(const std::vector<engine::Handle<Ball>>& list) {
    std::vector<Ball*> out;
    out.reserve(list.size());
    // Null handles are skipped, so the result can be shorter than `list` and its indexes need not
    // match.
    for (const engine::Handle<Ball>& handle : list)
        if (Ball* ball = handle.get()) out.push_back(ball);
    return out;
}

void TableBalls::refresh_ball_lists() {
    // A body queued for deletion still resolves, so it is tested for separately. This purge is
    // also what lets the loop below dereference every handle untested.
    std::erase_if(balls, [](const engine::Handle<Ball>& h) {
        Ball* ball = h.get();
        return !ball || ball->is_queued_for_deletion();
    });
    active_balls.clear();
    active_balls_include_untargetable.clear();
    for (const engine::Handle<Ball>& handle : balls) {
        Ball* ball = handle.get();
        if (!ball->is_active()) continue;
        active_balls_include_untargetable.push_back(handle);
        if (ball->is_targetable()) active_balls.push_back(handle);
    }
}

void TableBalls::report_unalive(Ball& ball) {
    // `balls` keeps the handle, so the next refresh lists the ball again if it is still active and
    // targetable.
    std::erase(active_balls, engine::Handle<Ball>(&ball));
}

void TableBalls::ball_broken(Ball& ball) {
    engine::Handle<Ball> handle(&ball);
    std::erase(active_balls, handle);
    std::erase(active_balls_include_untargetable, handle);
    std::erase(balls, handle);
}

void TableBalls::remove_energy_ball(EnergyBall& ball) {
    // Handles that have gone null are swept out in the same pass.
    std::erase_if(energy_balls,
                  [&ball](const engine::Handle<EnergyBall>& h) { return !h || h.get() == &ball; });
}

void TableBalls::clear() {
    balls.clear();
    active_balls.clear();
    active_balls_include_untargetable.clear();
    balls_build.clear();
    energy_balls.clear();
}

bool TableBalls::is_ball_cap_reached() const {
    int active = 0;
    int parked = 0;
    // Walks `balls` instead of the active lists, so the count follows each ball's present state. A
    // living passive ball counts as parked even if it is also active.
    for (Ball* ball : live(balls)) {
        if (ball->life().is_passive && ball->is_alive())
            ++parked;
        else if (ball->is_active() && ball->is_targetable())
            ++active;
    }
    // With 32 active and 2 parked the result is 30 and the cap is reached; with 31 and 2 it is 29
    // and there is still room.
    return active - parked >= MAX_ACTIVE_BALLS;
}

bool TableBalls::has_active_balls() const {
    return std::any_of(active_balls.begin(), active_balls.end(),
                       [](const engine::Handle<Ball>& h) { return h.get() != nullptr; });
}

bool TableBalls::any_active_ball_moving() const {
    return std::any_of(active_balls_include_untargetable.begin(),
                       active_balls_include_untargetable.end(), [](const engine::Handle<Ball>& h) {
                           const Ball* ball = h.get();
                           return ball && ball->is_moving();
                       });
}

// The counts are asked every frame: they read the list in place rather than copying its live
// part, which is safe since they change nothing.
int TableBalls::count_id(const std::string& id, bool counts_effect, const Ball* exclude) const {
    int total = 0;
    for (const engine::Handle<Ball>& h : active_balls_include_untargetable)
        if (Ball* ball = h.get(); ball && ball != exclude)
            total += ball->get_id_level(id, counts_effect);
    return total;
}

int TableBalls::count_ids(const std::vector<std::string>& ids, const Ball* exclude) const {
    int total = 0;
    for (const engine::Handle<Ball>& h : active_balls_include_untargetable)
        if (Ball* ball = h.get(); ball && ball != exclude)
            for (const std::string& id : ids) total += ball->has_id(id) ? 1 : 0;
    return total;
}

int TableBalls::count_rats(const Ball* exclude) const {
    return count_ids({"RAT", "RAT-KING"}, exclude);
}

int TableBalls::refresh_gaia() const {
    return count_id("GAIA", true);
}

}  // namespace game
