/*
 * Keeps the registered balls and cushions and answers geometric questions about them without
 * stepping a simulation. An aim cast starts in `raycast`, which gathers living balls as targets,
 * and runs in `cast_among`, where each leg weighs the nearest ball against the nearest cushion and
 * then bounces or ends. Cushion queries go through `_raycast_walls`, which tries the clear box
 * first and then each shape's own formula. That box is derived from the shape list, so the two
 * change together. The impact and intersection formulas are static and use neither registry.
 */
#include "game/table/global_physics.h"

#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/table_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {

using engine::Vec2;

namespace {

constexpr float PARALLEL_EPSILON = 0.0001f;
constexpr float FACE_EPSILON = 0.001f;
constexpr float NO_BALL_BEST = 99999.0f;
/// Slack on the cushion sweep's bounds, far above the casts' rounding.
constexpr float REACH_MARGIN = 1.0f;

struct BallAhead {
    int index = -1;
    float distance = GlobalPhysics::NO_BALL_DISTANCE;
};

/// The nearest target the cue ball's circle meets along (p, d). A target whose grown circle
/// already holds p counts at its far crossing, so a cast that starts touching a ball reports it.
BallAhead nearest_target(Vec2 p, Vec2 d, std::span<const CastTarget> targets) {
    // Solves t² + 2bt + c = 0 for the distance at which the centres are `reach` apart, which needs
    // `d` of unit length. From (0, 0) along (1, 0) to a ball of radius 17 at (100, 0): b = -100,
    // reach = 34, disc = 1156, so t = 100 - 34 = 66.
    BallAhead best;
    float best_t = NO_BALL_BEST;
    for (size_t i = 0; i < targets.size(); ++i) {
        Vec2 rel = p - targets[i].center;
        float b = d.dot(rel);
        float reach = GlobalPhysics::PLAYER_RADIUS + targets[i].radius;
        float disc = b * b - (rel.dot(rel) - reach * reach);
        if (disc < 0.0f) continue;
        float root = std::sqrt(disc);
        float t = -b - root;
        // With a ball's centre 20 ahead and a reach of 34, the near crossing is -14 and the far
        // one 54, which is reported. A ball wholly behind has both crossings negative and is
        // dropped below.
        if (t < 0.0f) t = -b + root;
        if (t > 0.0f && t < best_t) {
            best_t = t;
            best.index = static_cast<int>(i);
        }
    }
    if (best.index >= 0) best.distance = best_t;
    return best;
}

}  // namespace

void GlobalPhysics::register_ball(engine::Handle<Ball> ball) {
    balls_.push_back(ball);
}

void GlobalPhysics::unregister_ball(engine::Handle<Ball> ball) {
    // Only one matching entry goes, while the sweep after it takes out every handle whose ball is
    // gone.
    auto it = std::find(balls_.begin(), balls_.end(), ball);
    if (it != balls_.end()) balls_.erase(it);
    std::erase_if(balls_, [](const engine::Handle<Ball>& h) { return !h; });
}

namespace {

struct Box {
    Vec2 min, max;
    float area() const { return (max.x - min.x) * (max.y - min.y); }
    // The comparisons are strict, so a box with the origin on its edge, or one of no area, does
    // not hold it.
    bool holds_origin() const {
        return min.x < 0.0f && min.y < 0.0f && max.x > 0.0f && max.y > 0.0f;
    }
};

// A circle is read as the square around it, which can only make the clear box smaller than it
// might be, never too large.
Box bounds_of(const CushionShape& shape) {
    const Vec2 half = shape.kind == CushionShape::Kind::RECTANGLE
                          ? shape.size * 0.5f
                          : Vec2{shape.radius, shape.radius};
    return {shape.center - half, shape.center + half};
}

/// A box around the table's centre (the origin) that none of the shapes enters: from their
/// bounds, cut by each shape in turn on the side it stands on, keeping the most of the cuts
/// that keep the centre. Empty when a shape covers the centre.
Box clear_box(const std::vector<CushionShape>& shapes) {
    // Starts from the origin and grows to the outer bounds of all shapes, so the cuts below have a
    // finite box to work on.
    Box clear{{0.0f, 0.0f}, {0.0f, 0.0f}};
    for (const CushionShape& shape : shapes) {
        const Box b = bounds_of(shape);
        clear.min = {std::min(clear.min.x, b.min.x), std::min(clear.min.y, b.min.y)};
        clear.max = {std::max(clear.max.x, b.max.x), std::max(clear.max.y, b.max.y)};
    }
    for (const CushionShape& shape : shapes) {
        const Box b = bounds_of(shape);
        // A shape that merely touches the box's edge does not enter it and costs no cut.
        if (b.min.x >= clear.max.x || b.max.x <= clear.min.x || b.min.y >= clear.max.y ||
            b.max.y <= clear.min.y)
            continue;
        // What is left of the box on the low-x, high-x, low-y and high-y side of the shape. For a
        // box from (-100, -50) to (100, 50) and a shape from (80, -50) to (100, 50), the first cut
        // keeps 180 by 100 and holds the origin, while the others have no area or miss it, so the
        // box now ends at x = 80.
        const std::array<Box, 4> cuts{{{clear.min, {b.min.x, clear.max.y}},
                                       {{b.max.x, clear.min.y}, clear.max},
                                       {clear.min, {clear.max.x, b.min.y}},
                                       {{clear.min.x, b.max.y}, clear.max}}};
        Box best{{0.0f, 0.0f}, {0.0f, 0.0f}};
        for (const Box& cut : cuts)
            if (cut.holds_origin() && cut.area() > best.area()) best = cut;
        // If no cut holds the origin the box becomes empty, and it stays so for the shapes that
        // follow.
        clear = best;
    }
    return clear;
}

}  // namespace

void GlobalPhysics::register_shape(const CushionShape& shape) {
    shapes_.push_back(shape);
    // Rebuilt from the whole list, since a new shape can push the outer bounds outward as well as
    // cut into the box.
    const Box clear = clear_box(shapes_);
    clear_min_ = clear.min;
    clear_max_ = clear.max;
}

void GlobalPhysics::claim(const engine::Object& owner) {
    owner_ = &owner;
    // Whatever was registered before the claim is lost, so cushions and balls must register after
    // it.
    clear_walls();
    clear_balls();
}

void GlobalPhysics::release(const engine::Object& owner) {
    if (owner_.get() != &owner) return;
    owner_.reset();
    clear_walls();
    clear_balls();
}

void GlobalPhysics::clear_walls() {
    shapes_.clear();
    clear_min_ = clear_max_ = {};
}

AimCast GlobalPhysics::raycast(TableDriver* driver, Vec2 from, Vec2 dir, const Ball* exclude,
                               int max_bounces) const {
    // `AimCast::target` indexes this local list, which is gone on return; callers of `raycast`
    // have to read `ball` instead. If the aimed ball is itself among the active ones it must be
    // passed as `exclude`: with radius 17 and its centre at `from`, it would be met 34 units
    // ahead.
    std::vector<CastTarget> targets;
    if (driver) {
        for (Ball* ball : driver->get_active_balls_include_untargetable())
            if (ball && ball != exclude && ball->life().alive)
                targets.push_back({ball, ball->position(), ball->get_radius()});
    }
    return cast_among(from, dir, targets, max_bounces);
}

AimCast GlobalPhysics::cast_among(Vec2 from, Vec2 dir, std::span<const CastTarget> targets,
                                  int max_bounces) const {
    AimCast cast;
    // With predictions off the path is the start point alone, whatever `dir` was, so `points` is
    // still not empty.
    if (Global::get().debug_disable_predictions) {
        cast.direction = {0.0f, -1.0f};
        cast.points = {from};
        return cast;
    }
    cast.points = {from};
    Vec2 p = from;
    Vec2 d = dir;
    // Each pass is one leg, and a bounce uses it up. With `max_bounces` of 2, a path that meets
    // two cushions ends just past the second without looking for a ball beyond it.
    for (int bounce = 0; bounce < max_bounces; ++bounce) {
        BallAhead ahead = nearest_target(p, d, targets);
        std::optional<WallHit> wall = _raycast_walls(p, d, PLAYER_RADIUS);
        // On equal distances the ball wins. With no ball ahead the limit is `NO_BALL_DISTANCE`, so
        // a cushion at 9999 or farther does not bounce the path either.
        if (wall && wall->distance < ahead.distance) {
            d = wall->reflected;
            p = wall->point + d;  // one unit past the contact, so the next cast leaves the cushion
            cast.points.push_back(p);
            continue;
        }
        // Either the ball comes first, or no cushion lies ahead (the ray leaves the table
        // through an opening): a ball on the ray is still the one met.
        if (wall || ahead.index >= 0) cast.points.push_back(p + d * ahead.distance);
        if (ahead.index >= 0) {
            cast.target = ahead.index;
            cast.ball = targets[static_cast<size_t>(ahead.index)].ball;
        }
        break;
    }
    cast.direction = d;
    return cast;
}

std::optional<WallHit> GlobalPhysics::_raycast_walls(Vec2 from, Vec2 dir, float ball_radius,
                                                     float reach) const {
    // The box the centre sweeps within `reach`: a cushion whose grown bounds miss it cannot be
    // met that soon. Most steps of most balls meet no cushion at all.
    const bool bounded = reach < std::numeric_limits<float>::infinity();
    // An unbounded cast must not compute this product: infinity times a zero component of `dir` is
    // not a number.
    const Vec2 to = bounded ? from + dir * reach : from;
    const Vec2 sweep_min{std::min(from.x, to.x) - REACH_MARGIN,
                         std::min(from.y, to.y) - REACH_MARGIN};
    const Vec2 sweep_max{std::max(from.x, to.x) + REACH_MARGIN,
                         std::max(from.y, to.y) + REACH_MARGIN};
    // The whole sweep, grown by the ball's radius and the margin, has to fit in the clear box. A
    // ball of radius 17 at x = 0 moving 10 to the right needs the box to reach at least x = 28.
    if (bounded && sweep_min.x - ball_radius >= clear_min_.x &&
        sweep_min.y - ball_radius >= clear_min_.y && sweep_max.x + ball_radius <= clear_max_.x &&
        sweep_max.y + ball_radius <= clear_max_.y)
        return std::nullopt;
    std::optional<SurfaceHit> best;
    for (const CushionShape& shape : shapes_) {
        // The ball's radius is added here so the box test can treat the ball as a point. The
        // circle test adds it itself and is therefore given the plain radius.
        const Vec2 half = shape.kind == CushionShape::Kind::RECTANGLE
                              ? shape.size * 0.5f + Vec2{ball_radius, ball_radius}
                              : Vec2{shape.radius + ball_radius, shape.radius + ball_radius};
        if (bounded &&
            (shape.center.x + half.x < sweep_min.x || shape.center.x - half.x > sweep_max.x ||
             shape.center.y + half.y < sweep_min.y || shape.center.y - half.y > sweep_max.y))
            continue;
        std::optional<SurfaceHit> hit;
        if (shape.kind == CushionShape::Kind::RECTANGLE)
            hit = ray_intersect_aabb(from, dir, shape.center - half, shape.center + half);
        else
            hit = ray_intersect_circle(from, dir, shape.center, shape.radius, ball_radius);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    if (!best) return std::nullopt;
    Vec2 n = best->normal;
    // Mirrors the direction by taking away twice its part along the normal: (0.6, 0.8) against (0,
    // 1) becomes (0.6, -0.8). A corner normal such as (-1, -1) is longer than one unit, so the
    // result is brought back to unit length.
    Vec2 reflected = (dir - n * (2.0f * dir.dot(n))).normalized();
    return WallHit{best->point, reflected, best->distance, n};
}

Impact GlobalPhysics::predict(Vec2 source_p, Vec2 source_v, Vec2 target_p, Vec2 target_v,
                              float source_mass, float target_mass) {
    Vec2 n = source_p.direction_to(target_p);  // zero for coincident centres: nothing changes
    float ks = source_mass > 0.0f ? 1.0f / source_mass : 0.0f;
    float kt = target_mass > 0.0f ? 1.0f / target_mass : 0.0f;
    float sum = ks + kt;
    if (sum <= 0.0f) return {source_v, target_v};
    // The closing speed along the line of centres; the parts of both velocities across that line
    // are left alone. A source at 10 hitting a resting ball of equal mass 1 gives j = 10, so it
    // stops and the target leaves at 10. Against an immovable target j = 20 and the source comes
    // back at -10.
    float w = (source_v - target_v).dot(n);
    if (w > 0.0f) {
        float j = 2.0f * w / sum;
        source_v -= n * (j * ks);
        target_v += n * (j * kt);
    }
    return {source_v, target_v};
}

std::optional<SurfaceHit> GlobalPhysics::ray_intersect_aabb(Vec2 from, Vec2 dir, Vec2 rect_min,
                                                            Vec2 rect_max) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    float tmin = -INF;
    float tmax = INF;
    const float from_axis[2] = {from.x, from.y};
    const float dir_axis[2] = {dir.x, dir.y};
    const float min_axis[2] = {rect_min.x, rect_min.y};
    const float max_axis[2] = {rect_max.x, rect_max.y};
    // Each axis gives the span of t spent between its two faces; the ray is in the box where both
    // spans overlap, from the latest entry to the earliest exit. From (0, 0) along (1, 0), a box
    // from (50, -10) to (70, 10) is entered at 50 and left at 70. These are world distances only
    // when `dir` is of unit length.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(dir_axis[axis]) > PARALLEL_EPSILON) {
            float t1 = (min_axis[axis] - from_axis[axis]) / dir_axis[axis];
            float t2 = (max_axis[axis] - from_axis[axis]) / dir_axis[axis];
            tmin = std::max(tmin, std::min(t1, t2));
            tmax = std::min(tmax, std::max(t1, t2));
            if (tmin > tmax) return std::nullopt;
        } else if (from_axis[axis] < min_axis[axis] || from_axis[axis] > max_axis[axis]) {
            return std::nullopt;
        }
    }
    // A ray parallel to both axes (zero length) goes nowhere: no exit point, no hit.
    if (tmax == INF) return std::nullopt;
    if (tmin < 0.0f) {
        if (tmax < 0.0f) return std::nullopt;
        tmin = tmax;  // starts inside: the exit point
    }
    Vec2 point = from + dir * tmin;
    // The point carries rounding from the multiplication, so a face is matched within a tolerance
    // rather than exactly.
    auto face = [](float p, float lo, float hi) {
        if (std::abs(p - lo) < FACE_EPSILON) return -1.0f;
        if (std::abs(p - hi) < FACE_EPSILON) return 1.0f;
        return 0.0f;
    };
    Vec2 normal{face(point.x, rect_min.x, rect_max.x), face(point.y, rect_min.y, rect_max.y)};
    return SurfaceHit{point, normal, tmin};
}

std::optional<SurfaceHit> GlobalPhysics::ray_intersect_circle(Vec2 from, Vec2 dir, Vec2 center,
                                                              float radius, float ball_radius) {
    // The direction is normalised here, so the distance is in world units for any length of `dir`:
    // from (0, 0) along (2, 0), a circle of radius 20 at (100, 0) and a ball of 17 meet at 100 -
    // 37 = 63, with normal (-1, 0).
    float length = dir.length();
    if (length < PARALLEL_EPSILON) return std::nullopt;
    Vec2 u = dir / length;
    Vec2 rel = from - center;
    float b = u.dot(rel);
    float reach = radius + ball_radius;
    float disc = b * b - (rel.dot(rel) - reach * reach);
    if (disc < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) return std::nullopt;
    Vec2 point = from + u * t;
    return SurfaceHit{point, center.direction_to(point), t};
}

}  // namespace game
