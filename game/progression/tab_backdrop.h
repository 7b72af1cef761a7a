#pragma once
// The card a list tab of the customization screen (the achievements, the statistics) stands on
// in the world, where the camera glides to it; the list itself is a control over it.

#include "engine/render/node_2d.h"

namespace game {

class TabBackdrop : public engine::Node2D {
public:
    static constexpr engine::Vec2 SIZE{700.0f, 1000.0f};

    TabBackdrop();

    void draw(engine::Renderer& renderer) override;
};

}  // namespace game
