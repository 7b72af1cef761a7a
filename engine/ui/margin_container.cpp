/*
 * Insets all layout children by the same four margins, so they share one inner rectangle. A
 * changed margin asks for both a new minimum size and a new sort, as each is worked out from the
 * margins.
 */
#include "engine/ui/margin_container.h"

#include <algorithm>

namespace engine {

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {}

void MarginContainer::set_margin(Side side, float margin) {
    margins_[static_cast<int>(side)] = margin;
    update_minimum_size();
    queue_sort();
}

void MarginContainer::set_margins(float all) {
    margins_ = {all, all, all, all};
    update_minimum_size();
    queue_sort();
}

Vec2 MarginContainer::get_minimum_size() const {
    Vec2 most;
    for (Control* c : get_layout_children()) {
        Vec2 m = c->get_combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    // Children of 100x20 and 60x40 with margins of 10 give 120x60.
    return most + Vec2{margins_[0] + margins_[2], margins_[1] + margins_[3]};
}

void MarginContainer::sort_children() {
    Vec2 size = get_size();
    // Clamped at zero, as the container may be smaller than its margins: 15 wide less 10 and 10
    // gives 0.
    Rect2 inner{margins_[0], margins_[1], std::max(size.x - margins_[0] - margins_[2], 0.0f),
                std::max(size.y - margins_[1] - margins_[3], 0.0f)};
    for (Control* c : get_layout_children()) fit_child_in_rect(*c, inner);
}

}  // namespace engine
