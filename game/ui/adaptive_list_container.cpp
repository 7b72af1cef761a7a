/*
 * Spaces child nodes on a grid that starts at one of two pivots. The items sit under one inner
 * node, which is moved to the pivot as a whole. Adding or removing an item lays the grid out again
 * in the last orientation used, so a changed pivot, gap or line length shows at the next layout.
 */
#include "game/ui/adaptive_list_container.h"

namespace game {

AdaptiveListContainer::AdaptiveListContainer(float item_gap, std::string name)
    : engine::Node2D(std::move(name)), gap(item_gap) {
    items = &add_child<engine::Node2D>("Items");
}

void AdaptiveListContainer::align_items(bool is_vertical) {
    vertical = is_vertical;
    items->set_position(vertical ? vertical_pivot : horizontal_pivot);
    // At least 1, since the index is divided by it below.
    const int n = std::max(vertical ? items_per_row_v : items_per_row_h, 1);
    const float g = vertical ? -gap : gap;
    const engine::Vec2 d = vertical ? engine::Vec2{0, 1} : engine::Vec2{1, 0};
    const engine::Vec2 p = vertical ? engine::Vec2{0.75f, 0} : engine::Vec2{0, 0.75f};
    int i = 0;
    for (const auto& child : items->children()) {
        auto* item = dynamic_cast<engine::Node2D*>(child.get());
        if (!item) continue;
        // Vertical, gap 64, 4 per column: item 5 has 5 % 4 = 1 and 5 / 4 = 1, so it lands at (-48,
        // -64).
        item->set_position(d * (g * static_cast<float>(i % n)) +
                           p * (g * static_cast<float>(i / n)));
        ++i;
    }
}

engine::Node2D& AdaptiveListContainer::add_item(std::unique_ptr<engine::Node2D> item) {
    engine::Node2D& added = items->add_child(std::move(item));
    align_items(vertical);
    return added;
}

void AdaptiveListContainer::remove_item(engine::Node2D& item) {
    // A node that is not in this list is left alone.
    if (item.parent() != items) return;
    items->remove_child(item);
    align_items(vertical);
}

void AdaptiveListContainer::clear() {
    while (items->child_count() > 0) items->remove_child(*items->child(0));
}

engine::Node2D* AdaptiveListContainer::get_first_item() const {
    return items->child_count() > 0 ? dynamic_cast<engine::Node2D*>(items->child(0)) : nullptr;
}

}  // namespace game
