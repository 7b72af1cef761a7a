#pragma once
// Short plain texts on the table (scores, multipliers, money): laid out as given, never read as
// markup, and drawn centred on a point.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <string>

namespace game {

class TableText {
public:
    /// Draws `text` centred on `center` in the renderer's current transform.
    static void draw_centered(engine::Renderer& renderer, const std::string& text,
                              engine::Vec2 center, int font_size, engine::Color color,
                              bool bold = true);
    /// The size `text` takes at `font_size`.
    static engine::Vec2 measure(const std::string& text, int font_size, bool bold = true);
};

}  // namespace game
