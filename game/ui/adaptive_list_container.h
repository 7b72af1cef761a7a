#pragma once
// A row of items beside the table (the cubes and the snacks): laid out from one of two pivots,
// upward in columns of `items_per_row_v` that step left for a wide window, or rightward in rows
// of `items_per_row_h` that step down for a tall one.
//     auto& cubes = table.add_child<AdaptiveListContainer>(70.0f);
//     cubes.vertical_pivot = {-420, 380};
//     cubes.add_item(std::make_unique<PassiveCube>(...));
//     cubes.align_items(!camera.is_portrait());

#include <memory>

#include "engine/render/node_2d.h"

namespace game {

class AdaptiveListContainer : public engine::Node2D {
public:
    explicit AdaptiveListContainer(float gap = 64.0f, std::string name = "ListContainer");

    void align_items(bool vertical);
    engine::Node2D& add_item(std::unique_ptr<engine::Node2D> item);
    void remove_item(engine::Node2D& item);
    /// Frees every item at once.
    void clear();
    /// The first item, or null for an empty list.
    engine::Node2D* get_first_item() const;
    size_t item_count() const { return items->child_count(); }

    float gap;
    int items_per_row_h = 4;
    int items_per_row_v = 4;
    engine::Vec2 vertical_pivot;
    engine::Vec2 horizontal_pivot;
    engine::Node2D* items = nullptr;
    bool vertical = true;
};

}  // namespace game
