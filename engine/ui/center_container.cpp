/*
 * Reports the largest child minimum on either axis and centres the children independently, so they
 * may overlap.
 */
#include "engine/ui/center_container.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 CenterContainer::get_minimum_size() const {
    Vec2 most;
    for (Control* c : get_layout_children()) {
        Vec2 m = c->get_combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    return most;
}

void CenterContainer::sort_children() {
    Vec2 size = get_size();
    for (Control* c : get_layout_children()) {
        Vec2 m = c->get_combined_minimum_size();
        // Whole positions: 101 wide with a 20 wide child gives 40. A larger child gets a negative
        // offset.
        Vec2 at{std::floor((size.x - m.x) * 0.5f), std::floor((size.y - m.y) * 0.5f)};
        c->set_rect({at, m});
    }
}

}  // namespace engine
