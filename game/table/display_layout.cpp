#include "game/table/display_layout.h"

#include "game/table/pocketed_ball_row.h"
#include "game/table/table_layout.h"

#include <algorithm>

namespace game {

using engine::Rect2;
using engine::Vec2;

namespace {

const Vec2 HALF = TableLayout::TABLE_SIZE * 0.5f;

/// Landscape: a column of panels right of the table, starting below the top pocket's label.
constexpr float SIDE_PANEL_WIDTH = 220.0f;
/// Portrait: the panels start right of the floating display's corner.
constexpr float TOP_PANELS_LEFT = -100.0f;
constexpr float TOP_PANELS_TOP = -645.0f;
constexpr float PANEL_GAP = 12.0f;
constexpr float ROUND_HEIGHT = 44.0f;
constexpr float SCORE_HEIGHT = 104.0f;
constexpr float SMALL_PANEL_HEIGHT = 48.0f;
/// Room for one planet picture and a small gap; less in the narrow band of a portrait window.
constexpr float PLANET_STEP = 32.0f;
constexpr float PORTRAIT_PLANET_STEP = 27.0f;

/// How far a pocket's label stands from the frame's edge: outside it in landscape, on it in
/// portrait, where it moves along the rail off its pocket.
constexpr float LABEL_OUTSIDE = 30.0f;
constexpr float LABEL_ALONG_RAIL = 52.0f;
/// On the frame's wood, between the rail strip and the table's edge.
constexpr float PORTRAIT_LABEL_RADIUS = 12.0f;
/// The extra-score badge: its height and its gap from the label.
constexpr float BADGE_HEIGHT = 18.0f;
constexpr float BADGE_GAP = 5.0f;

}  // namespace

DisplayLayout::DisplayLayout(bool is_portrait) : portrait(is_portrait) {
    if (portrait) {
        const float width = HALF.x - 10.0f - TOP_PANELS_LEFT;
        const float score_width = 200.0f;  // leaves the hearts panel room for five hearts
        round_panel = {{TOP_PANELS_LEFT, TOP_PANELS_TOP}, {width, ROUND_HEIGHT}};
        const float row = round_panel.end().y + PANEL_GAP;
        score_panel = {{TOP_PANELS_LEFT, row}, {score_width, SCORE_HEIGHT}};
        const float right = score_panel.end().x + PANEL_GAP;
        const float right_width = round_panel.end().x - right;
        money_panel = {{right, row}, {right_width, SMALL_PANEL_HEIGHT}};
        hearts_panel = {{right, score_panel.end().y - SMALL_PANEL_HEIGHT},
                        {right_width, SMALL_PANEL_HEIGHT}};
        shots_center = {0.0f, HALF.y + 167.0f};
        shots_axis = {1.0f, 0.0f};
        shots_length = 2.0f * (HALF.x - 22.0f);
        pocketed_newest = {-180.0f, HALF.y + 40.0f};
        pocketed_step = {PocketedBallRow::SLOT_STEP, 0.0f};
        end_round_center = {HALF.x - 120.0f, HALF.y + 104.0f};
        // Left of where a pocketed ball comes into its row.
        planets_first = {-HALF.x - 28.0f, HALF.y + 26.0f};
        planets_step = {PORTRAIT_PLANET_STEP, 0.0f};
        planets_per_line = 4;
        planets_line_step = {0.0f, PORTRAIT_PLANET_STEP};
        return;
    }
    const float x = HALF.x + 20.0f;
    const Vec2 top_right_pocket = TableLayout::pocket_positions()[1];
    const float top = pocket_label(top_right_pocket).at.y + POCKET_LABEL_RADIUS + PANEL_GAP;
    round_panel = {{x, top}, {SIDE_PANEL_WIDTH, ROUND_HEIGHT}};
    score_panel = {{x, round_panel.end().y + PANEL_GAP}, {SIDE_PANEL_WIDTH, SCORE_HEIGHT}};
    money_panel = {{x, score_panel.end().y + PANEL_GAP}, {SIDE_PANEL_WIDTH, SMALL_PANEL_HEIGHT}};
    hearts_panel = {{x, money_panel.end().y + PANEL_GAP}, {SIDE_PANEL_WIDTH, SMALL_PANEL_HEIGHT}};
    // Between the right side pocket's label and the bottom one's.
    shots_center = {x + SIDE_PANEL_WIDTH * 0.5f, 230.0f};
    shots_axis = {0.0f, 1.0f};
    shots_length = 340.0f;
    pocketed_newest = {-HALF.x - 157.5f, -200.0f};
    pocketed_step = {0.0f, PocketedBallRow::SLOT_STEP};
    end_round_center = {x + SIDE_PANEL_WIDTH * 0.5f,
                        (hearts_panel.end().y + shots_center.y - shots_length * 0.5f) * 0.5f};
    planets_first = {pocketed_newest.x - 62.0f, pocketed_newest.y};
    planets_step = {0.0f, PLANET_STEP};
    planets_per_line = 10;
}

DisplayLayout::PocketLabel DisplayLayout::pocket_label(Vec2 pocket) const {
    const float side = pocket.x < 0 ? -1.0f : 1.0f;
    if (!portrait) {
        // Level with the pocket, kept off the window's top and bottom edges, which the table's
        // ends meet in landscape, by more than the camera's recoil.
        const float y_limit = HALF.y - 30.0f;
        return {.at = {side * (HALF.x + LABEL_OUTSIDE), std::clamp(pocket.y, -y_limit, y_limit)},
                .badge_dir = {side, 0.0f}};
    }
    // Toward the table's middle from a corner pocket, below a side pocket, in the middle of the
    // wood.
    const float along = pocket.y > 0 ? -1.0f : 1.0f;
    const float wood = (TableLayout::CLOTH_HALF.x + TableLayout::RAIL_STRIP + HALF.x) * 0.5f;
    return {.at = {side * wood, pocket.y + along * LABEL_ALONG_RAIL},
            .radius = PORTRAIT_LABEL_RADIUS,
            .badge_dir = {0.0f, along},
            .font_size = 13,
            .badge_font_size = 11,
            .badge_pad = 2.0f};
}

engine::Rect2 DisplayLayout::PocketLabel::badge_rect(Vec2 text_size) const {
    const Vec2 size{text_size.x + 2.0f * badge_pad, BADGE_HEIGHT};
    // Beside the label it stands clear of it by a little; along the rail, just past it.
    const float reach = badge_dir.x != 0.0f ? radius + BADGE_GAP + size.x * 0.5f
                                            : radius + BADGE_GAP + size.y * 0.5f;
    const Vec2 centre = at + badge_dir * reach;
    return {centre - size * 0.5f, size};
}

}  // namespace game
