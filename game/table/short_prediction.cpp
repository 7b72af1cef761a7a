/*
 * Casts the shot's line to the first thing in its way and draws it with a ring at the end, which
 * shares the line's fading far colour.
 */
#include "game/table/short_prediction.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "game/table/ball.h"
#include "game/table/global_physics.h"

namespace game {

using engine::Vec2;

float ShortPrediction::far_opacity(float length) {
    // At 250 units `k` is 200 / 250 = 0.8, which gives -1 + 1.390625 * 0.8 = 0.1125; at 400 the
    // result is negative and becomes 0. A zero length skips the division.
    float k = length > 0.0f ? std::clamp(FADE_REFERENCE / length * 2.0f, 0.2f, 1.0f) : 1.0f;
    return std::max(0.0f, engine::lerpf(-1.0f, FAR_OPACITY, k));
}

void ShortPrediction::predictive_stuff(Vec2 shot, double, const Ball* ignore_ball, bool) {
    Vec2 start = get_global_position();
    AimCast cast = GlobalPhysics::get().raycast(driver_, start, shot.normalized(), ignore_ball, 1);
    if (cast.points.size() >= 2) {
        from = cast.points[0];
        to = cast.points[1];
        collision_point = to;
        collision_point_visible = true;
        far_color = engine::Color::white().with_alpha(far_opacity(start.distance_to(to)));
    }
    line_visible = true;
    show();
}

void ShortPrediction::draw(engine::Renderer& renderer) {
    if (!line_visible) return;
    // The ends are kept in world units, so they still fit if the node moves before it is drawn.
    Vec2 points[] = {to_local(from), to_local(to)};
    engine::Color colors[] = {engine::Color::white().with_alpha(0.8f), far_color};
    renderer.draw_polyline_colors(points, colors, 3.0f);
    if (collision_point_visible)
        renderer.draw_ring(to_local(collision_point), 15.0f, 17.0f, far_color);
}

}  // namespace game
