#include "game/table/cue_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/cue_picture.h"
#include "game/table/player_ball.h"

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

CueView::CueView(PlayerBall& ball) : engine::Node2D("CueView"), ball_(ball) {
    set_z_index(5);
}

void CueView::process(double) {
    // Keep the pictures upright whatever the ball's body does.
    set_global_rotation(0.0f);
}

bool CueView::shows_too_weak(const CueLooks& looks) {
    // The drag line is faint exactly while the pull is too weak, and drawn only while held.
    return looks.cancel_visible && !looks.drag_line.empty() && looks.drag_line_opacity < 1.0f;
}

float CueView::shown_length(Vec2 tip, Vec2 back, const engine::Transform2D& to_screen,
                            Vec2 screen) {
    const Vec2 from = to_screen.xform(tip);
    const Vec2 step = to_screen.basis_xform(back);  // pixels per unit of length
    const Rect2 inside{{}, screen};
    if (!inside.has_point(from) || step.length() <= 0.0f) return CUE_LENGTH;
    // How far along `back` the window's edge lies, kept a few pixels in.
    constexpr float EDGE = 4.0f;
    float room = CUE_LENGTH;
    if (step.x > 0.0f) room = std::min(room, (screen.x - EDGE - from.x) / step.x);
    if (step.x < 0.0f) room = std::min(room, (EDGE - from.x) / step.x);
    if (step.y > 0.0f) room = std::min(room, (screen.y - EDGE - from.y) / step.y);
    if (step.y < 0.0f) room = std::min(room, (EDGE - from.y) / step.y);
    return std::clamp(room, MIN_SHOWN_LENGTH, CUE_LENGTH);
}

void CueView::draw(engine::Renderer& renderer) {
    const CueLooks& looks = ball_.cue_looks();
    if (looks.cue_alpha > 0.01f) {
        Vec2 axis = Vec2::from_angle(looks.cue_angle);
        Vec2 pivot = to_local(looks.cue_world_pos);
        float strike = static_cast<float>(looks.cue_strike_time) * 60.0f;  // a short jab forward
        Vec2 tip = pivot + axis * (looks.cue_offset + CUE_LENGTH * 0.5f + strike);
        // A narrow window (a portrait one) has no room for the whole cue behind the ball: the
        // cue shortens rather than leave it.
        Vec2 tail = tip - axis * shown_length(tip, axis * -1.0f, renderer.transform(),
                                              renderer.target_size());
        Color flash = Color::white().with_alpha(looks.cue_alpha * looks.cue_flash);
        // Baked at the first draw, where a window's context exists.
        if (!picture_ && Global::get().chosen_cue)
            picture_ = CuePicture::texture(*Global::get().chosen_cue);
        if (picture_) {
            Vec2 side = Vec2{-axis.y, axis.x} * CUE_HALF_WIDTH;
            const Vec2 corners[4] = {tail - side, tip - side, tip + side, tail + side};
            static constexpr Vec2 UVS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            renderer.draw_quad(picture_.get(), corners, UVS,
                               Color::white().with_alpha(looks.cue_alpha));
        } else {
            // A run with no cue record (a bare table) draws a plain stick.
            renderer.draw_line(tail, tip,
                               Color::from_rgba8(196, 150, 96).with_alpha(looks.cue_alpha), 7.0f);
        }
        if (looks.cue_flash > 0.01f) renderer.draw_line(tail, tip, flash, 9.0f);
    }
    if (looks.charge_visible && looks.charge_amount > 0.0f) {
        float sweep = 2.0f * engine::PI * std::fmin(looks.charge_amount, 1.0f);
        Color gauge = Color::from_rgba8(255, 214, 90)
                          .lerp(Color::from_rgba8(240, 80, 60), looks.charge_amount);
        renderer.draw_arc({}, 23.0f, -engine::PI * 0.5f, -engine::PI * 0.5f + sweep, 4.0f, gauge);
    }
    if (!looks.drag_line.empty()) {
        Color dot = Color::white().with_alpha(0.6f * looks.drag_line_opacity);
        for (Vec2 p : looks.drag_line) renderer.draw_circle(to_local(p), 1.6f, dot);
    }
    if (looks.cancel_visible && looks.cancel_scale > 0.01f) {
        Vec2 c = to_local(looks.cancel_position);
        float r = 40.0f * looks.cancel_scale;
        // Red with a cross while the pull is too weak to shoot: letting go there drops it.
        bool too_weak = shows_too_weak(looks);
        Color ring =
            too_weak ? Color::from_rgba8(235, 80, 70, 220) : Color::white().with_alpha(0.5f);
        if (too_weak) {
            float arm = r * 0.45f;
            renderer.draw_line(c + Vec2{-arm, -arm}, c + Vec2{arm, arm}, ring, 4.0f);
            renderer.draw_line(c + Vec2{-arm, arm}, c + Vec2{arm, -arm}, ring, 4.0f);
        }
        // A dashed ring that turns with the phase.
        for (int i = 0; i < 8; ++i) {
            float a = looks.cancel_phase * 0.1f + i * engine::PI * 0.25f;
            renderer.draw_arc(c, r, a, a + engine::PI * 0.15f, 3.0f, ring);
        }
    }
}

}  // namespace game
