#pragma once
// How a table ball looks: a shadow, the sphere with its baked face turned by the ball's rolling
// orientation, the edge in the darkened record colour, the white flash, the status marks, the
// score outline and particles, the level spark and the score label. It reads the look values
// the ball computes each frame and draws nothing of its own making; the face is baked when the
// ball is first drawn, so runs that never draw never bake one. It is the ball's child, so it
// stands where the ball is.

#include "engine/render/cpu_particles_2d.h"
#include "engine/render/node_2d.h"

namespace game {

class Ball;
class BallSphere;

class BallView : public engine::Node2D {
public:
    explicit BallView(Ball& ball);

    void ready() override;
    void draw(engine::Renderer& renderer) override;

private:
    void process(double delta) override;

    void follow_ball();

    Ball& ball_;
    BallSphere* sphere_ = nullptr;
    engine::Node2D* overlay_ = nullptr;
    engine::CPUParticles2D* particles_ = nullptr;
};

}  // namespace game
