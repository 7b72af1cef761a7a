#pragma once
// Faces no emoji shows, drawn in the game's flat, outlined look: a poker chip, a roulette wheel,
// an oven, a gacha machine, a pumpkin, a fridge and the planets. Each fills a clear square.

#include "engine/render/image.h"

#include <string>

namespace game {

class DrawnFace {
public:
    /// Whether `name` is one of the drawn faces.
    static bool has(const std::string& name);
    /// Draws face `name` into the middle `fill` of `image`'s square; nothing for an unknown name.
    static void draw(engine::Image& image, const std::string& name, float fill);
};

}  // namespace game
