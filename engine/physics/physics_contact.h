#pragma once
// What the physics world reports about touching bodies, in pixels. Contacts are collected while
// Box2D steps (the world is locked then) and handed out once the step is over.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class PhysicsBody2D;

/// A pair of bodies that began or ceased to touch during a step, as the world sees it.
struct PhysicsContact {
    Handle<PhysicsBody2D> body_a;
    Handle<PhysicsBody2D> body_b;
    uint64_t id_a = 0;
    uint64_t id_b = 0;
    /// Unit normal pointing from body a toward body b.
    Vec2 normal;
    /// A point where the surfaces meet.
    Vec2 point;
    /// How fast the bodies closed on each other along the normal when they began to touch
    /// (pixels per second, never negative). 0 in end reports.
    float approach_speed = 0.0f;
};

/// A body touching this one now, as this body sees it.
struct BodyContact {
    Handle<PhysicsBody2D> other;
    uint64_t other_id = 0;
    /// Unit normal pointing from the other body toward this one: the way this body is pushed.
    Vec2 normal;
    /// A point where the surfaces meet, kept up to date each step while the bodies touch.
    Vec2 point;
    /// Closing speed along the normal when the touch began (pixels per second).
    float approach_speed = 0.0f;
    /// Shape pairs of the two bodies that touch; the bodies touch while it is above 0.
    int shape_pairs = 0;
};

}  // namespace engine
