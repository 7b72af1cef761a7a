/*
 * Fills the control's whole area with its colour.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/renderer.h"

namespace engine {

void ColorRect::draw_control(Renderer& renderer) {
    renderer.draw_rect({{0, 0}, get_size()}, color_);
}

}  // namespace engine
