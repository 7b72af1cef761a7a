/*
 * Predicts where a moving ball goes within one physics step: walls follows it through successive
 * cushion bounces, and balls finds the first ball it would meet and both velocities afterwards.
 * The results are returned for the caller to apply.
 */
#include "game/table/ball_sweep.h"

#include "game/table/ball.h"
#include "game/table/global_physics.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

BallSweep::WallPath BallSweep::walls(const GlobalPhysics& physics, Vec2 from, Vec2 velocity,
                                     float radius, double delta) {
    WallPath path;
    Vec2 p = from;
    Vec2 u = velocity;
    double remaining = delta;
    // A contact at no distance uses up no time, so for a ball wedged in a corner the count is what
    // ends the loop.
    while (remaining > 0.0001 && path.count < SUBSTEP_MAX_ITERATIONS) {
        float s = u.length();
        if (s < 0.01f) break;
        Vec2 dir = u / s;
        const float reach = static_cast<float>(s * remaining);
        std::optional<WallHit> hit = physics._raycast_walls(p, dir, radius, reach);
        if (!hit || hit->distance >= s * remaining) break;
        // Stops just short of the cushion; the max keeps a ball already closer than that from
        // moving backwards.
        float travelled = std::max(0.0f, hit->distance - SUBSTEP_BACKOFF);
        p += dir * travelled;
        path.stops[static_cast<size_t>(path.count++)] = p;
        u = hit->reflected * s;
        path.normal = hit->normal;
        remaining -= travelled / s;
    }
    path.velocity = u;
    return path;
}

std::optional<BallSweep::BallImpact> BallSweep::balls(
    const Ball& self, std::span<const engine::Handle<Ball>> candidates, double delta,
    int64_t tick) {
    Vec2 p = self.position(), u = self.linear_velocity();
    Ball* best = nullptr;
    float best_t = 0.0f;
    for (const engine::Handle<Ball>& h : candidates) {
        Ball* other = h.get();
        if (!other || other == &self) continue;
        Vec2 w = u - other->linear_velocity();
        if (w.length_squared() < BALL_SUBSTEP_VELOCITY_THRESHOLD_SQ) continue;
        if (other->life().off_table() || other->life().is_passive ||
            other->motion().substep_tick == tick)
            continue;
        Vec2 d = p - other->position();
        float reach = self.get_radius() + other->get_radius();
        float t;
        if (d.length_squared() <= reach * reach) {
            t = 0.0f;
        } else {
            // Solves for when the centres are `reach` apart; the smaller root is first touch. With
            // d = (10, 0), w = (-4, 0) and reach 6, t = (80 - 48) / 32 = 1.
            float a = w.length_squared();
            float b = 2.0f * d.dot(w);
            float c = d.length_squared() - reach * reach;
            float disc = b * b - 4.0f * a * c;
            if (disc < 0.0f) continue;
            t = (-b - std::sqrt(disc)) / (2.0f * a);
            if (t < 0.0f || t > static_cast<float>(delta)) continue;
        }
        if (!best || t < best_t) {
            best = other;
            best_t = t;
        }
    }
    if (!best) return std::nullopt;

    Vec2 ov = best->linear_velocity();
    Vec2 a = p + u * best_t;
    Vec2 b = best->position() + ov * best_t;
    // Coinciding centres have no direction between them, so the ball's own heading stands in.
    Vec2 n = (a - b).length_squared() < 0.0001f
                 ? (u.length_squared() > 0 ? u.normalized() : Vec2{1.0f, 0.0f})
                 : (a - b).normalized();
    // A mass of zero or less counts as immovable.
    float ia = self.mass() > 0 ? 1.0f / self.mass() : 0.0f;
    float ib = best->mass() > 0 ? 1.0f / best->mass() : 0.0f;
    float sum = ia + ib;
    if (sum > 0.0f) {
        float vn = (u - ov).dot(n);
        if (vn < 0.0f) {
            // Fully elastic: with equal masses the balls swap their speeds along n.
            float j = -2.0f * vn / sum;
            u += n * (j * ia);
            ov -= n * (j * ib);
        }
        // The lighter ball is pushed further apart.
        a += n * (BALL_SUBSTEP_SEPARATION * ia / sum);
        b -= n * (BALL_SUBSTEP_SEPARATION * ib / sum);
    }
    return BallImpact{best, a, u, b, ov};
}

}  // namespace game
