#include "game/table/ball_view.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/ball_face.h"
#include "game/table/table_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using engine::Color;
using engine::Renderer;
using engine::Vec2;

namespace {

/// The ball's rolling orientation as the sphere shader wants it: relative to the start
/// orientation (so a fresh ball faces the viewer upright) and mirrored across the vertical,
/// whose sense the shader's frame reverses.
engine::Basis shader_basis(const engine::Basis& orientation) {
    static const engine::Basis START = BallLooks::start_orientation();
    const engine::Basis mirror{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return mirror * orientation * START.transposed() * mirror;
}

/// The face sphere: drawn with the ball material and its own parameters.
class Sphere : public engine::Node2D {
public:
    Sphere() : engine::Node2D("ball") {}
    void draw(Renderer& r) override {
        float d = Ball::RADIUS * 2.0f;
        r.draw_texture_rect(texture ? texture.get() : r.white_texture().get(),
                            engine::Rect2{-Ball::RADIUS, -Ball::RADIUS, d, d}, std::nullopt, color);
    }
    engine::TexturePtr texture;
    Color color = Color::white();
};

void draw_star(Renderer& r, Vec2 c, float outer, float inner, Color color, float turn = 0.0f) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float a = turn - engine::PI / 2 + i * engine::PI / 5;
        points.push_back(c + Vec2::from_angle(a) * (i % 2 == 0 ? outer : inner));
    }
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 tri[3] = {c, points[i], points[(i + 1) % points.size()]};
        r.draw_polygon(tri, color);
    }
}

/// Edge, flash, statuses, spark and label: above the sphere, plain drawing.
class Overlay : public engine::Node2D {
public:
    explicit Overlay(Ball& ball) : engine::Node2D("static"), _ball(ball) {}
    void draw(Renderer& r) override {
        const Ball& b = _ball;
        const BallLooks& l = b.looks();
        const float R = Ball::RADIUS;
        r.draw_ring({}, R - 1.5f, R + 0.5f, l.edge_color);
        if (b.is_locked()) r.draw_circle({}, R, Color(0.6f, 0.85f, 1.0f, 0.45f));
        if (b.is_on_fire()) {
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
            Color c = SPARKS[std::clamp(l.level_spark - 1, 0, 4)];
            draw_star(r, {R * 0.72f, -R * 0.72f}, 5.5f, 2.2f, c, 0.2f);
        }
        if (l.score_panel_visible && !l.score_label.empty() && !b.is_cue_ball()) {
            Vec2 size = TableText::measure(l.score_label, 12);
            Rect2 panel{{-size.x * 0.5f - 4, R - 8}, {size.x + 8, 15}};
            r.draw_rounded_rect(panel, 6.0f, Color(0.08f, 0.08f, 0.1f, 0.85f));
            TableText::draw_centered(r, l.score_label, {0, R - 0.5f}, 12, Color::white());
        }
    }

private:
    using Rect2 = engine::Rect2;
    Ball& _ball;
};

}  // namespace

BallView::BallView(Ball& ball) : engine::Node2D("visuals"), _ball(ball) {
    _sphere = &add_child<Sphere>();
    _overlay = &add_child<Overlay>(ball);
    _particles = &add_child<engine::CPUParticles2D>();
    auto& p = *_particles;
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
    p.set_z_index(-1);
}

void BallView::_refresh_face() {
    const BallItem& item = *_ball.ball_item();
    std::pair<const void*, const void*> key{item.data.get(), item.mixed_data.get()};
    if (_face_of == key && _sphere->get_material()) return;
    Renderer* renderer = Renderer::current();
    if (!renderer || !item.data) return;
    _face_of = key;
    auto& sphere = static_cast<Sphere&>(*_sphere);
    sphere.texture = BallFace::texture(*item.data);
    if (Global::get().debug_disable_shaders) {
        sphere.set_material(nullptr);
        return;
    }
    engine::MaterialPtr material = renderer->new_material("ball");
    if (!material) return;
    material->set_shader_parameter("tex", sphere.texture);
    material->set_shader_parameter(
        "mixed_tex", item.mixed_data ? BallFace::texture(*item.mixed_data) : sphere.texture);
    sphere.set_material(material);
}

void BallView::ready() {
    // A ball placed after the frame's processing is drawn before the view's first process:
    // it must already show its size (none, as it grows in).
    _follow_ball();
}

void BallView::process(double) {
    _follow_ball();
}

void BallView::_follow_ball() {
    const Ball& b = _ball;
    const BallLooks& l = b.looks();
    set_scale({l.drawn_scale, l.drawn_scale});
    set_z_index(l.z_index);
    set_modulate(l.tint.with_alpha(std::clamp(l.opacity, 0.0f, 1.0f)));
    set_visible(!(b.life().gone && l.drawn_scale < 0.01f));
    _sphere->set_visible(!l.face_hidden);

    bool emit = l.particles_emitting && l.score_effects_visible && b.life().alive;
    if (_particles->is_emitting() != emit) _particles->set_emitting(emit);
    _particles->amount = std::max(1, l.particle_amount * 3);
}

void BallView::_turn_face() {
    // Set just before the sphere draws, so only drawn frames pay for the face.
    _refresh_face();
    static const std::string ROTATION_X = "rotation_x", ROTATION_Y = "rotation_y",
                             ROTATION_Z = "rotation_z";
    const engine::Basis basis = shader_basis(_ball.looks().orientation);
    _sphere->set_instance_shader_parameter(ROTATION_X, basis.x);
    _sphere->set_instance_shader_parameter(ROTATION_Y, basis.y);
    _sphere->set_instance_shader_parameter(ROTATION_Z, basis.z);
}

void BallView::draw(Renderer& r) {
    const Ball& b = _ball;
    const BallLooks& l = b.looks();
    const float R = Ball::RADIUS;
    if (l.face_hidden) {
        // An energy ball: a glowing orb.
        for (int i = 3; i >= 1; --i)
            r.draw_circle({}, R * (0.6f + 0.25f * i), Color(0.5f, 0.9f, 1.0f, 0.18f * (4 - i)));
        r.draw_circle({}, R * 0.55f, Color(0.9f, 1.0f, 1.0f));
        return;
    }
    _turn_face();
    if (l.z_index >= 0) r.draw_circle({3.0f, 5.0f}, R, Color(0, 0, 0, 0.28f));
    if (const Ball* other = b.ball_contacts().last_collided_ball.get();
        l.death_line_visible && other)
        r.draw_line({}, other->position() - b.position(), Color(0.6f, 0.1f, 0.9f, 0.7f), 2.0f);
    if (l.outline_visible && l.score_effects_visible) {
        // The score outline grows with the score; its hue cycles.
        float radius2 = std::clamp(l.outline_radius2, 0.0f, 1.0f);
        float s = std::clamp(0.55f + l.score_effects_saturation, 0.0f, 1.0f);
        Color c = Color::from_hsv(l.score_effects_hue, s, 1.0f, 0.9f);
        float outer = R * (1.0f + (radius2 - 0.2f));
        r.draw_ring({}, R - 0.5f, outer, c);
    }
}

}  // namespace game
