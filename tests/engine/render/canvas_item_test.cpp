#include "engine/render/canvas_item.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node_2d.h"
#include "engine/render/sub_viewport.h"

namespace engine::testing {
namespace {

Node2D& at(Node& parent, Vec2 position) {
    auto& n = parent.add_child<Node2D>();
    n.set_position(position);
    return n;
}

// What an item inherits is kept from where it was put in the tree: every kind of move, in and
// out of a tree, must leave it answering for where it is now.
TEST(CanvasItemTest, AMovedItemInheritsFromItsNewPlace) {
    SceneTree tree;
    Node& root = tree.root();
    Node2D& left = at(root, {100, 0});
    Node2D& low = at(root, {0, 50});
    Node& plain = low.add_child<Node>();  // passes its item's transform through
    auto& layer = root.add_child<CanvasLayer>();
    Node2D& on_layer = at(layer, {7, 7});
    auto& viewport = root.add_child<SubViewport>();

    // A subtree moved as a whole: its inner item follows through its own parent.
    Node2D& moved = at(left, {10, 0});
    Node2D& inner = at(moved, {1, 0});
    EXPECT_EQ(inner.get_global_position(), Vec2(111, 0));

    struct Case {
        const char* where;
        Node* new_parent;
        Vec2 global;
        CanvasItem* parent_item;
        CanvasLayer* layer;
    };
    const Case cases[] = {
        {"under a plain node", &plain, {11, 50}, &low, nullptr},
        {"on a canvas layer", &on_layer, {18, 7}, &on_layer, &layer},
        {"in a sub-viewport", &viewport, {11, 0}, nullptr, nullptr},
        {"back on the main canvas", &left, {111, 0}, &left, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        moved.reparent(*c.new_parent);
        EXPECT_EQ(inner.get_global_position(), c.global);
        EXPECT_EQ(moved.get_parent_item(), c.parent_item);
        EXPECT_EQ(inner.get_parent_item(), &moved);
        EXPECT_EQ(inner.get_canvas_layer(), c.layer);
    }
    // The camera's view does not reach into a sub-viewport's canvas.
    moved.reparent(viewport);
    EXPECT_EQ(inner.get_canvas_transform().origin, Vec2());

    // Out of any tree too: a detached item stands alone, and inherits at once where it is added.
    std::unique_ptr<Node> detached = viewport.remove_child(moved);
    EXPECT_EQ(moved.get_parent_item(), nullptr);
    EXPECT_EQ(inner.get_global_position(), Vec2(11, 0));
    Node2D outside;
    outside.set_position({0, 5});
    outside.add_child(std::move(detached));
    EXPECT_EQ(inner.get_global_position(), Vec2(11, 5));
}

// Whatever hides an item from above hides it: an item up its canvas, through plain nodes, a
// canvas layer, or an item above that layer or a sub-viewport.
TEST(CanvasItemTest, AnythingHiddenAboveHidesTheItem) {
    SceneTree tree;
    Node2D& outer = at(tree.root(), {});
    auto& layer = outer.add_child<CanvasLayer>();
    Node2D& panel = at(layer, {});
    Node& plain = panel.add_child<Node>();
    Node2D& row = at(plain, {});
    auto& viewport = row.add_child<SubViewport>();
    Node2D& item = at(viewport, {});
    Node2D& leaf = at(item, {});

    struct Case {
        const char* what;
        std::function<void(bool)> show;
    };
    const Case cases[] = {
        {"the leaf", [&](bool on) { leaf.set_visible(on); }},
        {"its parent item", [&](bool on) { item.set_visible(on); }},
        {"an item above the sub-viewport", [&](bool on) { row.set_visible(on); }},
        {"an item above a plain node", [&](bool on) { panel.set_visible(on); }},
        {"the canvas layer", [&](bool on) { layer.set_visible(on); }},
        {"an item above the canvas layer", [&](bool on) { outer.set_visible(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(leaf.is_visible_in_tree());
        c.show(false);
        EXPECT_FALSE(leaf.is_visible_in_tree());
        c.show(true);
    }
    // Moved from under a hidden item, it shows again.
    item.hide();
    leaf.reparent(row);
    EXPECT_TRUE(leaf.is_visible_in_tree());
}

}  // namespace
}  // namespace engine::testing
