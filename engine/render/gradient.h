#pragma once
// Colours along 0..1, linearly blended between stops: line gradients and particle colour ramps.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Gradient {
public:
    struct Stop {
        float offset;
        Color color;
    };

    Gradient() = default;
    /// From `from` at 0 to `to` at 1.
    Gradient(Color from, Color to) : stops_{{0.0f, from}, {1.0f, to}} {}

    /// Adds a stop; stops are kept in order of offset.
    void add_stop(float offset, Color color);
    const std::vector<Stop>& stops() const { return stops_; }
    /// The colour at `t`; the end colours past the ends, white with no stops.
    Color sample(float t) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace engine
