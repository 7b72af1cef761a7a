/*
 * Draws a texture as a turning ball, using the "ball" shader when shaders are on. Each frame
 * process() advances a wrapped clock and derives the turned basis from the fixed rest one; drawing
 * then hands that basis to the shader as three vectors. Without a material the same picture is
 * drawn flat.
 */
#include "game/ui/ball_display.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_material.h"
#include "game/services/global.h"
#include "game/table/ball_sphere.h"

#include <cmath>

namespace game {

using engine::Basis;
using engine::Vec3;

BallDisplay::BallDisplay() : engine::Control("BallDisplay") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Tilted toward the viewer, so its face shows as it turns.
    base = Basis{}
               .rotated(Vec3{0, 0, 1}, engine::PI / 2.0f)
               .rotated(Vec3{1, 0, 0}, engine::PI / 1.75f);
    // A draw that comes before the first process() already has the tilted rest.
    turned = base;
}

void BallDisplay::set_tex(engine::TexturePtr tex) {
    tex_ = std::move(tex);
    if (get_material()) get_material()->set_shader_parameter("tex", tex_);
}

void BallDisplay::process(double delta) {
    // The wrap is seamless because the rate is a whole number: at 2π the angle is 3 * 2π, three
    // full turns, the same as 0. A rate such as 2.5 would make the ball jump at each wrap.
    clock = std::fmod(clock + delta, 2.0 * engine::PI);
    const float angle = static_cast<float>(std::fmod(SPIN_RATE * clock, 2.0 * engine::PI));
    turned = base.rotated(Vec3{0, 1, 0}, angle);
}

void BallDisplay::draw_control(engine::Renderer& r) {
    if (!tex_) return;
    // The material needs a renderer, so it is made at the first draw that has a texture; a texture
    // set earlier reaches it here.
    if (!get_material() && !Global::get().debug_disable_shaders) {
        set_material(r.new_material("ball"));
        if (get_material()) {
            get_material()->set_shader_parameter("tex", tex_);
            get_material()->set_shader_parameter("mixed_tex", tex_);
        }
    }
    if (get_material()) {
        static const std::string X = "rotation_x", Y = "rotation_y", Z = "rotation_z";
        const Basis basis = BallSphere::shader_basis(turned);
        set_instance_shader_parameter(X, basis.x);
        set_instance_shader_parameter(Y, basis.y);
        set_instance_shader_parameter(Z, basis.z);
    }
    r.set_material(get_material());
    const float side = std::min(get_size().x, get_size().y);
    // The largest centred square: a 100 by 60 control draws a side of 60 from (20, 0).
    const engine::Vec2 corner = (get_size() - engine::Vec2{side, side}) * 0.5f;
    r.draw_texture_rect(tex_.get(), {corner, {side, side}});
}

}  // namespace game
