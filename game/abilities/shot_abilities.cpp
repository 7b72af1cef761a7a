// Abilities on shots, dice rolls and candy. The snacks among them keep a count for the round,
// which the cubes holder clears at every round's set-up.

#include "game/abilities/effect_ability_parts.h"
#include "game/events/ability_families.h"
#include "game/run/game_manager.h"
#include "game/table/ball.h"
#include "game/table/passive_item.h"

namespace game {

namespace {

using effect_parts::own_ball;

/// At most this many dice splits a round for the fortune cookie.
constexpr int64_t FORTUNE_COOKIE_SPLITS = 10;
/// The candy pig's count stops at its prize.
constexpr int64_t CANDY_PIG_PRIZE = 10;
/// Every third candy of a round for the chocolate bar and the candy corn.
constexpr int64_t EVERY_THIRD = 3;

template <class P>
PassiveItem* snack(Ability<P>& a) {
    return dynamic_cast<PassiveItem*>(&a.self);
}

/// Each shot starts a taco's count of the shot's pocketings again.
void restart_count(Ability<Shot>& a) {
    if (PassiveItem* taco = snack(a)) taco->reset_count();
}

/// Counts the candy; true on every third of the round, when the count starts again.
bool third_candy(Ability<NoPayload>& a) {
    PassiveItem* self = snack(a);
    if (!self) return false;
    self->count_up(1);
    if (self->get_count() < EVERY_THIRD) return false;
    self->reset_count();
    return true;
}

}  // namespace

const AbilityTable<Shot>& shot_abilities() {
    static const AbilityTable<Shot> TABLE = {
        {"CHERRY",
         [](Ability<Shot>& a) {
             // Its count is 0 only until the round's first shot.
             PassiveItem* self = snack(a);
             if (!self || self->get_count() != 0) return;
             self->count_up(100);
             self->flash();
             a.game.pocket_buffs.give_all_pockets_extra_mult_and_score(1.0, 0, a.position);
         }},
        {"CLASSIC_TACO", restart_count},
        {"CRUNCHY_TACO", restart_count},
        {"HIT-BALL",
         [](Ability<Shot>& a) {
             if (Ball* self = own_ball(a)) (void)self->shoot_random(1.0f);
         }},
        {"LUNA",
         [](Ability<Shot>& a) {
             if (Ball* self = own_ball(a))
                 a.game.moves.shoot_ball(*self, a.payload.impulse,
                                         0.7f + 0.4f * static_cast<float>(a.level));
         }},
        {"PARROT",
         [](Ability<Shot>& a) {
             if (Ball* parrot = own_ball(a)) parrot->set_variable("PARROT-USES", 0.0);
         }},
        {"RAINBOW_TACO", restart_count},
        {"VEGGIE_TACO", restart_count},
    };
    return TABLE;
}

const AbilityTable<DiceRoll>& max_roll_abilities() {
    static const AbilityTable<DiceRoll> TABLE = {
        {"FORTUNE-COOKIE",
         [](Ability<DiceRoll>& a) {
             PassiveItem* self = snack(a);
             Ball* dice = a.payload.dice.get();
             if (!self || !dice || dice->life().is_passive || !dice->ball_item()->has_id("DICE") ||
                 self->get_count() >= FORTUNE_COOKIE_SPLITS)
                 return;
             a.game.spawns.split_specific(a.position, *dice);
             self->count_up(1);
             self->flash();
         }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& pick_candy_abilities() {
    using A = Ability<NoPayload>;
    static const AbilityTable<NoPayload> TABLE = {
        {"CANDIED-APPLE",
         [](A& a) {
             a.game.buffs.upgrade_number(1, a.position, false, own_ball(a), "apple");
             a.self.flash();
         }},
        {"CANDY-CORN",
         [](A& a) {
             if (!third_candy(a)) return;
             effect_parts::send_ball(a.game, "PUMPKIN",
                                     {.level = 1,
                                      .pos = a.game.spawner.get_random_free_position(),
                                      .from = a.position});
             a.self.flash();
         }},
        {"CANDY-PIG",
         [](A& a) {
             PassiveItem* self = snack(a);
             if (!self || self->get_count() >= CANDY_PIG_PRIZE) return;
             self->count_up(1);
             if (self->get_count() < CANDY_PIG_PRIZE) return;
             a.game.scoring.gain_shots(2);
             a.game.pocket_buffs.give_all_pockets_extra_mult_and_score(1.0, 0, a.position);
             self->flash();
         }},
        {"CHOCCY-BAR",
         [](A& a) {
             if (!third_candy(a)) return;
             a.game.pocket_buffs.give_random_pockets_extra_mult(1, 1.0, a.position);
             a.self.flash();
         }},
        {"GREEN-CANDY",
         [](A& a) {
             a.game.pickups.grow_biggest_flower(1);
             a.self.flash();
         }},
        {"YELLOW-CANDY",
         [](A& a) {
             a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(1, 0.0, a.level,
                                                                          a.position);
             a.self.flash();
         }},
    };
    return TABLE;
}

}  // namespace game
