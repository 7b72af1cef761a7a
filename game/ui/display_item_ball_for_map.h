#pragma once
// A still ball picture: the ball at its rest tilt with its outline, no wobble and no card. The
// rounds map marks the rounds that bring cubes with it.

#include "engine/render/node_2d.h"
#include "game/data/ball_item.h"

namespace game {

class BallSphere;

class DisplayItemBallForMap : public engine::Node2D {
public:
    explicit DisplayItemBallForMap(BallResourcePtr data, float radius = 10.0f);

    void draw(engine::Renderer& renderer) override;

    BallResourcePtr display_resource;
    BallItemPtr ball_item;
    float radius;

private:
    void ready() override;
    void process(double delta) override;

    BallSphere* sphere_ = nullptr;
    engine::Color outline_color_ = engine::Color::black();
};

}  // namespace game
