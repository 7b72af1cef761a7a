#pragma once
// The hover card's picture of a cube item: the cube with its face on every side, wobbling at
// rest as the cubes beside the table do, where a ball's card shows its sphere.

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/data/ball_resource.h"

namespace game {

class CardCube : public engine::Node2D {
public:
    explicit CardCube(float half_size);

    /// The definition whose face the sides show; nothing is baked until the cube is drawn.
    void show(BallResourcePtr definition);
    /// The clock of the wobble, in seconds.
    void set_time(double t) { t_ = t; }

    void draw(engine::Renderer& renderer) override;

    float half_size;

private:
    BallResourcePtr definition_;
    engine::TexturePtr face_;
    double t_ = 0.0;
};

}  // namespace game
