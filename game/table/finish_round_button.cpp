#include "game/table/finish_round_button.h"

#include "game/ui/custom_button.h"

namespace game {

FinishRoundButton::FinishRoundButton() : engine::Node2D("EndRoundButton") {
    button = &add_child<CustomButton>("UI_END_ROUND", Colors::PRESETS::ORANGE);
    button->set_rect({SIZE * -0.5f, SIZE});
    button->set_pivot_offset(SIZE * 0.5f);
    // Reached by the pointer; the pad's stick and buttons stay with the aim.
    button->set_focus_mode(engine::FocusMode::NONE);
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
