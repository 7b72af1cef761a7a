/*
 * Keeps colour stops sorted by offset as they are added, so sampling can walk the pairs in order
 * and blend the two around t.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {

void Gradient::add_stop(float offset, Color color) {
    // A stop at an offset already present goes after it, which gives a hard edge: t on the edge
    // takes the earlier colour.
    auto it = std::upper_bound(stops_.begin(), stops_.end(), offset,
                               [](float o, const Stop& s) { return o < s.offset; });
    stops_.insert(it, {offset, color});
}

Color Gradient::sample(float t) const {
    if (stops_.empty()) return Color::white();
    if (t <= stops_.front().offset) return stops_.front().color;
    if (t >= stops_.back().offset) return stops_.back().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const Stop& a = stops_[i - 1];
        const Stop& b = stops_[i];
        if (t > b.offset) continue;
        float span = b.offset - a.offset;
        return span > 0 ? a.color.lerp(b.color, (t - a.offset) / span) : b.color;
    }
    return stops_.back().color;
}

}  // namespace engine
