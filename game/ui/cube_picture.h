#pragma once
// A cube drawn in three dimensions with the cube's face on every side: turned by a rotation,
// seen straight on, its far sides left out and each near side lit by how much it faces the light.
// The cubes beside the table, in the cubes popup and in the new-cube popup all draw this way.

#include "engine/core/math.h"
#include "engine/render/basis.h"
#include "engine/render/renderer.h"

namespace game {

class CubePicture {
public:
    /// The tilt a cube rests at: turned half a side about the vertical, then tipped toward the
    /// viewer, so three of its sides show.
    static engine::Basis rest_tilt();
    /// The rest tilt turned by the wobble of the clock `t` (seconds) and a spin about the
    /// vertical axis.
    static engine::Basis wobble(double t, float spin = 0.0f);
    /// Draws the cube centred on `center`, `half_size` from its middle to a side.
    static void draw(engine::Renderer& renderer, const engine::Texture* face,
                     const engine::Basis& rotation, engine::Vec2 center, float half_size,
                     engine::Color tint = engine::Color::white());
};

}  // namespace game
