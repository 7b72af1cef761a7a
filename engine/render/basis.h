#pragma once
// A 3x3 rotation (or any linear map) given by its basis vectors: the columns x, y and z. Axes:
// x to the right, y up, z out of the screen toward the viewer.

#include <cmath>

#include "engine/render/vec3.h"

namespace engine {

struct Basis {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};

    /// The rotation by `angle` radians about `axis` (right-handed; the axis need not be unit).
    static Basis from_axis_angle(Vec3 axis, float angle) {
        Vec3 a = axis.normalized();
        float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
        return {{t * a.x * a.x + c, t * a.x * a.y + s * a.z, t * a.x * a.z - s * a.y},
                {t * a.x * a.y - s * a.z, t * a.y * a.y + c, t * a.y * a.z + s * a.x},
                {t * a.x * a.z + s * a.y, t * a.y * a.z - s * a.x, t * a.z * a.z + c}};
    }

    constexpr Vec3 xform(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Basis operator*(const Basis& o) const { return {xform(o.x), xform(o.y), xform(o.z)}; }
    constexpr Basis transposed() const {
        return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
    }
    /// This rotation followed by a turn of `angle` about `axis` in the outer frame.
    Basis rotated(Vec3 axis, float angle) const { return from_axis_angle(axis, angle) * *this; }
    constexpr bool operator==(const Basis&) const = default;
};

}  // namespace engine
