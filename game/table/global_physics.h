#pragma once
// The table's geometric questions, answered with closed formulas over two registries (the table
// balls and the cushion shapes) rather than queries to the physics engine: the aim guide's
// bouncing cast, the nearest cushion on a ray for a moving circle (the balls' anti-tunnelling
// sweeps) and the velocities after an elastic impact. Cheap enough to run every frame and several
// times per physics step.
//
// Cushions are axis-aligned and unscaled: a rectangle is read as a box around its centre, a
// circle by its centre and radius. A moving circle of radius r meets a box when its centre
// enters the box grown by r on every side (square corners), and a circle of radius R when its
// centre comes within R + r.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/services/service.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace game {

class Ball;
class TableDriver;

/// One cushion's collision shape as the casts read it, in world units.
struct CushionShape {
    enum class Kind { RECTANGLE, CIRCLE };
    Kind kind = Kind::RECTANGLE;
    engine::Vec2 center;
    /// Full width and height of a rectangle.
    engine::Vec2 size;
    /// Radius of a circle.
    float radius = 0.0f;

    static CushionShape rectangle(engine::Vec2 center, engine::Vec2 size) {
        return {Kind::RECTANGLE, center, size, 0.0f};
    }
    static CushionShape circle(engine::Vec2 center, float radius) {
        return {Kind::CIRCLE, center, {}, radius};
    }
};

/// Where a ray meets a surface.
struct SurfaceHit {
    engine::Vec2 point;
    /// Per axis -1, 0 or +1 for boxes (both set at a corner); unit for circles.
    engine::Vec2 normal;
    float distance = 0.0f;
};

/// The nearest cushion met by a moving circle.
struct WallHit {
    /// The moving circle's centre at contact.
    engine::Vec2 point;
    /// The direction after bouncing, unit length.
    engine::Vec2 reflected;
    float distance = 0.0f;
    engine::Vec2 normal;
};

/// A ball the aim cast may meet.
struct CastTarget {
    engine::Handle<Ball> ball;
    engine::Vec2 center;
    float radius = 0.0f;
};

/// The aim guide's path.
struct AimCast {
    /// The ball met, null when none.
    engine::Handle<Ball> ball;
    /// Index of the met target among those given; -1 when none.
    int target = -1;
    /// Direction of the last segment, unit length.
    engine::Vec2 direction;
    /// The start, one point per cushion bounce, and the touching point when a ball was met.
    std::vector<engine::Vec2> points;
};

/// Velocities after an elastic impact.
struct Impact {
    engine::Vec2 source_velocity;
    engine::Vec2 target_velocity;
};

class GlobalPhysics : public Service<GlobalPhysics> {
public:
    /// The cue ball's radius: the moving circle of the aim cast and the cushion cast's default.
    static constexpr float PLAYER_RADIUS = 17.0f;
    /// Distance reported for "no ball ahead".
    static constexpr float NO_BALL_DISTANCE = 9999.0f;

    // --- registries --------------------------------------------------------------------------
    void register_ball(engine::Handle<Ball> ball);
    /// Removes the first occurrence; balls that are gone are dropped as well, so a freed ball
    /// never lingers in the list.
    void unregister_ball(engine::Handle<Ball> ball);
    void clear_balls() { balls_.clear(); }
    const std::vector<engine::Handle<Ball>>& get_balls() const { return balls_; }

    /// The table's driver takes the cushions and balls as its scene enters, clearing what an
    /// earlier one left; its `release` clears them only while they are still its own, so a game
    /// scene that goes after the next one came (a run loaded over a run) leaves the new table's.
    void claim(const engine::Object& owner);
    void release(const engine::Object& owner);

    /// No duplicate check: a cushion registers once when it enters the scene.
    void register_shape(const CushionShape& shape);
    void clear_walls();
    const std::vector<CushionShape>& get_shapes() const { return shapes_; }

    // --- casts -------------------------------------------------------------------------------
    /// The aim cast over the `driver`'s active balls (targetable or not) that are alive, except
    /// `exclude`; over the cushions alone without a driver. `dir` must be of unit length.
    AimCast raycast(TableDriver* driver, engine::Vec2 from, engine::Vec2 dir,
                    const Ball* exclude = nullptr, int max_bounces = 2) const;
    /// The aim cast over the given targets: the cue ball's circle moved along the ray, bouncing
    /// off the registered cushions, until it touches a target or runs out of bounces. A ray that
    /// leaves the cushions (none ahead) ends where it is, with no ball.
    AimCast cast_among(engine::Vec2 from, engine::Vec2 dir, std::span<const CastTarget> targets,
                       int max_bounces = 2) const;
    /// The nearest registered cushion ahead of a circle of `ball_radius` moving from `from`
    /// along the unit vector `dir`; nothing when none lies ahead. With a `reach`, only the
    /// cushions the circle could meet within that distance are tried, so a hit reported at or
    /// beyond it need not be the nearest.
    std::optional<WallHit> _raycast_walls(
        engine::Vec2 from, engine::Vec2 dir, float ball_radius = PLAYER_RADIUS,
        float reach = std::numeric_limits<float>::infinity()) const;

    /// Velocities after a perfectly elastic impact of the source on the target. Masses of 0 or
    /// less count as immovable; with both so, nothing changes. Bodies moving apart keep theirs.
    static Impact predict(engine::Vec2 source_p, engine::Vec2 source_v, engine::Vec2 target_p,
                          engine::Vec2 target_v, float source_mass = 1.0f,
                          float target_mass = 1.0f);

    /// Slab test of a ray against a box; a ray starting inside reports its exit point.
    static std::optional<SurfaceHit> ray_intersect_aabb(engine::Vec2 from, engine::Vec2 dir,
                                                        engine::Vec2 rect_min,
                                                        engine::Vec2 rect_max);
    /// A ray against a circle grown by `ball_radius`; a ray starting inside does not hit it.
    static std::optional<SurfaceHit> ray_intersect_circle(engine::Vec2 from, engine::Vec2 dir,
                                                          engine::Vec2 center, float radius,
                                                          float ball_radius = PLAYER_RADIUS);

private:
    std::vector<engine::Handle<Ball>> balls_;
    engine::Handle<const engine::Object> owner_;
    std::vector<CushionShape> shapes_;
    /// A box around the table's centre that no cushion shape enters: a sweep within it meets
    /// none. Empty with no shapes.
    engine::Vec2 clear_min_, clear_max_;
};

}  // namespace game
