#include "engine/render/camera_2d.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"

namespace engine::testing {
namespace {

// The current camera as the cameras' own flags define it: the first enabled, current one to
// have joined the tree's cameras.
Camera2D* by_flags(SceneTree& tree) {
    for (Node* n : tree.get_nodes_in_group(Camera2D::GROUP))
        if (auto* c = dynamic_cast<Camera2D*>(n); c && c->is_current() && c->is_enabled()) return c;
    return nullptr;
}

// The tree keeps the current camera rather than searching: every change of a camera's flags or
// presence must reach it, or the view would stay on a camera that left or gave way.
TEST(Camera2DTest, TheTreeKnowsTheCurrentCameraThroughEveryChange) {
    SceneTree tree;
    Node& root = tree.root();
    EXPECT_EQ(Camera2D::current_in(tree), nullptr);
    auto& first = root.add_child<Camera2D>();
    auto& second = root.add_child<Camera2D>();
    auto check = [&](Camera2D* want, const char* step) {
        EXPECT_EQ(Camera2D::current_in(tree), want) << step;
        EXPECT_EQ(Camera2D::current_in(tree), by_flags(tree)) << step;
    };
    check(&first, "the first to enter");
    second.make_current();
    check(&second, "made current");
    second.set_enabled(false);
    check(&first, "the current one disabled");
    first.set_enabled(false);
    check(nullptr, "all disabled");
    second.set_enabled(true);
    check(&second, "one enabled again");
    first.set_enabled(true);
    check(&second, "another enabled beside the current one");

    std::unique_ptr<Node> out = root.remove_child(second);
    check(&first, "the current one left the tree");
    auto& outside = static_cast<Camera2D&>(*out);
    outside.make_current();  // outside a tree it only marks itself
    check(&first, "made current outside the tree");
    root.add_child(std::move(out));
    check(&first, "came back marked current, after the current one");

    first.queue_free();
    tree.step(1.0 / 60.0);
    check(&outside, "the current one freed");

    Node& holder = root.add_child<Node>();
    auto& nested = holder.add_child<Camera2D>();
    nested.make_current();
    check(&nested, "a nested camera made current");
    holder.queue_free();
    tree.step(1.0 / 60.0);
    check(&outside, "the current one's parent freed");
}

// The view is kept between changes: each kind of change must reach it, or the canvas and the
// pointer would be read through a camera that has since moved.
TEST(Camera2DTest, TheViewFollowsEveryChangeOfTheCamera) {
    SceneTree tree;
    Node& root = tree.root();
    auto& rig = root.add_child<Node2D>();
    auto& between = rig.add_child<Node>();  // passes the rig's transform through
    auto& camera = between.add_child<Camera2D>();
    auto& elsewhere = root.add_child<Node2D>();
    elsewhere.set_position({-300, 40});
    auto check = [&](const char* step) {
        Vec2 center = camera.get_global_position() + camera.get_offset();
        Vec2 zoom = camera.get_zoom();
        Transform2D want;
        want.x = {zoom.x, 0};
        want.y = {0, zoom.y};
        want.origin =
            camera.get_viewport_size() * 0.5f - Vec2{center.x * zoom.x, center.y * zoom.y};
        Transform2D view = camera.get_canvas_transform();
        EXPECT_EQ(view.origin, want.origin) << step;
        EXPECT_EQ(view.x, want.x) << step;
        EXPECT_EQ(view.y, want.y) << step;
        Vec2 pointer{320, 200};
        EXPECT_EQ(camera.screen_to_world(pointer), want.affine_inverse().xform(pointer)) << step;
    };
    check("at first");
    camera.set_position({100, 50});
    check("the camera moved");
    rig.set_position({30, -20});
    check("an item above moved");
    rig.set_scale({2, 2});
    check("an item above scaled");
    camera.set_zoom({2, 3});
    check("zoomed");
    camera.set_offset({5, 6});
    check("shifted");
    tree.set_viewport_size({800, 600});
    check("the viewport resized");
    camera.set_viewport_size({640, 480});
    check("its viewport set");
    camera.reparent(elsewhere);
    check("moved to another parent");
    camera.set_global_position({7, 9});
    check("placed in world space");
}

}  // namespace
}  // namespace engine::testing
