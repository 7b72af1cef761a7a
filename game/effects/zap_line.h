#pragma once
// A short-lived line from one ball to another: the zap of a pushed ball and the pull of a
// peacock's. Its width follows `curve` and its tint `gradient_mod` over its 0.3 s of life.

#include "engine/render/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/line_2d.h"
#include "game/effects/effect.h"

namespace game {

class ZapLine : public Effect {
public:
    static constexpr double LIFE = 0.3;
    static constexpr float WIDTH = 10.0f;

    ZapLine(std::string name, engine::Curve curve, engine::Gradient gradient_mod,
            engine::Color glow);

    /// Lays the line from `from` (where it stands) to `to`, both world positions.
    void setup(engine::Vec2 from, engine::Vec2 to);
    float width() const { return line_.get_width(); }
    /// Where the line ends, a world position.
    engine::Vec2 end() const;

    double duration() const override { return LIFE; }
    double showcase_time() const override { return 0.1; }

protected:
    void _animate(double t) override;

private:
    engine::Curve curve_;
    engine::Gradient gradient_mod_;
    engine::Line2D& glow_;
    engine::Line2D& line_;
};

}  // namespace game
