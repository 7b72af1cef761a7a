#pragma once
// A ball spinning under the ball shader with a face that can be painted on: held down, the left
// mouse button paints red into the face through the frame beside the ball (the face's picture),
// and the spinning ball shows the paint at once.

#include "engine/render/basis.h"
#include "engine/render/node_2d.h"
#include "engine/render/shader_material.h"
#include "engine/render/texture.h"
#include "game/dev/ball_painting.h"

namespace game {

class DrawTest : public engine::Node2D {
public:
    /// Spins `face` (the painting) in a ball of `radius` at `ball_at`; the painting shows in
    /// the frame from `top_left` to `bottom_right`.
    DrawTest(engine::Image face, engine::Vec2 ball_at, float radius, engine::Vec2 top_left,
             engine::Vec2 bottom_right);

    /// The turn of the ball each second about the vertical axis.
    static constexpr float SPIN_RATE = 3.0f;

    /// Paints under a point of the window; false when it is outside the frame.
    bool paint_at(engine::Vec2 at);
    /// The ball's orientation at the clock `t`: the base turned about the vertical.
    static engine::Basis orientation(double t);

    const BallPainting& painting() const { return painting_; }
    double t = 0.0;

    void draw(engine::Renderer& renderer) override;

private:
    void process(double delta) override;
    void input(engine::InputEvent& event) override;

    BallPainting painting_;
    engine::TexturePtr texture_;
    engine::MaterialPtr material_;
    bool painted_ = false;
    bool held_ = false;
    engine::Vec2 ball_at_;
    float radius_;
    engine::Vec2 top_left_;
    engine::Vec2 bottom_right_;
};

}  // namespace game
