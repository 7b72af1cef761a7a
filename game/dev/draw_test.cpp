/*
 * Keeps one editable picture and shows it twice, on a turning ball drawn with the "ball" material
 * and flat in a frame that takes the mouse. Input turns a left press or drag into paint_at, which
 * flags the picture as changed, and process advances the clock. The next draw makes a new texture
 * from a flagged picture before it draws both views.
 */
#include "game/dev/draw_test.h"

#include "engine/core/math.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/render/renderer.h"
#include "game/table/ball_sphere.h"

namespace game {

DrawTest::DrawTest(engine::Image face, engine::Vec2 ball_at, float radius, engine::Vec2 top_left,
                   engine::Vec2 bottom_right)
    : engine::Node2D("draw_test"),
      painting_(std::move(face)),
      ball_at_(ball_at),
      radius_(radius),
      top_left_(top_left),
      bottom_right_(bottom_right) {}

engine::Basis DrawTest::orientation(double t) {
    static const engine::Basis BASE = engine::Basis{}
                                          .rotated({0.0f, 0.0f, -1.0f}, engine::PI / 2.0f)
                                          .rotated({1.0f, 0.0f, 0.0f}, engine::PI / 1.75f);
    // Turned from the fixed base by the whole angle, 3 radians at t = 1, rather than a little more
    // each frame, so rounding errors do not add up and the same t gives the same orientation.
    return BASE.rotated({0.0f, 1.0f, 0.0f}, SPIN_RATE * static_cast<float>(t));
}

bool DrawTest::paint_at(engine::Vec2 at) {
    engine::Vec2 size = bottom_right_ - top_left_;
    engine::Vec2 local = at - top_left_;
    // The point is passed as a fraction of the frame: 50 into a width of 200 is 0.25. The corners
    // must differ on both axes, as their distance is the divisor.
    if (!painting_.paint_at_frame(local.x / size.x, local.y / size.y)) return false;
    painted_ = true;
    return true;
}

void DrawTest::process(double delta) {
    t += delta;
}

void DrawTest::input(engine::InputEvent& event) {
    if (auto* press = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        if (press->button != engine::MouseButton::LEFT) return;
        // Follows the button even when the press missed the frame, so a drag that starts outside
        // paints once it enters.
        held_ = press->pressed;
        if (held_) paint_at(press->position);
    } else if (auto* move = dynamic_cast<engine::MouseMotionEvent*>(&event)) {
        if (held_) paint_at(move->position);
    }
}

void DrawTest::draw(engine::Renderer& r) {
    // The picture goes to the GPU at a draw, the only moment a context is sure to exist.
    if (!texture_ || painted_) {
        texture_ = engine::Texture::from_image(painting_.image());
        painted_ = false;
        // The upload made a new texture object, so an existing material has to be pointed at it.
        // On the first draw there is no material yet, and it gets the texture when it is created
        // below.
        if (material_) material_->set_shader_parameter("tex", texture_);
    }
    if (!material_) {
        material_ = r.new_material("ball");
        if (material_) material_->set_shader_parameter("tex", texture_);
    }
    const engine::Basis turn = BallSphere::shader_basis(orientation(t));
    if (material_) {
        material_->set_shader_parameter("rotation_x", turn.x);
        material_->set_shader_parameter("rotation_y", turn.y);
        material_->set_shader_parameter("rotation_z", turn.z);
    }
    const engine::Vec2 corner{radius_, radius_};
    r.set_material(material_);
    r.draw_texture_rect(texture_, engine::Rect2{ball_at_ - corner, corner * 2.0f});
    // Reset so that the flat painting below is not drawn with the ball's material.
    r.set_material(nullptr);

    // The painting a quarter turn round, so that the paint lands under the pointer.
    const engine::Vec2 corners[4] = {
        top_left_, {bottom_right_.x, top_left_.y}, bottom_right_, {top_left_.x, bottom_right_.y}};
    // Along the frame's top edge u stays 0 while v runs from 1 to 0.
    const engine::Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    r.draw_quad(texture_.get(), corners, uvs, engine::Color::white());
    r.draw_rect_outline(engine::Rect2{top_left_, bottom_right_ - top_left_},
                        engine::Color(1, 1, 1, 0.5f), 2.0f);
}

}  // namespace game
