/*
 * Turns amounts and selection changes into plain display values, which the per-frame step then
 * animates.
 */
#include "game/ui/wallet.h"

#include <algorithm>
#include <cmath>

#include "game/rules/number_format.h"

namespace game {

Wallet::Wallet() : engine::Node("Wallet") {}

int Wallet::picture_for(int64_t amount) {
    if (amount <= 0) return 0;
    if (amount <= 5) return 1;
    if (amount <= 15) return 2;
    return 3;
}

void Wallet::update(int64_t amount) {
    money_text = rules::format_number(amount, 4, 3) + "€";
    picture = picture_for(amount);
}

void Wallet::update_select(bool is_selected) {
    if (!visible) {
        highlighted = false;
        return;
    }
    if (is_selected) {
        // The timer spaces the streaks: reselecting 0.4 s after one began restarts the sway but
        // starts no second streak.
        if (streak_timer <= 0.0) {
            ping();
            streak_timer = STREAK_TIME;
        }
        hover_timer = 0.0;
    }
    highlighted = is_selected;
}

void Wallet::ping() {
    streak_progress = 0.0;
}

void Wallet::process(double delta) {
    streak_timer = std::max(0.0, streak_timer - delta);
    hover_timer += delta;
    if (streak_progress >= 0.0) {
        streak_progress += delta / PING_TIME;
        // The negative value marks the streak as idle, so the progress stops growing until the
        // next ping.
        if (streak_progress >= 1.0) streak_progress = -1.0;
    }
    if (highlighted) {
        double s = std::sin(4.0 * hover_timer);
        // Squaring keeps brightness between 1 and 1.15, while the label swings both ways.
        brightness = 1.0 + 0.15 * s * s;
        label_rotation = 0.09 * s;
    } else {
        label_rotation = 0.0;
        // The cap prevents overshoot: a delta of 0.1 gives 1.2, cut to 1, which lands exactly on
        // 1.
        brightness += (1.0 - brightness) * std::min(12.0 * delta, 1.0);
    }
}

}  // namespace game
