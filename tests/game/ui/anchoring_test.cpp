// The controls and world objects kept at an anchor of the screen as the window changes.

#include "game/table/camera.h"
#include "game/ui/aligned_control.h"
#include "game/ui/aligned_element.h"
#include "tests/game/support/ui_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec2;
using test::UiFixture;

// The camera is added by a member initializer, which runs after the UiFixture base has built the
// tree and before the constructor body sizes the window.
struct Anchored : UiFixture {
    Camera& camera = tree.root().add_child<Camera>();

    Anchored() { camera.set_window_size({1280, 720}); }
    // A frame follows the new size, so positions are read after the tree has had a step to react.
    void resize(Vec2 window) {
        camera.set_window_size(window);
        input.idle(1);
    }
};

TEST(Anchoring, AnAnchoredControlTakesItsScreenAnchorGrownWithTheZoomOneFrameAfterItEnters) {
    Anchored f;
    engine::Node& layer = f.screen();
    auto& top_left = layer.add_child<AlignedControl>(UIAlign::TopLeft, 10.0f);
    auto& top_centre = layer.add_child<AlignedControl>(UIAlign::TopCenter, 10.0f);
    // The centring halves this width and ignores the zoom: x is 640 - 100 = 540 in the 1280 wide
    // window and 360 - 100 = 260 in the 720 wide one.
    top_centre.set_size({200, 40});
    auto& none = layer.add_child<AlignedControl>();
    none.set_position({7, 9});
    EXPECT_EQ(top_left.get_position(), Vec2{}) << "not before its first frame";
    f.input.idle(1);
    for (Vec2 window : {Vec2{1280, 720}, Vec2{720, 1280}}) {
        f.resize(window);
        const float zoom = f.camera.zoom.x;
        // The scale carries a factor of 1.5 on top of the zoom, while the pad of 10 below grows by
        // the zoom alone.
        EXPECT_FLOAT_EQ(top_left.get_scale().x, 1.5f * zoom);
        EXPECT_FLOAT_EQ(top_left.get_scale().y, 1.5f * zoom);
        EXPECT_NEAR(top_left.get_position().x, 10.0f * zoom, 0.01f);
        EXPECT_NEAR(top_left.get_position().y, 10.0f * zoom, 0.01f);
        // Centred on the top's middle, with no pad.
        EXPECT_NEAR(top_centre.get_position().x, window.x * 0.5f - 100.0f, 0.01f);
        EXPECT_NEAR(top_centre.get_position().y, 0.0f, 0.01f);
        EXPECT_EQ(none.get_position(), (Vec2{7, 9}));
        EXPECT_EQ(none.get_scale(), (Vec2{1, 1}));
    }
}

TEST(Anchoring, AnAnchoredObjectFollowsItsViewAnchorThroughResizes) {
    Anchored f;
    auto& bottom = f.tree.root().add_child<AlignedElement>(UIAlign::BottomCenter);
    auto& corner = f.tree.root().add_child<AlignedElement>(UIAlign::TopRight);
    // Made without an anchor, this one must stay at the position set by hand through the resizes.
    auto& none = f.tree.root().add_child<AlignedElement>();
    none.set_position({5, 5});
    f.input.idle(1);
    for (Vec2 window : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{1000, 1000}}) {
        f.resize(window);
        EXPECT_EQ(bottom.get_global_position(), f.camera.get_bottom_center()) << window.x;
        EXPECT_EQ(corner.get_global_position(), f.camera.get_top_right()) << window.x;
        EXPECT_EQ(none.get_global_position(), (Vec2{5, 5}));
    }
    // Once out of the scene it listens no more.
    std::unique_ptr<engine::Node> gone = f.tree.root().remove_child(bottom);
    // `gone` now owns the object, so it can still be read after leaving the tree. Its place is
    // noted while the window is 1000x1000, and the resize to 1280x720 is a real change that a
    // listening object would get.
    const Vec2 left_at = static_cast<AlignedElement&>(*gone).get_global_position();
    f.resize({1280, 720});
    EXPECT_EQ(static_cast<AlignedElement&>(*gone).get_global_position(), left_at);
}

}  // namespace
}  // namespace game
