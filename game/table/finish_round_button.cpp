#include "game/table/finish_round_button.h"

#include "game/ui/controller_icon.h"
#include "game/ui/custom_button.h"

namespace game {

FinishRoundButton::FinishRoundButton() : engine::Node2D("EndRoundButton") {
    button = &add_child<CustomButton>("UI_END_ROUND", Colors::PRESETS::ORANGE);
    button->set_rect({SIZE * -0.5f, SIZE});
    button->set_pivot_offset(SIZE * 0.5f);
    // Never focused, so the pad's stick and buttons stay with the aim: its own pad button (shown
    // beside it while a controller is in use) and the Tab key press it instead.
    button->set_focus_mode(engine::FocusMode::NONE);
    button->set_shortcut("end_round");
    auto& hint = button->add_child<ControllerIcon>("Y");
    const engine::Vec2 hint_size = hint.get_minimum_size();
    hint.set_rect({{-hint_size.x * 0.6f, (SIZE.y - hint_size.y) * 0.5f}, hint_size});
    button->set_disabled(true);
    button->pressed.connect(this, [this] { pressed.emit(); });
}

void FinishRoundButton::enter_tree() {
    engine::Node2D::enter_tree();
    scale = 0.0f;
}

void FinishRoundButton::activate() {
    active = true;
    button->set_disabled(false);
}

void FinishRoundButton::deactivate() {
    active = false;
    button->set_disabled(true);
}

void FinishRoundButton::process(double) {
    scale = engine::lerpf(scale, active ? 1.0f : 0.0f, GROW_STEP);
    button->set_scale({scale, scale});
    button->set_visible(scale > 0.01f);
}

}  // namespace game
