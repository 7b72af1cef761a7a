#pragma once
// Arguments and answers of the world's geometric questions (rays, circle casts, overlaps), in
// pixels.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class PhysicsBody2D;

inline constexpr uint32_t ALL_LAYERS = 0xffffffffu;

/// Which bodies a query may report. Bodies with collision off are never reported.
struct QueryFilter {
    /// Bodies count when one of their collision layers is in this mask.
    uint32_t mask = ALL_LAYERS;
    /// A body the query ignores (the caster itself, usually).
    const PhysicsBody2D* exclude = nullptr;
    bool include_static = true;
    bool include_moving = true;
};

/// The first body met by a ray. A ray that starts inside a shape does not hit that shape.
struct RayHit {
    Handle<PhysicsBody2D> body;
    Vec2 point;
    /// The surface normal at the point, facing the ray's start.
    Vec2 normal;
    /// Distance from the ray's start to the point, in pixels.
    float distance = 0.0f;
    /// The same as a fraction of the ray, 0 to 1.
    float fraction = 0.0f;
};

/// The first body met by a circle moved along a straight motion.
struct CircleCastHit {
    Handle<PhysicsBody2D> body;
    /// Where the circle's centre is when it first touches the body.
    Vec2 center;
    /// The touching point on the body's surface.
    Vec2 point;
    /// The surface normal at the point, pointing toward the moving circle.
    Vec2 normal;
    /// Fraction of the motion travelled before the touch, 0 to 1 (0 when it starts touching).
    float fraction = 0.0f;
    /// The same in pixels.
    float distance = 0.0f;
};

}  // namespace engine
