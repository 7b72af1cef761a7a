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

}  // namespace
}  // namespace engine::testing
