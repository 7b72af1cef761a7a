/*
 * Checks the table's fixed geometry as numbers, without running a game. Rays cast against the
 * registered cushions show that the table is closed, including behind the pocket openings, and a
 * grid scan shows that a ball which leaves the cloth is always close enough to a pocket to be
 * taken. The pocket ring and the rack are compared with the neighbour tables in the rules, so
 * moving a spot or renumbering one means changing both sides together. The last test keeps the
 * pocket labels clear of the rails and holes in both orientations.
 */
#include "game/table/table_layout.h"

#include "game/rules/round_rules.h"
#include "game/table/display_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Vec2;
using game::GlobalPhysics;
using game::TableLayout;

namespace {

// Registers the cushions in the caller's physics object, so each test works on its own set of
// shapes.
GlobalPhysics& table_physics(GlobalPhysics& physics) {
    for (const auto& shape : TableLayout::cushion_shapes()) physics.register_shape(shape);
    return physics;
}

}  // namespace

TEST(TableLayout, EveryRayFromTheCentreMeetsACushion) {
    GlobalPhysics physics;
    table_physics(physics);
    for (int degree = 0; degree < 360; ++degree) {
        Vec2 dir = Vec2::from_angle(degree * engine::PI / 180.0f);
        auto hit = physics._raycast_walls({0, 0}, dir);
        ASSERT_TRUE(hit) << degree;
        // Meeting something is not enough: the hit must lie within one unit of the area that balls
        // are clamped to, or a ray has slipped through a gap and found a farther wall.
        EXPECT_TRUE(TableLayout::clamp_rect().grown(1.0f).has_point(hit->point)) << degree;
    }
}

TEST(TableLayout, RaysFromThePocketMouthsMeetACushion) {
    // Aimed straight into each pocket from the cloth: the frame behind the opening answers.
    GlobalPhysics physics;
    table_physics(physics);
    for (Vec2 pocket : TableLayout::pocket_positions()) {
        // Halfway from the table's centre to the pocket, so the ray starts on the near side of the
        // opening and runs straight into it.
        Vec2 from = pocket * 0.5f;
        auto hit = physics._raycast_walls(from, from.direction_to(pocket));
        ASSERT_TRUE(hit);
        EXPECT_GT(hit->distance, from.distance_to(pocket));  // the pocket lies before the wall
    }
}

TEST(TableLayout, ABallOffTheClothIsWithinAPocketsReach) {
    // Wherever a ball's centre can be once it has left the cloth (its circle clear of every
    // cushion as the physics engine rounds them), an object ball is taken: nothing rests on the
    // wood beside a hole.
    const auto shapes = TableLayout::cushion_shapes();
    const auto pockets = TableLayout::pocket_positions();
    const float R = TableLayout::BALL_RADIUS;
    const Vec2 cloth = TableLayout::CLOTH_HALF;
    // True if a ball centred at p overlaps no cushion. For a rectangle, p is clamped to its sides
    // to find the nearest point; a p inside the rectangle is its own nearest point, at distance 0,
    // and so counts as blocked. Exact contact counts as clear.
    auto clear = [&](Vec2 p) {
        for (const auto& s : shapes) {
            if (s.kind == game::CushionShape::Kind::CIRCLE) {
                if (p.distance_to(s.center) < s.radius + R) return false;
                continue;
            }
            Vec2 half = s.size * 0.5f;
            Vec2 nearest{std::clamp(p.x, s.center.x - half.x, s.center.x + half.x),
                         std::clamp(p.y, s.center.y - half.y, s.center.y + half.y)};
            if (p.distance_to(nearest) < R) return false;
        }
        return true;
    };
    // A ball touches the capture circle once the centres are closer than the sum of the two radii.
    const float reach = TableLayout::POCKET_CAPTURE_RADIUS + R;
    const auto clamp = TableLayout::clamp_rect();
    for (float x = clamp.position.x; x <= clamp.end().x; x += 0.5f) {
        for (float y = clamp.position.y; y <= clamp.end().y; y += 0.5f) {
            Vec2 p{x, y};
            // Skips spots where the centre is still over the cloth, where a ball may rest, and
            // spots a cushion keeps it out of. What remains is the openings and anything behind
            // them.
            if ((std::abs(x) <= cloth.x && std::abs(y) <= cloth.y) || !clear(p)) continue;
            float nearest = 1e9f;
            for (Vec2 pocket : pockets) nearest = std::min(nearest, p.distance_to(pocket));
            ASSERT_LT(nearest, reach) << x << ", " << y;
        }
    }
}

TEST(TableLayout, PocketsAreAReachableRing) {
    auto pockets = TableLayout::pocket_positions();
    auto clamp = TableLayout::clamp_rect();
    float reach = TableLayout::POCKET_CAPTURE_RADIUS + TableLayout::BALL_RADIUS;
    for (size_t i = 0; i < pockets.size(); ++i) {
        // A ball held inside the clamp can still overlap the capture circle.
        EXPECT_LT(clamp.clamp(pockets[i]).distance_to(pockets[i]), reach) << i;
        // Ring order: neighbours are the nearest pockets, never across the table.
        auto [prev, next] = game::rules::get_adjacent_indices_pockets(static_cast<int>(i));
        // With six pockets in ring order, the one three places on is opposite: 1 faces 4, and 5
        // faces (5 + 3) % 6 = 2.
        float far = pockets[i].distance_to(pockets[(i + 3) % 6]);
        EXPECT_LT(pockets[i].distance_to(pockets[prev]), far);
        EXPECT_LT(pockets[i].distance_to(pockets[next]), far);
    }
}

TEST(TableLayout, RackSpotsFormATriangleOfTouchingNeighbours) {
    auto spots = TableLayout::rack_positions();
    for (int a = 0; a < 15; ++a) {
        EXPECT_TRUE(TableLayout::spawn_rect().has_point(spots[a])) << a;
        // Pairs the rules call adjacent must be exactly one spacing apart. The loop below covers
        // the other pairs too, each once, and lets none be closer, so no two balls start
        // overlapped.
        for (int b : game::rules::get_adjacent_indices(a))
            EXPECT_NEAR(spots[a].distance_to(spots[b]), TableLayout::RACK_SPACING, 0.01f)
                << a << "-" << b;
        for (int b = a + 1; b < 15; ++b)
            EXPECT_GE(spots[a].distance_to(spots[b]), TableLayout::RACK_SPACING - 0.01f);
    }
    EXPECT_GT(TableLayout::CUE_SPOT.y, spots[0].y);
}

TEST(TableLayout, PocketLabelsAndTheirBadgesLeaveTheCushionsAndHolesBare) {
    // Landscape labels stand outside the table, portrait ones on its wood; neither on a
    // cushion's rail, nor on a pocket's hole.
    const float cushion = TableLayout::CLOTH_HALF.x + TableLayout::RAIL_STRIP;
    const float outer = TableLayout::TABLE_SIZE.x * 0.5f;
    const Vec2 wide_text{20.0f, 12.0f};  // "+15"
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        const game::DisplayLayout layout(portrait);
        for (Vec2 pocket : TableLayout::pocket_positions()) {
            const game::DisplayLayout::PocketLabel label = layout.pocket_label(pocket);
            const engine::Rect2 badge = label.badge_rect(wide_text);
            // The inner and outer extent of the label's circle and its badge taken together, so
            // neither can cross a limit unnoticed.
            const float near =
                std::min(std::abs(label.at.x) - label.radius,
                         std::min(std::abs(badge.position.x), std::abs(badge.end().x)));
            const float far =
                std::max(std::abs(label.at.x) + label.radius,
                         std::max(std::abs(badge.position.x), std::abs(badge.end().x)));
            // In portrait the label must fit between the rail and the table's edge. In landscape
            // it must start beyond that edge and has no outer limit here.
            EXPECT_GE(near, portrait ? cushion : outer) << pocket.x << ", " << pocket.y;
            if (portrait) {
                EXPECT_LE(far, outer) << pocket.x << ", " << pocket.y;
            }
            const float hole = TableLayout::POCKET_HOLE_RADIUS;
            EXPECT_GT(label.at.distance_to(pocket), hole + label.radius);
            // The badge is a rectangle, so its gap to the hole is measured from its point nearest
            // to the pocket's centre; measuring from its middle would miss a corner over the hole.
            const Vec2 nearest{std::clamp(pocket.x, badge.position.x, badge.end().x),
                               std::clamp(pocket.y, badge.position.y, badge.end().y)};
            EXPECT_GT(nearest.distance_to(pocket), hole);
        }
    }
}
