#pragma once
// The floor the customization table stands on, far round it under all three tabs: the shop's
// floor as the equipped (or previewed) floor cosmetic makes it.

#include "engine/render/node_2d.h"
#include "game/shop/shop_look.h"
#include "game/table/floor_surface.h"

namespace game {

class CustomizationFloor : public engine::Node2D, public FloorSurface {
public:
    static constexpr engine::Rect2 AREA{-2500.0f, -2500.0f, 11000.0f, 5000.0f};
    static constexpr int Z_FLOOR = -20;

    CustomizationFloor();

    void set_floor(const SurfaceLook& look) override;
    void draw(engine::Renderer& renderer) override;

    SurfaceLook look;

private:
    ShopLook plain_;
};

}  // namespace game
