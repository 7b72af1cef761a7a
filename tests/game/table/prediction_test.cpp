// The aim guides on a headless table: the geometry they would draw.

#include "tests/game/support/table_fixture.h"

#include "game/table/prediction.h"
#include "game/table/short_prediction.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec2;
using test::TableFixture;

// Compares each axis separately to within 0.01 units; what names the checked point in a failure
// message.
void expect_near(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-2f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-2f) << what;
}

// A headless table that can also host an aim guide. The guide is built with this table, hangs from
// the tree's root, which owns it, and gets one frame at its position before the test uses it, so
// the returned reference lasts as long as the tree keeps the node.
struct GuideFixture : TableFixture {
    template <class G>
    G& guide_at(Vec2 pos) {
        G& g = tree.root().add_child<G>(this);
        g.set_position(pos);
        frames(1);
        return g;
    }
};

TEST(Prediction, StraightAtABallAHundredAhead) {
    GuideFixture t;
    Ball& target = t.place("1-BALL", {0, 0});
    t.frames(1);
    Prediction& guide = t.guide_at<Prediction>({0, 100});
    // The first argument gives the direction of the aim: from (0, 100) along -y, straight at the
    // ball on the origin.
    guide.predictive_stuff({0, -200}, 1.0 / 60.0, nullptr);
    EXPECT_TRUE(guide.is_visible());
    ASSERT_TRUE(guide.line1.visible);
    EXPECT_FALSE(guide.line2.visible);
    expect_near(guide.line1.from, {0, 100}, "path start");
    expect_near(guide.line1.to, {0, 53}, "path end, 19 short of the marker");
    ASSERT_TRUE(guide.collision_point_visible);
    // The marker is the cue ball's centre at contact, 34 units from the target's centre. The drawn
    // path stops 19 earlier, at 34 + 19 = 53.
    expect_near(guide.collision_point, {0, 34}, "ghost ball 66 ahead");

    // Full power, head on, equal masses: the struck ball takes everything.
    const ShaderLine& cue_line = *guide.secondary_lines[0];
    const ShaderLine& ball_line = *guide.secondary_lines[1];
    ASSERT_TRUE(ball_line.has_ends());
    // The struck ball's line starts on its far rim, the side it will leave by, not at its centre.
    expect_near(ball_line.get_from(), target.position() + Vec2{0, -target.get_radius()}, "rim");
    EXPECT_NEAR(ball_line.get_from().distance_to(ball_line.get_to()), 375.0f, 1e-2f);
    // The cue ball keeps no speed here, so its line has zero length. It still has ends, which sets
    // it apart from the cleared lines checked below.
    ASSERT_TRUE(cue_line.has_ends());
    EXPECT_NEAR(cue_line.get_from().distance_to(cue_line.get_to()), 0.0f, 1e-2f);
    EXPECT_NEAR(cue_line.tint.a, Prediction::CUE_LINE_OPACITY, 1e-6f);

    // Without the struck ball's path the after-impact lines are cleared.
    guide.predictive_stuff({0, -200}, 1.0 / 60.0, nullptr, false);
    EXPECT_FALSE(guide.secondary_lines[0]->has_ends());
    EXPECT_FALSE(guide.secondary_lines[1]->has_ends());
}

TEST(Prediction, TwoBouncesWithoutABall) {
    GuideFixture t;
    Prediction& guide = t.guide_at<Prediction>({0, 0});
    Vec2 dir = Vec2{1.0f, 0.3f}.normalized();
    AimCast cast = GlobalPhysics::get().raycast(&t, {0, 0}, dir);
    // The points are the start, the first bounce and the end of the second segment. The guide is
    // compared with this cast, so these asserts make sure it really has two segments and meets no
    // ball.
    ASSERT_EQ(cast.points.size(), 3u);
    ASSERT_FALSE(cast.ball);

    guide.predictive_stuff(dir * 150.0f, 1.0 / 60.0, nullptr);
    ASSERT_TRUE(guide.line1.visible);
    ASSERT_TRUE(guide.line2.visible);
    // The first segment runs all the way to the cushion, since the path goes on from there; just
    // the last one is shortened, back along its own direction.
    expect_near(guide.line1.to, cast.points[1], "first bounce");
    Vec2 last = (cast.points[2] - cast.points[1]).normalized();
    expect_near(guide.line2.to, cast.points[2] - last * Prediction::PATH_SHORTENING,
                "second segment stops short");
    expect_near(guide.collision_point, cast.points[2], "marker at the end");
    EXPECT_FALSE(guide.secondary_lines[0]->has_ends());
    EXPECT_FALSE(guide.secondary_lines[1]->has_ends());

    guide.hide_prediction();
    EXPECT_FALSE(guide.is_visible());
    EXPECT_FALSE(guide.collision_point_visible);
}

TEST(Prediction, SwitchedOffPredictionsDrawNoPath) {
    GuideFixture t;
    t.place("1-BALL", {0, 0});
    // The ball stays in the line of aim, so the missing lines can come from nothing but this
    // switch.
    t.global.debug_disable_predictions = true;
    Prediction& guide = t.guide_at<Prediction>({0, 100});
    guide.predictive_stuff({0, -200}, 1.0 / 60.0, nullptr);
    EXPECT_FALSE(guide.line1.visible);
    EXPECT_FALSE(guide.line2.visible);
    EXPECT_FALSE(guide.secondary_lines[1]->has_ends());
}

TEST(ShortPrediction, FarEndFadesAndNeverGoesBelowZero) {
    struct Case {
        float length, opacity;
    };
    // The expected values follow 1.390625 x min(1, 200 / length) - 1, held at zero. Up to 200
    // units the opacity is constant; at 278.125 the product is exactly 1 and the line's end has
    // faded out.
    for (auto [length, opacity] : std::vector<Case>{{50.0f, 0.390625f},
                                                    {150.0f, 0.390625f},
                                                    {200.0f, 0.390625f},
                                                    {278.125f, 0.0f},
                                                    {300.0f, 0.0f},
                                                    {1000.0f, 0.0f}}) {
        EXPECT_NEAR(ShortPrediction::far_opacity(length), opacity, 1e-5f) << length;
    }
    // Between the two limits: 200 / 250 = 0.8, which gives 0.1125.
    EXPECT_NEAR(ShortPrediction::far_opacity(250.0f), -1.0f + 1.390625f * 0.8f, 1e-5f);
}

TEST(ShortPrediction, OneSegmentToTheFirstBall) {
    GuideFixture t;
    Ball& target = t.place("1-BALL", {0, 0});
    Ball& carrier = t.place("LUNA", {0, 150});
    t.frames(1);
    ShortPrediction& guide = t.guide_at<ShortPrediction>({0, 150});
    // The guide starts at the centre of the ball that carries it. That ball is passed in, and the
    // guide must reach the one beyond instead of stopping at its own carrier.
    guide.predictive_stuff({0, -120}, 1.0 / 60.0, &carrier);
    ASSERT_TRUE(guide.line_visible);
    // Unlike the longer guide's path, this one is not cut short: it ends at the contact position
    // itself, 34 units from the target's centre.
    expect_near(guide.to, {0, 34}, "touching the first ball");
    EXPECT_NEAR(guide.far_color.a, 0.390625f, 1e-5f);  // 116 units: full far opacity
    (void)target;
}

}  // namespace
}  // namespace game
