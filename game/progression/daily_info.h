#pragma once
// The daily menu's day panel: the selected date's daily as it would start (its three sets, its
// three starting balls, the four medal scores, the tickets and the money), or, once finished,
// with its score and medal.

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "game/data/ball_resource.h"
#include "game/data/run_state.h"

namespace game {

class DailyInfo : public engine::Control {
public:
    static constexpr engine::Vec2 SIZE{380.0f, 330.0f};

    DailyInfo();

    void preview_daily(const RunState& state);
    void display_finished_daily(const RunState& state);

    void draw_control(engine::Renderer& renderer) override;

    std::string title;
    std::array<std::string, 3> set_icons;
    std::array<BallResourcePtr, 3> balls;
    std::array<int64_t, 4> thresholds{};
    int snacks = 0;
    int cocktails = 0;
    int64_t money = 0;
    /// Empty before the date is finished.
    std::string score_text;
    int medal = 0;
};

}  // namespace game
