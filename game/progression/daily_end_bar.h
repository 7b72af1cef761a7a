#pragma once
// The daily result's score bar: counts the score up across the four medal thresholds, filling
// toward each next medal and dropping back once it is gained (with the medal's sound and the
// run summary's medal), full after the diamond. It counts only while a game scene is there.

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace game {

class ContinueRunInfo;

class DailyEndBar : public engine::Control {
public:
    static constexpr engine::Vec2 SIZE{480.0f, 56.0f};
    static constexpr const char* IDX_TO_SFX[4] = {"bronze_medal", "silver_medal", "gold_medal",
                                                  "diamond_medal"};

    explicit DailyEndBar(ContinueRunInfo& run_info);

    void display(int level, const std::string& difficulty_id, int64_t score);
    /// One frame of counting; the popup calls it while the game scene exists.
    void step(double delta);

    void draw_control(engine::Renderer& renderer) override;

    int64_t value = 0;
    double display_value = 0.0;
    double display_percent = 0.0;
    int bp_index = 0;
    bool top = false;
    bool finished = true;
    double speed = 25.0;
    int level_number = 0;
    std::string difficulty_id;
    std::array<int64_t, 4> thresholds{};

private:
    ContinueRunInfo& run_info_;
};

}  // namespace game
