#pragma once
// A short-lived projectile that abilities launch at other balls. A real body that knocks balls
// about, but it has no score, is never taken by a pocket, is never an ability's target and
// handles none of its own contacts: the balls it strikes see it as the other ball.
//
// It flies for at least `ttl` seconds, ends at the first physics step after that in which it is
// slower than the stop speed, shrinks away, and is freed `tdestroy` seconds after it ended.

#include "game/table/ball.h"

namespace game {

class EnergyBall : public Ball {
public:
    static constexpr const char* ID = "ENERGY-BALL";

    EnergyBall(engine::PhysicsWorld& world, TableDriver* driver);

    double ttl = 1.0;
    double tdestroy = 1.0;

    void ready() override;
    void ball_init() override;
    void set_data(BallResourcePtr definition, bool permanent = false, int side = 0) override;
    void select_process() override {}
    int64_t get_score() const override { return 0; }
    void update_weight() override {}
    void update_score_label() override {}
    bool is_targetable() const override { return false; }
    void pocket(Pocket* which_pocket, double extra_multiplier = 1.0) override;
    void unalive() override;

    void before_step(double delta) override;
    void after_step(double) override {}

private:
    void process(double delta) override;
};

}  // namespace game
