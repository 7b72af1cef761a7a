/*
 * Builds the aim guide from one raycast and draws it. predictive_stuff() stores up to two path
 * segments, the contact marker and two after-impact lines; draw() paints the segments and marker,
 * while the after-impact lines are child nodes. Stored points are in world coordinates and become
 * local only when drawn.
 */
#include "game/table/prediction.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "game/table/ball.h"
#include "game/table/global_physics.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float LINE_WIDTH = 3.0f;
constexpr float MARKER_RADIUS = 17.0f;
constexpr float GAUGE_RADIUS = 12.0f;

}  // namespace

Prediction::Prediction(TableDriver* driver) : AimGuide("Prediction", driver) {
    // The loop variable is a reference to the pointer, so each array slot is filled with its new
    // child line.
    for (ShaderLine*& line : secondary_lines) line = &add_child<ShaderLine>();
}

void Prediction::clear_secondary_lines() {
    for (ShaderLine* line : secondary_lines) line->clear_ends();
}

void Prediction::predictive_stuff(Vec2 shot, double, const Ball* ignore_ball,
                                  bool show_hit_ball_path) {
    float power = std::clamp(shot.length(), 0.0f, MAX_POWER);
    Vec2 dir = shot.normalized();
    AimCast cast = GlobalPhysics::get().raycast(driver_, get_global_position(), dir, ignore_ball);
    // Uses the direction the cast ends with, not the one it started with, so the impact matches
    // the last stretch of the path.
    Vec2 hit_impulse = cast.direction * (IMPULSE_PER_POWER * power);
    std::vector<Vec2>& points = cast.points;

    // The guide does not turn with the rolling ball; its lines are in world coordinates.
    set_global_rotation(0.0f);
    // Cleared on every call, so a shorter path does not keep a segment from the previous aim.
    line1.visible = false;
    line2.visible = false;
    // Copied before the last point is pulled back: the marker and impact need the real contact
    // point, and only the drawn path stops short of it.
    Vec2 end = points.empty() ? get_global_position() : points.back();
    if (points.size() >= 2) {
        Vec2 last_dir = (points.back() - points[points.size() - 2]).normalized();
        points.back() -= last_dir * PATH_SHORTENING;
        collision_point = end;
        collision_point_visible = true;
        line1 = {true, points[0], points[1]};
        if (points.size() >= 3) line2 = {true, points[1], points[2]};
    }

    Ball* ball = cast.ball.get();
    if (ball && show_hit_ball_path) {
        Impact impact =
            GlobalPhysics::predict(end, hit_impulse, ball->position(), {}, 1.0f, ball->mass());
        Vec2 vc = impact.source_velocity, vb = impact.target_velocity;
        Vec2 cue_from = end + vc.normalized() * CUE_LINE_OFFSET;
        // Each line's length is its ball's predicted velocity times a constant, so the faster ball
        // gets the longer line. The cue ball's starts just off the contact point, the struck
        // ball's at its edge.
        secondary_lines[0]->set_ends(cue_from, cue_from + vc * AFTER_IMPACT_LENGTH);
        secondary_lines[0]->tint = engine::Color::white().with_alpha(CUE_LINE_OPACITY);
        Vec2 ball_from = ball->position() + vb.normalized() * ball->get_radius();
        secondary_lines[1]->set_ends(ball_from, ball_from + vb * AFTER_IMPACT_LENGTH);
        secondary_lines[1]->tint = engine::Color::white();
    } else {
        clear_secondary_lines();
    }
    show();
}

void Prediction::hide_prediction() {
    hide();
    clear_secondary_lines();
    collision_point_visible = false;
}

// Hides the two path segments only; hide_prediction() also hides the node, marker and after-impact
// lines.
void Prediction::reset() {
    line1.visible = false;
    line2.visible = false;
}

void Prediction::draw(engine::Renderer& renderer) {
    engine::Color path = engine::Color::white().with_alpha(0.8f);
    for (const PathLine* line : {&line1, &line2})
        if (line->visible)
            renderer.draw_line(to_local(line->from), to_local(line->to), path, LINE_WIDTH);
    if (collision_point_visible) {
        Vec2 c = to_local(collision_point);
        renderer.draw_ring(c, MARKER_RADIUS - 2.0f, MARKER_RADIUS, path);
        // The gauge fills the marker from its centre: a scale of 0.5 gives radius 6, and a full
        // one stops at 12, inside the ring's inner edge of 15.
        float r = GAUGE_RADIUS * std::clamp(gauge_scale, 0.0f, 1.0f);
        if (r > 0.0f) renderer.draw_circle(c, r, engine::Color::white().with_alpha(0.5f));
    }
}

}  // namespace game
