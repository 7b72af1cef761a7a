#pragma once
// One of the player's snacks on the build board's snack slots. It shows the snack on its plate,
// is dragged like a ball, and on its release moves to another snack slot (swapping with the
// snack there) or, over the sell zone, is sold. Lying in a snack slot it listens to the shop's
// events as the build's balls do, so a snack that answers entering the shop, or its own sale,
// acts in the shop.

#include "game/data/ball_item.h"
#include "game/shop/shop_item.h"
#include "game/table/event_listener.h"

namespace game {

class PassiveSlot;
class PassiveVisuals;

class ShopPassive : public ShopItem, public EventListener {
public:
    ShopPassive(ShopManager& shop, BallItemPtr item);

    /// Leaves its slot (and the event lists) and takes the new one; null only leaves.
    void set_slot(PassiveSlot* new_slot);
    PassiveSlot* get_slot() const;
    const engine::Node2D* slot_node() const override;
    int64_t get_price() const override { return passive_item->get_sell_price(); }
    /// What a release over `target` (or over nothing) does.
    void drop_onto(PassiveSlot* target, bool over_sell_area);

    // --- as a listener ---------------------------------------------------------------------------
    engine::Object& listener_object() override { return *this; }
    BallItem* get_item() override { return passive_item.get(); }
    engine::Vec2 listener_position() const override { return get_global_position(); }
    void flash() override;
    bool is_shop_listener() const override { return true; }

    BallItemPtr passive_item;
    engine::Handle<PassiveSlot> slot;
    PassiveVisuals* visuals = nullptr;

protected:
    void try_drop() override;
    void select_logic(bool hover) override;

private:
    void process(double delta) override;
};

}  // namespace game
