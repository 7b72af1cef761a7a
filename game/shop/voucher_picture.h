#pragma once
// A snack or cocktail voucher: a small paper ticket with notched ends, a torn line and the
// kind's emoji. The shop's voucher counts and the ticket fly-in draw it.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace game {

class VoucherPicture {
public:
    static constexpr engine::Vec2 SIZE{64.0f, 40.0f};

    /// Drawn through `transform` (its origin is the ticket's centre) at `alpha`.
    static void draw(engine::Renderer& renderer, const engine::Transform2D& transform,
                     bool cocktail, float alpha = 1.0f);
};

}  // namespace game
