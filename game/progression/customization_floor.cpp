/*
 * Paints the floor under the customization table: draw reads the look that set_floor stored and
 * falls back on the shop's plain colours where it names none.
 */
#include "game/progression/customization_floor.h"

#include "engine/render/renderer.h"
#include "game/table/pattern_painter.h"

namespace game {

CustomizationFloor::CustomizationFloor() : engine::Node2D("CustomizationFloor") {
    set_z_index(Z_FLOOR);
}

void CustomizationFloor::set_floor(const SurfaceLook& new_look) {
    look = new_look;
}

void CustomizationFloor::draw(engine::Renderer& r) {
    r.draw_rect(AREA, look.base.value_or(plain_.floor));
    PatternPainter::paint(r, AREA, look.pattern, look.detail.value_or(plain_.floor_line), 64.0f);
}

}  // namespace game
