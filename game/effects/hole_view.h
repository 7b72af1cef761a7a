#pragma once
// How a black hole looks: a dark swirl that grows in with the hole, ringed in violet, with its
// multiplier beside it. A child of its hole.

#include "engine/render/node_2d.h"

namespace game {

class Pocket;

class HoleView : public engine::Node2D {
public:
    explicit HoleView(Pocket& hole);

    void draw(engine::Renderer& renderer) override;

private:
    void process(double delta) override;

    Pocket& hole_;
    float swirl_ = 0.0f;
};

}  // namespace game
