// Pocket abilities (an item's own pocketing) and placement abilities (its arrival on the table)
// that change what is already there: scores, statuses, motion, pockets, money and shots, with
// the composite effects of single items (the planets and the sun acting on star balls, the
// skull, the keys, the reaper, the candles, the meatball, the cheese). The abilities that add
// balls and pickups join the same two tables from adding_abilities.cpp.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "game/abilities/effect_ability_parts.h"
#include "game/effects/constellation.h"
#include "game/effects/effect_manager.h"
#include "game/events/ability_families.h"
#include "game/rules/score_share.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/table/pocket.h"
#include "game/table/table.h"
#include "game/utils/math_utils.h"

namespace game {

using effect_parts::effect_position;
using effect_parts::own_ball;
using engine::Vec2;

namespace {

constexpr double APPLE_STEP = 0.2;
constexpr double TOMATO_STEP = 0.1;

/// Values taken before the first wait: the sequence finishes when the apple is freed meanwhile.
engine::Task<> apple_wisps(GameManager& game, Vec2 from, engine::Handle<Ball> self, int count) {
    // The handle is resolved again on each pass: a raw pointer kept across the wait could dangle
    // once the apple is freed, while the handle then gives null.
    for (int i = 0; i < count; ++i) {
        game.buffs.upgrade_number(1, from, false, self.get(), "apple");
        // No wait follows the last wisp, so the task ends with it. A count of 0 gives no wisps and
        // no wait.
        if (i + 1 < count) co_await engine::wait(APPLE_STEP);
    }
}

// The position and the count are copies, but the game is a reference used after each wait, so it
// has to outlive the sequence.
engine::Task<> tomato_booms(GameManager& game, Vec2 from, int count) {
    for (int i = 0; i < count; ++i) {
        // The same position is passed for each boom, wherever the tomato goes meanwhile. A level 2
        // tomato makes 3 x 2 = 6 booms with five pauses of 0.1 between them.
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

// A template because BUTTERFLY stands in both the pocketing and the placement table;
// effect_position supplies the starting point for either payload.
template <class P>
void upgrade_all_by_level(Ability<P>& a, const char* look) {
    a.game.buffs.upgrade_all(a.level, effect_position(a), false, look);
}

// The effect compares other balls with this one, so it needs the ball itself and does nothing once
// the ball is gone.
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
    // The share is rounded up: a score of 12 at level 1 gives 12 x 0.2 = 2.4, so the ball gains 3.
    // The score is read before the gain, so the gain does not feed into its own share.
    self->upgrade(rules::ceil_score(static_cast<double>(self->get_score()) * 0.2 * a.level));
}

/// Candles past this many in a round draw nothing more of the figure.
constexpr int MAX_CANDLES = 5;

// Keeps the leading entries in the order given, so the caller decides what the cut means: nearest
// first from a distance query, random after shuffled, or plain list order. A list shorter than the
// count comes back whole.
std::vector<Ball*> first(std::vector<Ball*> balls, int count) {
    // The size is compared as an int because a negative count would turn into a huge number in an
    // unsigned comparison. With 5 balls and a count of -1, 5 > -1 holds and the list is cut to 0
    // entries.
    if (static_cast<int>(balls.size()) > count)
        balls.resize(static_cast<size_t>(std::max(0, count)));
    return balls;
}

// Works on its own copy, so the caller's list keeps its order. first(shuffled(balls), n) thus
// draws up to n entries at random without taking the same entry twice.
std::vector<Ball*> shuffled(std::vector<Ball*> balls) {
    engine::Random::shared().shuffle(balls);
    return balls;
}

// --- the planets and the stars -------------------------------------------------------------------

void mercury_effect(GameManager& game, int level, Vec2 effect_position) {
    // At level 2 up to four random stars are shot; with three on the table, all three. The list is
    // fixed before the first shot and lives until the loop ends, because first returns it by
    // value.
    for (Ball* star : first(shuffled(game.queries.get_active_stars()), 2 * level))
        game.moves.shoot_specific(effect_position, star, 1.0f, 1);
}

void venus_effect(GameManager& game, int level, Vec2 effect_position) {
    // No cut here: the level raises what each star gains, not how many stars are reached. At level
    // 3 each active star gains 6.
    for (Ball* star : game.queries.get_active_stars())
        game.buffs.buff_specific(effect_position, star, false, 2 * level);
}

/// The `level` non-star balls nearest the source (the source too, when it is still on the table)
/// become stars.
void earth_effect(GameManager& game, const Ball& source, int level, Vec2 effect_position) {
    // Distances are measured from the ball itself, while effect_position is only handed on to
    // give_star. That is why a source ball is required. The list is cut after the filter, so balls
    // that are stars already do not use up places.
    for (Ball* ball :
         first(game.queries.get_balls_by_distance(source.position(), {.requires_non_star = true}),
               level))
        game.buffs.give_star(ball, effect_position);
}

void mars_effect(GameManager& game, int level, Vec2 effect_position) {
    // The level sets how many random stars burn; the amount passed for each stays 1.
    for (Ball* star : first(shuffled(game.queries.get_active_stars()), level))
        game.buffs.burn_specific(effect_position, star, 1);
}

void jupiter_effect(GameManager& game, int level, Vec2 effect_position) {
    // Without a shuffle the cut keeps the first 2 x level stars in the order of the query, so the
    // choice adds no randomness of its own.
    for (Ball* star : first(game.queries.get_active_stars(), 2 * level))
        game.buffs.heavy_specific(effect_position, star, 3);
}

void pluto_effect(GameManager& game, int level, Vec2 effect_position) {
    // Takes stars in the query's order too: level 2 reaches at most four of them.
    for (Ball* star : first(game.queries.get_active_stars(), 2 * level))
        game.buffs.light_specific(effect_position, star, 1);
}

void neptune_effect(GameManager& game, int level, Vec2 effect_position) {
    std::vector<Ball*> open = game.queries.get_active_stars();
    // Shielded stars go out before the cut. Cutting first would let them use up places: at level
    // 2, with two shielded stars ahead of two open ones, no star would gain a shield.
    std::erase_if(open, [](Ball* star) { return star->is_shielded(); });
    for (Ball* star : first(open, level)) game.buffs.shield_specific(effect_position, star);
}

void saturn_effect(GameManager& game, int level, Vec2 effect_position) {
    std::vector<Ball*> stars = game.queries.get_active_stars();
    // pick returns a pointer into the list, hence the double dereference, and null when there is
    // nothing to pick. The list must stay a named local so that the pointer is still valid in the
    // call.
    if (Ball* const* star = engine::Random::shared().pick(stars))
        game.spawns.split_specific(effect_position, **star, 0, 0.2f * static_cast<float>(level));
}

void uranus_effect(GameManager& game, int level, Vec2 effect_position) {
    std::vector<Ball*> stars = game.queries.get_active_stars();
    // One random star whatever the level; the level only scales the last argument, 4 x level, so
    // 12 at level 3.
    if (Ball* const* star = engine::Random::shared().pick(stars))
        game.buffs.lock_specific(effect_position, *star, 4 * level);
}

void sun_effect(GameManager& game, int level, Vec2 effect_position) {
    // Either tag is enough, and a ball that carries both is still treated once, since both tests
    // are in one condition. The level goes along with the star here, unlike in earth_effect.
    for (Ball* ball : game.table_balls.get_active_balls())
        if (ball->is_alive() && (ball->has_tag("TAG_PLANET") || ball->has_tag("TAG_PLANET?")))
            game.buffs.give_star(ball, effect_position, level);
}

/// The nearest ball to the position, never shielded before, takes a shield and `level`.
void skull_effect(GameManager& game, const Ball* source, int level, Vec2 effect_position) {
    // The source may be null, as the handler passes own_ball unchecked; the search starts from the
    // position, not from the ball. When no ball qualifies, nothing happens.
    if (Ball* ball = game.queries.get_closest_ball(effect_position, source, true))
        game.buffs.give_shield(ball, effect_position, level);
}

/// The `amount` stars nearest `position` add their scores to the round at once.
void score_closest_stars(GameManager& game, int amount, Vec2 position) {
    // The query returns the nearest first, so the cut drops the farthest stars. Fewer stars than
    // asked for is fine: at level 3 with four stars, all four score.
    std::vector<Ball*> stars =
        first(game.queries.get_balls_by_distance(position, {.requires_star = true}), amount);
    for (Ball* star : stars) {
        star->flash();
        // The star's score is read and added to the round; nothing here takes it from the star,
        // which can score again later.
        game.scoring.add_score(
            {.amount = star->get_score(), .location = star->position(), .source_ball = star});
    }
    // Reported before the check for an empty list, so a pocketing that scored no star is reported
    // as 0.
    AchievementManager::get().on_stars_scored(static_cast<int>(stars.size()));
    if (stars.empty()) return;
    // The figure is optional: when the effect cannot be spawned the lines are left out, but the
    // scores stand and the sound still plays.
    if (auto* lines = EffectManager::get().spawn_as<Constellation>("constellation", {})) {
        // The line starts at the position and then visits the stars from nearest to farthest, so
        // two stars give three points.
        std::vector<Vec2> points = {position};
        for (Ball* star : stars) points.push_back(star->position());
        lines->set_points(points);
    }
    game.play_sound("star_ball");
}

// --- locks ---------------------------------------------------------------------------------------

void unlock_locked_and_buff(GameManager& game, int64_t amount, Vec2 effect_position, int count) {
    // Filters a local list, so the table's own list is untouched. KEYRING passes its level as both
    // amount and count: at level 3 up to three random locked balls open, with an amount of 3 each.
    std::vector<Ball*> locked = game.table_balls.get_active_balls();
    std::erase_if(locked, [](Ball* ball) { return !ball->is_alive() || !ball->is_locked(); });
    for (Ball* ball : first(shuffled(locked), count))
        game.buffs.unlock_specific(effect_position, ball, amount, "");
}

void unlock_all(GameManager& game, Vec2 effect_position) {
    std::vector<Ball*> locked = game.table_balls.get_active_balls();
    std::erase_if(locked, [](Ball* ball) { return !ball->is_alive() || !ball->is_locked(); });
    // No ball is cut from the list, so the shuffle only changes the order in which the balls are
    // unlocked. They get an amount of 0, unlike with the keyring.
    for (Ball* ball : shuffled(locked)) game.buffs.unlock_specific(effect_position, ball, 0, "");
}

// --- the rest ------------------------------------------------------------------------------------

/// The ball the source last touched is pulled to the position for `level` seconds.
void reaper_effect(const Ball& source, int level, Vec2 effect_position) {
    // Two checks are needed: the handle is null when no such ball exists any more, and a ball that
    // still exists may no longer be alive.
    Ball* last = source.ball_contacts().last_collided_ball.get();
    if (last && last->is_alive()) last->pull_towards(effect_position, level);
}

/// One candle more this round, while fewer than `MAX_CANDLES` were pocketed: a stroke more of the
/// table's figure, whose completion starts the ritual.
void pocket_candle(GameManager& game, int strength) {
    RoundState& round = game.round;
    // Tested before anything changes, so a sixth candle adds neither a stroke nor strength. The
    // fifth still counts, as the counter stands at 4 when it arrives.
    if (round.candles_pocketed >= MAX_CANDLES) return;
    ++round.candles_pocketed;
    // Added before the figure grows, so that the stroke which completes it finds its own candle's
    // strength counted. Candles of levels 1, 1, 2, 3 and 1 give 8.
    round.ritual_strength += strength;
    game.table.increase_pentagram();
}

/// ceil(score x level x 0.5) cut into random whole parts, one per active ball.
void meatball_effect(GameManager& game, int64_t score, Vec2 position, int level) {
    // A score of 25 at level 3 gives 25 x 3 x 0.5 = 37.5, rounded up to 38. That total is shared
    // out among the balls, not given to each.
    const double total =
        static_cast<double>(rules::ceil_score(static_cast<double>(score) * level * 0.5));
    std::vector<Ball*> targets = game.table_balls.get_active_balls();
    std::erase_if(targets, [](Ball* ball) { return !ball->is_alive(); });
    // Leaves before the division, which would otherwise be asked for zero parts.
    if (targets.empty()) return;
    const std::vector<double> parts =
        MathUtils::divide_into_random_parts(total, static_cast<int>(targets.size()));
    // Bounded by both lists, so a shorter list of parts is never read past its end. Balls whose
    // part is 0 are passed over and get no buff: 38 cut into 20, 0 and 18 reaches two balls of
    // three.
    for (size_t i = 0; i < targets.size() && i < parts.size(); ++i)
        if (parts[i] > 0)
            game.buffs.buff_specific(position, targets[i], false, static_cast<int64_t>(parts[i]));
}

/// Every ball of the round gains `level`, then the scores pass one place along a random order.
void shuffle_scores(GameManager& game, int level) {
    // Starts from the round's whole list of balls rather than from the active ones that the other
    // effects use.
    std::vector<Ball*> balls = TableBalls::live(game.table_balls.balls);
    std::erase_if(balls, [](Ball* ball) { return !ball->is_alive(); });
    if (balls.empty()) return;
    // Handles are used for the order because a freed ball's handle reads as null, which is how the
    // later step recognises the balls to leave out.
    std::vector<engine::Handle<Ball>> order(balls.begin(), balls.end());
    for (Ball* ball : balls) ball->upgrade(level);
    engine::Random::shared().shuffle(order);
    // A gain above may have answered by freeing a ball: those that went keep out of the turn.
    std::erase_if(order, [](const engine::Handle<Ball>& ball) { return !ball; });
    // front and back on an empty vector are undefined, so this check must come after the balls
    // that went are removed.
    if (order.empty()) return;
    // Kept aside because the first step of the loop overwrites it. Scores of 5, 8 and 2 become 8,
    // 2 and 5; a single ball gets its own score back.
    const int64_t first_score = order.front()->get_score();
    // Runs upwards so that each ball reads its neighbour's score before that neighbour is
    // overwritten.
    for (size_t i = 0; i + 1 < order.size(); ++i) order[i]->set_score(order[i + 1]->get_score());
    order.back()->set_score(first_score);
}

}  // namespace

// The table is built once, on the first call, and later calls return the same one. The handlers
// capture nothing, so what they work with comes from the ability they are given, and one handler
// serves all balls with its id.
const AbilityTable<Pocketing>& pocket_effect_abilities() {
    static const AbilityTable<Pocketing> TABLE = [] {
        AbilityTable<Pocketing> table = {
            {"ALIEN",
             [](Ability<Pocketing>& a) {
                 // The level counts three times: at level 2 up to four friends are asked for, each
                 // nudged at 0.6 with a last argument of 4.
                 const Vec2 from = from_ball(a);
                 for (Ball* friend_ball :
                      a.game.queries.get_random_friends(2 * a.level, own_ball(a)))
                     a.game.moves.nudge_specific(from, friend_ball, 0.3f * a.level, "",
                                                 2 * a.level);
             }},
            {"APPLE",
             [](Ability<Pocketing>& a) {
                 // The position, the handle and the count are passed as values because the
                 // sequence runs on after this handler has returned, when the ability may no
                 // longer exist.
                 a.game.run(apple_wisps(a.game, a.payload.position, a.payload.ball, 2 * a.level));
             }},
            {"BEACH-BALL",
             [](Ability<Pocketing>& a) {
                 // Two pockets whatever the level: no multiplier, and the level as extra score.
                 a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(
                     2, 0.0, a.level, a.payload.position, "beach");
             }},
            {"BOTTLE",
             [](Ability<Pocketing>& a) {
                 a.game.pocket_buffs.shield_random_pocket(a.level, a.payload.position);
             }},
            {"BUTTERFLY", [](Ability<Pocketing>& a) { upgrade_all_by_level(a, "rainbow"); }},
            {"CANDLE", [](Ability<Pocketing>& a) { pocket_candle(a.game, a.level); }},
            {"CAT",
             [](Ability<Pocketing>& a) {
                 a.game.play_sound("cat_ball");
                 a.game.moves.nudge_random(2 * a.level, a.payload.position, true);
             }},
            {"CHEESE", [](Ability<Pocketing>& a) { shuffle_scores(a.game, a.level); }},
            {"CONVEYOR",
             [](Ability<Pocketing>& a) { a.game.moves.shoot_all_random(0.2f * a.level); }},
            {"EARTH",
             [](Ability<Pocketing>& a) {
                 if (Ball* self = own_ball(a))
                     earth_effect(a.game, *self, a.level, a.payload.position);
             }},
            {"EGG-TIMER",
             [](Ability<Pocketing>& a) {
                 const Vec2 from = from_ball(a);
                 std::vector<Ball*> others = a.game.table_balls.get_active_balls();
                 // The ball's own entry is removed before the count is taken, so it does not use
                 // up a place. With the ball gone this removes nothing.
                 std::erase(others, own_ball(a));
                 // Keeps the index inside the list: level 2 asks for four balls, but three others
                 // give three. They are taken in list order, without a shuffle.
                 const size_t count = std::min(others.size(), static_cast<size_t>(2 * a.level));
                 for (size_t i = 0; i < count; ++i)
                     a.game.moves.nudge_specific(from, others[i], 2.0f * a.level);
             }},
            {"FRIDGE", [](Ability<Pocketing>& a) { unlock_all(a.game, a.payload.position); }},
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
                 // Read before the reset, which would lose it. Each neighbour then gets the full
                 // sum, not a share: a pocket holding 10 at level 3 empties, and both sides gain
                 // 10 + 6 = 16.
                 const int64_t taken = pocket->get_extra_score();
                 pocket->reset_extra_score();
                 for (Pocket* next : a.game.pocket_buffs.get_adjacent_pockets(*pocket))
                     if (next)
                         a.game.pocket_buffs.give_pocket_extra_mult_and_score(
                             *next, 0.0, taken + 2 * a.level, a.payload.position);
             }},
            {"JUPITER",
             [](Ability<Pocketing>& a) { jupiter_effect(a.game, a.level, a.payload.position); }},
            {"KEYRING",
             [](Ability<Pocketing>& a) {
                 unlock_locked_and_buff(a.game, a.level, a.payload.position, a.level);
             }},
            {"LICH",
             [](Ability<Pocketing>& a) {
                 if (Ball* self = own_ball(a))
                     a.game.pocket_buffs.lich_effect(*self, a.payload.position, a.level);
             }},
            {"LOG",
             [](Ability<Pocketing>& a) {
                 // The gain depends on the level alone, not on how many logs there are: at level 2
                 // each active LOG gains 6.
                 for (Ball* log : a.game.queries.get_active_with_id("LOG"))
                     a.game.buffs.buff_specific(a.payload.position, log, false, 3 * a.level);
             }},
            {"MARS",
             [](Ability<Pocketing>& a) { mars_effect(a.game, a.level, a.payload.position); }},
            {"MEATBALL",
             [](Ability<Pocketing>& a) {
                 // The score comes from the item and not from the ball, so this handler needs no
                 // early exit for a ball that is gone.
                 meatball_effect(a.game, a.item.get_score(), a.payload.position, a.level);
             }},
            {"MERCURY",
             [](Ability<Pocketing>& a) { mercury_effect(a.game, a.level, a.payload.position); }},
            {"MUSHROOM",
             [](Ability<Pocketing>& a) {
                 a.game.buffs.upgrade_closest(a.item.get_score(), a.payload.position, false,
                                              own_ball(a), "mushroom");
             }},
            {"NEPTUNE",
             [](Ability<Pocketing>& a) { neptune_effect(a.game, a.level, a.payload.position); }},
            {"OOZE", [](Ability<Pocketing>& a) { ooze(a); }},
            {"PANTS",
             [](Ability<Pocketing>& a) {
                 // The level widens the reach instead of the strength: level 3 asks for six
                 // pockets, each with a multiplier of 1.0.
                 a.game.pocket_buffs.give_random_pockets_extra_mult(2 * a.level, 1.0,
                                                                    a.payload.position);
             }},
            {"PLUTO",
             [](Ability<Pocketing>& a) { pluto_effect(a.game, a.level, a.payload.position); }},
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
                 if (Ball* self = own_ball(a)) reaper_effect(*self, a.level, a.payload.position);
             }},
            {"RED-APPLE", NO_ABILITY},
            {"SATURN",
             [](Ability<Pocketing>& a) { saturn_effect(a.game, a.level, a.payload.position); }},
            {"SKULL",
             [](Ability<Pocketing>& a) {
                 skull_effect(a.game, own_ball(a), a.level, a.payload.position);
             }},
            {"SMILEY", [](Ability<Pocketing>& a) { a.game.scoring.gain_shots(a.level); }},
            {"STAR",
             [](Ability<Pocketing>& a) {
                 score_closest_stars(a.game, 2 * a.level, a.payload.position);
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
                 // Level 1 gives 0.6 and level 3 gives 1.2.
                 a.game.moves.tornado(0.3f + 0.3f * static_cast<float>(a.item.get_effect_level()));
             }},
            {"URANUS",
             [](Ability<Pocketing>& a) { uranus_effect(a.game, a.level, a.payload.position); }},
            {"VENUS",
             [](Ability<Pocketing>& a) { venus_effect(a.game, a.level, a.payload.position); }},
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
                 // The extra score changes sign with the level: -2 at level 1, 0 at level 3 and 2
                 // at level 5, always beside a multiplier of 1.0. The event's pocket is passed on
                 // unchecked and may be null.
                 a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(
                     1, 1.0, a.level - 3, a.payload.position, "", a.payload.pocket.get());
             }},
        };
        // Runs inside the initialiser, so the table is complete before a caller can see it;
        // afterwards it is const.
        effect_parts::add_adding_abilities(table);
        return table;
    }();
    return TABLE;
}

// Built once like the pocketing table, but these handlers take the place from the ability's own
// position, not from the payload. BUTTERFLY, OOZE and RAINBOW are in both tables and so act on
// arrival and again when pocketed.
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
                 // The extra score is negative: at level 2 one random pocket is given -10, with no
                 // multiplier.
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
                 // Both gains come before the transformation, so they are applied while the ball
                 // is still this item.
                 self->upgrade(a.level);
                 self->upgrade_permanent(a.level);
                 a.game.play_sound("gacha_ball");
                 a.game.transforms.gacha(*self, self->ball_item()->get_side("GACHA"));
             }},
            {"GHOST",
             [](Ability<Placement>& a) {
                 Ball* self = own_ball(a);
                 // The mark stays on the ball, so a second arrival gives no new shield, even if
                 // the first one has been used up.
                 if (!self || self->has_variable("GHOST-USED")) return;
                 a.game.play_sound("ghost_ball");
                 // Set before the shield, so that if anything answering the shield ran this
                 // ability again, it would find the mark and stop.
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
                 // The count is widened before the multiplication, so the product is worked out in
                 // 64 bits. A count of 3 at level 2 gives 6.
                 const int64_t amount =
                     static_cast<int64_t>(a.game.table_balls.count_rats(self)) * a.level;
                 // With nothing to gain, both the sound and the upgrade are left out.
                 if (amount == 0) return;
                 a.game.play_sound("rat_ball");
                 self->upgrade(amount);
             }},
            {"SCREW",
             [](Ability<Placement>& a) {
                 // A ball that arrives locked already is left as it is, without a second attempt
                 // to lock it.
                 if (Ball* self = own_ball(a); self && !self->is_locked()) self->try_lock();
             }},
            {"STARMAP",
             [](Ability<Placement>& a) { a.game.buffs.star_south(a.level, a.position); }},
            {"SUN", [](Ability<Placement>& a) { sun_effect(a.game, a.level, a.position); }},
            {"TAKOYAKI",
             [](Ability<Placement>& a) {
                 if (Ball* self = own_ball(a)) self->try_flame();
             }},
            {"blank-stare", NO_ABILITY},
        };
        // The same call as for the pocketing table; the type of the table decides which set of
        // entries is added.
        effect_parts::add_adding_abilities(table);
        return table;
    }();
    return TABLE;
}

}  // namespace game
