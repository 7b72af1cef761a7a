#pragma once
// The card a list tab of the customization screen (the achievements, the statistics) stands on
// in the world, where the camera glides to it; the list itself is a control over it. The card
// widens past its least size when the camera's zoom would make it narrower than the list's rows.

#include "engine/render/node_2d.h"

namespace game {

class TabBackdrop : public engine::Node2D {
public:
    static constexpr engine::Vec2 MIN_SIZE{700.0f, 1000.0f};

    TabBackdrop();

    void draw(engine::Renderer& renderer) override;

    /// In world units, centred on the card's position.
    engine::Vec2 size = MIN_SIZE;
};

}  // namespace game
