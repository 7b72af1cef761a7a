#include "game/shop/shop_passive.h"

#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/services/audio_manager.h"
#include "game/shop/passive_slot.h"
#include "game/shop/shop_manager.h"
#include "game/table/passive_visuals.h"

namespace game {

ShopPassive::ShopPassive(ShopManager& owner, BallItemPtr item)
    : ShopItem(owner, "ShopPassive"), passive_item(std::move(item)) {
    visuals = &add_child<PassiveVisuals>();
    // The item's own scale grows it on hover; at rest the plate fills its slot.
    visuals->set_scale({1.0f / REST_SCALE, 1.0f / REST_SCALE});
    visuals->update(passive_item);
    set_scale({0.0f, 0.0f});
}

PassiveSlot* ShopPassive::get_slot() const {
    return slot.get();
}

const engine::Node2D* ShopPassive::slot_node() const {
    return slot.get();
}

void ShopPassive::set_slot(PassiveSlot* new_slot) {
    // Owned snacks hear the shop's events; offers never do.
    EventManager& events = shop.game().events;
    bool on_board = false;
    if (PassiveSlot* old = slot.get()) {
        old->remove_passive_item(*this);
        if (old->is_inventory) events.unregister_ball(*this);
        on_board = old->is_inventory;
    }
    slot.reset();
    if (new_slot) {
        slot = new_slot;
        new_slot->set_item(*this);
        tpos = rest_position();
        if (new_slot->is_inventory) events.register_ball(*this);
        on_board = on_board || new_slot->is_inventory;
    }
    if (on_board) shop.board_changed();
}

void ShopPassive::drop_onto(PassiveSlot* target, bool over_sell_area) {
    AudioManager::get().play("drop_ball");
    PassiveSlot* from = slot.get();
    if (!from) return;
    if (over_sell_area) {
        if (!from->is_inventory) {
            // An offer is taken first, so its ticket turns straight into its price.
            set_slot(nullptr);
            shop.buy_passive(*this);
        }
        shop.try_sell(*this);
        set_slot(nullptr);
        shop.unselect_passive(*this);
        interactable = false;
        queue_free();
        shop.finish_sale(*this, passive_item);
        return;
    }
    if (!target || target == from || !target->is_inventory) return;
    ShopPassive* occupant = target->get_passive();
    if (!from->is_inventory) {
        // Offers never swap with owned snacks.
        if (occupant) return;
        set_slot(target);
        shop.buy_passive(*this);
        shop.on_item_bought();
        return;
    }
    if (occupant) occupant->set_slot(nullptr);
    set_slot(target);
    if (occupant) occupant->set_slot(from);
}

void ShopPassive::flash() {
    visuals->flash();
}

void ShopPassive::select_logic(bool hover) {
    if (hover) {
        shop.select_passive(*this);
        tscale = HELD_SCALE;
    } else {
        shop.unselect_passive(*this);
        tscale = REST_SCALE;
    }
}

void ShopPassive::try_drop() {
    drop_onto(shop.get_hovered_passive_slot(), shop.is_hovering_sell_area());
}

void ShopPassive::process(double delta) {
    follow_pointer();
    ease(delta, true);
}

}  // namespace game
