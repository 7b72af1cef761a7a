#pragma once
// A ceiling lamp of the shop and the light it throws on the wall: dark until the shop opens,
// then it flickers on, faster and faster until it holds, and breathes gently while it is lit.
// Every lamp belongs to the group "lights", which the shop turns on at each opening.

#include "engine/core/random.h"
#include "engine/render/node_2d.h"

namespace game {

class ShopLight : public engine::Node2D {
public:
    static constexpr const char* GROUP = "lights";
    /// The first step of the flicker; each next one is shorter, and the last would be shorter
    /// than the least step.
    static constexpr double FIRST_STEP = 0.4;
    static constexpr double LEAST_STEP = 0.05;
    static constexpr float STEP_SHORTENING_MIN = 0.05f;
    static constexpr float STEP_SHORTENING_MAX = 0.18f;

    /// `reach`: how far down the light falls, from the lamp.
    ShopLight(float reach, engine::Color shade, engine::Color light);

    void turn_on();
    /// 1 - `dim_amount` + `dim_amount` * sin(global time * `speed`).
    float brightness() const;
    void draw(engine::Renderer& renderer) override;

    float dim_amount = 0.08f;
    float speed = 1.7f;
    bool flickering = false;
    double step = 0.0;
    double step_left = 0.0;
    float reach;
    engine::Color shade;
    engine::Color light;

private:
    void enter_tree() override;
    void process(double delta) override;

    // The flicker has its own stream: a lamp must not move a seeded run's draws.
    engine::Random random_;
};

}  // namespace game
