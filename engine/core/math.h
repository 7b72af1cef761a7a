#pragma once
// Small value types shared by every layer: vectors, colours, rectangles and 2D transforms.
// Positions are in pixels with y growing downward; angles are in radians.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float TAU = 2.0f * PI;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static Vec2 from_angle(float angle) { return {std::cos(angle), std::sin(angle)}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr float length_squared() const { return x * x + y * y; }
    float length() const { return std::sqrt(length_squared()); }
    float angle() const { return std::atan2(y, x); }
    float distance_to(Vec2 o) const { return (o - *this).length(); }
    float angle_to_point(Vec2 o) const { return (o - *this).angle(); }

    /// The unit vector along this one; the zero vector stays zero (never NaN).
    Vec2 normalized() const {
        float len = length();
        return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
    }
    /// The unit vector from this point toward `to`; zero when the points coincide.
    Vec2 direction_to(Vec2 to) const { return (to - *this).normalized(); }
    Vec2 rotated(float angle) const {
        float c = std::cos(angle), s = std::sin(angle);
        return {x * c - y * s, x * s + y * c};
    }
    constexpr Vec2 orthogonal() const { return {y, -x}; }
    Vec2 limit_length(float max_length) const {
        float len = length();
        return len > max_length && len > 0.0f ? *this * (max_length / len) : *this;
    }
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }
    Vec2 reflect(Vec2 normal) const { return normal * (2.0f * dot(normal)) - *this; }
    Vec2 bounce(Vec2 normal) const { return -reflect(normal); }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    /// Parses "#rrggbb", "#rrggbbaa", "rrggbb" or "rrggbbaa"; nothing on malformed text.
    static std::optional<Color> from_hex(std::string_view text);
    static constexpr Color from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Hue, saturation and value in [0, 1].
    static Color from_hsv(float h, float s, float v, float a = 1.0f);

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color lerp(Color to, float t) const { return *this + (to - *this) * t; }
    Color lightened(float amount) const;
    Color darkened(float amount) const;
    /// "#rrggbb", or "#rrggbbaa" when not opaque.
    std::string to_hex() const;
    uint32_t to_rgba8() const;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color transparent() { return {1, 1, 1, 0}; }
};

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.end().x && o.position.x < end().x && position.y < o.end().y &&
               o.position.y < end().y;
    }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect2 intersection(const Rect2& o) const {
        Vec2 lo{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        Vec2 hi{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        return {lo, Vec2{std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)}};
    }
    constexpr Rect2 grown(float by) const {
        return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}};
    }
    constexpr Vec2 clamp(Vec2 p) const {
        return {std::clamp(p.x, position.x, end().x), std::clamp(p.y, position.y, end().y)};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

/// A 2D affine transform: columns x and y are the basis, origin the translation.
struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Transform2D make(Vec2 position, float rotation, Vec2 scale) {
        // Most nodes never turn: the same numbers as cos and sin of (signed) zero, for less.
        const bool turned = rotation != 0.0f;
        float c = turned ? std::cos(rotation) : 1.0f, s = turned ? std::sin(rotation) : rotation;
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }
    constexpr Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    /// The axis-aligned bounds of a rectangle after this transform.
    constexpr Rect2 xform_bounds(const Rect2& r) const {
        const Vec2 corners[4] = {xform(r.position), xform({r.end().x, r.position.y}),
                                 xform(r.end()), xform({r.position.x, r.end().y})};
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return {lo, hi - lo};
    }
    Transform2D affine_inverse() const {
        float det = x.x * y.y - x.y * y.x;
        float id = det != 0.0f ? 1.0f / det : 0.0f;
        Transform2D inv{{y.y * id, -x.y * id}, {-y.x * id, x.x * id}, {}};
        inv.origin = -inv.basis_xform(origin);
        return inv;
    }
    float rotation() const { return std::atan2(x.y, x.x); }
    Vec2 scale() const { return {x.length(), y.length()}; }
};

/// The very same numbers, bit for bit: unlike ==, tells -0 from +0 (and a NaN equals itself),
/// for skipping a change that would change nothing.
constexpr bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
constexpr bool same_bits(Vec2 a, Vec2 b) {
    return same_bits(a.x, b.x) && same_bits(a.y, b.y);
}

inline float lerpf(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Frame-rate independent easing toward a target: the fraction clamp(k * delta * 60, 0, 1).
inline float ease_factor(float k, double delta) {
    return std::clamp(static_cast<float>(k * delta * 60.0), 0.0f, 1.0f);
}

}  // namespace engine
