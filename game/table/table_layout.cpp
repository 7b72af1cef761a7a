#include "game/table/table_layout.h"

#include <cmath>

namespace game {

using engine::Rect2;
using engine::Vec2;

namespace {

/// The shapes a rail brings, by kind, so the table can list them kind by kind.
struct RailShapes {
    std::vector<CushionShape> rails, jaws, throats;
};

/// One end of a rail: where it stops, and whether a corner pocket lies beyond it.
struct RailEnd {
    float at;
    bool corner;
};

/// A rail along one side: its inner face at `face` on the axis across it, running from `from`
/// to `to` along the side, reaching outward to the table's edge. Its two ends are rounded by
/// jaws set just behind the face, so the face stays flat and balls slide off the ends; an end at
/// a corner pocket also gets a throat block behind its jaw.
///
/// The casts grow a box by a ball's radius with square corners, where the physics engine rounds
/// them; the rail's box stops a ball's radius short of each jaw's centre, so that its square
/// corner lies inside the jaw's grown circle and the casts see the same mouth as the bodies.
void add_rail(RailShapes& out, bool vertical, float face, RailEnd from, RailEnd to) {
    const float J = TableLayout::JAW_RADIUS;
    const float R = TableLayout::BALL_RADIUS;
    float edge = vertical ? TableLayout::TABLE_SIZE.x * 0.5f : TableLayout::TABLE_SIZE.y * 0.5f;
    float outward = face < 0 ? -1.0f : 1.0f;
    // A box given along the rail and across it, in table axes.
    auto box = [vertical](float along_lo, float along_hi, float across_lo, float across_hi) {
        Vec2 along{(along_lo + along_hi) * 0.5f, along_hi - along_lo};
        Vec2 across{(across_lo + across_hi) * 0.5f, std::abs(across_hi - across_lo)};
        return vertical ? CushionShape::rectangle({across.x, along.x}, {across.y, along.y})
                        : CushionShape::rectangle({along.x, across.x}, {along.y, across.y});
    };
    auto at = [vertical](float along, float across) {
        return vertical ? Vec2{across, along} : Vec2{along, across};
    };
    out.rails.push_back(box(from.at + J + R, to.at - J - R, face, edge * outward));
    out.jaws.push_back(CushionShape::circle(at(from.at + J, face + outward * J), J));
    out.jaws.push_back(CushionShape::circle(at(to.at - J, face + outward * J), J));
    const float throat = face + outward * TableLayout::THROAT_DEPTH;
    if (from.corner)
        out.throats.push_back(
            box(from.at - TableLayout::THROAT_REACH, from.at + J, throat, edge * outward));
    if (to.corner)
        out.throats.push_back(
            box(to.at - J, to.at + TableLayout::THROAT_REACH, throat, edge * outward));
}

}  // namespace

std::array<Vec2, 6> TableLayout::pocket_positions() {
    const float cx = CLOTH_HALF.x + CORNER_POCKET_INSET;
    const float cy = CLOTH_HALF.y + CORNER_POCKET_INSET;
    const float sx = CLOTH_HALF.x + SIDE_POCKET_INSET;
    return {Vec2{-cx, -cy}, Vec2{cx, -cy}, Vec2{sx, 0.0f},
            Vec2{cx, cy},   Vec2{-cx, cy}, Vec2{-sx, 0.0f}};
}

std::array<Vec2, 15> TableLayout::rack_positions() {
    std::array<Vec2, 15> spots;
    const float row_step = RACK_SPACING * std::sqrt(3.0f) * 0.5f;
    size_t index = 0;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i <= row; ++i)
            spots[index++] = RACK_APEX + Vec2{(i - row * 0.5f) * RACK_SPACING, -row * row_step};
    return spots;
}

std::vector<CushionShape> TableLayout::cushion_shapes() {
    RailShapes parts;
    const float X = CLOTH_HALF.x, Y = CLOTH_HALF.y;
    const float corner_x = X - CORNER_GAP, corner_y = Y - CORNER_GAP;
    const RailEnd left{-corner_x, true}, right{corner_x, true};
    const RailEnd top{-corner_y, true}, bottom{corner_y, true};
    const RailEnd above_side{-SIDE_GAP, false}, below_side{SIDE_GAP, false};
    add_rail(parts, false, -Y, left, right);
    add_rail(parts, true, X, top, above_side);
    add_rail(parts, true, X, below_side, bottom);
    add_rail(parts, false, Y, left, right);
    add_rail(parts, true, -X, below_side, bottom);
    add_rail(parts, true, -X, top, above_side);

    std::vector<CushionShape> shapes = parts.rails;
    shapes.insert(shapes.end(), parts.jaws.begin(), parts.jaws.end());
    shapes.insert(shapes.end(), parts.throats.begin(), parts.throats.end());
    const Vec2 F = FRAME_INNER_HALF;
    const float T = FRAME_THICKNESS;
    const float span_x = 2.0f * (F.x + T), span_y = 2.0f * (F.y + T);
    shapes.push_back(CushionShape::rectangle({0.0f, -F.y - T * 0.5f}, {span_x, T}));
    shapes.push_back(CushionShape::rectangle({F.x + T * 0.5f, 0.0f}, {T, span_y}));
    shapes.push_back(CushionShape::rectangle({0.0f, F.y + T * 0.5f}, {span_x, T}));
    shapes.push_back(CushionShape::rectangle({-F.x - T * 0.5f, 0.0f}, {T, span_y}));
    return shapes;
}

Rect2 TableLayout::clamp_rect() {
    Vec2 half = FRAME_INNER_HALF - Vec2{BALL_RADIUS, BALL_RADIUS};
    return {-half, half * 2.0f};
}

Rect2 TableLayout::spawn_rect() {
    Vec2 half{CLOTH_HALF.x - 40.0f, CLOTH_HALF.y - 40.0f};
    return {-half, half * 2.0f};
}

Rect2 TableLayout::extended_spawn_rect() {
    // A ball at its corners lies just outside a corner pocket's capture circle.
    Vec2 half = CLOTH_HALF - Vec2{BALL_RADIUS + 3.0f, BALL_RADIUS + 3.0f};
    return {-half, half * 2.0f};
}

}  // namespace game
