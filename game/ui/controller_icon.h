#pragma once
// A pad button's mark beside a control (the button that does the same on a controller): shown
// exactly while the player uses a controller.
//     auto& hint = row.add_child<ControllerIcon>("A");

#include <string>

#include "engine/ui/control.h"

namespace game {

class ControllerIcon : public engine::Control {
public:
    explicit ControllerIcon(std::string glyph, std::string name = "ControllerIcon");

    void enter_tree() override;
    void draw_control(engine::Renderer& renderer) override;
    engine::Vec2 get_minimum_size() const override { return {36.0f, 36.0f}; }

    std::string glyph;
};

}  // namespace game
