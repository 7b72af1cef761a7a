/*
 * Turns the look values held by a ball into what is seen on the table. On ready and then each
 * frame the view copies scale, layer, tint, visibility and particle settings from the ball to
 * itself and its children. Its draw paints the shadow, the death line and the score outline, and
 * hands the sphere child its item and orientation. The overlay child paints the edge, status
 * marks, flash, spark and label, and it also drives the fading of the flash, which is the one
 * thing here that asks the ball to change its state.
 */
#include "game/table/ball_view.h"

#include "engine/render/renderer.h"
#include "game/table/ball.h"
#include "game/table/ball_sphere.h"
#include "game/table/table_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using engine::Color;
using engine::Renderer;
using engine::Vec2;

namespace {

// The ten points alternate between the outer and inner radius, 36 degrees apart, and start
// straight up because y grows downward. The star is filled as ten triangles around the centre, so
// its concave outline is never passed on as one polygon.
void draw_star(Renderer& r, Vec2 c, float outer, float inner, Color color, float turn = 0.0f) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float a = turn - engine::PI / 2 + i * engine::PI / 5;
        points.push_back(c + Vec2::from_angle(a) * (i % 2 == 0 ? outer : inner));
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first; without it the tenth triangle would read
        // past the end.
        Vec2 tri[3] = {c, points[i], points[(i + 1) % points.size()]};
        r.draw_polygon(tri, color);
    }
}

/// Edge, flash, statuses, spark and label: above the sphere, plain drawing.
class Overlay : public engine::Node2D {
public:
    explicit Overlay(Ball& ball) : engine::Node2D("static"), ball_(ball) {
        // A hint that pauses the game at a pocketing must not hold a ball under its white flash.
        set_process_mode(engine::ProcessMode::ALWAYS);
    }
    void process(double delta) override { ball_.fade_flash(delta); }
    void draw(Renderer& r) override {
        const Ball& b = ball_;
        const BallLooks& l = b.looks();
        const float R = Ball::RADIUS;
        r.draw_ring({}, R - 1.5f, R + 0.5f, l.edge_color);
        if (b.is_locked()) r.draw_circle({}, R, Color(0.6f, 0.85f, 1.0f, 0.45f));
        if (b.is_on_fire()) {
            // The three rings abut: R+1 to R+2.5, R+2.5 to R+4, then R+4 to R+5.5, with opacity
            // falling 0.7, 0.5, 0.3 outward.
            for (int i = 0; i < 3; ++i)
                r.draw_ring({}, R + 1.0f + i * 1.5f, R + 2.5f + i * 1.5f,
                            Color(1.0f, 0.45f - i * 0.1f, 0.1f, 0.7f - i * 0.2f));
        }
        if (b.is_shielded()) r.draw_ring({}, R + 2.0f, R + 4.0f, Color(0.4f, 0.9f, 1.0f, 0.9f));
        if (b.is_shield_broken() && !b.is_shielded())
            r.draw_arc({}, R + 3.0f, 0.3f, 2.2f, 2.0f, Color(0.5f, 0.7f, 0.8f, 0.7f));
        if (b.is_a_star()) draw_star(r, {0, -R - 5}, 6, 2.5f, Color(1.0f, 0.85f, 0.2f));
        // A shader-bound opacity never leaves 0..1.
        float flash = std::clamp(l.flash_alpha, 0.0f, 1.0f);
        if (flash > 0.0f) r.draw_circle({}, R, Color(1, 1, 1, flash));
        if (l.level_spark > 0) {
            static const Color SPARKS[] = {
                {1, 1, 1}, {0.5f, 1, 0.6f}, {0.4f, 0.7f, 1}, {0.85f, 0.5f, 1}, {1, 0.8f, 0.2f}};
            // Levels count from 1, so level 1 takes the first colour; level 5 and above all take
            // the last.
            Color c = SPARKS[std::clamp(l.level_spark - 1, 0, 4)];
            draw_star(r, {R * 0.72f, -R * 0.72f}, 5.5f, 2.2f, c, 0.2f);
        }
        if (l.score_panel_visible && !l.score_label.empty() && !b.is_cue_ball()) {
            Vec2 size = TableText::measure(l.score_label, 12);
            // The panel is the measured text plus 4 units on either side. It spans R-8 to R+7, so
            // its middle is R-0.5, the height at which the label is centred.
            Rect2 panel{{-size.x * 0.5f - 4, R - 8}, {size.x + 8, 15}};
            r.draw_rounded_rect(panel, 6.0f, Color(0.08f, 0.08f, 0.1f, 0.85f));
            TableText::draw_centered(r, l.score_label, {0, R - 0.5f}, 12, Color::white());
        }
    }

private:
    using Rect2 = engine::Rect2;
    Ball& ball_;
};

}  // namespace

BallView::BallView(Ball& ball) : engine::Node2D("visuals"), ball_(ball) {
    sphere_ = &add_child<BallSphere>(Ball::RADIUS);
    overlay_ = &add_child<Overlay>(ball);
    particles_ = &add_child<engine::CPUParticles2D>();
    auto& p = *particles_;
    // Stays off until follow_ball finds that the ball's looks ask for particles.
    p.set_emitting(false);
    p.lifetime = 0.9;
    p.direction = {0, -1};
    p.spread = 180.0f;
    p.gravity = {0, -40};
    p.initial_velocity_min = 10.0f;
    p.initial_velocity_max = 35.0f;
    p.emission_shape = engine::CPUParticles2D::EmissionShape::SPHERE;
    p.emission_sphere_radius = Ball::RADIUS;
    p.scale_amount_min = 2.0f;
    p.scale_amount_max = 3.5f;
    p.color_ramp = engine::Gradient(Color(1, 0.95f, 0.5f), Color(1, 0.6f, 0.2f, 0));
    // Puts the particles one layer behind the view, so they come out from under the ball.
    p.set_z_index(-1);
}

void BallView::ready() {
    // A ball placed after the frame's processing is drawn before the view's first process:
    // it must already show its size (none, as it grows in).
    follow_ball();
}

void BallView::process(double) {
    follow_ball();
}

void BallView::follow_ball() {
    const Ball& b = ball_;
    const BallLooks& l = b.looks();
    set_scale({l.drawn_scale, l.drawn_scale});
    set_z_index(l.z_index);
    set_modulate(l.tint.with_alpha(std::clamp(l.opacity, 0.0f, 1.0f)));
    // A gone ball stays visible until its drawn scale falls below 0.01, which lets it shrink away
    // instead of vanishing at once.
    set_visible(!(b.life().gone && l.drawn_scale < 0.01f));
    sphere_->set_visible(!l.face_hidden);

    bool emit = l.particles_emitting && l.score_effects_visible && b.life().alive;
    // The switch is set only when the wanted state differs, not on every frame.
    if (particles_->is_emitting() != emit) particles_->set_emitting(emit);
    // Keeps at least one particle in the system even when the looks ask for none; an amount of 5
    // gives 15.
    particles_->amount = std::max(1, l.particle_amount * 3);
}

void BallView::draw(Renderer& r) {
    const Ball& b = ball_;
    const BallLooks& l = b.looks();
    const float R = Ball::RADIUS;
    // The halo goes from the largest circle to the smallest: 1.35 R at opacity 0.18, 1.1 R at
    // 0.36, 0.85 R at 0.54. They overlap, so the glow thickens toward the core.
    if (l.face_hidden) {
        // An energy ball: a glowing orb.
        for (int i = 3; i >= 1; --i)
            r.draw_circle({}, R * (0.6f + 0.25f * i), Color(0.5f, 0.9f, 1.0f, 0.18f * (4 - i)));
        r.draw_circle({}, R * 0.55f, Color(0.9f, 1.0f, 1.0f));
        // Leaves before the sphere, shadow and outline; follow_ball has hidden the sphere by the
        // same flag.
        return;
    }
    // The item is dereferenced unchecked, so a ball whose face is shown must have one by the time
    // it is drawn.
    sphere_->show(*b.ball_item());
    sphere_->turn(ball_.rolled_orientation());
    if (l.z_index >= 0) r.draw_circle({3.0f, 5.0f}, R, Color(0, 0, 0, 0.28f));
    // The handle is resolved on each draw, and no line is drawn when it yields no ball. The end
    // point is an offset from this ball because the view draws around the ball's centre.
    if (const Ball* other = b.ball_contacts().last_collided_ball.get();
        l.death_line_visible && other)
        r.draw_line({}, other->position() - b.position(), Color(0.6f, 0.1f, 0.9f, 0.7f), 2.0f);
    if (l.outline_visible && l.score_effects_visible) {
        // The score outline grows with the score; its hue cycles.
        float radius2 = std::clamp(l.outline_radius2, 0.0f, 1.0f);
        float s = std::clamp(0.55f + l.score_effects_saturation, 0.0f, 1.0f);
        Color c = Color::from_hsv(l.score_effects_hue, s, 1.0f, 0.9f);
        // A radius2 of 0.2 puts the outer edge right at R; the upper limit of 1 puts it at 1.8 R.
        float outer = R * (1.0f + (radius2 - 0.2f));
        r.draw_ring({}, R - 0.5f, outer, c);
    }
}

}  // namespace game
