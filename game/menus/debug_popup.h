#pragma once
// The developer's switches for testing, opened from the settings screen's debug button: plain
// ball faces instead of their shaders, a physics rate of 60 steps per second, no aim predictions,
// no particle effects. They hold until the program ends; closing the popup changes nothing.

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomToggle;

class DebugPopup : public CustomPopupMenu {
public:
    static constexpr int LOWER_PHYSICS_RATE = 60;

    DebugPopup();

    /// Each toggle shows its switch as it stands, without acting on it.
    bool open_menu(double extra_delay = 0.0) override;
    engine::Control* default_focus() const override;
    void ready() override;

    void _on_disable_shaders_toggled(bool on);
    void _on_lower_physics_rate_toggled(bool on);
    void _on_disable_predictions_toggled(bool on);
    void _on_disable_particles_toggled(bool on);

    /// The physics rate when the popup started, that turning the lower rate off returns to.
    int original_fps = 300;

    CustomToggle* disable_shaders = nullptr;
    CustomToggle* lower_physics_rate = nullptr;
    CustomToggle* disable_predictions = nullptr;
    CustomToggle* disable_particles = nullptr;
};

}  // namespace game
