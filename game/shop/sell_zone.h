#pragma once
// The counter's sell zone: a ball or snack of the player's dropped inside it is sold. While the
// player holds one of their balls or snacks it shows what it sells for (on a touch screen also
// for the hovered ball, since there is no hover before the press), and it lights up while a held
// item is over it, the price then on a tag above it where the item does not hide it.

#include "engine/render/node_2d.h"

#include <string>

namespace game {

class ShopFocus;
class ShopManager;

class SellZone : public engine::Node2D {
public:
    explicit SellZone(ShopManager& shop);

    void draw(engine::Renderer& renderer) override;

    /// Its rectangle in its own space, centred on its position.
    void set_size(engine::Vec2 size);
    /// Whether the pointer lies strictly inside it.
    bool refresh_hover();
    /// A held item is over it: it lights up.
    bool is_lit() const;
    /// Where the price stands, in its own space: on the zone, or, while a held item covers the
    /// zone, on a tag above it.
    engine::Vec2 price_position() const;

    bool is_hovered = false;
    std::string price_text;
    engine::Vec2 size{250.0f, 110.0f};
    ShopFocus* focus = nullptr;

private:
    void process(double delta) override;

    ShopManager& shop_;
};

}  // namespace game
