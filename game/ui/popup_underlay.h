#pragma once
// The dimming sheet behind a popup: it covers the whole screen, takes every pointer event so
// nothing behind the popup can be reached, and reports a left press as the backdrop click.

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class PopupUnderlay : public engine::Control {
public:
    explicit PopupUnderlay(std::string name = "Underlay");

    void gui_input(engine::InputEvent& event) override;
    void draw_control(engine::Renderer& renderer) override;

    /// 0 (clear) .. 1 (the darkest the sheet gets).
    float opacity = 0.0f;
    engine::Signal<> backdrop_pressed;
};

}  // namespace game
