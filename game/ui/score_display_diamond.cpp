/*
 * Keeps the state of the score gauge: two label texts, two fill ratios and the colours. Updates
 * set the target ratios, and process eases the shown values toward them frame by frame. A flash
 * only overwrites colours, which the same easing brings back.
 */
#include "game/ui/score_display_diamond.h"

#include "game/rules/number_format.h"
#include "game/services/global.h"

#include <algorithm>

namespace game {

ScoreDisplayDiamond::ScoreDisplayDiamond() : engine::Node("ScoreDisplayDiamond") {}

bool ScoreDisplayDiamond::_creative() {
    return Global::get().creative_run();
}

void ScoreDisplayDiamond::set_colors(const std::vector<engine::Color>& colors) {
    // Index 4 is read below, so five colours are the least that will do.
    if (colors.size() < 5) return;
    fill_color = colors[3];
    accent_color = colors[4];
    fill2_color = accent_color;
    // Starts at the accent; process then eases the border to fill_color, unlike the label and the
    // second fill.
    border_color = accent_color;
    label_color = accent_color;
}

void ScoreDisplayDiamond::update_values(int64_t score, int64_t required_score) {
    current_label = rules::format_number(score, 4, 1);
    update_required_score(required_score);
    // A creative run has no requirement to measure against, so both fills ease to empty.
    if (_creative()) {
        t_display_value = 0.0f;
        t_display_value2 = 0.0f;
        return;
    }
    const auto ratio = [score](int64_t full) {
        // A requirement of zero or less counts as met and avoids the division. Nothing is clamped
        // here: 300 of 200 gives 1.5.
        return full > 0 ? static_cast<float>(static_cast<double>(score) / full) : 1.0f;
    };
    t_display_value = ratio(required_score);
    // For a requirement of 5, ten times is 50, which is raised to 100, so a score of 40 fills 0.4.
    t_display_value2 = ratio(std::max(SECOND_FILL_MULTIPLE * required_score, SECOND_FILL_MIN));
}

void ScoreDisplayDiamond::update_required_score(int64_t required_score) {
    target_label = _creative() ? "" : "/" + rules::format_number(required_score, 4, 1);
}

void ScoreDisplayDiamond::flash() {
    label_color = engine::Color::white();
    fill2_color = engine::Color::white();
    border_color = engine::Color::white();
}

void ScoreDisplayDiamond::process(double delta) {
    const float k = engine::ease_factor(COLOR_EASE, delta);
    label_color = label_color.lerp(accent_color, k);
    fill2_color = fill2_color.lerp(accent_color, k);
    border_color = border_color.lerp(fill_color, k);
    const float f = engine::ease_factor(FILL_EASE, delta);
    display_value = engine::lerpf(display_value, t_display_value, f);
    display_value2 = engine::lerpf(display_value2, t_display_value2, f);
}

}  // namespace game
