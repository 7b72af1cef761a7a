#pragma once
// Where everything lies on the table, in world units with the origin at the centre and y growing
// downward. The table is 645 x 930 units including its rails; the cloth is the inner 560 x 840.
//
// The cushions are six straight rails between the pockets, rounded at their ends by jaw circles,
// and behind the pocket openings an outer frame, so that a ray from anywhere on the cloth meets a
// cushion (the aim cast and the anti-tunnelling sweeps rely on it). Every shape is an
// axis-aligned rectangle or a circle, as the analytic casts read them.
//
// The corner pockets sit just off the cloth's corners, close enough that a ball hugging a rail
// rolls over their capture circles; behind each corner jaw a throat block cuts the rail back, so
// that a ball leaving the cloth anywhere is within a pocket's reach rather than caught on the wood
// beside the hole.

#include "engine/core/math.h"
#include "game/table/global_physics.h"

#include <array>
#include <vector>

namespace game {

class TableLayout {
public:
    static constexpr engine::Vec2 TABLE_SIZE{645.0f, 930.0f};
    /// Half extents of the cloth: the cushions' inner faces.
    static constexpr engine::Vec2 CLOTH_HALF{280.0f, 420.0f};
    static constexpr float BALL_RADIUS = 17.0f;
    /// The drawn rail strip under the cushions reaches this far past the cloth; the frame's wood
    /// runs from there to the table's edge.
    static constexpr float RAIL_STRIP = 18.0f;

    /// Corner pockets sit a hair beyond the cloth's corners, side pockets beyond the middle of
    /// the long rails.
    static constexpr float CORNER_POCKET_INSET = 1.0f;
    static constexpr float SIDE_POCKET_INSET = 12.0f;
    /// How far each rail stops short of a corner, and half the side openings.
    static constexpr float CORNER_GAP = 40.0f;
    static constexpr float SIDE_GAP = 34.0f;
    static constexpr float JAW_RADIUS = 8.0f;
    /// The throat blocks behind the corner jaws: how far they reach past the rail's end, and how
    /// far behind the cushion face they begin.
    static constexpr float THROAT_REACH = 8.0f;
    static constexpr float THROAT_DEPTH = 25.0f;
    /// The outer frame's inner faces, behind the pocket openings.
    static constexpr engine::Vec2 FRAME_INNER_HALF{312.0f, 452.0f};
    static constexpr float FRAME_THICKNESS = 40.0f;

    /// A ball is taken when its circle overlaps this circle around the pocket's centre.
    static constexpr float POCKET_CAPTURE_RADIUS = 10.0f;
    static constexpr float POCKET_CUE_CAPTURE_RADIUS = 8.0f;
    /// The drawn hole: a ball more than half over it is within the cue ball's capture reach.
    static constexpr float POCKET_HOLE_RADIUS = 26.0f;

    /// Rack spots: 36 units apart (a ball's width and a hair), apex toward the cue spot.
    static constexpr float RACK_SPACING = 36.0f;
    static constexpr engine::Vec2 RACK_APEX{0.0f, -170.0f};
    static constexpr engine::Vec2 CUE_SPOT{0.0f, 250.0f};
    /// Just below the table's bottom rail: the shot widget stands from here.
    static constexpr engine::Vec2 BOTTOM_POSITION{0.0f, TABLE_SIZE.y * 0.5f + 60.0f};

    /// The six pockets in ring order: top left, top right, right middle, bottom right, bottom
    /// left, left middle; each neighbours the next and the last the first.
    static std::array<engine::Vec2, 6> pocket_positions();
    /// The fifteen rack spots: spot 0 at the apex, then rows of two, three, four and five.
    static std::array<engine::Vec2, 15> rack_positions();
    /// Every cushion shape, rails first, then jaws, then throats, then the frame.
    static std::vector<CushionShape> cushion_shapes();

    /// Where a ball's centre may be: the cloth less a ball's radius, reaching out to the pocket
    /// centres so balls can fall in.
    static engine::Rect2 clamp_rect();
    /// Random placement: well inside the cushions, and a larger variant that reaches the
    /// cushions but stays clear of the corner pockets.
    static engine::Rect2 spawn_rect();
    static engine::Rect2 extended_spawn_rect();
};

}  // namespace game
