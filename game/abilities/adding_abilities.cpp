// Pocket and placement abilities that add to the table: new balls (mostly carried by spawn
// wisps to free spots), copies, energy balls, droplets and holes, or that spend flowers.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/abilities/effect_ability_parts.h"
#include "game/rules/score_share.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/ball_database.h"
#include "game/shop/shop_manager.h"

namespace game {

using engine::Vec2;

namespace effect_parts {

// Takes the definition by value and fills in its data from `id`, so callers set just the rest. An
// unknown id is logged and dropped, and the ability that asked carries on.
void send_ball(GameManager& game, const std::string& id, SpawnDef def) {
    def.data = BallDatabase::get().get_ball_by_id(id);
    if (!def.data) {
        engine::Log::warn("Unknown ball id [%s]: nothing spawned", id);
        return;
    }
    game.spawner.spawn_ball_from_data_wisp(def);
}

namespace {

/// A flower per point of score, each past the flower limit growing a random flower: bounded so
/// that a ball of a huge score does not stall the frame in millions of draws.
constexpr int64_t MAX_DANDELION_FLOWERS = 1000;

/// `count` balls of `id` at `level`, each with `score` (-1: the default for the level).
void send_balls(Ability<Pocketing>& a, const std::string& id, int count, int64_t score = -1) {
    for (int i = 0; i < count; ++i)
        send_ball(a.game, id, {.level = a.level, .from = a.payload.position, .score = score});
}

/// Where "from the ball" spawns start: the ball as it stands, or the event's position for an
/// ability that outlived it.
Vec2 from_ball(Ability<Pocketing>& a) {
    Ball* self = own_ball(a);
    return self ? self->position() : a.payload.position;
}

/// From `score` to twice it, one time in two as a buff of a random ball, the other as the score of
/// a new common ball of the sets on offer.
void gift_effect(GameManager& game, int64_t score, Vec2 effect_position) {
    engine::Random& rng = engine::Random::shared();
    // Drawn before the coin toss, so both outcomes share the range: a score of 10 gives a value
    // from 10 to 20.
    const int64_t value = rng.randi_range(score, 2 * score);
    if (rng.randi_below(2) == 0) {
        game.buffs.upgrade_number(value, effect_position, false, nullptr, "gift");
        return;
    }
    BallDatabase::BallDraw draw;
    draw.rarities = {RARITY::COMMON};
    draw.required_sets = game.shop.get_sets_offered();
    BallResourcePtr data = BallDatabase::get().get_random_ball(draw);
    // No ball matched the draw, so this gift gives nothing; it does not fall back to the buff.
    if (!data) return;
    game.spawner.spawn_ball_from_data_wisp(
        {.data = data, .level = 1, .from = effect_position, .look = "gift", .score = value});
}

// A template because both tables below register it: a change here alters pocketing and placement
// alike. The same holds for the three templates that follow.
template <class P>
void chicken(Ability<P>& a) {
    a.game.spawns.spawn_egg(a.level, effect_position(a));
}

template <class P>
void flower_bush(Ability<P>& a) {
    a.game.play_sound("flowerbush_ball");
    // Two flowers a level, spawned one at a time: level 3 makes six calls.
    for (int i = 0; i < 2 * a.level; ++i) a.game.pickups.spawn_flower(1);
}

template <class P>
void piping(Ability<P>& a) {
    for (int i = 0; i < 2 * a.level; ++i) a.game.pickups.spawn_oil();
}

template <class P>
void stove(Ability<P>& a) {
    for (int i = 0; i < a.level; ++i) a.game.pickups.spawn_flame();
}

}  // namespace

// Fills the pocketing table. The lambdas capture nothing, so whatever an effect needs comes
// through `a`. The ball itself may be gone by then: own_ball can give null, while the payload's
// position and the item's score are read without it.
void add_adding_abilities(AbilityTable<Pocketing>& table) {
    table.set("AI-BRAIN", [](Ability<Pocketing>& a) {
        a.game.spawner.spawn_smart_ball(a.payload.position, a.level);
    });
    table.set("ANT", [](Ability<Pocketing>& a) {
        send_ball(a.game, "ANT",
                  {.level = a.level,
                   .from = a.payload.position,
                   .look = "drill",
                   .effect_source = "ANT"});
    });
    table.set("ANTENNA", [](Ability<Pocketing>& a) {
        // Fills the table up to 7 plus the level: at level 2 with 5 active balls it sends 7 + 2 -
        // 5 = 4 aliens of score 2, and with 9 or more it sends none.
        const int active = static_cast<int>(a.game.table_balls.get_active_balls().size());
        send_balls(a, "ALIEN", std::max(0, 7 + a.level - active), a.level);
    });
    table.set("ASTEROID",
              [](Ability<Pocketing>& a) { a.game.spawns.spawn_star(a.level, a.payload.position); });
    // Twice the amount LETTUCE passes for the same bread: 6 against 3 at level 3.
    table.set("BACON", [](Ability<Pocketing>& a) {
        a.game.spawns.grow_ball("BREAD", 2 * a.level, from_ball(a), "heavy");
    });
    table.set("BANANA", [](Ability<Pocketing>& a) {
        // The share grows by 0.2 a level, so level 3 passes 0.6; no upper bound is applied here.
        a.game.spawns.split(1, a.payload.position, own_ball(a), 0.2f * static_cast<float>(a.level));
    });
    table.set("BEAR", [](Ability<Pocketing>& a) {
        static const char* const SIZES[] = {"small", "", "big"};
        // The bounds must match the indices of SIZES; a size added there needs the upper one
        // raised too.
        const auto r = engine::Random::shared().randi_range(0, 2);
        send_ball(a.game, "BEAR",
                  {.level = a.level,
                   .from = a.payload.position,
                   .effect_source = "BEAR",
                   .extra_effect = SIZES[r]});
    });
    table.set("BLACK-HOLE", [](Ability<Pocketing>& a) { a.game.pickups.spawn_hole(a.level); });
    table.set("CHICKEN", [](Ability<Pocketing>& a) { chicken(a); });
    table.set("COMET", [](Ability<Pocketing>& a) {
        Ball* self = own_ball(a);
        Ball* target = a.game.queries.get_closest_ball(a.payload.position, self);
        if (!target) return;
        // Normalized so that the speed depends on the level and not on the distance: level 2 flies
        // at 500 + 250 * 2 = 1000. Without a target there is no direction, hence the return above.
        const Vec2 toward = (target->position() - a.payload.position).normalized();
        a.game.spawns.spawn_energy_ball(
            a.payload.position, toward * (500.0f + 250.0f * static_cast<float>(a.level)), self);
    });
    table.set("DANDELION", [](Ability<Pocketing>& a) {
        // Clamped while still 64 bits wide, so a huge score cannot wrap in the cast to int; a
        // negative one becomes 0.
        a.game.pickups.spawn_flowers(
            static_cast<int>(std::clamp<int64_t>(a.item.get_score(), 0, MAX_DANDELION_FLOWERS)));
    });
    table.set("DRILL", [](Ability<Pocketing>& a) {
        a.game.play_sound("drill_ball");
        // The new drill builds on the old one's score, so the gain adds up along the chain: 10 at
        // level 2 is followed by 16, then 22 if the level stays.
        send_ball(a.game, "DRILL",
                  {.level = a.level,
                   .from = a.payload.position,
                   .look = "drill",
                   .score = a.item.get_score() + 3 * a.level,
                   .extra_effect = "lock"});
    });
    table.set("EYEBALL", [](Ability<Pocketing>& a) {
        // Any other eyeball on the table stops the effect. The ball's own is left out of the
        // count, or it would block itself.
        if (a.game.table_balls.count_id("EYEBALL", false, own_ball(a)) > 0) return;
        // A fifth of the score per level for each of the two: 30 at level 2 gives 30 * 0.2 * 2 =
        // 12.
        send_balls(a, "EYEBALL", 2,
                   rules::ceil_score(static_cast<double>(a.item.get_score()) * 0.2 * a.level));
    });
    table.set("FLOWER-BUSH", [](Ability<Pocketing>& a) { flower_bush(a); });
    table.set("FRIENDSPHERE", [](Ability<Pocketing>& a) {
        for (int i = 0; i < a.level; ++i) a.game.spawns.spawn_friend();
    });
    // Works in steps with STAR_SYSTEM below, and the level carries over: a level 3 galaxy sends 3
    // systems, and each of these sends 3 stars when pocketed.
    table.set("GALAXY", [](Ability<Pocketing>& a) { send_balls(a, "STAR_SYSTEM", a.level); });
    table.set("GIFT", [](Ability<Pocketing>& a) {
        a.game.spawn_effect("bauble", a.payload.position);
        gift_effect(a.game, a.item.get_score(), a.payload.position);
    });
    table.set("JELLYFISH", [](Ability<Pocketing>& a) {
        // Needs the ball itself, not just its item, so nothing happens once the ball is gone.
        if (Ball* self = own_ball(a))
            a.game.spawns.add_passive_from_ball(*self, a.payload.position);
    });
    table.set("LETTUCE", [](Ability<Pocketing>& a) {
        a.game.spawns.grow_ball("BREAD", a.level, from_ball(a), "light");
    });
    table.set("LIGHTBULB", [](Ability<Pocketing>& a) {
        a.game.play_sound("lightbulb_ball");
        a.game.buffs.upgrade_scrap(0, a.payload.position);
        a.game.spawns.spawn_scrap(a.payload.position, a.level);
    });
    table.set("MACHINE", [](Ability<Pocketing>& a) {
        // The level raises the number of scraps, not what each is given: level 3 makes four calls
        // with 1, where LIGHTBULB makes a single call with its level.
        for (int i = 0; i < a.level + 1; ++i) a.game.spawns.spawn_scrap(a.payload.position, 1);
    });
    table.set("NESTING-DOLL", [](Ability<Pocketing>& a) {
        Ball* self = own_ball(a);
        // Level 1 ends the chain: a doll of level 3 leaves one of 2, that one leaves one of 1, and
        // the last leaves none. The copy is taken from the ball, so it must still exist.
        if (!self || a.level <= 1) return;
        a.game.spawns.spawn_copy_wisp(*self, {.effect_source = "NESTING-DOLL",
                                              .effect_position = a.payload.position,
                                              .override_level = a.level - 1});
    });
    table.set("OCTOPUS", [](Ability<Pocketing>& a) {
        // Read once before the loop, so the eight fish share a start even if a spawn affects the
        // ball.
        const Vec2 from = from_ball(a);
        for (int i = 0; i < 8; ++i) a.game.spawns.spawn_fish(a.level, from);
    });
    table.set("ONIGIRI", [](Ability<Pocketing>& a) {
        a.game.spawns.spawn_common_food(a.level, a.payload.position);
    });
    table.set("ORANGE", [](Ability<Pocketing>& a) {
        // Half the score per level: 10 at level 3 grows the juice by 10 * 0.5 * 3 = 15.
        a.game.spawns.grow_ball(
            "ORANGE-JUICE",
            rules::ceil_score(static_cast<double>(a.item.get_score()) * 0.5 * a.level),
            a.payload.position);
    });
    table.set("PIPING", [](Ability<Pocketing>& a) { piping(a); });
    table.set("PRINTER", [](Ability<Pocketing>& a) {
        // The score doubles with each level: 2 at level 1, 8 at level 3. The 64-bit one keeps the
        // shift from overflowing an int; the level must not be negative.
        send_ball(a.game, "BLUEPRINT",
                  {.level = a.level,
                   .from = a.payload.position,
                   .look = "tech",
                   .score = int64_t{1} << a.level});
    });
    table.set("REPLICATOR", [](Ability<Pocketing>& a) {
        // A local copy of the list: `item` below refers into it, so the first reserve item stays
        // alive through the spawns whatever they do to the reserve.
        const std::vector<BallItemPtr> reserve = a.game.player_info.get_reserve();
        if (reserve.empty() || !reserve[0] || !reserve[0]->data) return;
        const BallItemPtr& item = reserve[0];
        // Just the first reserve slot counts; a rarer item there ends the effect, without a look
        // at the next.
        if (item->data->rarity != RARITY::COMMON) return;
        // The copies keep the item's own level and score; the replicator's level sets their number
        // alone, 3 at level 2.
        for (int i = 0; i < 1 + a.level; ++i)
            a.game.spawner.spawn_ball_from_data_wisp({.data = item->data,
                                                      .level = item->level,
                                                      .from = a.payload.position,
                                                      .score = item->get_score(),
                                                      .effect_source = "REPLICATOR"});
    });
    table.set("ROSE",
              [](Ability<Pocketing>& a) { a.game.pickups.grow_biggest_flower(3 * a.level); });
    table.set("SANTA", [](Ability<Pocketing>& a) {
        send_ball(a.game, "GIFT", {.level = a.level, .from = a.payload.position});
    });
    table.set("SLOT", [](Ability<Pocketing>& a) {
        // The top of the draw rises by 7 a level, so level 2 draws from 1 to 14.
        const int64_t score = engine::Random::shared().randi_range(1, 7 * a.level);
        // Level -1 as the rules give it; the number ball's definition follows the score.
        send_ball(a.game, "1-BALL", {.level = -1, .from = a.payload.position, .score = score});
    });
    table.set("SNOWBALL", [](Ability<Pocketing>& a) {
        const int others = a.game.table_balls.count_ids({"SNOWBALL"}, own_ball(a));
        const int64_t own = a.item.get_score();
        // Starting at the number of others tops them up to three: with one other, i runs over 1
        // and 2 and two are sent; with three or more, none. Each draws its own score, up to that
        // of the pocketed ball.
        for (int i = others; i < 3; ++i)
            send_ball(a.game, "SNOWBALL",
                      {.level = a.level,
                       .from = a.payload.position,
                       .score = engine::Random::shared().randi_range(1, own)});
    });
    table.set("STAR_SYSTEM", [](Ability<Pocketing>& a) { send_balls(a, "STAR", a.level); });
    table.set("STOVE", [](Ability<Pocketing>& a) { stove(a); });
    table.set("SUNFLOWER",
              [](Ability<Pocketing>& a) { a.game.pickups.spend_flowers(3 * a.level); });
    table.set("TOOLBOX", [](Ability<Pocketing>& a) {
        std::vector<engine::Handle<Ball>> locked;
        for (Ball* ball : a.game.table_balls.get_active_balls())
            if (ball->is_alive() && ball->is_locked()) locked.emplace_back(ball);
        // Shuffled once and then walked by index, so the targets are random without repeats. At
        // level 3 with two locked balls, three screws are sent but just the first two come with a
        // shot.
        engine::Random::shared().shuffle(locked);
        for (int i = 0; i < a.level; ++i) {
            send_ball(a.game, "SCREW",
                      {.level = a.level, .from = a.payload.position, .effect_source = "TOOLBOX"});
            if (static_cast<size_t>(i) < locked.size())
                a.game.moves.shoot_specific(a.payload.position,
                                            locked[static_cast<size_t>(i)].get(),
                                            static_cast<float>(a.level));
        }
    });
    table.set("TRACKS", [](Ability<Pocketing>& a) {
        for (int i = 0; i < a.level; ++i) a.game.pickups.spawn_launchpad();
    });
    table.set("TRASH", [](Ability<Pocketing>& a) {
        // Each pocketing raises events that may free other balls: handles, checked one by one.
        std::vector<engine::Handle<Ball>> scraps;
        // Uses the list with untargetable balls, wider than the one TOOLBOX walks, so scraps that
        // cannot be targeted are gathered too.
        for (Ball* ball : a.game.table_balls.get_active_balls_include_untargetable())
            if (ball->has_id("SCRAP")) scraps.emplace_back(ball);
        int64_t total = 0;
        for (const engine::Handle<Ball>& handle : scraps) {
            Ball* scrap = handle.get();
            if (!scrap || !scrap->is_alive()) continue;
            // The score is read before the pocketing, which may free the ball. Capping at every
            // step, not once at the end, keeps a long row of huge scores from overflowing the sum.
            total = std::min(total + scrap->get_score(), BallItem::SCORE_CAP);
            scrap->pocket(nullptr, 1.0);
        }
        // Merges what was gathered into one new scrap: scores of 5 and 8 pass on 13. With no scrap
        // found, or a total of 0, none is spawned.
        if (total > 0) a.game.spawns.spawn_scrap(a.payload.position, a.level, total);
    });
}

// Chosen over the overload above by the table's type. Four entries share their templates with the
// pocketing table, so just MIRROR has a body of its own; an id in both tables acts on both events.
void add_adding_abilities(AbilityTable<Placement>& table) {
    table.set("CHICKEN", [](Ability<Placement>& a) { chicken(a); });
    table.set("FLOWER-BUSH", [](Ability<Placement>& a) { flower_bush(a); });
    table.set("MIRROR", [](Ability<Placement>& a) {
        Ball* self = own_ball(a);
        const auto& build = a.game.table_balls.balls_build;
        // The first entry of the build may be missing or its handle empty, so both give null and
        // the mirror does nothing. Otherwise the copy is of that front ball but takes the mirror's
        // level, and its effect starts at the mirror.
        Ball* front = build.empty() ? nullptr : build[0].get();
        if (!self || !front) return;
        a.game.spawns.spawn_copy_wisp(*front, {.effect_source = "MIRROR",
                                               .effect_position = self->position(),
                                               .override_level = a.level,
                                               .effect = "mirror"});
    });
    table.set("PIPING", [](Ability<Placement>& a) { piping(a); });
    table.set("STOVE", [](Ability<Placement>& a) { stove(a); });
}

}  // namespace effect_parts
}  // namespace game
