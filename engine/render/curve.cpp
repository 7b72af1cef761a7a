/*
 * Keeps points sorted by x as they are added, so sampling can walk the segments in order and blend
 * within the first that reaches x.
 */
#include "engine/render/curve.h"

#include <algorithm>

namespace engine {

void Curve::add_point(float x, float y) {
    // Among equal x the newcomer goes last, so two points at one x make a step.
    auto it = std::upper_bound(points_.begin(), points_.end(), x,
                               [](float v, const Point& p) { return v < p.x; });
    points_.insert(it, {x, y});
}

float Curve::sample(float x) const {
    if (points_.empty()) return 1.0f;
    if (x <= points_.front().x) return points_.front().y;
    if (x >= points_.back().x) return points_.back().y;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (x > b.x) continue;
        float span = b.x - a.x;
        return span > 0 ? a.y + (b.y - a.y) * (x - a.x) / span : b.y;
    }
    return points_.back().y;
}

}  // namespace engine
