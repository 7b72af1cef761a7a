// The trail behind a moving object: points by distance travelled, kept in world space, and
// drawn where the object went.

#include "game/table/trail.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_renderer.h"
#include "tests/engine/render/render_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Vec2;
using game::Trail;
using ::testing::ElementsAre;

namespace {

/// Moves `body` by `step` every frame for `count` frames.
void travel(engine::SceneTree& tree, engine::Node2D& body, int count, Vec2 step) {
    for (int i = 0; i < count; ++i) {
        body.translate(step);
        tree.step(1.0 / 60.0);
    }
}

}  // namespace

TEST(Trail, DropsAPointEveryFewUnitsAndKeepsTheLatest) {
    engine::SceneTree tree;
    auto& body = tree.root().add_child<engine::Node2D>();
    body.set_position({10, 40});
    auto& trail = body.add_child<Trail>();
    trail.target_node = &body;
    EXPECT_THAT(trail.get_points(), ElementsAre(Vec2{10, 40}));

    // 20 units over 10 points: one every 2 units of travel.
    travel(tree, body, 4, {1, 0});
    EXPECT_THAT(trail.get_points(), ElementsAre(Vec2{10, 40}, Vec2{12, 40}, Vec2{14, 40}));

    travel(tree, body, 30, {1, 0});
    ASSERT_EQ(trail.get_points().size(), 10u);
    EXPECT_EQ(trail.get_points().front(), (Vec2{26, 40}));
    EXPECT_EQ(trail.get_points().back(), (Vec2{44, 40}));

    // Resting adds nothing.
    trail.set_modulate(engine::Color(1, 1, 1, 0.2f));
    travel(tree, body, 5, {});
    EXPECT_EQ(trail.get_points().back(), (Vec2{44, 40}));
    EXPECT_FLOAT_EQ(trail.get_modulate().a, 0.2f);
    travel(tree, body, 2, {1, 0});  // a new point shows the line in full again
    EXPECT_EQ(trail.get_points().back(), (Vec2{46, 40}));
    EXPECT_FLOAT_EQ(trail.get_modulate().a, 1.0f);
}

TEST(Trail, WithoutATargetKeepsOnlyItsFirstPoint) {
    engine::SceneTree tree;
    auto& body = tree.root().add_child<engine::Node2D>();
    body.set_position({5, 5});
    auto& trail = body.add_child<Trail>();
    travel(tree, body, 30, {3, 0});
    EXPECT_THAT(trail.get_points(), ElementsAre(Vec2{5, 5}));
}

namespace engine::testing {

class TrailPicture : public RenderFixture {};

TEST_F(TrailPicture, DrawsWhereTheObjectWentFadingBehindIt) {
    SceneTree tree;
    CanvasRenderer canvas(*renderer, tree);
    canvas.set_viewport_size(W, H);
    canvas.set_clear_color(Color(0, 0, 0));
    auto& body = tree.root().add_child<Node2D>();
    body.set_position({10, 40});
    auto& trail = body.add_child<Trail>();
    trail.target_node = &body;
    trail.trail_length = 90.0f;  // a point every 9 units
    travel(tree, body, 30, {3, 0});
    ASSERT_EQ(body.get_position(), (Vec2{100, 40}));
    Image img = renderer->read_pixels();

    // Drawn in world space: had the trail followed its carrier's transform, it would lie
    // 100 units further right, off the picture.
    Color newest = img.get_pixel(95, 40), middle = img.get_pixel(60, 40);
    EXPECT_GT(newest.r, 0.8f) << newest.to_hex();
    EXPECT_GT(middle.r, 0.2f) << middle.to_hex();
    EXPECT_LT(middle.r, newest.r - 0.2f) << middle.to_hex();
    EXPECT_LT(img.get_pixel(15, 40).r, 0.1f);   // before the oldest point kept
    EXPECT_LT(img.get_pixel(110, 40).r, 0.1f);  // ahead of the object
    EXPECT_LT(img.get_pixel(60, 50).r, 0.1f);   // beside the path
}

}  // namespace engine::testing
