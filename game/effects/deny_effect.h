#pragma once
// A refused spawn: a no-entry sign pops up where the ball would have appeared, shakes its head
// and fades (its animation "main"), then the effect ends.

#include "game/effects/effect.h"

namespace game {

class DenyEffect : public Effect {
public:
    static constexpr double MAIN_LENGTH = 0.7;

    explicit DenyEffect(std::string name);

    double duration() const override { return MAIN_LENGTH; }
    double showcase_time() const override { return 0.25; }
    void draw(engine::Renderer& renderer) override;

protected:
    void _animate(double t) override;

private:
    float scale_ = 0.0f;
    float shake_ = 0.0f;
    float alpha_ = 1.0f;
};

}  // namespace game
