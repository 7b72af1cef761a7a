/*
 * Once the shop is ready, `process` plays a whole visit in a single call: buy until nothing more
 * fits, perhaps reroll and buy again, then press play. Choosing and acting are kept apart: one
 * method only reads the counters and slots and describes a purchase, the other carries it out
 * through drops. No plan outlives a purchase, so the next choice sees the changed slots and money.
 */
#include "game/app/auto_shopper.h"

#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/ui/ui_manager.h"

#include <vector>

namespace game {

namespace {

/// The slots whose balls are racked: the triangle in front of the reserve.
constexpr int RACKED_SLOTS = PlayerInfo::RESERVE_START;

}  // namespace

AutoShopper::AutoShopper(GameManager& game) : engine::Node("AutoShopper"), game_(game) {}

AutoShopper::Choice AutoShopper::best_choice() const {
    ShopManager& shop = ShopManager::of(game_);
    const std::vector<ShopSlot*>& slots = shop.get_inventory_slots();
    ShopSlot* empty = nullptr;
    ShopBall* lowest = nullptr;
    for (int i = 0; i < RACKED_SLOTS && i < static_cast<int>(slots.size()); ++i) {
        ShopBall* ball = slots[static_cast<size_t>(i)]->get_ball();
        if (!ball && !empty) empty = slots[static_cast<size_t>(i)];
        if (ball && (!lowest || ball->get_score() < lowest->get_score())) lowest = ball;
    }
    Choice best;
    for (ShopSlot* counter : shop.get_shop_slots()) {
        ShopBall* offer = counter->get_ball();
        if (!offer || counter->disabled_slot || offer->is_creative_ball()) continue;
        int64_t price = counter->get_price();
        // Spending the last coin is allowed, and an equal price keeps the earlier offer. Offers at
        // 5, 3 and 3 that all have a target give the second.
        if (price > game_.player_info.money || (best.offer && price >= best.price)) continue;
        Choice choice{offer, nullptr, nullptr, price};
        // A merge is looked for in all the slots, the reserve included, and comes before an empty
        // slot, which comes before replacing a ball.
        for (ShopSlot* slot : slots)
            if (ShopBall* held = slot->get_ball();
                !choice.target && held && held->can_combine(*offer))
                choice.target = slot;
        if (!choice.target) choice.target = empty;
        if (!choice.target && lowest && offer->get_score() > lowest->get_score()) {
            choice.target = lowest->get_slot();
            choice.replaced = lowest;
        }
        if (choice.target) best = choice;
    }
    return best;
}

bool AutoShopper::buy_one() {
    Choice choice = best_choice();
    if (!choice.offer) return false;
    // The sale must come first, as it clears the slot that the offer is then dropped on.
    if (choice.replaced) choice.replaced->drop_onto(nullptr, /*over_sell_area=*/true);
    ShopSlot* from = choice.offer->get_slot();
    choice.offer->drop_onto(choice.target, /*over_sell_area=*/false);
    // An offer still in its old slot was not bought. Reporting false then ends the buying loop,
    // which would otherwise try the same choice again.
    return choice.offer->get_slot() != from;
}

void AutoShopper::shop_visit() {
    ShopManager& shop = ShopManager::of(game_);
    for (int rerolls = 0;; ++rerolls) {
        while (buy_one()) {
        }
        bool spare = game_.player_info.money - shop.get_roll_cost() >= SPARE_AFTER_REROLL;
        // `reroll` stands last so that it is called only when the limit and the money allow it.
        // With a roll cost of 5, money of 8 leaves 3 and passes, while 7 leaves 2 and stops.
        if (rerolls >= MAX_REROLLS_PER_VISIT || !spare || !shop.reroll()) break;
    }
    // No mark of a finished visit is kept, so `process` counts on this to leave the shop;
    // otherwise it would shop again next frame.
    shop.press_play();
}

void AutoShopper::process(double) {
    ShopManager& shop = ShopManager::of(game_);
    if (!game_.round.in_shop || game_.round.game_ended || !shop.is_open() ||
        shop.get_introt() > 0.0 || UIManager::get().is_popup_open())
        return;
    shop_visit();
}

}  // namespace game
