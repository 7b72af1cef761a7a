/*
 * Each frame the bot checks that a shot is allowed and the table is still, and adds up how long
 * this has held. After a long enough pause it picks one shot vector and hands it to the cue ball.
 * The choice first searches ball and pocket pairs for a direct pot, and falls back to a hard hit
 * at the nearest ball. Both searches read the table as it stands and change nothing.
 */
#include "game/app/auto_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/run/game_manager.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/global_physics.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"

namespace game {

using engine::Vec2;

namespace {

/// Distance from `p` to the segment a-b.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.length_squared();
    // The clamp keeps the nearest point on the segment, and a zero-length segment uses `a` instead
    // of dividing by zero. For a = (0,0), b = (10,0), p = (14,3), t is 1.4 cut to 1, so the
    // distance is 5, measured to b.
    float t = len2 > 0.0f ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return p.distance_to(a + ab * t);
}

}  // namespace

AutoPlayer::AutoPlayer(GameManager& game) : engine::Node("AutoPlayer"), game_(game) {}

bool AutoPlayer::table_at_rest() const {
    for (Ball* ball : game_.table_balls.get_active_balls_include_untargetable())
        if (ball->is_moving()) return false;
    const PlayerBall* cue = game_.table_balls.player_ball.get();
    return cue && !cue->is_moving() && !cue->life().falling;
}

void AutoPlayer::process(double delta) {
    if (game_.round.game_ended || game_.round.in_shop) return;
    PlayerBall* cue = game_.table_balls.player_ball.get();
    bool ready = game_.round.balls_spawned && !game_.round.round_ended &&
                 game_.scoring.can_shoot() && game_.scoring.has_shots() && cue &&
                 cue->life().spawned && table_at_rest() && !Global::get().wisps.has_active_wisp();
    // One frame that is not ready throws away the time gathered so far, so the pause must be
    // unbroken. With frames of 0.125 s the third ready frame shoots.
    rest_time_ = ready ? rest_time_ + delta : 0.0;
    if (rest_time_ < THINK_TIME) return;
    rest_time_ = 0.0;
    if (std::optional<Vec2> shot = choose_shot(*cue)) {
        cue->shoot(*shot);
        ++shots;
    }
}

bool AutoPlayer::path_clear(Vec2 from, Vec2 to, float radius, const Ball* skip) const {
    for (Ball* other : game_.table_balls.get_active_balls_include_untargetable()) {
        // The ball to be potted lies on its own path, so it must be skipped or it would block
        // itself.
        if (other == skip || !other->life().alive) continue;
        if (segment_distance(other->position(), from, to) < radius + other->get_radius())
            return false;
    }
    return true;
}

std::optional<Vec2> AutoPlayer::best_pot(Vec2 cue_pos) const {
    const float cue_radius = GlobalPhysics::PLAYER_RADIUS;
    float best_cost = std::numeric_limits<float>::max();
    std::optional<Vec2> best;
    for (Ball* ball : game_.table_balls.get_active_balls()) {
        for (Pocket* pocket : game_.spawner.pockets) {
            if (!pocket || pocket->closed) continue;
            Vec2 to_pocket = pocket->position - ball->position();
            float pocket_distance = to_pocket.length();
            Vec2 pocket_dir = to_pocket.normalized();
            // The ghost is where the cue ball's centre must be at contact: behind the ball as seen
            // from the pocket, one sum of radii away. With both radii 10, a ball at (100,0) and a
            // pocket at (200,0), it is (80,0).
            Vec2 ghost = ball->position() - pocket_dir * (ball->get_radius() + cue_radius);
            Vec2 aim = ghost - cue_pos;
            float aim_distance = aim.length();
            if (aim_distance < 1.0f) continue;
            Vec2 aim_dir = aim / aim_distance;
            // 1 is a straight shot and 0 a right angle. The minimum of 0.35, about 70 degrees,
            // also keeps the division by `cut` below well away from zero.
            float cut = aim_dir.dot(pocket_dir);
            if (cut < MIN_CUT_COSINE) continue;
            // The cue ball must reach the ghost spot first, and the ball its pocket.
            AimCast cast = GlobalPhysics::get().raycast(&game_, cue_pos, aim_dir, nullptr, 1);
            if (cast.ball.get() != ball || cast.points.size() < 2 ||
                cast.points.back().distance_to(ghost) > 2.0f)
                continue;
            if (!path_clear(ball->position(), pocket->position, ball->get_radius(), ball)) continue;
            // Lower is easier. An aim of 200, a pocket distance of 100 and a cut of 0.9 cost 200 +
            // 150 + 40 = 390; a straight pot with 300 and 50 costs 375 and wins.
            float cost = aim_distance + 1.5f * pocket_distance + 400.0f * (1.0f - cut);
            if (cost < best_cost) {
                best_cost = cost;
                // Dividing by the cut adds strength for thin hits, which pass on less speed. An
                // aim of 200, a pocket distance of 100 and a cut of 0.5 give 90 + 0.2 * 400 = 170,
                // before the cap.
                float length = MIN_SHOT + 0.2f * (aim_distance + pocket_distance / cut);
                best = aim_dir * std::min(length, PlayerBall::MAX_SHOT_LENGTH);
            }
        }
    }
    return best;
}

std::optional<Vec2> AutoPlayer::choose_shot(const PlayerBall& cue) const {
    Vec2 from = cue.position();
    if (std::optional<Vec2> pot = best_pot(from)) return pot;
    // Nothing to pot: break up the table by hitting the nearest ball hard.
    const Ball* nearest = nullptr;
    for (Ball* ball : game_.table_balls.get_active_balls())
        if (!nearest || from.distance_to(ball->position()) < from.distance_to(nearest->position()))
            nearest = ball;
    Vec2 dir = nearest ? (nearest->position() - from).normalized() : Vec2{0.0f, -1.0f};
    // With no ball to aim at, or a direction that comes out zero, the shot goes along negative y,
    // so this fallback still returns a shot.
    if (dir == Vec2{}) dir = {0.0f, -1.0f};
    return dir * (PlayerBall::MAX_SHOT_LENGTH * 0.8f);
}

}  // namespace game
