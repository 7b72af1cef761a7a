/*
 * Turns ability requests into new balls, either placed at once through the spawner or sent as a
 * wisp whose payload says what to do. Immediate copies, including both halves of an instant split,
 * go through spawn_copy_of_item, which applies the copy limit and sets the new ball up. Balls of a
 * fixed or drawn kind mostly go through spawn_kind, which picks a free spot and sends a wisp.
 * Passive copies reuse the copy wisp, while the table keeps the passive spots. Spawning can
 * trigger abilities that remove balls, so handles guard the pointers used after it.
 */
#include "game/run/ability_spawns.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/run/game_manager.h"
#include "game/services/ball_database.h"
#include "game/table/ball.h"
#include "game/table/table.h"

namespace game {

using engine::Vec2;

AbilitySpawns::AbilitySpawns(GameManager& game) : game_(game) {}

// --- copies and splits ---------------------------------------------------------------------------

Ball* AbilitySpawns::spawn_copy(Ball& ref_ball, const CopyDef& def) {
    // A ball already taken off the table leaves nothing to copy.
    if (ref_ball.is_queued_for_deletion()) return nullptr;
    return spawn_copy_of_item(*ref_ball.ball_item(), ref_ball.position(), def);
}

// Places a copy and sets it up; null when the limit refuses it or the ball is gone right after
// spawning. The level comes from `def`, not from the item, so a default CopyDef makes a level 1
// copy of a level 3 ball.
Ball* AbilitySpawns::spawn_copy_of_item(const BallItem& item, Vec2 ref_pos, const CopyDef& def) {
    // The test is strictly above: with exactly 100 active balls one more copy is still tried, with
    // 101 it is refused.
    if (game_.table_balls.get_active_balls().size() > COPY_LIMIT) return nullptr;
    Vec2 at;
    // An explicit position wins over `spawn_next`; a random free spot is the last resort.
    if (def.pos)
        at = *def.pos;
    else if (def.spawn_next)
        at = ref_pos +
             BESIDE_OFFSET.rotated(engine::Random::shared().randf_range(0.0f, engine::TAU));
    else
        at = game_.spawner.get_random_free_position();
    // The new ball gets its own BallItem, so later changes to the copy leave the source item
    // alone.
    Ball* placed = game_.spawner.spawn({.item = std::make_shared<BallItem>(item),
                                        .pos = at,
                                        .score = def.score,
                                        .effect_source = def.effect_source});
    // Its own "SPAWN" may have taken it off the table again.
    engine::Handle<Ball> copy(placed);
    if (!copy) return nullptr;
    copy->set_position(at);
    copy->set_level(def.level);
    if (def.fleeting) copy->set_fleeting();
    copy->ball_init();
    copy->set_temporary();
    copy->respawn(at);
    return copy.get();
}

// Breaks the target first, then places the copies from values saved beforehand. Each copy faces
// the limit by itself, so one may land while the other is refused.
void AbilitySpawns::split_instant(Ball& target, float split_amount, bool lower_size,
                                  const std::string& effect_source) {
    if (target.is_queued_for_deletion()) return;
    engine::Handle<Ball> self(&target);
    // Score and position are read before break_for_round, so the copies don't depend on what
    // breaking does to the ball.
    int64_t score = target.get_score();
    Vec2 at = target.position();
    target.break_for_round();
    game_.spawn_effect("upgrade", at);
    if (lower_size)
        target.set_weight(target.get_weight() == BallItem::WEIGHT_LEVEL::HEAVY
                              ? BallItem::WEIGHT_LEVEL::NORMAL
                              : BallItem::WEIGHT_LEVEL::LIGHT);
    // The copies carry the item as it was at the split; only their score is new.
    const BallItem item = *target.ball_item();
    // Rounding up means the halves can add up to more than the whole: a score of 7 split by 0.5
    // gives 3.5, so 4 for each copy.
    CopyDef beside{
        .level = item.level,
        .effect_source = effect_source,
        .spawn_next = true,
        .score = static_cast<int64_t>(std::ceil(static_cast<double>(score) * split_amount))};
    CopyDef in_place = beside;
    in_place.spawn_next = false;
    in_place.pos = at;
    engine::Handle<Ball> first(spawn_copy_of_item(item, at, beside));
    engine::Handle<Ball> second(spawn_copy_of_item(item, at, in_place));
    for (const engine::Handle<Ball>& copy : {first, second}) {
        if (!copy) continue;
        copy->flash();
        // The target may be gone by now, hence the handle; while it still resolves it flashes once
        // per copy placed.
        if (self) self->flash();
    }
}

// Takes a snapshot of the item before sending, so the overrides below change the carried copy and
// not the ball. The destination is also settled here, before the wisp leaves.
void AbilitySpawns::spawn_copy_wisp(const Ball& ball, const CopyWispDef& def) {
    Vec2 to = def.pos ? *def.pos : game_.spawner.get_random_free_position();
    auto reference = std::make_shared<BallItem>(*ball.ball_item());
    if (def.override_level != -1) reference->level = def.override_level;
    if (def.override_score != -1) {
        reference->set_base_score(def.override_score);
        // Without this reset, extra score already on the item would stay on top of the override.
        reference->reset_extra_score();
    }
    game_.buffs.send_wisp({.point = to}, def.effect_position,
                          {.buff_size = 0,
                           .effect_source = def.effect_source,
                           .do_spawn_copy = true,
                           .copy_reference = reference,
                           .copy_locked = def.extra_effect == "lock",
                           .do_passive = def.extra_effect == "passive"},
                          def.effect);
}

// Shuffling and taking from the front means no ball is chosen twice. A count of 5 with 3
// candidates splits 3; zero or less splits none.
void AbilitySpawns::split(int count, Vec2 position, const Ball* exclude, float split_amount) {
    std::vector<Ball*> candidates = game_.table_balls.get_active_balls();
    std::erase(candidates, exclude);
    engine::Random::shared().shuffle(candidates);
    for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i)
        split_specific(position, *candidates[static_cast<size_t>(i)], 0, split_amount);
}

// Sends one wisp that carries both the buff and the split, aimed at the ball itself.
void AbilitySpawns::split_specific(Vec2 position, Ball& ball, int64_t buff, float split,
                                   bool lower_size) {
    game_.buffs.send_wisp({.ball = &ball}, position,
                          {.buff_size = buff,
                           .do_split = true,
                           .split_amount = split,
                           .split_lower_size = lower_size});
}

// --- balls of a kind -----------------------------------------------------------------------------

void AbilitySpawns::spawn_kind(BallResourcePtr data, int level, int64_t score, Vec2 from,
                               const std::string& look) {
    // Callers pass lookups and random draws straight in, so a null result ends here quietly.
    if (!data) return;
    game_.spawner.spawn_ball_from_data_wisp({.data = std::move(data),
                                             .level = level,
                                             .pos = game_.spawner.get_random_free_position(),
                                             .from = from,
                                             .look = look,
                                             .score = score});
}

void AbilitySpawns::spawn_scrap(Vec2 effect_position, int level, int64_t score) {
    spawn_kind(BallDatabase::get().get_ball_by_id("SCRAP"), level, score, effect_position, "tech");
}

// The -1 leaves the score at the kind's default, unlike fish and eggs, which pass their level.
void AbilitySpawns::spawn_star(int level, Vec2 effect_position) {
    spawn_kind(BallDatabase::get().get_ball_by_id("STAR"), level, -1, effect_position);
}

// The level doubles as the score: a level 3 fish is sent with score 3.
void AbilitySpawns::spawn_fish(int level, Vec2 effect_position) {
    spawn_kind(BallDatabase::get().get_ball_by_id("FISH"), level, level, effect_position);
}

void AbilitySpawns::spawn_egg(int level, Vec2 effect_position) {
    spawn_kind(BallDatabase::get().get_ball_by_id("EGG"), level, level, effect_position, "egg");
}

// Draws within the sets the shop offers; if the draw returns null, spawn_kind drops it.
void AbilitySpawns::spawn_common_food(int level, Vec2 effect_position) {
    BallDatabase::BallDraw draw;
    draw.excluded_ids = {"ONIGIRI"};
    draw.required_tags = {"TAG_FOOD"};
    draw.rarities = {RARITY::COMMON};
    draw.required_sets = game_.shop.get_sets_offered();
    spawn_kind(BallDatabase::get().get_random_ball(draw), level, -1, effect_position);
}

// Prefers a ball already on the table and creates one only when none matches. With amount 5, a
// matching ball is sent an upgrade of 5, while a new ball starts at level 1 with score 5.
void AbilitySpawns::grow_ball(const std::string& id, int64_t amount, Vec2 position,
                              const std::string& extra_effect) {
    std::vector<Ball*> candidates;
    for (Ball* ball : game_.table_balls.get_active_balls())
        if (ball->has_id(id) || (id == "BREAD" && ball->has_tag("TAG_BREAD")))
            candidates.push_back(ball);
    if (Ball* const* pick = engine::Random::shared().pick(candidates)) {
        game_.buffs.upgrade_specific(*pick, amount, position, false, "", extra_effect);
        return;
    }
    // Reached only when no active ball matched, so an unknown id is logged here and not on the
    // upgrade path.
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    if (!data) {
        engine::Log::warn("Unknown ball id [%s]!", id);
        return;
    }
    Ball* grown =
        game_.spawner.spawn({.data = data, .level = 1, .score = amount, .effect_source = "GROW"});
    if (!grown) return;
    // The upgrade path passes the extra effect along with the wisp; a new ball has no wisp, so its
    // weight is set directly. Other effect names do nothing here.
    if (extra_effect == "light") grown->set_weight(BallItem::WEIGHT_LEVEL::LIGHT);
    if (extra_effect == "heavy") grown->set_weight(BallItem::WEIGHT_LEVEL::HEAVY);
}

// Placed at once, without a wisp or a chosen position; a draw that returns null adds nothing.
void AbilitySpawns::spawn_friend() {
    BallDatabase::BallDraw draw;
    draw.excluded_ids = {"PET_FOOD", "FRIENDSPHERE", "TENNIS"};
    draw.required_tags = {"TAG_FRIEND"};
    draw.required_sets = game_.shop.get_sets_offered();
    if (BallResourcePtr data = BallDatabase::get().get_random_ball(draw))
        game_.spawner.spawn({.data = data, .level = 1});
}

// --- energy balls --------------------------------------------------------------------------------

EnergyBall* AbilitySpawns::spawn_energy_ball(Vec2 pos, Vec2 impulse, Ball* exception) {
    return game_.spawner.spawn_energy_ball(pos, impulse, exception);
}

// --- passive balls -------------------------------------------------------------------------------

void AbilitySpawns::add_passive_from_ball(const Ball& ball, Vec2 pos) {
    // The spot is looked up first because without one spawn_copy_wisp would fall back to a random
    // free position.
    std::optional<Vec2> spot = get_passive_ball_spot();
    if (!spot) return;
    spawn_copy_wisp(ball, {.effect_source = "JELLYFISH",
                           .effect_position = pos,
                           .override_level = ball.ball_item()->level,
                           .override_score = ball.get_score(),
                           .extra_effect = "passive",
                           .pos = spot});
}

// The table owns the passive balls and their spots; this method and the ones below just forward to
// it, so no second record has to be kept in step.
void AbilitySpawns::passive_ball_land(Ball& ball) {
    game_.table.add_to_passive_balls(ball);
}

std::optional<Vec2> AbilitySpawns::get_passive_ball_spot() const {
    return game_.table.get_passive_ball_spot();
}

void AbilitySpawns::remove_from_passive_balls(Ball& ball) {
    game_.table.remove_from_passive_balls(ball);
}

bool AbilitySpawns::can_add_passive_ball() const {
    return game_.table.can_add_passive_ball();
}

int AbilitySpawns::get_passive_ball_count() const {
    return game_.table.get_passive_ball_count();
}

}  // namespace game
