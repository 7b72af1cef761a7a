#include "game/ui/floating_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "game/global.h"

namespace game {

FloatingUI::FloatingUI() : engine::Node("FloatingUI") {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void FloatingUI::enter_tree() {
    if (Global* global = Global::get_if()) global->set_floating_ui(this);
}

void FloatingUI::exit_tree() {
    if (Global* global = Global::get_if(); global && global->floating_ui.get() == this)
        global->floating_ui.reset();
}

void FloatingUI::show_seed(const std::string& seed_text, int64_t /*seed*/, bool is_seeded,
                           bool is_creative) {
    seed_label = seed_text;
    seed_badge_visible = is_seeded;
    separator_visible = is_seeded;
    creative_badge_visible = is_creative;
}

void FloatingUI::show_time(double time) {
    clock_text = format_clock(time);
}

std::string FloatingUI::format_clock(double time) {
    double t = std::max(0.0, time);
    double hours = std::floor(t / 3600.0);
    double minutes = std::floor((t - 3600.0 * hours) / 60.0);
    double seconds = std::floor(t - 3600.0 * hours - 60.0 * minutes);
    auto part = [](double value) {
        return value > 99.0 ? std::string("99") : fmt::format("{:02d}", static_cast<int>(value));
    };
    return part(hours) + ":" + part(minutes) + ":" + part(seconds);
}

}  // namespace game
