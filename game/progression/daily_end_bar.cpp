/*
 * Plays the count of a finished daily's score. display resets everything and picks the speed, step
 * advances the count by a frame and passes medals and finally the score to the run summary, and
 * draw_control paints what step left. The bar begins as finished, so step does nothing until
 * display is called.
 */
#include "game/progression/daily_end_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "game/effects/effect_manager.h"
#include "game/menus/continue_run_info.h"
#include "game/rules/number_format.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;

DailyEndBar::DailyEndBar(ContinueRunInfo& run_info)
    : engine::Control("DailyEndBar"), run_info_(run_info) {
    set_custom_minimum_size(SIZE);
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void DailyEndBar::display(int level, const std::string& diff_id, int64_t score) {
    run_info_.reset_daily();
    level_number = level;
    difficulty_id = diff_id;
    thresholds = Global::get().get_daily_thresholds_from_diff_id(level, diff_id);
    display_value = 0.0;
    display_percent = 0.0;
    bp_index = 0;
    top = false;
    finished = false;
    // A negative score is counted as 0. The flat 25 keeps small scores moving: 8000 runs at 1025 a
    // second for about 7.8 s, and 100 at 37.5 a second for about 2.7 s.
    value = std::max<int64_t>(score, 0);
    // A large score takes about eight seconds; a small one still moves visibly.
    speed = static_cast<double>(value) / 8.0 + 25.0;
}

void DailyEndBar::step(double delta) {
    if (finished) return;
    display_value = std::min(display_value + speed * delta, static_cast<double>(value));
    // At most one medal a frame, so each is seen and heard.
    if (display_value >= static_cast<double>(thresholds[static_cast<size_t>(bp_index)])) {
        // bp_index is both the number of medals gained and the index of the next threshold. It
        // stops at 3, the last valid index; the fourth medal raises top instead, which also keeps
        // it from being given twice.
        if (bp_index < 3) {
            AudioManager::get().play(IDX_TO_SFX[bp_index]);
            ++bp_index;
            run_info_.update_medal(bp_index);
            EffectManager::get().spawn("upgrade", run_info_.get_global_position());
        } else if (!top) {
            top = true;
            AudioManager::get().play("diamond_medal");
            run_info_.update_medal(4);
        }
    }
    // Read again because bp_index may just have moved on. With thresholds 100 and 400, a count of
    // 100 now aims at 0.25, so the bar falls back. A threshold of 0 counts as full and avoids the
    // division.
    double threshold = static_cast<double>(thresholds[static_cast<size_t>(bp_index)]);
    double aim = threshold > 0.0 ? std::clamp(display_value / threshold, 0.0, 1.0) : 1.0;
    if (top) aim = 1.0;
    display_percent += (aim - display_percent) * 0.3;
    // With one medal a frame, a count that ends on several thresholds at once finishes only
    // once the last of them is gained.
    bool medal_due = top ? false
                         : static_cast<double>(value) >=
                               static_cast<double>(thresholds[static_cast<size_t>(bp_index)]);
    if (display_value >= static_cast<double>(value) && !medal_due) {
        finished = true;
        AudioManager::get().play("coin_win");
        run_info_.update_daily_score(value);
    }
}

void DailyEndBar::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    const engine::Rect2 track{{0.0f, 8.0f}, {size.x, 26.0f}};
    renderer.draw_rounded_rect(track, 13.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    const EffectManager& effects = EffectManager::get();
    // The colour belongs to the medal being filled toward, counted from 1 as in update_medal.
    Color fill = effects.medals_colors[static_cast<size_t>(std::min(bp_index + 1, 4))];
    float width = static_cast<float>(display_percent) * size.x;
    if (width > 2.0f)
        renderer.draw_rounded_rect({track.position, {width, track.size.y}}, 13.0f, fill);
    TableText::draw_centered(
        renderer, rules::format_number(static_cast<int64_t>(std::round(display_value)), 6, 2),
        {size.x * 0.5f, 21.0f}, 18, Color::white());
}

}  // namespace game
