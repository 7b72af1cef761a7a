// The trading the shop's balls and snacks drive: selection, holding, the sell zone, sales,
// purchases and merges.

#include "engine/core/log.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/shop/build_board.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/passive_slot.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_passive.h"
#include "game/shop/shop_slot.h"
#include "game/shop/shop_view.h"
#include "game/shop/tapas_bar.h"
#include "game/ui/tutorial_manager.h"

namespace game {

ShopBall* ShopManager::get_selected_ball() const {
    return selected_ball_.get();
}

ShopBall* ShopManager::get_grabbed_ball() const {
    return grabbed_ball_.get();
}

ShopPassive* ShopManager::get_selected_passive() const {
    return selected_passive_.get();
}

ShopPassive* ShopManager::get_grabbed_passive() const {
    return grabbed_passive_.get();
}

void ShopManager::select_ball(ShopBall& ball) {
    if (grabbed_ball_ || selected_ball_.get() == &ball) return;
    selected_ball_ = &ball;
    Global::get().hover.set_hovered_item(ball, ball.ball_item);
}

void ShopManager::unselect_ball(ShopBall& ball) {
    if (grabbed_ball_.get() == &ball || selected_ball_.get() != &ball) return;
    Global::get().hover.unset_hovered_item(ball);
    selected_ball_.reset();
}

void ShopManager::hover_slot(ShopSlot& slot) {
    hovered_slot_ = &slot;
}

void ShopManager::unhover_slot(ShopSlot& slot) {
    if (hovered_slot_.get() == &slot) hovered_slot_.reset();
}

ShopSlot* ShopManager::get_hovered_slot() const {
    return hovered_slot_.get();
}

void ShopManager::select_passive(ShopPassive& passive) {
    if (grabbed_passive_ || selected_passive_.get() == &passive) return;
    selected_passive_ = &passive;
    Global::get().hover.set_hovered_item(passive, passive.passive_item, InfoKind::Passive);
}

void ShopManager::unselect_passive(ShopPassive& passive) {
    if (grabbed_passive_.get() == &passive || selected_passive_.get() != &passive) return;
    Global::get().hover.unset_hovered_item(passive);
    selected_passive_.reset();
}

void ShopManager::hover_passive_slot(PassiveSlot& slot) {
    hovered_passive_slot_ = &slot;
}

void ShopManager::unhover_passive_slot(PassiveSlot& slot) {
    if (hovered_passive_slot_.get() == &slot) hovered_passive_slot_.reset();
}

PassiveSlot* ShopManager::get_hovered_passive_slot() const {
    return hovered_passive_slot_.get();
}

bool ShopManager::try_grab(ShopItem& item) {
    if (grabbed_ball_ || grabbed_passive_) return false;
    if (selected_ball_.get() == &item)
        grabbed_ball_ = selected_ball_;
    else if (selected_passive_.get() == &item)
        grabbed_passive_ = selected_passive_;
    else
        return false;
    AudioManager::get().play("pickup_ball");
    if (ShopPassive* held = grabbed_passive_.get()) passive_grabbed.emit(*held);
    return true;
}

bool ShopManager::is_grabbed(const ShopItem& item) const {
    return grabbed_ball_.get() == &item || grabbed_passive_.get() == &item;
}

void ShopManager::drop() {
    ShopPassive* held = grabbed_passive_.get();
    grabbed_ball_.reset();
    grabbed_passive_.reset();
    if (held) passive_dropped.emit(*held);
}

bool ShopManager::is_hovering_sell_area() const {
    return tapas_bar.is_hovering_sell_area() || sell_zone_->refresh_hover();
}

bool ShopManager::try_sell(ShopItem& item) {
    game_.player_info.try_sell(item.get_price(), item.get_global_position());
    view_->girl->react("sell");
    return true;
}

void ShopManager::finish_sale(EventListener& sold, const BallItemPtr& item) {
    game_.events.run_event(event::SELL_ANOTHER, Affected{sold});
    game_.events.run_event_on_ball(event::SELL_SELF, sold);
    Global::get().hover.clear_hovered_item();
    item_sold.emit(item);
    on_item_sold();
}

void ShopManager::buy_ball(ShopBall& ball, ShopSlot* from, ShopSlot*, ShopBall* merged_into) {
    if (from && from->has_price && !from->is_inventory) {
        game_.events.run_event(
            event::BUY_ANOTHER,
            Purchase{ball, merged_into ? ListenerHandle(*merged_into) : ListenerHandle()});
        game_.events.run_event_on_ball(
            event::BUY, ball,
            Purchase{ball, merged_into ? ListenerHandle(*merged_into) : ListenerHandle()});
        game_.counters.track_ball_picked(*ball.ball_item);
        ReactContext context;
        context.item = ball.ball_item;
        view_->girl->react("buy", context);
    }
    item_bought.emit(ball.ball_item);
    if (game_.counters.rounds_played == 1 && player_money() < 3)
        TutorialManager::get().check_specific("shop-play");
    if (_creative()) {
        // The counter always offers a fresh creative ball: the reroll is free.
        ++times_rerolled_;
        ++times_rerolled_total_;
        stock_shop();
    }
}

void ShopManager::report_upgrade(ShopBall& merged_into) {
    game_.events.run_event(event::UPGRADE_BALL, Affected{merged_into});
}

engine::Node2D& ShopManager::get_items_container_for_slot(const ShopSlot& slot) {
    if (slot.parent() == &cocktail_bar) return cocktail_bar.get_items_container();
    return slot.is_inventory ? board_->get_items() : *counter_items_;
}

bool ShopManager::buy_offer(ShopBall& offer) {
    for (ShopSlot* slot : board_->get_slots()) {
        if (!slot->is_empty()) continue;
        offer.drop_onto(slot, false);
        return offer.get_slot() == slot;
    }
    engine::Log::info("The build is full: %s stays on the counter",
                      offer.ball_item->get_formatted_name());
    return false;
}

}  // namespace game
