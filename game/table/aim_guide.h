#pragma once
// What a ball's aim guide answers, whichever form it takes: the full guide of the cue ball
// (`Prediction`) or the short one-segment guide (`ShortPrediction`). A guide is a 2D node kept
// at its ball's centre; the geometry comes from the casts of GlobalPhysics.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <string>
#include <utility>

namespace game {

class Ball;
class TableDriver;

class AimGuide : public engine::Node2D {
public:
    /// Impulse per unit of shot power, as the shot itself applies it.
    static constexpr float IMPULSE_PER_POWER = 12.5f;
    static constexpr float MAX_POWER = 200.0f;

    /// The guide casts among the `driver`'s balls; among the cushions alone without one.
    AimGuide(std::string name, TableDriver* driver)
        : engine::Node2D(std::move(name)), driver_(driver) {}

    /// Draws the guide for the shot vector from the guide's position, ignoring `ignore_ball`
    /// (none, or the ball carrying the guide).
    virtual void predictive_stuff(engine::Vec2 shot, double delta, const Ball* ignore_ball,
                                  bool show_hit_ball_path = true) = 0;
    /// The charge gauge's scale on both axes.
    virtual void set_charge_gauge(float amount) = 0;
    /// Hides the whole guide.
    virtual void hide_prediction() = 0;
    /// Hides the path lines.
    virtual void reset() = 0;

    void ready() override { hide(); }

protected:
    TableDriver* driver_;
};

}  // namespace game
