#pragma once
// The cover of scene changes: a dark wipe that sweeps across the whole screen and sweeps away
// again once the next scene stands. The registry holds it on a screen layer above every popup;
// scene changes cover and uncover through it. It takes no input.

#include "engine/ui/control.h"

namespace game {

class Overlay : public engine::Control {
public:
    static constexpr float LERP_SPEED = 6.0f;
    /// The screen layer it stands on.
    static constexpr int LAYER = 1000;

    Overlay();

    void cover();
    void uncover();
    void draw_control(engine::Renderer& renderer) override;

    float target = 0.0f;
    float current = 0.0f;
    /// The wipe's direction: uncovering leaves by the side covering came from.
    bool flip = false;

private:
    void process(double delta) override;
};

}  // namespace game
