/*
 * Draws the item's material and colour over the renderer's whole current target.
 */
#include "engine/render/fullscreen_rect.h"

#include "engine/render/renderer.h"

namespace engine {

void FullscreenRect::draw(Renderer& renderer) {
    renderer.draw_fullscreen_quad(get_material(), color_);
}

}  // namespace engine
