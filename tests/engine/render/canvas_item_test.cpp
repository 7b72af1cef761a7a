#include "engine/render/canvas_item.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node_2d.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/control.h"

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

// The global transform as it is defined, asked of nothing kept.
Transform2D computed_global(const CanvasItem& item) {
    Transform2D t = item.get_transform();
    for (CanvasItem* p = item.get_parent_item(); p; p = p->get_parent_item())
        t = p->get_transform() * t;
    return t;
}

void collect_items(Node& node, std::vector<CanvasItem*>& out) {
    if (auto* item = dynamic_cast<CanvasItem*>(&node)) out.push_back(item);
    for (const auto& c : node.children()) collect_items(*c, out);
}

// Global transforms are kept between questions: every change that moves an item, or anything
// it inherits from, must drop what it and the items below it keep. Each change comes after every
// item was asked (so all keep a value), and every item must then answer the same bits as a
// fresh computation.
TEST(CanvasItemTest, KeptGlobalTransformsFollowEveryChange) {
    SceneTree tree;
    Node& root = tree.root();
    Node2D& table = at(root, {3.25f, 1.5f});
    Node2D& ball = at(table, {10.1f, 20.3f});
    Node& plain = ball.add_child<Node>();
    Node2D& face = at(plain, {0.7f, 0.2f});
    Node2D& other = at(root, {-40.0f, 9.0f});
    auto& layer = face.add_child<CanvasLayer>();
    Node2D& on_layer = at(layer, {5, 5});
    Control& panel = root.add_child<Control>();
    panel.set_rect({{20, 30}, {200, 100}});
    Control& corner = panel.add_child<Control>();  // kept at the panel's right edge
    corner.set_anchor(Side::LEFT, 1.0f);
    corner.set_anchor(Side::RIGHT, 1.0f);
    corner.set_rect({{180, 10}, {20, 20}});
    Node2D& in_corner = at(corner, {1.5f, 2.5f});

    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a node's position",
         [&] {
             table.set_position({7.5f, -2.25f});
         }},
        {"a node's rotation", [&] { table.set_rotation(0.3f); }},
        {"a node's scale",
         [&] {
             ball.set_scale({1.5f, 0.75f});
         }},
        {"a translate",
         [&] {
             ball.translate({0.1f, 0.2f});
         }},
        {"a rotate", [&] { face.rotate(0.2f); }},
        {"a global position",
         [&] {
             face.set_global_position({50.3f, 60.7f});
         }},
        {"a global rotation", [&] { ball.set_global_rotation(1.1f); }},
        {"a look",
         [&] {
             face.look_at({-30.0f, 4.0f});
         }},
        {"-0 for +0", [&] { other.set_rotation(-0.0f); }},
        {"a move to another parent", [&] { plain.reparent(other); }},
        {"a move back", [&] { plain.reparent(ball); }},
        {"a control's position",
         [&] {
             panel.set_position({25.5f, 31.25f});
         }},
        {"a parent control's resize",
         [&] {
             panel.set_size({260, 120});
         }},
        {"a control's offset", [&] { corner.set_offset(Side::TOP, 12.5f); }},
        {"a control's anchor", [&] { corner.set_anchor(Side::TOP, 0.5f); }},
        {"a control's rotation", [&] { panel.set_rotation(0.25f); }},
        {"a control's scale",
         [&] {
             panel.set_scale({2, 2});
         }},
        {"a control's pivot",
         [&] {
             panel.set_pivot_offset({100, 50});
         }},
    };
    std::vector<CanvasItem*> items;
    collect_items(root, items);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        for (CanvasItem* item : items) item->get_global_transform();
        c.apply();
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            Transform2D kept = items[i]->get_global_transform(), fresh = computed_global(*items[i]);
            EXPECT_TRUE(same_bits(kept.x, fresh.x) && same_bits(kept.y, fresh.y) &&
                        same_bits(kept.origin, fresh.origin));
        }
    }
    // On its layer an item stands in the layer's space, whatever moves above the layer.
    EXPECT_EQ(on_layer.get_global_position(), Vec2(5, 5));
    EXPECT_NE(in_corner.get_global_position(), Vec2(1.5f, 2.5f));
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
