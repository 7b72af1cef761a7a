#pragma once
// The table's score gauge: the round's score against the requirement, with a second, thinner
// fill that measures the score against ten times the requirement, so a score far beyond the
// target still shows how close the cap is. Both fills ease toward their values; a flash turns
// the label, the second fill and the border white, and they settle back on the table's colours.

#include "engine/core/math.h"
#include "engine/core/node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ScoreDisplayDiamond : public engine::Node {
public:
    static constexpr float COLOR_EASE = 0.1f;
    static constexpr float FILL_EASE = 0.2f;
    /// The second fill is full at ten times the requirement, and never below this.
    static constexpr int64_t SECOND_FILL_MULTIPLE = 10;
    static constexpr int64_t SECOND_FILL_MIN = 100;

    ScoreDisplayDiamond();

    /// From a table palette: the first fill takes colour 3; the second fill, the border and the
    /// labels colour 4 (counting from 0). A palette too short for them is left alone.
    void set_colors(const std::vector<engine::Color>& colors);
    void update_values(int64_t score, int64_t required_score);
    void update_required_score(int64_t required_score);
    void flash();

    // The palette's two colours; the defaults hold until the table's cosmetics set them.
    engine::Color fill_color = engine::Color::from_rgba8(255, 204, 77);
    engine::Color accent_color = engine::Color::from_rgba8(255, 244, 214);

    std::string current_label;
    std::string target_label;
    engine::Color label_color = accent_color;
    engine::Color fill2_color = accent_color;
    engine::Color border_color = fill_color;

    /// Targets and shown values of the first and the second fill, 0 to 1 once clamped.
    float t_display_value = 0.0f;
    float display_value = 0.0f;
    float t_display_value2 = 0.0f;
    float display_value2 = 0.0f;

private:
    void process(double delta) override;

    static bool _creative();
};

}  // namespace game
