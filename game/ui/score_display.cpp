#include "game/ui/score_display.h"

#include "game/rules/number_format.h"

namespace game {

ScoreDisplay::ScoreDisplay() : engine::Node("ScoreDisplay") {
    ++_alive;
}

ScoreDisplay::~ScoreDisplay() {
    --_alive;
}

void ScoreDisplay::setup_display(int64_t value, const std::string& text2, double scale_value,
                                 bool is_vertical, engine::Color color,
                                 const std::string& append_string) {
    caption = text2;
    scale = scale_value;
    vertical = is_vertical;
    is_money = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.5f;
    redisplay(value, append_string);
}

void ScoreDisplay::redisplay(int64_t value, const std::string& append_string) {
    text = rules::format_number(value, 4, 0) + append_string;
    life = LIFETIME;
}

void ScoreDisplay::process(double delta) {
    life -= delta;
    if (life <= 0.0 && !is_queued_for_deletion()) queue_free();
}

}  // namespace game
