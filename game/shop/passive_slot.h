#pragma once
// A snack slot: one of the build board's four (inventory) or one of the tapas bar's offer slots.
// It holds at most one snack (a `ShopPassive`); a board slot pulses while the player holds a
// snack so the places it may go show. It tells the shop while the pointer is near it, so a
// released snack knows where it lands.

#include "engine/render/node_2d.h"

#include <string>

namespace game {

class ShopFocus;
class ShopManager;
class ShopPassive;

class PassiveSlot : public engine::Node2D {
public:
    static constexpr float HOVER_RADIUS = 40.0f;
    /// Half the side of the slot's square at rest.
    static constexpr float HALF_SIZE = 26.0f;

    PassiveSlot(ShopManager& shop, std::string name, bool is_inventory = true);

    void draw(engine::Renderer& renderer) override;

    bool is_empty() const;
    ShopPassive* get_passive() const;
    void set_item(ShopPassive& taken);
    /// Lets `leaving` go when it is the snack held here.
    void remove_passive_item(ShopPassive& leaving);
    /// Frees its snack.
    void empty();
    /// Hidden and inert, its snack too (a difficulty without the tapas bar).
    void disable_slot();
    void enable_slot();

    engine::Handle<ShopPassive> item;
    /// One of the player's slots; an offer slot of the tapas bar otherwise.
    bool is_inventory = true;
    bool disabled_slot = false;
    bool hovered = false;
    /// Where a pad's focus stops.
    ShopFocus* focus = nullptr;

private:
    void process(double delta) override;

    ShopManager& shop_;
};

}  // namespace game
