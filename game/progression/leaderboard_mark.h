#pragma once
// The daily screens' small leaderboard picture: a turning spinner while the backend is asked,
// then the "yes" picture (the score is on the board) or the "no" one.

#include "engine/ui/control.h"

namespace game {

class LeaderboardMark : public engine::Control {
public:
    enum class Look { SPINNER, YES, NO };
    static constexpr float TURN_RATE = 4.0f;  // radians per second
    static constexpr engine::Vec2 SIZE{40.0f, 40.0f};

    LeaderboardMark();

    void show(Look new_look);
    void process(double delta) override;
    void draw_control(engine::Renderer& renderer) override;

    Look look = Look::SPINNER;
    float angle = 0.0f;
};

}  // namespace game
