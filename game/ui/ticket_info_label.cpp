/*
 * Builds the count as one markup string, the number followed by a tinted image tag, and lets the
 * frame step ease the pop back to normal size and sway the bob offset.
 */
#include "game/ui/ticket_info_label.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/services/global.h"

namespace game {

TicketInfoLabel::TicketInfoLabel(std::string icon)
    : engine::Node("TicketInfoLabel"), icon_path(std::move(icon)) {}

void TicketInfoLabel::set_value(int number) {
    if (number == shown_value) return;
    shown_value = number;
    markup = fmt::format("{}[img={}x{} color={}]{}[/img]", number, static_cast<int>(ICON_SIZE),
                         static_cast<int>(ICON_SIZE), ICON_TINT, icon_path);
    scale = POP_SCALE;
    visible = number > 0;
}

void TicketInfoLabel::process(double delta) {
    bob_offset = 4.5 * std::sin(2.0 * Global::get().global_t());
    // Capping the step at 1 lands a frame longer than 1/12 s exactly on normal size instead of
    // past it.
    scale += (1.0 - scale) * std::min(12.0 * delta, 1.0);
}

}  // namespace game
