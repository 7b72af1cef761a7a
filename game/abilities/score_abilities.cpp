// Abilities on score, round end, buffs, placements, transforms, droplets and the shop entry.
// Most of them change their own ball's score or send wisps from where it stands; the round-end
// ones hold the round open first so that what they start still counts.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "game/abilities/effect_ability_parts.h"
#include "game/effects/tiger_push.h"
#include "game/events/ability_families.h"
#include "game/rules/score_share.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/passive_cube.h"

namespace game {

using effect_parts::own_ball;
using engine::Vec2;

namespace {

constexpr double BEANS_STEP = 0.1;
// Serves both as the size of one reduction and as the score that must be exceeded before another
// is made.
constexpr int64_t ROBOCOOK_STEP = 3;
constexpr int64_t TYRANT_LOSS = 100;
/// Every sixth ball placed at level 1, one sooner per level.
constexpr int TYRANT_FIRST_THRESHOLD = 6;

/// Each of its L booms a tenth of a second after the last; the game owns the sequence.
engine::Task<> bean_booms(GameManager& game, Vec2 from, int count) {
    // The first boom comes before any wait, and a wait follows the last one too: a count of 3
    // booms at 0, 0.1 and 0.2 seconds and finishes at 0.3. `from` is a copy, so the booms keep
    // their origin if the ball moves on.
    for (int i = 0; i < count; ++i) {
        game.moves.random_boom(from);
        co_await engine::wait(BEANS_STEP);
    }
}

/// The listener's own score changes: a table ball for the round, a shop ball in its store.
template <class P>
void upgrade_self(Ability<P>& a, int64_t amount, const UpgradeDef& how = {}) {
    a.self.upgrade(amount, how);
}

/// Holds the round open, then the ball scores itself `mult` times without a pocket.
void pocket_self(Ability<NoPayload>& a, double mult) {
    // The null pocket is what makes this a score without one. A listener without a table ball does
    // nothing.
    if (Ball* self = own_ball(a)) self->pocket(nullptr, mult);
}

/// Every point above 3 in threes becomes a nudge of the lowest other ball. A reduction the ball
/// refuses (a falling ball keeps its score) ends the conversion, so it always ends.
void robocook(Ability<Amount>& a) {
    Ball* self = own_ball(a);
    if (!self || a.game.round.in_shop) return;
    // Changing the score may cost the ball its life, so the handle is asked before `self` is
    // touched again.
    engine::Handle<Ball> alive(self);
    // The test is strict, so a score of exactly 3 is left alone. A score of 10 goes to 7, 4 and 1,
    // which makes three nudges.
    while (alive && self->get_score() > ROBOCOOK_STEP) {
        const int64_t before = self->get_score();
        // This reduction is itself a change of the ball's own score, the event that robocook
        // answers, so it is made with chaining off.
        self->upgrade(-ROBOCOOK_STEP, {.do_effect = false, .chain = false});
        // The handle must be tested first, since the score can be read only while the ball exists.
        // A score that did not fall would otherwise keep the loop running forever.
        if (!alive || self->get_score() >= before) return;
        // `self` is passed so that the ball does not pick itself. The three points are spent even
        // when there is no other ball to nudge.
        if (Ball* lowest = a.game.queries.get_lowest_ball(self))
            a.game.moves.nudge_specific(a.position, lowest, 0.5f);
    }
}

/// The active balls other than the listener's own, in list order.
std::vector<Ball*> others(Ability<NoPayload>& a) {
    // This is the function's own list, so erasing from it leaves the table's balls as they are.
    std::vector<Ball*> balls = a.game.table_balls.get_active_balls();
    std::erase(balls, own_ball(a));
    return balls;
}

}  // namespace

const AbilityTable<Amount>& score_change_abilities() {
    // Built inside a lambda that runs once, because the unlisted entry has to be added by a call
    // before the table becomes const.
    static const AbilityTable<Amount> TABLE = [] {
        AbilityTable<Amount> table = {
            {"SAND",
             [](Ability<Amount>& a) {
                 // Losses and zero changes add nothing. A gain of 4 at level 3 adds 12 to the
                 // round's score.
                 if (a.payload.amount <= 0) return;
                 a.game.scoring.add_score({.amount = a.payload.amount * a.level,
                                           .location = a.position,
                                           .source_ball = own_ball(a)});
             }},
        };
        // Only its own score's changes move it: the round-start broadcast reaches it only
        // through a SAND it is mixed with.
        table.set_unlisted("ROBOCOOK", robocook);
        return table;
    }();
    return TABLE;
}

const AbilityTable<BallPlaced>& spawn_another_abilities() {
    static const AbilityTable<BallPlaced> TABLE = {
        {"CALCULATOR",
         [](Ability<BallPlaced>& a) {
             // The ball's own placement reaches it as well and must not count as another ball.
             if (a.payload.ball.get() == own_ball(a)) return;
             upgrade_self(a, a.level);
             a.self.flash();
         }},
        {"GRAVESTONE",
         [](Ability<BallPlaced>& a) {
             Ball* placed = a.payload.ball.get();
             if (placed == own_ball(a)) return;
             a.game.buffs.upgrade_specific(placed, a.level, a.position);
             a.self.flash();
         }},
        {"GRAVESTONE-COOKIE",
         [](Ability<BallPlaced>& a) {
             // Unlike GRAVESTONE, this gives a fixed 2 at any level and makes no check for its own
             // ball.
             a.game.buffs.upgrade_specific(a.payload.ball.get(), 2, a.position);
             a.self.flash();
         }},
        {"ROCKET", NO_ABILITY},
        {"TYRANT",
         [](Ability<BallPlaced>& a) {
             // The running count of placed balls is kept as the cube's value, so a listener of
             // another kind has nowhere to count.
             auto* cube = dynamic_cast<PassiveCube*>(&a.self);
             if (!cube) return;
             cube->increase_value(1);
             // Level 1 needs 6 balls and level 3 needs 4. The current ball is already counted, so
             // it is the one that completes the set and takes the loss.
             const int threshold = TYRANT_FIRST_THRESHOLD + 1 - a.level;
             if (cube->get_value() < threshold) return;
             cube->flash();
             a.game.buffs.upgrade_specific(a.payload.ball.get(), -TYRANT_LOSS, a.position, false,
                                           "negative_slow");
             // Takes off the threshold instead of clearing the count, so a surplus carries over.
             // If the level rises from 1 to 3 at a count of 5, the next ball makes 6, sets it off
             // against 4 and leaves 2.
             cube->increase_value(-threshold);
         }},
    };
    return TABLE;
}

const AbilityTable<Buff>& buff_abilities() {
    static const AbilityTable<Buff> TABLE = {
        {"ANTIMATTER",
         [](Ability<Buff>& a) {
             // A gain of 5 is answered with a change of -10. That answer is negative, so it could
             // not pass this test itself.
             if (a.payload.amount > 0)
                 upgrade_self(a, -2 * a.payload.amount, {.do_effect = false, .chain = false});
         }},
        {"BEANS",
         [](Ability<Buff>& a) {
             if (a.game.round.in_shop || a.payload.amount <= 0) return;
             // The sequence outlasts this call, so it is handed to the game to run; the level is
             // the number of booms.
             a.game.run(bean_booms(a.game, a.position, a.level));
         }},
        {"BEE",
         [](Ability<Buff>& a) {
             if (a.payload.amount > 0 && !a.game.round.in_shop)
                 a.game.pickups.spawn_flower(a.level);
         }},
        {"BUSH",
         [](Ability<Buff>& a) {
             // The answer is a gain too and would pass this same test, which is why it is made
             // with chaining off.
             if (a.payload.amount <= 0) return;
             AudioManager::get().play("bush_ball");
             upgrade_self(a, a.level, {.do_effect = false, .chain = false});
         }},
        {"CATERPILLAR",
         [](Ability<Buff>& a) {
             // The roll is 0 to 99, so the level is the chance in percent: at level 3 only 0, 1
             // and 2 pass. A loss ends the test before a roll is drawn.
             if (a.payload.amount <= 0 ||
                 static_cast<int>(engine::Random::shared().randi_below(100)) >= a.level)
                 return;
             Ball* self = own_ball(a);
             if (!self) return;
             AchievementManager::get().on_caterpillar_transform();
             a.game.transforms.transform_into_data(
                 *self, BallDatabase::get().get_ball_by_id("BUTTERFLY"), a.side);
         }},
        {"EGG", NO_ABILITY},
        {"GINGERBREAD",
         [](Ability<Buff>& a) {
             Ball* self = own_ball(a);
             if (!self || a.game.round.in_shop || a.payload.amount <= 0) return;
             // The strength rises by a quarter per level: 0.75 at level 1, 1.0 at level 2 and 1.25
             // at level 3.
             a.game.run(self->shoot_random(0.5f + 0.25f * static_cast<float>(a.level)));
         }},
        {"MOSS",
         [](Ability<Buff>& a) {
             // A gain that came from moss is not shared again; otherwise two of them could keep
             // passing points back and forth.
             if (a.payload.amount <= 0 || a.payload.moss) return;
             // In this order, in doubles: 0.6 is a little above three fifths, so a gain of 5 at
             // level 3 passes on 4.
             const double share = static_cast<double>(a.payload.amount) * (a.level * 0.2);
             // Rounding up means that even a gain of 1 at level 1, a share of 0.2, passes on a
             // whole point.
             a.game.buffs.upgrade_others(rules::ceil_score(share), 1, a.position, false, &a.self,
                                         true);
         }},
        {"ROBOCOOK", NO_ABILITY},
    };
    return TABLE;
}

const AbilityTable<ScoreAdded>& score_abilities() {
    static const AbilityTable<ScoreAdded> TABLE = {
        {"BASKETBALL",
         [](Ability<ScoreAdded>& a) {
             // The added score must beat the ball's own: at 10, adding 10 does nothing, while 11
             // raises it by twice the level.
             if (a.payload.amount > a.item.get_score()) upgrade_self(a, 2 * a.level);
         }},
        {"FOOTBALL",
         [](Ability<ScoreAdded>& a) {
             // Zero and negative multiples of ten leave no remainder either, so -20 counts just as
             // 20 does.
             if (a.payload.amount % 10 == 0) upgrade_self(a, 5 * a.level);
         }},
        {"TENNIS",
         [](Ability<ScoreAdded>& a) {
             // There is only an upper limit, so zero and negative amounts pass too. At level 2, 4
             // or less gives 2 points.
             if (a.payload.amount <= 2 * a.level) upgrade_self(a, a.level, {.chain = false});
         }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& reach_score_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"GAMEBALL",
         [](Ability<NoPayload>& a) {
             pocket_self(a, 2.0);
             a.game.scoring.gain_gold({.pos = a.position, .amount = 3 * a.level});
         }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& round_end_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"BUNNY",
         [](Ability<NoPayload>& a) {
             // The delay comes first: nothing scores while the round counts as ended.
             a.game.delay_round_end(2.0);
             // The ball scores level + 1 times, so twice at level 1. The extra shot below is given
             // even when there is no table ball to score.
             pocket_self(a, a.level + 1);
             a.game.scoring.gain_shots(1);
         }},
        {"EGG-TIMER",
         [](Ability<NoPayload>& a) {
             std::vector<Ball*> balls = others(a);
             // Checked before the delay, so the round is not held open when there is nothing to
             // nudge.
             if (balls.empty()) return;
             a.game.delay_round_end(2.0);
             // At level 2 up to four balls are nudged, the first in list order; with only three
             // others, all three are. The strength grows with the level as well.
             const size_t count = std::min(balls.size(), static_cast<size_t>(2 * a.level));
             for (size_t i = 0; i < count; ++i)
                 a.game.moves.nudge_specific(a.position, balls[i], 2.0f * a.level);
         }},
        {"MINI-MUFFIN",
         [](Ability<NoPayload>& a) {
             // The result tells whether a ball was found. Without one there is neither a flash nor
             // a delay, and the round ends as usual.
             if (!a.game.moves.pocket_lowest(1, a.position)) return;
             a.self.flash();
             a.game.delay_round_end(3.0);
         }},
        {"MUFFIN",
         [](Ability<NoPayload>& a) {
             if (!a.game.moves.pocket_highest(a.position)) return;
             a.self.flash();
             a.game.delay_round_end(3.0);
         }},
        {"SNOWMAN",
         [](Ability<NoPayload>& a) {
             std::vector<Ball*> lower = a.game.table_balls.get_active_balls();
             const int64_t own = a.item.get_score();
             // Keeps only strictly lower scores: against an own score of 8, a 7 stays and another
             // 8 is dropped.
             std::erase_if(lower, [own](Ball* ball) { return ball->get_score() >= own; });
             if (lower.empty()) return;
             a.self.flash();
             a.game.delay_round_end(3.0);
             // The targets were chosen before the first one is pocketed, so scores that change
             // along the way do not alter the list.
             for (Ball* ball : lower) a.game.moves.pocket_specific(a.position, ball, a.level);
         }},
        {"TIGER-ROLL",
         [](Ability<NoPayload>& a) {
             a.game.delay_round_end(3.0);
             a.game.moves.tiger_push(TigerPush::DEFAULT_STRENGTH);
             a.self.flash();
         }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& transform_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"INCUBATOR",
         [](Ability<NoPayload>& a) {
             a.game.buffs.upgrade_listener(&a.self, 3 * a.level, a.position);
         }},
    };
    return TABLE;
}

const AbilityTable<Affected>& transform_another_abilities() {
    static const AbilityTable<Affected> TABLE = {
        {"SHARK_PLUSH",
         [](Ability<Affected>& a) {
             // The points go to the listener named in the event and not to the ability's owner;
             // level 2 gives 8.
             a.game.buffs.upgrade_listener(a.payload.listener.get(), 4 * a.level, a.position);
         }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& pickup_droplet_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"VACUUM",
         [](Ability<NoPayload>& a) {
             if (Ball* self = own_ball(a)) a.game.buffs.upgrade_specific_instant(*self, a.level);
         }},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& enter_shop_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"AMBER", NO_ABILITY},
        {"BATTERY", [](Ability<NoPayload>& a) { upgrade_self(a, -5, {.do_effect = false}); }},
        {"INCUBATOR",
         [](Ability<NoPayload>& a) { upgrade_self(a, a.level, {.do_effect = false}); }},
        {"TV",
         [](Ability<NoPayload>& a) {
             for (int i = 0; i < a.level; ++i) a.game.transforms.obtain_scrap();
         }},
        {"TV-DINNER",
         [](Ability<NoPayload>& a) {
             // Two pieces at any level, where TV gives one per level.
             a.game.transforms.obtain_scrap();
             a.game.transforms.obtain_scrap();
         }},
        {"ZORVEL",
         [](Ability<NoPayload>& a) {
             int64_t handled = 0;
             for (ShopBall* ball : ShopManager::of(a.game).get_all()) {
                 // The reroll may remove the ball, so the handle is taken first and asked before
                 // the ball is used again.
                 ListenerHandle still(*ball);
                 a.game.transforms.reroll_ball(
                     *ball, {.excluded_ids = {"POTION"}, .do_left = true, .do_right = true});
                 // A ball that did not survive its reroll is skipped and earns no gold.
                 if (!still.get()) continue;
                 // Halves a positive score and rounds up: 7 and 8 both become 4, and 1 stays 1, so
                 // a ball with points is never brought to zero.
                 ball->set_score((ball->get_score() + 1) / 2);
                 ball->update_upgrade_status(false);
                 ball->do_twirl();
                 ++handled;
             }
             // Pays one gold for each ball that came through, in a single sum after the loop.
             a.game.scoring.gain_gold({.pos = a.position, .amount = handled});
         }},
    };
    return TABLE;
}

}  // namespace game
