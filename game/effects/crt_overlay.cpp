/*
 * Draws the "crt" shader over a list of one-pixel-high strips instead of the whole screen. The
 * strips are worked out from the same two vignette constants the shader receives, so the two must
 * stay in step: a strip list that is too small would leave darkened pixels undrawn.
 */
#include "game/effects/crt_overlay.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_textures.h"

#include <algorithm>
#include <cmath>

namespace game {

CrtOverlay::CrtOverlay(std::string name) : engine::FullscreenRect(std::move(name)) {
    set_material(EffectTextures::own_material("crt"));
    if (const engine::MaterialPtr& material = get_material()) {
        material->set_shader_parameter("vignette_start", VIGNETTE_START);
        material->set_shader_parameter("vignette_squash", VIGNETTE_SQUASH);
    }
}

void CrtOverlay::draw(engine::Renderer& renderer) {
    engine::Vec2 size = renderer.target_size();
    int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // The strips depend on nothing but the size, so they are rebuilt only when the render target
    // changes.
    if (width != _parts_width || height != _parts_height) {
        _parts = darkened_parts(width, height);
        _parts_width = width;
        _parts_height = height;
    }
    renderer.draw_fullscreen_quad(get_material(), get_color(), _parts);
}

std::vector<engine::Rect2> CrtOverlay::darkened_parts(int width, int height) {
    std::vector<engine::Rect2> parts;
    if (width <= 0 || height <= 0) return parts;
    const float w = static_cast<float>(width);
    for (int row = 0; row < height; ++row) {
        const float y = static_cast<float>(row);
        const float dy = ((y + 0.5f) / static_cast<float>(height) - 0.5f) * VIGNETTE_SQUASH;
        // The squared half-width of the clear zone on this row, in screen widths, from the circle
        // equation; zero or less would mean no clear zone.
        const float reach = VIGNETTE_START * VIGNETTE_START - dy * dy;
        // The columns the odd rows leave untouched: inside the vignette's start, with half a
        // pixel or more to spare at each end.
        int clear_from = 0, clear_to = 0;
        if (row % 2 == 1 && reach > 0.0f) {
            // On a 1000 x 1000 screen, row 501 has a half-width of almost 450 pixels: columns 51
            // to 948 stay clear, and the strips cover 0 to 50 and 949 to 999.
            const float half = std::sqrt(reach) * w;
            clear_from = static_cast<int>(std::floor(0.5f * w - half)) + 1;
            clear_to = static_cast<int>(std::ceil(0.5f * w + half)) - 1;
        }
        if (clear_to <= clear_from) {
            parts.emplace_back(0.0f, y, w, 1.0f);
            continue;
        }
        clear_from = std::max(clear_from, 0);
        clear_to = std::min(clear_to, width);
        if (clear_from > 0) parts.emplace_back(0.0f, y, static_cast<float>(clear_from), 1.0f);
        if (clear_to < width)
            parts.emplace_back(static_cast<float>(clear_to), y,
                               static_cast<float>(width - clear_to), 1.0f);
    }
    return parts;
}

}  // namespace game
