// Abilities on another ball being pocketed. Two kinds share the table: reactions that act on
// every pocketing, and counted reactions, mostly of cubes and snacks, that act on every k-th
// pocketing, once a count is reached, or once per round or shot.
//
// Counted reactions keep their count where the listener's kind keeps it: a cube's value (new
// each round), a snack's counter (its item's base score, cleared at each round set-up and, for
// the tacos, by every shot), PARROT's "PARROT-USES" variable, or, for RED_DWARF, the event
// system's pocketings since the last shot.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/effects/dice_pop.h"
#include "game/effects/effect_manager.h"
#include "game/effects/zap_line.h"
#include "game/events/ability_families.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/table/ball.h"
#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"
#include "game/table/pocket.h"
#include "game/table/virtual_pocket.h"

namespace game {

namespace {

using engine::Vec2;
using Another = Ability<Pocketing>;

/// Seconds between the pocketing a PARROT copies and its copy.
constexpr double PARROT_DELAY = 0.2;

// Null when the listener is a cube or a snack. Handlers that move or change the ball itself test
// for this, while others only hand the result on as the ball to leave out or as the source.
Ball* self_ball(Another& a) {
    return dynamic_cast<Ball*>(&a.self);
}

/// A chance of `p` in 100.
bool chance(int p) {
    // The draw is compared with `p` strictly, so with draws from 0 to 99 a `p` of 30 succeeds on 0
    // to 29. A `p` of 0 never succeeds and 100 or more always does.
    return static_cast<int>(engine::Random::shared().randi_below(100)) < p;
}

// Rounding up keeps small shares from vanishing: a fifth of a score of 3 is 0.6 and still counts
// as 1, while a score of 0 stays 0.
int64_t ceil_of(double value) {
    return static_cast<int64_t>(std::ceil(value));
}

/// A level into a five-entry table.
size_t level_index(int level) {
    // Clamping keeps the index within 0 to 4 whatever the level: level 0 reads the first entry,
    // level 3 index 2, and level 7 the last entry.
    return static_cast<size_t>(std::clamp(level, 1, 5) - 1);
}

/// A ball pocketed by an ability has no table pocket, only a stand-in.
Pocket* table_pocket(const Pocketing& p) {
    // The handle may also come back null. The cast of a null pointer is null, so null is returned
    // then too, and callers need one test for both cases.
    Pocket* pocket = p.pocket.get();
    return dynamic_cast<VirtualPocket*>(pocket) ? nullptr : pocket;
}

/// The pocketed ball's own score, not what its pocketing scored.
int64_t pocketed_score(const Pocketing& p) {
    // Without an item the score is 0, which fails the 8-BAGEL test and makes every share computed
    // from it 0.
    return p.item ? p.item->get_score() : 0;
}

// A missing item answers false. Handlers that stop on a match, such as COFFIN and FISH_FINGER,
// therefore still act when the item is missing.
bool pocketed_has(const Pocketing& p, const char* id) {
    return p.item && p.item->has_id(id);
}
// Like pocketed_has(), false without an item. OVEN and TOAST use it to keep pocketed bread from
// growing more BREAD.
bool pocketed_tagged(const Pocketing& p, const char* tag) {
    return p.item && p.item->has_tag(tag);
}

// --- counting --------------------------------------------------------------------------------

/// The count of the listener's kind: a cube's value or a snack's counter. Other listeners keep
/// none, and their counted reactions never act.
struct Count {
    // Both pointers are borrowed from the listener, and the count itself lives there. A Count can
    // therefore be made anew for each call and dropped without losing anything.
    PassiveCube* cube = nullptr;
    PassiveItem* snack = nullptr;

    explicit Count(Another& a)
        : cube(dynamic_cast<PassiveCube*>(&a.self)), snack(dynamic_cast<PassiveItem*>(&a.self)) {}
    // Test this before trusting get(), which also answers 0 for a listener that keeps no count.
    bool kept() const { return cube || snack; }
    int64_t get() const { return cube ? cube->get_value() : snack ? snack->get_count() : 0; }
    void add(int64_t amount) {
        // A cube takes its amount as an int, so amounts for cubes have to fit one.
        if (cube) cube->increase_value(static_cast<int>(amount));
        if (snack) snack->count_up(amount);
    }
    // Works by adding the difference: setting 0 on a count of 7 adds -7, and setting -1 on a count
    // of 0 adds -1.
    void set(int64_t value) { add(value - get()); }
};

/// Adds one; true on every k-th, when a cube takes k away and a snack starts again from 0.
bool every(Another& a, int k) {
    // Each call counts, so a handler calls this once per pocketing and tests first whatever should
    // keep a pocketing from counting. With k = 3 the results run false, false, true, and then
    // start over.
    Count count(a);
    if (!count.kept()) return false;
    count.add(1);
    // The test is not for equality because a cube's value can already lie above k. A cube at 5
    // with k = 3 goes to 6 and acts, keeps 3, and on the next pocketing goes to 4, acts again and
    // keeps 1.
    if (count.get() < k) return false;
    count.set(count.cube ? count.get() - k : 0);
    return true;
}

/// Adds one while below k; true once, when it reaches k.
bool once_at(Another& a, int k) {
    // A count that has reached k is left alone, so the reaction stays silent until the count is
    // reset elsewhere. With k = 3 the third call returns true, and later ones return false with
    // the count still at 3.
    Count count(a);
    if (!count.kept() || count.get() >= k) return false;
    count.add(1);
    return count.get() == k;
}

/// True while the count is still 0; `mark` then moves it off 0.
bool unused(Another& a) {
    // Testing and marking are separate steps so that a handler can check its other conditions in
    // between and leave the use unspent when they fail. kept() is needed because a listener
    // without a count also reads 0.
    Count count(a);
    return count.kept() && count.get() == 0;
}
// `value` must not be 0, or unused() would stay true and the reaction could run again.
void mark_used(Another& a, int64_t value) {
    Count(a).set(value);
}

// --- pocket abilities without a pocketing -----------------------------------------------------

bool has_pocket_ability(EventManager& events, const BallItem& item) {
    // PARROT asks this before spending its use, so a pocketed ball that does not listen to POCKET
    // leaves the use for a later one.
    return events.item_listens_to(event::POCKET, item);
}

/// Active, alive balls other than the listener.
std::vector<Ball*> others(Another& a) {
    // The list is a local copy, so erasing from it leaves the table's own list alone. For a cube
    // or snack `self` is null and only dead balls are dropped. The raw pointers are meant for use
    // at once; keep handles if events run in between.
    std::vector<Ball*> out = a.game.table_balls.get_active_balls();
    const Ball* self = self_ball(a);
    std::erase_if(out, [self](Ball* b) { return b == self || !b->is_alive(); });
    return out;
}

void trigger_all_pocket_effects(Another& a) {
    const AbilityIds& pocket = pocket_effect_abilities();
    // Handles are kept because an effect run for one ball may remove another that is still waiting
    // its turn. Both lists are complete before the first effect runs, so balls added by the
    // effects are not visited.
    std::vector<engine::Handle<Ball>> left, right;
    for (Ball* b : others(a)) {
        const BallItem& item = *b->ball_item();
        if (pocket.has(item.get_id_side(0))) left.emplace_back(b);
        // A mixed ball with a pocket ability on each side enters both lists and so triggers twice,
        // once per side.
        if (item.is_mixed() && pocket.has(item.get_id_side(1))) right.emplace_back(b);
    }
    // All first sides run before any second side. The id is read again from the ball here, so a
    // ball changed by an earlier effect runs with the id it has now.
    for (const auto& ball : left)
        if (Ball* b = ball.get())
            a.events.run_event_on_ball_side(event::POCKET, *b, b->ball_item()->get_id_side(0), 0);
    for (const auto& ball : right)
        if (Ball* b = ball.get())
            a.events.run_event_on_ball_side(event::POCKET, *b, b->ball_item()->get_id_side(1), 1);
}

void trigger_fruit_pocket_effect(Another& a) {
    std::vector<Ball*> fruit = others(a);
    std::erase_if(fruit, [](Ball* b) {
        return !b->has_id("APPLE") && !b->has_id("ORANGE") && !b->has_id("BANANA");
    });
    // The pick is null when no fruit is left on the table, and then nothing runs.
    if (Ball* const* pick = engine::Random::shared().pick(fruit))
        a.events.run_event_on_ball(event::POCKET, **pick);
}

// --- sequences ---------------------------------------------------------------------------------

engine::Task<> beans(GameManager& game, Vec2 from, int booms) {
    // Runs on after the handler has returned, so it takes the position by value and the game
    // itself rather than the ability. Three booms are spaced 0.1 apart, and a count of 0 does
    // nothing.
    for (int i = 0; i < booms; ++i) {
        game.moves.random_boom(from);
        co_await engine::wait(0.1);
    }
}

/// The build placed again as at the round's start, then every placement ability on the table.
engine::Task<> gummybear(GameManager& game) {
    // The set-up has to finish before the event is sent; otherwise the placement abilities could
    // run while balls are still missing from the table.
    co_await game.spawner.setup_balls();
    game.events.run_event(event::SPAWN, {.source = "", .side = -1});
}

/// Each copied pocket ability runs once on the PARROT, at its level and from where it stood, as
/// if the PARROT itself went down without a pocket; a burning PARROT does not copy twice. The
/// copy's delay runs on while the game is paused.
engine::Task<> parrot_copy(GameManager& game, engine::Handle<Ball> parrot, std::string id,
                           int level, int side, Vec2 from) {
    // The id and position are copies and the ball is a handle, since the pocketed ball and the
    // PARROT may both be gone by the end of the delay. Without the PARROT no copy runs.
    co_await engine::wait_unpaused(PARROT_DELAY);
    Ball* p = parrot.get();
    if (!p) co_return;
    Pocketing copy{.ball = parrot, .position = from};
    // `stand_in` owns the pocket that `copy.pocket` refers to, so it is filled first.
    // table_pocket() reports such a pocket as null, which keeps effects meant for a real pocket
    // from using it.
    copy.stand_in = std::make_shared<VirtualPocket>();
    copy.pocket = copy.stand_in.get();
    game.events.run_copy(event::POCKET, *p, id, side, level, copy);
}

// --- shared shapes -------------------------------------------------------------------------------

/// Adds to the listener's own score for the round, with the upgrade effect.
void grow_self(Another& a, int64_t amount) {
    // Does nothing for a cube or snack. The label is refreshed after the upgrade so that it shows
    // the new score.
    if (Ball* self = self_ball(a)) {
        self->upgrade(amount);
        self->update_score_label();
        self->flash();
    }
}

// The listener's level enters only through the negative amount: -2 at level 1, -6 at level 3.
void spawn_imp(Another& a) {
    a.game.spawns.spawn_kind(BallDatabase::get().get_ball_by_id("IMP"), 1, -2 * a.level,
                             a.position);
    a.self.flash();
}

// The items are gathered into a local list, without the build's empty slots, so shuffling leaves
// the build's own order alone. Each slot is used at most once.
void spawn_build_ball(Another& a, int amount) {
    std::vector<BallItemPtr> items;
    for (const BallItemPtr& item : a.game.player_info.build)
        if (item) items.push_back(item);
    engine::Random::shared().shuffle(items);
    // The size can only shrink here, so no null items are added. A build of two balls asked for
    // three gives both.
    items.resize(std::min(items.size(), static_cast<size_t>(amount)));
    for (const BallItemPtr& item : items)
        a.game.spawner.spawn_ball_from_item_wisp(*item, a.position);
}

/// Each of the ring's extra scores moves on to the next pocket; every amount is read before any
/// of them lands.
void clocktower(Another& a) {
    for (Pocket* pocket : a.game.spawner.base_pockets) {
        // Only the extra score travels, as the multiplier handed on is 0.0. Negative amounts, such
        // as those left by PAPERWORK, move on as well; only pockets at exactly 0 are passed over.
        const int64_t amount = pocket->get_extra_score();
        if (amount == 0) continue;
        pocket->reset_extra_score();
        if (Pocket* next = a.game.pocket_buffs.get_next_pocket(*pocket))
            a.game.pocket_buffs.give_pocket_extra_mult_and_score(*next, 0.0, amount,
                                                                 pocket->position, "negative_fast");
    }
}

/// A line of the effect `name` from the listener to `to`.
void line_to(Another& a, const char* name, const Ball& to) {
    // The line is only for show: when no effect of that name and type can be made, the ability
    // goes on without it.
    if (auto* line = EffectManager::get().spawn_as<ZapLine>(name, a.position))
        line->setup(a.position, to.position());
}

/// The immediate reactions: each acts on every pocketing.
void add_immediate(AbilityTable<Pocketing>& t) {
    // Handlers capture nothing; what they need comes through `a`. Flashing `a.self` works for
    // every kind of listener, while anything that needs the listener's ball goes through
    // self_ball() and its null test.
    t.set("8-BAGEL", [](Another& a) {
        if (pocketed_score(a.payload) == 8) a.game.buffs.upgrade_number(8, a.position);
    });
    // The sequence is started and left to run by itself. It gets copies of the position and level
    // because `a` is a reference that need not last beyond this call.
    t.set("BEANS", [](Another& a) { (void)beans(a.game, a.position, a.level); });
    t.set("CATERPILLAR", [](Another& a) {
        Ball* self = self_ball(a);
        // The level is the percentage, so level 3 gives 3 in 100. The ball is tested first, so a
        // listener that is no ball makes no draw.
        if (!self || !chance(a.level)) return;
        AchievementManager::get().on_caterpillar_transform();
        a.game.transforms.transform_into_data(
            *self, BallDatabase::get().get_ball_by_id("BUTTERFLY"), a.side);
    });
    t.set("CHEF-HAT", [](Another& a) {
        BuffWisps& buffs = a.game.buffs;
        // The list is taken once and picked from anew for each level, so one ball may be chosen
        // several times, and a listening ball is not left out.
        const std::vector<Ball*> active = a.game.table_balls.get_active_balls();
        for (int i = 0; i < a.level; ++i) {
            Ball* const* pick = engine::Random::shared().pick(active);
            Ball* target = pick ? *pick : nullptr;
            switch (engine::Random::shared().randi_below(3)) {
                case 0:
                    buffs.upgrade_specific(target, 1, a.position, false, "apple");
                    break;
                case 1:
                    buffs.give_shield(target, a.position);
                    break;
                default:
                    buffs.give_burn(target, a.position);
                    break;
            }
        }
        a.self.flash();
    });
    t.set("COFFIN", [](Another& a) {
        // A pocketed SPIRIT brings no new one, which stops spirits from replacing themselves
        // without end.
        if (!pocketed_has(a.payload, "SPIRIT"))
            a.game.spawns.spawn_kind(BallDatabase::get().get_ball_by_id("SPIRIT"), a.level, -1,
                                     a.position);
    });
    t.set("COOLGUY", [](Another& a) { grow_self(a, a.level); });
    t.set("DAISY-CUPCAKE", [](Another& a) {
        a.game.pickups.spawn_flower(1);
        a.self.flash();
    });
    t.set("DICE", [](Another& a) {
        Ball* self = self_ball(a);
        if (!self) return;
        // The roll's top grows with the level, and the MAX_ROLL event starts at 85 percent of it,
        // rounded down. Level 1 has a top of 6 and needs 5; level 2 has a top of 12 and needs 10.
        const int64_t top = 6 * a.level;
        const int64_t v = engine::Random::shared().randi_range(1, top);
        AchievementManager::get().on_dice_roll(v);
        // Listeners to MAX_ROLL may remove this ball, so it is held by a handle across the event
        // and fetched again before use.
        engine::Handle<Ball> dice(self);
        if (v >= static_cast<int64_t>(std::floor(static_cast<double>(top) * 0.85)))
            a.events.run_event(event::MAX_ROLL, {.dice = self});
        if (!(self = dice.get())) return;
        // The roll replaces the score instead of adding to it, so a low roll can lower it.
        self->set_score(v);
        self->update_score_label();
        self->flash();
        if (auto* pop = EffectManager::get().spawn_as<DicePop>("dicepop", self->position()))
            pop->set_value(static_cast<int>(std::min<int64_t>(v, 6)));
    });
    t.set("DOG", [](Another& a) {
        Ball* self = self_ball(a);
        // Needs a listening ball, both to leave it out of the search and to launch it. The
        // strength grows by 0.25 per level: 0.75 at level 1, 1.0 at level 2.
        Ball* nearest = self ? a.game.queries.get_closest_ball(a.position, self) : nullptr;
        if (!nearest) return;
        self->flash();
        a.game.play_sound("dog_ball");
        (void)self->shoot_dir(nearest->position() - a.position, 0.5f + 0.25f * a.level);
    });
    t.set("DONUT", [](Another& a) {
        a.game.buffs.upgrade_others(1, 2 * a.level, a.position, false, self_ball(a));
        a.self.flash();
    });
    t.set("FISH_FINGER", [](Another& a) {
        if (pocketed_has(a.payload, "FISH")) return;
        a.game.moves.shoot_specific(a.position, a.game.queries.get_random_with_id("FISH"), 1.0f, 1);
    });
    t.set("FRIDGE", [](Another& a) {
        a.game.buffs.lock_unlocked_and_buff(3 * a.level, a.position, self_ball(a));
    });
    t.set("FRUIT-SALAD", [](Another& a) {
        const Pocketing& p = a.payload;
        if (pocketed_has(p, "ORANGE") || pocketed_has(p, "APPLE") || pocketed_has(p, "BANANA"))
            trigger_fruit_pocket_effect(a);
    });
    t.set("JELLYFISH", [](Another& a) {
        a.self.flash();
        a.game.scoring.add_score(
            {.amount = a.level, .location = a.position, .source_ball = self_ball(a)});
    });
    t.set("LADYBUG", [](Another& a) {
        if (Ball* self = self_ball(a)) {
            // Dividing by 2.0 keeps the halves: level 3 gives 1.5, where integer division would
            // give 1.
            self->set_chase_flowers(a.level / 2.0);
            self->flash();
        }
    });
    t.set("NEST", [](Another& a) {
        a.game.buffs.upgrade_eggs(3, a.level, a.position);
        a.self.flash();
    });
    t.set("OBSERVATORY", [](Another& a) {
        const Pocketing& p = a.payload;
        // The copies made below are fleeting themselves, so this test also keeps a pocketed copy
        // from being copied again.
        if (!p.item || p.item->fleeting) return;
        a.game.spawns.spawn_copy_of_item(
            *p.item, p.position,
            {.level = 1,
             .effect_source = "OBSERVATORY",
             .fleeting = true,
             .score = ceil_of(static_cast<double>(pocketed_score(a.payload)) * 0.2 * a.level)});
    });
    t.set("OVEN", [](Another& a) {
        if (pocketed_tagged(a.payload, "TAG_BREAD")) return;
        // BREAD gains a fifth of the pocketed score per level, rounded up: a score of 7 at level 1
        // gives 1.4, so 2.
        a.game.spawns.grow_ball(
            "BREAD", ceil_of(static_cast<double>(pocketed_score(a.payload)) * 0.2 * a.level),
            a.position);
        a.self.flash();
    });
    t.set("PANELLET", [](Another& a) {
        if (Ball* self = self_ball(a)) {
            self->upgrade(a.level);
            self->gain_random_modifier();
            self->flash();
        }
    });
    t.set("PEACOCK", [](Another& a) {
        std::vector<Ball*> farthest_first = a.game.queries.get_balls_by_distance(a.position);
        // Reversing puts the farthest balls first, and the count is capped by the number of balls.
        // The direction runs from the ball to the listener, so the balls are pulled in.
        std::reverse(farthest_first.begin(), farthest_first.end());
        const size_t pulled = std::min(farthest_first.size(), static_cast<size_t>(a.level));
        for (size_t i = 0; i < pulled; ++i) {
            a.self.flash();
            (void)farthest_first[i]->shoot_dir(a.position - farthest_first[i]->position(), 0.5f);
            line_to(a, "peacock_line", *farthest_first[i]);
        }
    });
    t.set("PLUSHIE", [](Another& a) {
        if (Ball* self = self_ball(a)) {
            self->flash();
            (void)self->shoot_random(0.5f + 0.25f * a.level);
        }
    });
    t.set("POKER-CHIP", [](Another& a) {
        Pocket* pocket = table_pocket(a.payload);
        // A ball pocketed by an ability has no table pocket to improve, so it gives neither score
        // nor flash.
        if (!pocket) return;
        a.game.pocket_buffs.give_pocket_extra_mult_and_score(*pocket, 0.0, 1, a.position);
        a.self.flash();
    });
    t.set("POT", [](Another& a) {
        // Takes a fifth of the pocketed score per level, rounded up: 8 at level 2 gives 3.2, so 4.
        // At level 5 it is the whole score.
        if (Ball* self = self_ball(a))
            self->upgrade(ceil_of(a.level / 5.0 * static_cast<double>(pocketed_score(a.payload))));
    });
    t.set("PUMPKIN_PIE", [](Another& a) {
        if (pocketed_has(a.payload, "JACK-O-LANTERN"))
            a.game.specials.trigger_random_pocket_effects(self_ball(a), 1);
    });
    t.set("PUZZLEBALL", [](Another& a) { a.game.buffs.puzzlebox_effect(a.level, a.position); });
    t.set("RAT-KING", [](Another& a) {
        if (!a.item.has_id("RAT")) grow_self(a, a.level);
    });
    t.set("RECYCLER", [](Another& a) { a.game.buffs.upgrade_scrap(a.level, a.position); });
    t.set("ROBOT", [](Another& a) {
        if (Ball* self = self_ball(a)) {
            self->set_chase_pockets(0.1 * a.level);
            self->flash();
        }
    });
    t.set("ROCKET", [](Another& a) {
        if (Ball* self = self_ball(a)) {
            self->flash();
            (void)self->shoot_random(0.1f);
            self->set_move_rocket(0.2 * a.level);
        }
    });
    t.set("ROULETTE", [](Another& a) {
        if (Ball* self = self_ball(a))
            a.game.pocket_buffs.give_random_pockets_extra_score_roulette(*self, a.level);
    });
    t.set("SAUSAGE_ROLL", [](Another& a) {
        a.game.spawns.grow_ball("SCREW", 2, a.position);
        a.self.flash();
    });
    t.set("SCRAMBLED-EGGS", [](Another& a) {
        if (!pocketed_has(a.payload, "EGG")) return;
        const Ball* pocketed = a.payload.ball.get();
        // Uses the ball's own position while it still exists and the one recorded with the
        // pocketing otherwise. No ball is excluded from the search, so the listener itself can be
        // the one that gets the score.
        const Vec2 from = pocketed ? pocketed->position() : a.payload.position;
        a.game.buffs.buff_specific(from, a.game.queries.get_closest_ball(from, nullptr), false,
                                   pocketed_score(a.payload));
        a.self.flash();
    });
    t.set("SNAKE", [](Another& a) {
        if (Ball* self = self_ball(a)) {
            self->set_snake_movement(0.5 * a.level);
            self->flash();
        }
    });
    t.set("SPIRIT", [](Another& a) {
        Ball* self = self_ball(a);
        // Level 2 gives 30 in 100, and from level 9 on it always succeeds.
        if (!self || !chance(10 + 10 * a.level)) return;
        Pocket* pocket = a.game.get_closest_pocket(a.position);
        if (!pocket) return;
        self->flash();
        (void)self->shoot_dir(pocket->position - a.position, 1.0f);
    });
    t.set("SUNFLOWER-CUPCAKE", [](Another& a) {
        a.game.pickups.spend_flowers(1);
        a.self.flash();
    });
    t.set("TESLA-BALL", [](Another& a) {
        std::vector<Ball*> nearest_first = a.game.queries.get_balls_by_distance(a.position);
        if (nearest_first.empty()) return;
        a.game.play_sound("tesla_ball");
        // The loop skips index 0, where a listening ball would sort, being at no distance from
        // itself. The bound is therefore one above the level: level 3 with ten balls pushes
        // indices 1 to 3 away from the listener.
        const size_t last = std::min(nearest_first.size(), static_cast<size_t>(a.level) + 1);
        for (size_t i = 1; i < last; ++i) {
            a.self.flash();
            (void)nearest_first[i]->shoot_dir(nearest_first[i]->position() - a.position, 0.25f);
            line_to(a, "zap_line", *nearest_first[i]);
        }
    });
    t.set("TIME_MACHINE", [](Another& a) {
        const Ball* pocketed = a.payload.ball.get();
        // The copy is made at level 1, below this limit of 3, so pocketing the copy does not
        // produce another. Its score is the listener's level, not the original's score.
        if (!pocketed || !a.payload.item || a.payload.item->level < 3) return;
        a.self.flash();
        a.game.spawn_effect("upgrade", a.position);
        a.game.spawns.spawn_copy_wisp(*pocketed, {.effect_source = "TIME-MACHINE",
                                                  .effect_position = a.position,
                                                  .override_level = 1,
                                                  .override_score = a.level,
                                                  .effect = "time"});
    });
    t.set("TOAST", [](Another& a) {
        if (pocketed_tagged(a.payload, "TAG_BREAD")) return;
        a.game.spawns.grow_ball("BREAD", 1, a.position);
        a.self.flash();
    });
    t.set("TURBINE", [](Another& a) {
        a.game.moves.shoot_random(1, a.position, a.level, self_ball(a), 0.5f);
        a.self.flash();
    });
    t.set("UFO", [](Another& a) {
        Ball* self = self_ball(a);
        Ball* nearest = self ? a.game.queries.get_closest_ball(a.position, self) : nullptr;
        if (!nearest) return;
        a.game.play_sound("ufo_ball");
        // Normalizing makes the push independent of the distance to the target. Its length depends
        // on the level alone: 600 at level 1, 900 at level 2.
        const Vec2 impulse = (nearest->position() - a.position).normalized() *
                             (300.0f + 300.0f * static_cast<float>(a.level));
        a.game.spawns.spawn_energy_ball(a.position, impulse, self);
    });
    t.set("VAMPIRE", [](Another& a) {
        Ball* self = self_ball(a);
        Ball* victim = self ? a.game.queries.get_highest_ball(self) : nullptr;
        if (!victim) return;
        // The victim keeps at least 1. With a score of 3 at level 5 only 2 are taken, leaving 1,
        // and the listener is sent twice that, 4. A victim at 1 has nothing to give and is left
        // alone.
        const int64_t taken = std::min<int64_t>(a.level, victim->get_score() - 1);
        if (taken <= 0) return;
        const Vec2 from = victim->position();
        victim->upgrade(-taken);
        a.game.buffs.buff_specific(from, self_ball(a), false, 2 * taken, "vampire");
    });
}

/// The counted reactions.
void add_counted(AbilityTable<Pocketing>& t) {
    // Indexed through level_index(): level 1 acts on every 7th pocketing, level 5 on every 3rd.
    // These tables are static because the handlers, which capture nothing, read them long after
    // this function has returned.
    static constexpr std::array<int, 5> SEVEN_DOWN = {7, 6, 5, 4, 3};
    // Level 5 has a count of 1, so THORNS then acts on each pocketing.
    static constexpr std::array<int, 5> FIVE_DOWN = {5, 4, 3, 2, 1};
    static constexpr std::array<int, 5> PAPERWORK_PENALTY = {-2, -3, -4, -5, -6};
    static constexpr std::array<int, 5> PATCHWORK_COUNT = {3, 6, 9, 12, 15};

    t.set("AFTER-EIGHT", [](Another& a) {
        if (once_at(a, 8))
            a.game.pocket_buffs.give_all_pockets_extra_mult_and_score(2.0, 0, a.position);
    });
    t.set("BOUNCER", [](Another& a) {
        if (!every(a, 3)) return;
        // Unlocking comes first, so the pocket locked by the next line cannot be the one opened
        // again straight away.
        a.game.pocket_buffs.give_random_pocket_unlock();
        a.game.pocket_buffs.give_random_pocket_lock();
        a.self.flash();
    });
    t.set("BRAVAS", [](Another& a) {
        if (!every(a, 2)) return;
        a.self.flash();
        a.game.buffs.upgrade_others(1, 1, a.position);
    });
    t.set("CEREAL", [](Another& a) {
        Ball* pocketed = a.payload.ball.get();
        // The order matters: buff_build_ball() does the work as well as reporting success, so it
        // is called only while the use is unspent and the ball still exists. When it returns
        // false, the use is kept for a later pocketing.
        if (!unused(a) || !pocketed || !a.game.buffs.buff_build_ball(*pocketed, 1)) return;
        mark_used(a, -1);
        a.self.flash();
    });
    t.set("CLASSIC_TACO", [](Another& a) {
        if (!once_at(a, 3)) return;
        a.self.flash();
        a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(-1, 0.0, 2, a.position);
    });
    t.set("CLOCKTOWER", [](Another& a) {
        if (!every(a, 4)) return;
        a.self.flash();
        clocktower(a);
    });
    t.set("CRISPS", [](Another& a) {
        // The count is used up before the reserve is looked at, so a fifth pocketing flashes and
        // starts a new count even when no ball can be sent.
        if (!every(a, 5)) return;
        a.self.flash();
        std::vector<BallItemPtr> reserve = a.game.player_info.get_reserve();
        // Only the first ball of the reserve is considered; a common ball further back does not
        // take its place.
        const BallItemPtr first = reserve.empty() ? nullptr : reserve.front();
        if (!first || !first->data || first->data->rarity != RARITY::COMMON) return;
        a.game.spawner.spawn_ball_from_data_wisp({.data = first->data,
                                                  .level = first->level,
                                                  .from = a.position,
                                                  .score = first->get_score(),
                                                  .effect_source = "REPLICATOR"});
    });
    t.set("CRUNCHY_TACO", [](Another& a) {
        if (!once_at(a, 3)) return;
        a.self.flash();
        a.game.spawns.spawn_scrap(a.position, 3, 8);
    });
    t.set("DEMON", [](Another& a) {
        if (every(a, SEVEN_DOWN[level_index(a.level)])) spawn_imp(a);
    });
    t.set("EDAMAME", [](Another& a) {
        if (!every(a, 3)) return;
        a.self.flash();
        a.game.buffs.make_random_light(a.position);
    });
    t.set("GLITCH", [](Another& a) {
        if (!every(a, 4)) return;
        a.game.moves.teleport_balls_randomly_with_wisp(a.level, a.position);
        a.self.flash();
    });
    t.set("GUMMYBEAR", [](Another& a) {
        // Waits for a pocketing that leaves no active ball on the table; earlier ones do not spend
        // the use.
        if (!unused(a) || !a.game.table_balls.get_active_balls().empty()) return;
        // Marked before the sequence starts, so nothing that happens during the new set-up can
        // start it a second time.
        mark_used(a, 1);
        a.self.flash();
        (void)gummybear(a.game);
    });
    t.set("GUMMYWORM", [](Another& a) {
        if (!unused(a) || !a.game.table_balls.get_active_balls().empty()) return;
        spawn_build_ball(a, 3);
        mark_used(a, 1);
        a.self.flash();
    });
    t.set("KEY-LIME", [](Another& a) {
        if (!every(a, 3)) return;
        a.self.flash();
        a.game.buffs.unlock_locked_and_buff(2, a.position);
    });
    t.set("MOONCAKE", [](Another& a) {
        if (once_at(a, 8)) trigger_all_pocket_effects(a);
    });
    t.set("NUTS", [](Another& a) {
        if (!every(a, 3)) return;
        a.self.flash();
        a.game.spawns.spawn_scrap(a.position);
    });
    t.set("PAPERWORK", [](Another& a) {
        // The pocket is tested before every() is called, so pocketings by an ability are not
        // counted at all. At level 3 every third counted one gives a random pocket -4.
        if (!table_pocket(a.payload) || !every(a, 3)) return;
        a.self.flash();
        a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(
            1, 0.0, PAPERWORK_PENALTY[level_index(a.level)], a.position, "negative_slow");
    });
    t.set("PARROT", [](Another& a) {
        Ball* parrot = self_ball(a);
        const Pocketing& p = a.payload;
        // Every condition is checked before the use is marked below, so a pocketed ball that has
        // nothing to copy leaves the PARROT ready for the next.
        if (!parrot || parrot->get_variable("PARROT-USES") != 0.0 || !p.item ||
            !has_pocket_ability(a.events, *p.item))
            return;
        const AbilityIds& pocket = pocket_effect_abilities();
        // A pocketed ball with several ids starts one copy for each id that is a pocket ability.
        // The use is marked once, after the loop, so they all belong to the same use.
        for (const std::string& id : p.item->get_id_list())
            if (pocket.has(id)) (void)parrot_copy(a.game, parrot, id, a.level, a.side, a.position);
        parrot->set_variable("PARROT-USES", 1.0);
        parrot->flash();
    });
    t.set("PATCHWORK", [](Another& a) {
        if (once_at(a, PATCHWORK_COUNT[level_index(a.level)]))
            a.game.pocket_buffs.give_all_pockets_extra_mult_and_score(1.0, 0, a.position);
    });
    t.set("QUAIL_EGG", [](Another& a) {
        if (!every(a, 3)) return;
        a.self.flash();
        a.game.spawns.spawn_egg(1, a.position);
    });
    t.set("RAINBOW_TACO", [](Another& a) {
        if (!once_at(a, 10)) return;
        a.self.flash();
        a.game.pocket_buffs.give_all_pockets_extra_mult_and_score(1.0, 0, a.position);
    });
    t.set("RED_DWARF", [](Another& a) {
        Ball* self = self_ball(a);
        // Testing for exactly 3 makes this act at one point after each shot; a fourth pocketing
        // adds nothing. The gain is a fifth of the current score per level, rounded up: 12 at
        // level 1 gives 2.4, so 3.
        if (!self || a.events.pockets_after_last_shot() != 3) return;
        self->upgrade(ceil_of(static_cast<double>(self->get_score()) * 0.2 * a.level));
    });
    t.set("SOUR-BRICK", [](Another& a) {
        if (!every(a, 3)) return;
        a.self.flash();
        a.game.moves.tornado(0.3f);
    });
    t.set("SOYSAUCE", [](Another& a) {
        if (!every(a, 3)) return;
        a.self.flash();
        a.game.pickups.spawn_oil();
    });
    t.set("STAR_COOKIE", [](Another& a) {
        if (!every(a, 5)) return;
        a.self.flash();
        a.game.spawns.spawn_star(2, a.position);
    });
    t.set("THORNS", [](Another& a) {
        if (!every(a, FIVE_DOWN[level_index(a.level)])) return;
        a.self.flash();
        a.game.pickups.spawn_thorn();
        a.game.pickups.spawn_thorn();
    });
    t.set("VEGGIE_TACO", [](Another& a) {
        if (!once_at(a, 3)) return;
        a.self.flash();
        a.game.pickups.spawn_flowers(5);
    });
    t.set("WEIGHTS", [](Another& a) {
        if (!every(a, SEVEN_DOWN[level_index(a.level)])) return;
        a.self.flash();
        a.game.buffs.make_random_heavy(a.position);
    });
}

// Both groups write into one table by id, so an id belongs in only one of them. The two ids listed
// here are given no reaction.
AbilityTable<Pocketing> make_table() {
    AbilityTable<Pocketing> table = {
        {"CUBERT", NO_ABILITY},
        {"ROBOCOOK", NO_ABILITY},
    };
    add_immediate(table);
    add_counted(table);
    return table;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the reference can be
// held. It is shared by all listeners, which is why counts live on the listeners and not in the
// handlers.
const AbilityTable<Pocketing>& pocket_another_abilities() {
    static const AbilityTable<Pocketing> TABLE = make_table();
    return TABLE;
}

}  // namespace game
