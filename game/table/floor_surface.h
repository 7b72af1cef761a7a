#pragma once
// Whatever shows the shop's floor beside a table (the shop in a game, the customization screen's
// floor): the table's cosmetics hand it the equipped floor look.

#include "game/data/surface_look.h"

namespace game {

class FloorSurface {
public:
    virtual ~FloorSurface() = default;
    /// A look without colours keeps the floor's own.
    virtual void set_floor(const SurfaceLook& look) = 0;
};

}  // namespace game
