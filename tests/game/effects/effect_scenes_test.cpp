// The effect scenes' own behaviours: ring timings, set-up calls, lines and the tiger's push.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_tree.h"
#include "game/effects/constellation.h"
#include "game/effects/conveyor.h"
#include "game/effects/dice_pop.h"
#include "game/effects/effect_manager.h"
#include "game/effects/pocket_shockwave.h"
#include "game/effects/ring_burst.h"
#include "game/effects/tiger_push.h"
#include "game/effects/zap_line.h"
#include "tests/game/support/scene_services.h"

namespace game {
namespace {

using engine::Vec2;
using Variant = RingBurst::Variant;

// The services come before the tree, so they outlive its nodes. Time runs in steps of a sixtieth
// of a second, which is how finely the timings below can be told apart.
struct ScenesFixture {
    test::SceneServices services;
    engine::SceneTree tree;
    EffectManager& effects = services.effects;
    void seconds(double s) { tree.advance(s, 1.0 / 60.0); }
};

TEST(RingBurst, VariantsTimeTheirRings) {
    struct Case {
        Variant variant;
        int level;
        double f;
        float scale;
        bool spark;
    };
    // The level matters for the first variant: 2 gives a scale of 3 without a spark, 3 gives 4
    // with one. The other variants are asked with level 0 and still have a full ring.
    for (auto [variant, level, f, scale, spark] : std::vector<Case>{
             {Variant::UPGRADE_EFFECT, 2, 0.4, 3.0f, false},
             {Variant::UPGRADE_EFFECT, 3, 1.4, 4.0f, true},
             {Variant::UPGRADE_EFFECT2, 0, 0.5, 3.0f, false},
             {Variant::UPGRADE_EFFECT3, 0, 1.2, 4.0f, true},
             {Variant::SIMPLE_SHOCKWAVE, 0, 1.0, 4.0f, false},
         }) {
        RingBurst::Timing t = RingBurst::timing(variant, level);
        EXPECT_DOUBLE_EQ(t.f, f) << level;
        EXPECT_FLOAT_EQ(t.scale, scale) << level;
        EXPECT_EQ(t.spark, spark) << level;
    }
}

TEST(RingBurst, ARingGrowsToItsScaleAndFadesOut) {
    ScenesFixture f;
    auto* ring = f.effects.spawn_as<RingBurst>("upgrade_lvl2", {});
    ASSERT_NE(ring, nullptr);
    f.seconds(0.2);
    EXPECT_GT(ring->ring_scale(), 1.0f);
    EXPECT_GT(ring->ring_alpha(), 0.9f);
    // Added to the 0.2 seconds already played, this is past the end. The ring must hold its final
    // values there and not run beyond them.
    f.seconds(ring->duration());
    EXPECT_FLOAT_EQ(ring->ring_scale(), 4.0f);
    EXPECT_FLOAT_EQ(ring->inner_radius(), 0.26f);
    EXPECT_FLOAT_EQ(ring->bump(), 0.015f);
    EXPECT_FLOAT_EQ(ring->ring_alpha(), 0.0f);
}

TEST(RingBurst, BelowLevelTwoTheRingHasNoDurationAndEndsAtOnce) {
    ScenesFixture f;
    for (int level : {1, 0}) {
        EXPECT_DOUBLE_EQ(RingBurst::timing(Variant::UPGRADE_EFFECT, level).f, 0.0) << level;
        // Made directly in the tree and not through the manager, because no pool may keep it: the
        // test is about the ring being freed.
        auto& ring = f.tree.root().add_child<RingBurst>("ring", Variant::UPGRADE_EFFECT, level,
                                                        RingBurst::Looks{});
        engine::Handle<RingBurst> handle(&ring);
        ring.play();
        EXPECT_DOUBLE_EQ(ring.duration(), 0.0) << level;
        // Progress divided by a zero duration could be NaN. Comparisons with NaN are false, so
        // this line fails for NaN as well as for a negative scale.
        EXPECT_GE(ring.ring_scale(), 0.0f) << level;
        f.tree.step_frames(1, 1.0 / 60.0);
        EXPECT_FALSE(handle) << level << ": not freed after its first frame";
    }
}

TEST(DicePop, ShowsTheRolledFace) {
    ScenesFixture f;
    auto* dice = f.effects.spawn_as<DicePop>("dicepop", {});
    ASSERT_NE(dice, nullptr);
    struct Case {
        int value, face;
    };
    // The face is the value minus one, held between 0 and 5: 4 shows face 3, 9 would be 8 and
    // becomes 5, 0 would be -1 and becomes 0.
    for (auto [value, face] : std::vector<Case>{{1, 0}, {4, 3}, {6, 5}, {9, 5}, {0, 0}}) {
        dice->set_value(value);
        EXPECT_EQ(dice->face(), face) << value;
    }
}

TEST(Constellation, DrawsAStarPerPointAndTheShortestTreeOfLines) {
    ScenesFixture f;
    struct Case {
        std::vector<Vec2> points;
        int lines;
    };
    // A tree that joins n points has n - 1 lines, so five points need 4, two need 1 and a single
    // point needs none.
    for (const auto& [points, lines] :
         std::vector<Case>{{{{0, 0}, {50, 0}}, 1},
                           {{{0, 0}, {50, 0}, {0, 80}, {-60, 10}, {30, 30}}, 4},
                           {{{10, 10}}, 0}}) {
        auto* c = f.effects.spawn_as<Constellation>("constellation", {});
        ASSERT_NE(c, nullptr);
        c->set_points(points);
        EXPECT_EQ(c->star_count(), static_cast<int>(points.size()));
        EXPECT_EQ(c->line_count(), lines);
        f.seconds(0.7);
        EXPECT_LT(c->get_modulate().a, 1.0f);
        // After 1.1 seconds the constellation has ended, so the next pass can start on a finished
        // effect.
        f.seconds(0.4);
        EXPECT_TRUE(c->is_done());
    }
}

TEST(ZapLine, RunsFromOneBallToTheOtherAndIsGoneAfterItsLife) {
    ScenesFixture f;
    auto* zap = f.effects.spawn_as<ZapLine>("zap_line", {0, 0});
    ASSERT_NE(zap, nullptr);
    // The line was spawned at the origin; this call moves it to the first point.
    zap->setup({10, 20}, {110, 20});
    EXPECT_EQ(zap->get_global_position(), Vec2(10, 20));
    f.seconds(0.05);
    float early = zap->width();
    EXPECT_GT(early, 0.0f);
    EXPECT_LE(early, ZapLine::WIDTH);
    // The checks fall at 0.05, 0.2 and 0.32 seconds after the spawn: wide, narrower but still
    // alive, then gone.
    f.seconds(0.15);
    EXPECT_LT(zap->width(), early);  // the curve narrows it towards its end
    EXPECT_FALSE(zap->is_done());
    f.seconds(0.12);
    EXPECT_TRUE(zap->is_done());
}

TEST(Conveyor, AStrongerForcePlaysSlower) {
    ScenesFixture f;
    auto* conveyor = f.effects.spawn_as<Conveyor>("conveyor", {});
    ASSERT_NE(conveyor, nullptr);
    // The argument is the inverse of the speed, not the seconds the effect lasts: 0.5 gives a
    // speed of 1 / 0.5 = 2, which halves the animation's length. A larger argument plays slower.
    conveyor->set_duration(0.5f);
    EXPECT_DOUBLE_EQ(conveyor->animation_speed(), 2.0);
    EXPECT_DOUBLE_EQ(conveyor->duration(), Conveyor::ANIMATION_LENGTH / 2.0);
    conveyor->set_effect_rotation(1.0f);
    // The angle goes to the child node, so the effect's own rotation isn't what is checked.
    auto* rotation = dynamic_cast<engine::Node2D*>(conveyor->find_child("rotation"));
    ASSERT_NE(rotation, nullptr);
    EXPECT_FLOAT_EQ(rotation->get_rotation(), 1.0f);
}

TEST(PocketShockwave, RunsItsRadiiAndPeakThenEnds) {
    ScenesFixture f;
    auto* wave = f.effects.spawn_as<PocketShockwave>("pocket_shockwave", {});
    ASSERT_NE(wave, nullptr);
    f.seconds(0.2);
    EXPECT_GT(wave->radius(), 0.5f);
    // The second radius starts later than the first: at 0.2 seconds it hasn't moved yet.
    EXPECT_FLOAT_EQ(wave->radius2(), 0.0f);
    f.seconds(0.65);
    EXPECT_FLOAT_EQ(wave->radius(), 1.0f);
    EXPECT_FLOAT_EQ(wave->peak(), 0.0f);
    EXPECT_FLOAT_EQ(wave->radius2(), 1.5f);
    // At 0.85 seconds the radii and the peak have reached their last values, but the effect itself
    // runs on a little longer.
    EXPECT_FALSE(wave->is_done());
    f.seconds(0.5);
    EXPECT_TRUE(wave->is_done());
}

TEST(TigerPush, TellsOnceAsItsSlashesLandWithItsStrength) {
    ScenesFixture f;
    auto* tiger = f.effects.spawn_as<TigerPush>("tiger", {});
    ASSERT_NE(tiger, nullptr);
    tiger->set_strength(6.0f);
    std::vector<float> landed;
    // The callback writes to a local vector, so `landed` must exist for as long as the tiger can
    // still send the signal.
    tiger->slashes_landed.connect_static([&landed](float strength) { landed.push_back(strength); });
    f.seconds(TigerPush::PUSH_TIME - 0.05);
    EXPECT_TRUE(landed.empty()) << "not before the slashes land";
    f.seconds(1.0);
    // Comparing the whole vector checks the strength and also that the signal came exactly once.
    EXPECT_EQ(landed, std::vector<float>{6.0f});
    EXPECT_TRUE(tiger->is_done());
}

}  // namespace
}  // namespace game
