#include "game/table/table_layout.h"

#include <cmath>

namespace game {

using engine::Rect2;
using engine::Vec2;

namespace {

/// A rail along one side: its inner face at `face` on the axis across it, running from `from`
/// to `to` along the side, reaching outward to the table's edge. Its two ends are rounded by
/// jaws set just behind the face, so the face stays flat and balls slide off the ends.
void add_rail(std::vector<CushionShape>& rails, std::vector<CushionShape>& jaws, bool vertical,
              float face, float from, float to) {
    const float J = TableLayout::JAW_RADIUS;
    float edge = vertical ? TableLayout::TABLE_SIZE.x * 0.5f : TableLayout::TABLE_SIZE.y * 0.5f;
    float outward = face < 0 ? -1.0f : 1.0f;
    float depth = edge - std::abs(face);
    float across = face + outward * depth * 0.5f;
    float along = (from + to) * 0.5f;
    float length = (to - from) - 2.0f * J;
    float jaw_across = face + outward * J;
    if (vertical) {
        rails.push_back(CushionShape::rectangle({across, along}, {depth, length}));
        jaws.push_back(CushionShape::circle({jaw_across, from + J}, J));
        jaws.push_back(CushionShape::circle({jaw_across, to - J}, J));
    } else {
        rails.push_back(CushionShape::rectangle({along, across}, {length, depth}));
        jaws.push_back(CushionShape::circle({from + J, jaw_across}, J));
        jaws.push_back(CushionShape::circle({to - J, jaw_across}, J));
    }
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
    std::vector<CushionShape> rails, jaws;
    const float X = CLOTH_HALF.x, Y = CLOTH_HALF.y;
    const float corner_x = X - CORNER_GAP, corner_y = Y - CORNER_GAP;
    add_rail(rails, jaws, false, -Y, -corner_x, corner_x);
    add_rail(rails, jaws, true, X, -corner_y, -SIDE_GAP);
    add_rail(rails, jaws, true, X, SIDE_GAP, corner_y);
    add_rail(rails, jaws, false, Y, -corner_x, corner_x);
    add_rail(rails, jaws, true, -X, SIDE_GAP, corner_y);
    add_rail(rails, jaws, true, -X, -corner_y, -SIDE_GAP);

    std::vector<CushionShape> shapes = rails;
    shapes.insert(shapes.end(), jaws.begin(), jaws.end());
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
    Vec2 half = CLOTH_HALF - Vec2{BALL_RADIUS + 1.0f, BALL_RADIUS + 1.0f};
    return {-half, half * 2.0f};
}

}  // namespace game
