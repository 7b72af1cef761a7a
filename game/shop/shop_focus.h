#pragma once
// The place a controller's focus stops at in the shop: a slot or the sell zone. It takes focus
// like the shop's buttons, so one navigation (the pad's stick and cross, the arrow keys) walks
// the slots and the buttons alike; while a pad is used the shop's pointer stands at the focused
// place, so holding the pad's A over a ball grabs it and letting go over another place drops it
// there, as a mouse drag does. It draws a ring while it has visible focus.

#include "engine/ui/control.h"

namespace game {

class ShopFocus : public engine::Control {
public:
    explicit ShopFocus(float radius);

    void draw_focus_indicator(engine::Renderer& renderer) override;
    /// Its centre in world units.
    engine::Vec2 world_center() const;

    float radius;
};

}  // namespace game
