/*
 * Draws one straight segment between two world points as a quad, from when its ends are set until
 * they are cleared.
 */
#include "game/table/shader_line.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_material.h"
#include "game/services/global.h"

namespace game {

using engine::Vec2;

ShaderLine::ShaderLine() : engine::Node2D("ShaderLine") {}

void ShaderLine::set_ends(Vec2 from, Vec2 to) {
    set_ = true;
    from_ = from;
    to_ = to;
}

void ShaderLine::clear_ends() {
    set_ = false;
    tint = engine::Color::white();
}

void ShaderLine::draw(engine::Renderer& r) {
    const Vec2 a = to_local(from_), b = to_local(to_);
    const float length = (b - a).length();
    // Ends that coincide give no direction to normalize, so nothing is drawn for them.
    if (!set_ || length <= 0.0f) return;
    if (!get_material() && !Global::get().debug_disable_shaders)
        set_material(r.new_material("shader_line"));
    if (get_material()) {
        static const std::string LENGTH = "length_units";
        set_instance_shader_parameter(LENGTH, length);
    }
    r.set_material(get_material());
    const Vec2 side = (b - a).normalized().orthogonal() * (WIDTH * 0.5f);
    const Vec2 corners[4] = {a - side, b - side, b + side, a + side};
    // The first coordinate runs from 0 at the start to 1 at the end whatever the line's length,
    // which is why the length goes to the shader separately.
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    r.draw_quad(r.white_texture().get(), corners, uvs, tint);
}

}  // namespace game
