#pragma once
// A value along 0..1, linearly blended between points: a particle's scale over its life.

#include <vector>

namespace engine {

class Curve {
public:
    struct Point {
        float x;
        float y;
    };

    Curve() = default;
    /// From `from` at 0 to `to` at 1.
    Curve(float from, float to) : points_{{0.0f, from}, {1.0f, to}} {}

    void add_point(float x, float y);
    const std::vector<Point>& points() const { return points_; }
    /// The value at `x`; the end values past the ends, 1 with no points.
    float sample(float x) const;

private:
    std::vector<Point> points_;
};

}  // namespace engine
