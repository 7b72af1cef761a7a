// Abilities on shop events: rerolls, buying, selling and upgrades. Their listeners are the balls
// of the player's build in the shop (shop balls), whose upgrades change the stored item for good.

#include "game/events/ability_families.h"
#include "game/run/game_manager.h"
#include "game/services/audio_manager.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_manager.h"

#include <algorithm>

namespace game {

namespace {

/// The shop ball the ability belongs to; null for a listener of another kind.
template <class P>
ShopBall* own_shop_ball(Ability<P>& a) {
    return dynamic_cast<ShopBall*>(&a.self.listener_object());
}

/// Grows by its effect level while its score stays under five times that level.
template <class P>
void cauldron(Ability<P>& a) {
    int level = a.item.get_effect_level();
    if (a.item.get_score() >= 5 * level) return;
    AudioManager::get().play("cauldron_ball");
    a.self.upgrade(level);
    if (ShopBall* self = own_shop_ball(a)) self->update_upgrade_status();
}

/// A wisp of one point to the ball a purchase went into: the merge target, else the bought ball.
void shrimp(Ability<Purchase>& a, bool from_first_set) {
    EventListener* bought = a.payload.bought.get();
    if (!bought || !bought->get_item() || !bought->get_item()->data) return;
    const std::vector<std::string>& sets = a.game.shop.get_sets_offered();
    bool first = !sets.empty() && bought->get_item()->data->from_set == sets.front();
    if (first != from_first_set) return;
    EventListener* target = a.payload.merged_into.get();
    a.game.buffs.upgrade_listener(target ? target : bought, 1, a.position);
}

}  // namespace

const AbilityTable<NoPayload>& shop_reroll_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"CAULDRON", [](Ability<NoPayload>& a) { cauldron(a); }},
    };
    return TABLE;
}

const AbilityTable<Purchase>& shop_buy_another_abilities() {
    static const AbilityTable<Purchase> TABLE = {
        {"SHRIMP", [](Ability<Purchase>& a) { shrimp(a, true); }},
        {"FRIED-SHRIMP", [](Ability<Purchase>& a) { shrimp(a, false); }},
    };
    return TABLE;
}

const AbilityTable<Purchase>& shop_buy_abilities() {
    static const AbilityTable<Purchase> TABLE = {
        {"GACHA",
         [](Ability<Purchase>& a) {
             EventListener* target = a.payload.merged_into.get();
             if (!target) target = &a.self;
             ListenerHandle still(*target);
             target->upgrade(a.level, {.do_effect = false});
             if (!still.get()) return;
             a.game.transforms.gacha(*target, target->get_item()->get_side("GACHA"));
             if (!still.get()) return;
             a.game.spawn_effect("transform", target->listener_position());
             AudioManager::get().play("gacha_ball");
         }},
    };
    return TABLE;
}

const AbilityTable<Affected>& shop_sell_abilities() {
    static const AbilityTable<Affected> TABLE = {
        {"CAULDRON", [](Ability<Affected>& a) { cauldron(a); }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& shop_sell_self_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"ASTROLABE",
         [](Ability<NoPayload>& a) {
             for (int i = 0; i < a.level; ++i) a.game.transforms.obtain_planet();
         }},
        {"HALLOWEEN-MUNCH", [](Ability<NoPayload>& a) { a.game.spawner.reroll_cubes(); }},
        {"HALO-HALO", [](Ability<NoPayload>& a) { ShopManager::of(a.game).reroll_sets_offered(); }},
        {"LOVE-CAKE", [](Ability<NoPayload>& a) { a.game.scoring.heal(); }},
        {"PET_FOOD",
         [](Ability<NoPayload>& a) {
             ShopBall* front = ShopManager::of(a.game).get_front();
             if (!front) return;
             int64_t amount = a.item.get_score();
             if (front->ball_item->has_tag("TAG_FRIEND")) amount += a.level;
             a.game.buffs.upgrade_listener(front, amount, a.position);
         }},
        {"PIGGYBANK",
         [](Ability<NoPayload>& a) {
             int64_t times = a.level == 2 || a.level == 3 ? a.level : 1;
             a.game.scoring.gain_gold(
                 {.pos = a.position, .amount = a.item.get_score() * times, .source = "none"});
         }},
        {"POTION",
         [](Ability<NoPayload>& a) {
             ShopBall* front = ShopManager::of(a.game).get_front();
             if (!front) return;
             ListenerHandle still(*front);
             a.game.transforms.reroll_ball(
                 *front, {.excluded_ids = {"POTION"}, .do_left = true, .do_right = true});
             if (!still.get()) return;
             front->upgrade(a.level);
             front->update_upgrade_status();
             front->do_twirl();
         }},
        {"STONKS", NO_ABILITY},
        {"VITAMINS",
         [](Ability<NoPayload>& a) { a.game.transforms.obtain_ball(ShopBall::UPGRADE_BALL, 1); }},
    };
    return TABLE;
}

const AbilityTable<Affected>& shop_upgrade_abilities() {
    static const AbilityTable<Affected> TABLE = {
        {"BATTERY", [](Ability<Affected>& a) { a.self.upgrade(a.level); }},
        {"SCRAP",
         [](Ability<Affected>& a) {
             if (a.payload.listener.get() != &a.self) return;
             // A shop ball tells its level after the rise, a table ball before it: each gains
             // the level it had.
             const int before = a.self.is_shop_listener() ? a.level - 1 : a.level;
             ListenerHandle still(a.self);
             a.self.upgrade(before);
             if (still.get()) a.game.transforms.reroll_scrap(a.self, a.item.get_id_list(), a.side);
         }},
    };
    return TABLE;
}

}  // namespace game
