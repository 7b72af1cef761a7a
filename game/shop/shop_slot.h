#pragma once
// A ball slot of the shop: an offer's place on the counter (priced), or one of the player's
// places on the build board or at the cocktail bar (inventory). It holds at most one ball, fixes
// an offer's price when the ball arrives and shows it on a tag tinted by rarity, and tells the
// shop while the pointer is near it, so a released ball knows where it lands.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

#include <cstdint>

namespace game {

class ShopBall;
class ShopFocus;
class ShopManager;

class ShopSlot : public engine::Node2D {
public:
    static constexpr float HOVER_RADIUS = 40.0f;
    /// The plate drawn under a ball.
    static constexpr float PLATE_RADIUS = 36.0f;
    static constexpr float STAR_EASE = 16.0f;

    ShopSlot(ShopManager& shop, bool is_inventory, bool has_price, std::string name = "ShopSlot");

    void draw(engine::Renderer& renderer) override;

    bool is_empty() const { return !ball; }
    ShopBall* get_ball() const { return ball.get(); }
    /// Takes the ball: an offer's price is fixed now, its tag and sparks shown.
    void set_ball(ShopBall& taken);
    void remove_ball(ShopBall& leaving);
    /// What the player pays to take the ball from here: 0 for the player's own slots.
    int64_t get_price() const { return is_inventory || !has_price ? 0 : price; }
    void update_price();
    /// Frees its ball.
    void empty();
    /// Hidden and inert, its ball too.
    void disable_slot();
    void enable_slot();

    engine::Handle<ShopBall> ball;
    bool is_inventory = false;
    bool has_price = true;
    /// A whitened plate (the cocktail bar's slots).
    bool set_white = false;
    int64_t price = 3;
    bool disabled_slot = false;
    /// The pointer is near; drawn as a glowing plate.
    bool hovered = false;
    engine::Color rarity_col = engine::Color::white();
    bool has_rarity_star = false;
    /// The price tag's text colour: dark while affordable, a faded red otherwise.
    engine::Color price_color;
    /// The star's growth (0 hidden, 1 shown) and its turn.
    float star_scale = 0.0f;
    float star_turn = 0.0f;
    /// Where a pad's focus stops.
    ShopFocus* focus = nullptr;

    /// A ball was placed, or the slot was emptied.
    engine::Signal<> drop_item;
    /// Its ball left.
    engine::Signal<> remove_item;

private:
    void process(double delta) override;

    void spawn_rarity_sparks();
    ShopManager& shop_;
};

}  // namespace game
