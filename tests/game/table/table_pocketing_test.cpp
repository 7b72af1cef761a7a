// Balls rolled into the pockets the way play sends them there, at the desktop's 60 and the phones'
// 140 steps per second: along each rail into the corners, at 45 degrees into the corners, straight
// into the side pockets, and from the table's centre at the speed cap. Shots wide of a pocket and
// balls rolling along a rail away from one stay on the table.

#include "tests/game/support/table_fixture.h"

#include "game/table/table_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using test::TableFixture;

constexpr float SPEED_CAP = 2500.0f;
const std::vector<float> SPEEDS{300.0f, 700.0f, 1200.0f, 1800.0f, SPEED_CAP};

/// Pocket indices in ring order, and which way each corner lies.
struct Corner {
    int pocket;
    Vec2 sign;
};
const Corner CORNERS[] = {{0, {-1, -1}}, {1, {1, -1}}, {3, {1, 1}}, {4, {-1, 1}}};
const int SIDE_POCKETS[] = {2, 5};

/// A ball's centre when it hugs the rails: the cloth less a ball's radius and the 1 px skin that
/// the physics engine keeps around boxes, on which it rests a ball against a cushion.
const Vec2 RAIL_LINE = TableLayout::CLOTH_HALF -
                       Vec2{TableLayout::BALL_RADIUS + 1.0f, TableLayout::BALL_RADIUS + 1.0f};

/// The distance from a hole's centre inside which more than half of a ball lies over it.
float half_over_hole_distance() {
    const float R = TableLayout::POCKET_HOLE_RADIUS, r = TableLayout::BALL_RADIUS;
    auto overlap = [&](float d) {
        float a = r * r * std::acos((d * d + r * r - R * R) / (2 * d * r));
        float b = R * R * std::acos((d * d + R * R - r * r) / (2 * d * R));
        float c = 0.5f * std::sqrt((-d + r + R) * (d + r - R) * (d - r + R) * (d + r + R));
        return a + b - c;
    };
    float lo = R - r + 0.01f, hi = R + r - 0.01f;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        (overlap(mid) > 0.5f * engine::PI * r * r ? lo : hi) = mid;
    }
    return lo;
}

struct Shot {
    std::string name;
    Vec2 from;
    Vec2 dir;
    /// The pocket that must take it; -1: it stays on the table.
    int pocket = -1;
    /// A shot that stays on the table is watched for this many units of travel...
    float watch = 0.0f;
    /// ...and, aimed beside a pocket, must come back off a cushion.
    bool rebounds = false;
    /// Played at the speed cap only (from afar, slower shots would not arrive).
    bool cap_only = false;
};

/// Every shot, built from the table's own pocket places.
std::vector<Shot> shots(const std::array<Vec2, 6>& pockets) {
    std::vector<Shot> out;
    const float run_up = 170.0f;
    for (const Corner& c : CORNERS) {
        std::string at = "corner " + std::to_string(c.pocket);
        Vec2 p = pockets[static_cast<size_t>(c.pocket)];
        Vec2 end_rail = RAIL_LINE * c.sign;  // where the two rail lines meet
        Vec2 short_rail{c.sign.x, 0}, long_rail{0, c.sign.y};
        out.push_back({.name = at + " along the short rail",
                       .from = end_rail - short_rail * run_up,
                       .dir = short_rail,
                       .pocket = c.pocket});
        out.push_back({.name = at + " along the long rail",
                       .from = end_rail - long_rail * run_up,
                       .dir = long_rail,
                       .pocket = c.pocket});
        Vec2 diagonal = c.sign.normalized();
        Vec2 across = diagonal.orthogonal();
        for (float offset : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f})
            out.push_back({.name = at + " at 45 degrees, " + std::to_string(int(offset)) + " off",
                           .from = p - diagonal * run_up + across * offset,
                           .dir = diagonal,
                           .pocket = c.pocket});
        out.push_back({.name = at + " from the centre",
                       .from = {0, 0},
                       .dir = Vec2{}.direction_to(p),
                       .pocket = c.pocket,
                       .cap_only = true});
        for (float wide : {-80.0f, 80.0f})
            out.push_back({.name = at + " wide by " + std::to_string(int(wide)),
                           .from = p - diagonal * run_up + across * wide,
                           .dir = diagonal,
                           .watch = run_up + 60.0f,
                           .rebounds = true});
    }
    for (int side : SIDE_POCKETS) {
        std::string at = "side " + std::to_string(side);
        Vec2 p = pockets[static_cast<size_t>(side)];
        Vec2 in{p.x > 0 ? 1.0f : -1.0f, 0.0f};
        for (float offset : {-15.0f, -10.0f, 0.0f, 10.0f, 15.0f}) {
            std::string off = std::to_string(int(offset)) + " off";
            out.push_back({.name = at + " straight in, " + off,
                           .from = p - in * run_up + Vec2{0, offset},
                           .dir = in,
                           .pocket = side});
            out.push_back({.name = at + " from the centre, " + off,
                           .from = {0, 0},
                           .dir = Vec2{}.direction_to(p + Vec2{0, offset}),
                           .pocket = side,
                           .cap_only = true});
        }
        out.push_back({.name = at + " wide by 70",
                       .from = p - in * run_up + Vec2{0, 70},
                       .dir = in,
                       .watch = run_up + 60.0f,
                       .rebounds = true});
        out.push_back({.name = at + " passed hugging the rail",
                       .from = {RAIL_LINE.x * in.x, -100},
                       .dir = {0, 1},
                       .watch = 200.0f});
    }
    out.push_back({.name = "along the short rail mid-table",
                   .from = {-100, RAIL_LINE.y},
                   .dir = {1, 0},
                   .watch = 200.0f});
    return out;
}

struct Outcome {
    int taken_by = -1;
    bool over_hole = false;
    bool met_cushion = false;
};

/// Rolls one ball and watches it after every physics step until a pocket takes it, it stops,
/// it has run its watch (a shot that must stay) or three seconds pass.
Outcome roll(int rate, const Shot& shot, float speed, bool cue_ball) {
    TableFixture t{rate};
    Ball& b = t.place(cue_ball ? "PLAYER" : "PLAIN", shot.from);
    if (cue_ball) b.make_cue_ball();
    t.seconds(0.5);  // a placed ball grows in to its full size first
    b.set_linear_velocity(shot.dir * speed);
    const float half_over = half_over_hole_distance();
    Outcome out;
    float travelled = 0.0f;
    Vec2 last = b.position();
    bool done = false;
    t.tree.physics_stepped.connect(&t.world, [&](double) {
        if (done) return;
        for (int i = 0; i < 6; ++i) {
            Pocket& p = t.pocket(i);
            for (const auto& h : p.pulled_objects)
                if (h.get() == &b) out.taken_by = i;
            if (b.position().distance_to(p.position) < half_over) out.over_hole = true;
        }
        out.met_cushion = out.met_cushion || b.ball_contacts().is_collision_wall;
        travelled += b.position().distance_to(last);
        last = b.position();
        done = out.taken_by >= 0 || b.linear_velocity().length() == 0.0f ||
               (shot.pocket < 0 && travelled >= shot.watch);
    });
    for (int frame = 0; frame < 180 && !done; ++frame) t.frames(1);
    return out;
}

class TablePocketing : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(StepRates, TablePocketing, testing::Values(60, 140),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

TEST_P(TablePocketing, RolledInShotsAreTakenAndWideOnesStay) {
    const auto pockets = TableLayout::pocket_positions();
    for (const Shot& shot : shots(pockets)) {
        for (float speed : SPEEDS) {
            if (shot.cap_only && speed != SPEED_CAP) continue;
            for (bool cue_ball : {false, true}) {
                Outcome o = roll(GetParam(), shot, speed, cue_ball);
                // A ball more than half over a hole never comes back out of it.
                bool ok = o.taken_by == shot.pocket && !(o.over_hole && o.taken_by < 0) &&
                          (!shot.rebounds || o.met_cushion);
                EXPECT_TRUE(ok) << shot.name << " at " << speed
                                << (cue_ball ? ", cue ball" : ", object ball") << ": taken by "
                                << o.taken_by << ", over a hole " << o.over_hole
                                << ", met a cushion " << o.met_cushion;
            }
        }
    }
}

}  // namespace
}  // namespace game
