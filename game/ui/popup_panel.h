#pragma once
// The card a popup's content sits on: a rounded panel with a rim, a soft shadow and a light
// falling from its top edge; it holds its content inside its margins.

#include "engine/ui/panel_container.h"

namespace game {

class PopupPanel : public engine::PanelContainer {
public:
    static constexpr float MARGIN = 28.0f;

    explicit PopupPanel(std::string name = "PanelContainer");

    void draw_control(engine::Renderer& renderer) override;
};

}  // namespace game
