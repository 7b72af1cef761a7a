// Pocket abilities (an item's own pocketing) and placement abilities (its arrival on the table)
// that change what is already there: scores, statuses, motion, pockets, money and shots. The
// abilities that add balls and pickups join the same two tables from adding_abilities.cpp.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "game/abilities/effect_ability_parts.h"
#include "game/events/ability_families.h"
#include "game/rules/score_share.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/effect_manager.h"
#include "game/table/pocket.h"

namespace game {

using effect_parts::effect_position;
using effect_parts::own_ball;
using engine::Vec2;

namespace {

constexpr double APPLE_STEP = 0.2;
constexpr double TOMATO_STEP = 0.1;

/// Values taken before the first wait: the sequence finishes when the apple is freed meanwhile.
engine::Task<> apple_wisps(GameManager& game, Vec2 from, engine::Handle<Ball> self, int count) {
    for (int i = 0; i < count; ++i) {
        game.buffs.upgrade_number(1, from, false, self.get(), "apple");
        if (i + 1 < count) co_await engine::wait(APPLE_STEP);
    }
}

engine::Task<> tomato_booms(GameManager& game, Vec2 from, int count) {
    for (int i = 0; i < count; ++i) {
        game.moves.random_boom(from);
        if (i + 1 < count) co_await engine::wait(TOMATO_STEP);
    }
}

/// Where "from the ball" effects start: the ball as it stands, or the event's position for an
/// ability that outlived it.
Vec2 from_ball(Ability<Pocketing>& a) {
    Ball* self = own_ball(a);
    return self ? self->position() : a.payload.position;
}

template <class P>
void upgrade_all_by_level(Ability<P>& a, const char* look) {
    a.game.buffs.upgrade_all(a.level, effect_position(a), false, look);
}

template <class P>
void rainbow(Ability<P>& a) {
    if (Ball* self = own_ball(a))
        a.game.buffs.upgrade_all_if_different(*self, effect_position(a), a.level);
}

/// Adds a share of its own score to itself, for the round.
template <class P>
void ooze(Ability<P>& a) {
    Ball* self = own_ball(a);
    if (!self) return;
    self->upgrade(rules::ceil_score(static_cast<double>(self->get_score()) * 0.2 * a.level));
}

}  // namespace

const AbilityTable<Pocketing>& pocket_effect_abilities() {
    static const AbilityTable<Pocketing> TABLE = [] {
        AbilityTable<Pocketing> table = {
            {"ALIEN",
             [](Ability<Pocketing>& a) {
                 const Vec2 from = from_ball(a);
                 for (Ball* friend_ball :
                      a.game.queries.get_random_friends(2 * a.level, own_ball(a)))
                     a.game.moves.nudge_specific(from, friend_ball, 0.3f * a.level, "",
                                                 2 * a.level);
             }},
            {"APPLE",
             [](Ability<Pocketing>& a) {
                 a.game.run(apple_wisps(a.game, a.payload.position, a.payload.ball, 2 * a.level));
             }},
            {"BEACH-BALL",
             [](Ability<Pocketing>& a) {
                 a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(
                     2, 0.0, a.level, a.payload.position, "beach");
             }},
            {"BOTTLE",
             [](Ability<Pocketing>& a) {
                 a.game.pocket_buffs.shield_random_pocket(a.level, a.payload.position);
             }},
            {"BUTTERFLY", [](Ability<Pocketing>& a) { upgrade_all_by_level(a, "rainbow"); }},
            {"CANDLE", [](Ability<Pocketing>& a) { a.game.specials.pocket_candle(a.level); }},
            {"CAT",
             [](Ability<Pocketing>& a) {
                 a.game.play_sound("cat_ball");
                 a.game.moves.nudge_random(2 * a.level, a.payload.position, true);
             }},
            {"CHEESE", [](Ability<Pocketing>& a) { a.game.specials.shuffle_scores(a.level); }},
            {"CONVEYOR",
             [](Ability<Pocketing>& a) { a.game.moves.shoot_all_random(0.2f * a.level); }},
            {"EARTH",
             [](Ability<Pocketing>& a) {
                 if (Ball* self = own_ball(a))
                     a.game.specials.earth_effect(*self, a.level, a.payload.position);
             }},
            {"EGG-TIMER",
             [](Ability<Pocketing>& a) {
                 const Vec2 from = from_ball(a);
                 std::vector<Ball*> others = a.game.table_balls.get_active_balls();
                 std::erase(others, own_ball(a));
                 const size_t count = std::min(others.size(), static_cast<size_t>(2 * a.level));
                 for (size_t i = 0; i < count; ++i)
                     a.game.moves.nudge_specific(from, others[i], 2.0f * a.level);
             }},
            {"FRIDGE",
             [](Ability<Pocketing>& a) { a.game.specials.unlock_all(a.payload.position); }},
            {"FROG",
             [](Ability<Pocketing>& a) {
                 if (Ball* self = own_ball(a))
                     a.game.transforms.transform_closest(*self, a.payload.position, a.level);
             }},
            {"GOLDEN-BALL",
             [](Ability<Pocketing>& a) {
                 a.game.scoring.gain_gold(
                     {.pos = a.payload.position, .amount = 2 * a.level, .source = "sell"});
             }},
            {"JUGGLING-BALL",
             [](Ability<Pocketing>& a) {
                 // The stand-in pocket of an ability's pocketing holds nothing and lies off the
                 // ring: two random pockets take the gain.
                 Pocket* pocket = a.payload.pocket.get();
                 if (!pocket) return;
                 const int64_t taken = pocket->get_extra_score();
                 pocket->reset_extra_score();
                 for (Pocket* next : a.game.pocket_buffs.get_adjacent_pockets(*pocket))
                     if (next)
                         a.game.pocket_buffs.give_pocket_extra_mult_and_score(
                             *next, 0.0, taken + 2 * a.level, a.payload.position);
             }},
            {"JUPITER",
             [](Ability<Pocketing>& a) {
                 a.game.specials.jupiter_effect(a.level, a.payload.position);
             }},
            {"KEYRING",
             [](Ability<Pocketing>& a) {
                 a.game.specials.unlock_locked_and_buff(a.level, a.payload.position, a.level, "");
             }},
            {"LICH",
             [](Ability<Pocketing>& a) {
                 if (Ball* self = own_ball(a))
                     a.game.pocket_buffs.lich_effect(*self, a.payload.position, a.level);
             }},
            {"LOG",
             [](Ability<Pocketing>& a) {
                 for (Ball* log : a.game.queries.get_active_with_id("LOG"))
                     a.game.buffs.buff_specific(a.payload.position, log, false, 3 * a.level);
             }},
            {"MARS",
             [](Ability<Pocketing>& a) {
                 a.game.specials.mars_effect(a.level, a.payload.position);
             }},
            {"MEATBALL",
             [](Ability<Pocketing>& a) {
                 a.game.specials.meatball_effect(a.item.get_score(), a.payload.position, a.level);
             }},
            {"MERCURY",
             [](Ability<Pocketing>& a) {
                 a.game.specials.mercury_effect(a.level, a.payload.position);
             }},
            {"MUSHROOM",
             [](Ability<Pocketing>& a) {
                 a.game.buffs.upgrade_closest(a.item.get_score(), a.payload.position, false,
                                              own_ball(a), "mushroom");
             }},
            {"NEPTUNE",
             [](Ability<Pocketing>& a) {
                 a.game.specials.neptune_effect(a.level, a.payload.position);
             }},
            {"OOZE", [](Ability<Pocketing>& a) { ooze(a); }},
            {"PANTS",
             [](Ability<Pocketing>& a) {
                 a.game.pocket_buffs.give_random_pockets_extra_mult(2 * a.level, 1.0,
                                                                    a.payload.position);
             }},
            {"PLUTO",
             [](Ability<Pocketing>& a) {
                 a.game.specials.pluto_effect(a.level, a.payload.position);
             }},
            {"RAINBOW", [](Ability<Pocketing>& a) { rainbow(a); }},
            {"RAT-KING",
             [](Ability<Pocketing>& a) {
                 if (Ball* self = own_ball(a))
                     a.game.transforms.transform_rat(*self, a.item.get_score());
             }},
            {"REAPER",
             [](Ability<Pocketing>& a) {
                 // The stand-in pocket of an ability's pocketing takes no multiplier.
                 if (!a.payload.stand_in)
                     if (Pocket* pocket = a.payload.pocket.get()) pocket->add_multiplier(1.0);
                 if (Ball* self = own_ball(a))
                     a.game.specials.reaper_effect(*self, a.level, a.payload.position);
             }},
            {"RED-APPLE", NO_ABILITY},
            {"SATURN",
             [](Ability<Pocketing>& a) {
                 a.game.specials.saturn_effect(a.level, a.payload.position);
             }},
            {"SKULL",
             [](Ability<Pocketing>& a) {
                 a.game.specials.skull_effect(own_ball(a), a.level, a.payload.position);
             }},
            {"SMILEY", [](Ability<Pocketing>& a) { a.game.scoring.gain_shots(a.level); }},
            {"STAR",
             [](Ability<Pocketing>& a) {
                 a.game.specials.score_closest_stars(2 * a.level, a.payload.position);
             }},
            {"SUPERNOVA",
             [](Ability<Pocketing>& a) {
                 a.game.specials.trigger_random_pocket_effects(own_ball(a), a.level);
             }},
            {"TIGER",
             [](Ability<Pocketing>& a) {
                 a.game.moves.tiger_push(3.0f * static_cast<float>(a.level));
                 AchievementManager::get().on_tiger_triggered();
             }},
            {"TOMATO",
             [](Ability<Pocketing>& a) {
                 a.game.run(tomato_booms(a.game, a.payload.position, 3 * a.level));
             }},
            {"TORNADO",
             [](Ability<Pocketing>& a) {
                 // Its own effect level even when another level was forced (a copied run).
                 a.game.spawn_effect("tornado", {});
                 a.game.play_sound("tornado_ball");
                 a.game.moves.tornado(0.3f + 0.3f * static_cast<float>(a.item.get_effect_level()));
             }},
            {"URANUS",
             [](Ability<Pocketing>& a) {
                 a.game.specials.uranus_effect(a.level, a.payload.position);
             }},
            {"VENUS",
             [](Ability<Pocketing>& a) {
                 a.game.specials.venus_effect(a.level, a.payload.position);
             }},
            {"WHEEL",
             [](Ability<Pocketing>& a) {
                 a.game.moves.shoot_random(a.level, a.payload.position, 1);
             }},
            {"WINDOW",
             [](Ability<Pocketing>& a) {
                 upgrade_all_by_level(a, "window");
                 a.game.pickups.improve_all_flowers(a.level);
             }},
            {"WORMHOLE",
             [](Ability<Pocketing>& a) {
                 a.game.pocket_buffs.wormhole(a.level, a.payload.position);
             }},
            {"YINYANG",
             [](Ability<Pocketing>& a) {
                 a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(
                     1, 1.0, a.level - 3, a.payload.position, "", a.payload.pocket.get());
             }},
        };
        effect_parts::add_adding_abilities(table);
        return table;
    }();
    return TABLE;
}

const AbilityTable<Placement>& spawn_effect_abilities() {
    static const AbilityTable<Placement> TABLE = [] {
        AbilityTable<Placement> table = {
            {"BURGER",
             [](Ability<Placement>& a) {
                 if (Ball* self = own_ball(a)) a.game.buffs.burger(*self);
             }},
            {"BUTTERFLY", [](Ability<Placement>& a) { upgrade_all_by_level(a, "rainbow"); }},
            {"CLOCKTOWER",
             [](Ability<Placement>& a) {
                 a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(
                     1, 0.0, -5 * a.level, a.position, "negative_fast");
             }},
            {"COMPASS",
             [](Ability<Placement>& a) { a.game.buffs.upgrade_south(2 * a.level, a.position); }},
            {"CONSTELLATION", NO_ABILITY},
            {"GACHA",
             [](Ability<Placement>& a) {
                 Ball* self = own_ball(a);
                 if (!self) return;
                 self->upgrade(a.level);
                 self->upgrade_permanent(a.level);
                 a.game.play_sound("gacha_ball");
                 a.game.transforms.gacha(*self, self->ball_item()->get_side("GACHA"));
             }},
            {"GHOST",
             [](Ability<Placement>& a) {
                 Ball* self = own_ball(a);
                 if (!self || self->has_variable("GHOST-USED")) return;
                 a.game.play_sound("ghost_ball");
                 self->set_variable("GHOST-USED", 1.0);
                 self->set_shield(true);
             }},
            {"LANTERN",
             [](Ability<Placement>& a) { a.game.buffs.shield_south(a.level, a.position); }},
            {"OOZE", [](Ability<Placement>& a) { ooze(a); }},
            {"RAINBOW", [](Ability<Placement>& a) { rainbow(a); }},
            {"RAT",
             [](Ability<Placement>& a) {
                 Ball* self = own_ball(a);
                 if (!self) return;
                 const int64_t amount =
                     static_cast<int64_t>(a.game.table_balls.count_rats(self)) * a.level;
                 if (amount == 0) return;
                 a.game.play_sound("rat_ball");
                 self->upgrade(amount);
             }},
            {"SCREW",
             [](Ability<Placement>& a) {
                 if (Ball* self = own_ball(a); self && !self->is_locked()) self->try_lock();
             }},
            {"STARMAP",
             [](Ability<Placement>& a) { a.game.buffs.star_south(a.level, a.position); }},
            {"SUN", [](Ability<Placement>& a) { a.game.specials.sun_effect(a.level, a.position); }},
            {"TAKOYAKI",
             [](Ability<Placement>& a) {
                 if (Ball* self = own_ball(a)) self->try_flame();
             }},
            {"blank-stare", NO_ABILITY},
        };
        effect_parts::add_adding_abilities(table);
        return table;
    }();
    return TABLE;
}

}  // namespace game
