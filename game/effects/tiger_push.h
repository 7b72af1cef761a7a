#pragma once
// The tiger's roar: three claw slashes tear across the table and, as they land, every active
// ball of the running game is shot in a random direction with the tiger's strength. The effect
// only shows it: it tells the landing through `slashes_landed`, and the run shoots the balls.

#include "engine/core/signal.h"
#include "game/effects/effect.h"

namespace game {

class TigerPush : public Effect {
public:
    static constexpr float DEFAULT_STRENGTH = 10.0f;
    /// When the slashes land and push the balls.
    static constexpr double PUSH_TIME = 0.25;
    static constexpr double LENGTH = 0.8;

    explicit TigerPush(std::string name);

    void set_strength(float strength) { strength_ = strength; }
    float strength() const { return strength_; }

    /// The slashes land, once per play, with the strength to shoot the balls with.
    engine::Signal<float> slashes_landed;

    double duration() const override { return LENGTH; }
    double showcase_time() const override { return 0.2; }
    void draw(engine::Renderer& renderer) override;

protected:
    void on_play() override;
    void _animate(double t) override;

private:
    float strength_ = DEFAULT_STRENGTH;
    bool pushed_ = false;
    double t_ = 0.0;
};

}  // namespace game
