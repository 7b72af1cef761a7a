#pragma once
// The face a die rolled: the die pops up over its ball showing the value (its animation "pop"),
// with a burst of particles, then fades away.

#include "game/effects/effect.h"

namespace game {

class DicePop : public Effect {
public:
    static constexpr double POP_LENGTH = 0.9;
    static constexpr int FACES = 6;

    DicePop(std::string name, std::vector<ParticleLook> particles);

    /// Shows the face of `value` (1 to 6; above 6 shows the sixth, below 1 the first).
    void set_value(int value);
    /// The face shown, 0 to 5.
    int face() const { return face_; }

    double duration() const override { return POP_LENGTH; }
    double showcase_time() const override { return 0.3; }
    void draw(engine::Renderer& renderer) override;

protected:
    void on_play() override { face_ = FACES - 1; }
    void _animate(double t) override;

private:
    int face_ = FACES - 1;
    float scale_ = 0.0f;
    float rise_ = 0.0f;
    float alpha_ = 1.0f;
};

}  // namespace game
