#pragma once
// A check box on the game's button face: a click ticks or clears the box and emits `toggled`
// (the engine button's signal) with the new state. The caption waves while ticked and stands
// still while clear.
//     auto& box = column.add_child<CustomCheckbox>("UI_SCREEN_SHAKE");
//     box.set_toggle(settings.screen_shake);
//     box.toggled.connect(this, [](bool on) { ... });

#include "game/ui/custom_button.h"

namespace game {

class CustomCheckbox : public CustomButton {
public:
    explicit CustomCheckbox(std::string text = "",
                            std::optional<Colors::PRESETS> preset = Colors::PRESETS::SETTINGS,
                            std::string name = "CustomCheckbox");

    /// Ticks or clears the box; `toggled` follows when that changes it.
    void set_toggle(bool is_on) { set_pressed(is_on); }
    bool is_on() const { return is_pressed(); }

    void draw_control(engine::Renderer& renderer) override;

protected:
    void refresh_caption(bool still) override;
};

}  // namespace game
