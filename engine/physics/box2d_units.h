#pragma once
// The one place where the game's pixels meet Box2D's metres. Game code speaks pixels and pixels
// per second; Box2D is tuned for bodies of 0.1 to 10 metres, so everything crossing into it is
// divided by this scale, and everything coming out is multiplied back.
// Only the physics layer's own sources include this header.

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline constexpr float PIXELS_PER_METER = 100.0f;
inline constexpr float METERS_PER_PIXEL = 1.0f / PIXELS_PER_METER;

/// Lengths, positions and speeds.
inline b2Vec2 to_meters(Vec2 pixels) {
    return {pixels.x * METERS_PER_PIXEL, pixels.y * METERS_PER_PIXEL};
}
inline float to_meters(float pixels) {
    return pixels * METERS_PER_PIXEL;
}
inline Vec2 to_pixels(const b2Vec2& meters) {
    return {meters.x * PIXELS_PER_METER, meters.y * PIXELS_PER_METER};
}
inline float to_pixels(float meters) {
    return meters * PIXELS_PER_METER;
}

/// Directions and other vectors without a length unit.
inline b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 to_vec2(const b2Vec2& v) {
    return {v.x, v.y};
}

/// Moments (torques, angular impulses, inertia) carry the length twice.
inline float moment_to_meters(float pixel_moment) {
    return pixel_moment * METERS_PER_PIXEL * METERS_PER_PIXEL;
}

/// Where two touching shapes meet: the middle of the manifold's points.
inline b2Vec2 contact_point(const b2Contact& contact, const b2WorldManifold& manifold) {
    if (contact.GetManifold()->pointCount >= 2)
        return 0.5f * (manifold.points[0] + manifold.points[1]);
    return manifold.points[0];
}

}  // namespace engine
