#pragma once
// The daily medals as the daily's screens draw them: the effect manager's medal pictures, in
// each medal's colour, centred on a point.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace game {

class MedalLook {
public:
    /// Medal 0 (none) to 4 (diamond), `size` units across.
    static void draw_small(engine::Renderer& renderer, int medal, engine::Vec2 center, float size);
    static void draw_big(engine::Renderer& renderer, int medal, engine::Vec2 center, float size);
};

}  // namespace game
