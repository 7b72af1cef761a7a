#pragma once
// The round's required score reached: a golden star grows and fades at the score display, with a
// shockwave three times the pocket's around it.

#include "game/effects/effect.h"

namespace game {

class ScoreReachedEffect : public Effect {
public:
    static constexpr float SHOCKWAVE_SCALE = 3.0f;

    explicit ScoreReachedEffect(std::string name, std::vector<ParticleLook> particles);

    double duration() const override { return 0.9; }
    double showcase_time() const override { return 0.25; }
    void draw(engine::Renderer& renderer) override;

protected:
    void on_play() override;
    void _animate(double t) override;

private:
    float alpha_ = 1.0f;
};

}  // namespace game
