/*
 * Draws a baked ball face as a sphere. show and turn only store what to display; the work waits
 * for draw, which has refresh_face renew the texture and material when the sides or the plain mode
 * changed, then hands the basis to the shader. turned_ marks a turn the material has not yet
 * received, and a new material sets it again.
 */
#include "game/table/ball_sphere.h"

#include "engine/render/renderer.h"
#include "game/data/ball_item.h"
#include "game/services/global.h"
#include "game/table/ball_face.h"
#include "game/table/ball_looks.h"

#include <string>

namespace game {

engine::Basis BallSphere::shader_basis(const engine::Basis& orientation) {
    static const engine::Basis START = BallLooks::start_orientation();
    const engine::Basis mirror{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The transpose undoes the start rotation, so an orientation equal to START gives the
    // identity, the two mirrors cancelling out.
    return mirror * orientation * START.transposed() * mirror;
}

BallSphere::BallSphere(float radius) : engine::Node2D("ball"), radius(radius) {}

void BallSphere::show(const BallItem& item) {
    show(item.data, item.mixed_data);
}

void BallSphere::show(BallResourcePtr first, BallResourcePtr second) {
    first_ = std::move(first);
    second_ = std::move(second);
}

void BallSphere::turn(const engine::Basis& orientation) {
    orientation_ = orientation;
    turned_ = true;
}

void BallSphere::refresh_face() {
    std::pair<const void*, const void*> key{first_.get(), second_.get()};
    bool plain = Global::get().debug_disable_shaders;
    if (face_of_ == key && face_plain_ == plain && (plain || get_material())) return;
    engine::Renderer* renderer = engine::Renderer::current();
    // Leaving before the key is stored makes the next draw try again.
    if (!renderer || !first_) return;
    face_of_ = key;
    face_plain_ = plain;
    texture_ = BallFace::texture(*first_);
    if (plain) {
        set_material(nullptr);
        return;
    }
    engine::MaterialPtr material = renderer->new_material("ball");
    if (!material) return;
    material->set_shader_parameter("tex", texture_);
    // An item without a second side shows its first on the back as well.
    material->set_shader_parameter("mixed_tex", second_ ? BallFace::texture(*second_) : texture_);
    set_material(material);
    turned_ = true;
}

void BallSphere::draw(engine::Renderer& r) {
    refresh_face();
    if (turned_ && get_material()) {
        // Set just before drawing, so only drawn frames pay for the turn.
        static const std::string ROTATION_X = "rotation_x", ROTATION_Y = "rotation_y",
                                 ROTATION_Z = "rotation_z";
        const engine::Basis basis = shader_basis(orientation_);
        set_instance_shader_parameter(ROTATION_X, basis.x);
        set_instance_shader_parameter(ROTATION_Y, basis.y);
        set_instance_shader_parameter(ROTATION_Z, basis.z);
        turned_ = false;
    }
    // The canvas handed the renderer this item's material before the face was made or turned.
    r.set_material(get_material());
    float d = radius * 2.0f;
    r.draw_texture_rect(texture_ ? texture_.get() : r.white_texture().get(),
                        engine::Rect2{-radius, -radius, d, d}, std::nullopt, color);
}

}  // namespace game
