#pragma once
// Draws a surface look's pattern (stripes, checks, diamonds, dots, planks) over a rectangle that
// already holds its base colour: the cloth, the frame, the shop floor and the cosmetics' previews
// share it. Every shape lies inside the rectangle, so nothing spills over what surrounds it.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <string>

namespace game {

class PatternPainter {
public:
    /// The size of one repeat of a pattern, in the units of the renderer's transform.
    static constexpr float CELL = 40.0f;
    /// Planks: the first seam this far below the top, then one every PLANK_STEP.
    static constexpr float PLANK_FIRST = 30.0f;
    static constexpr float PLANK_STEP = 44.0f;
    static constexpr float PLANK_SEAM = 4.0f;

    /// "plain", and a name it does not know, draw nothing.
    static void paint(engine::Renderer& renderer, const engine::Rect2& area,
                      const std::string& pattern, engine::Color detail, float cell = CELL);
};

}  // namespace game
