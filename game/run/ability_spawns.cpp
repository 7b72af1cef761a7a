#include "game/run/ability_spawns.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/run/game_manager.h"
#include "game/services/ball_database.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/table.h"

namespace game {

using engine::Vec2;

AbilitySpawns::AbilitySpawns(GameManager& game) : _game(game) {}

// --- copies and splits ---------------------------------------------------------------------------

Ball* AbilitySpawns::spawn_copy(Ball& ref_ball, const CopyDef& def) {
    // A ball already taken off the table leaves nothing to copy.
    if (ref_ball.is_queued_for_deletion()) return nullptr;
    return _place_copy(*ref_ball.ball_item(), ref_ball.position(), def);
}

Ball* AbilitySpawns::_place_copy(const BallItem& item, Vec2 ref_pos, const CopyDef& def) {
    if (_game.table_balls.get_active_balls().size() > COPY_LIMIT) return nullptr;
    Vec2 at;
    if (def.pos)
        at = *def.pos;
    else if (def.spawn_next)
        at = ref_pos +
             BESIDE_OFFSET.rotated(engine::Random::shared().randf_range(0.0f, engine::TAU));
    else
        at = _game.spawner.get_random_free_position();
    Ball* placed = _game.spawner.spawn({.item = std::make_shared<BallItem>(item),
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

void AbilitySpawns::split_instant(Ball& target, float split_amount, bool lower_size,
                                  const std::string& effect_source) {
    if (target.is_queued_for_deletion()) return;
    engine::Handle<Ball> self(&target);
    int64_t score = target.get_score();
    Vec2 at = target.position();
    target.break_for_round();
    _game.spawn_effect("upgrade", at);
    if (lower_size)
        target.set_weight(target.get_weight() == BallItem::WEIGHT_LEVEL::HEAVY
                              ? BallItem::WEIGHT_LEVEL::NORMAL
                              : BallItem::WEIGHT_LEVEL::LIGHT);
    // The copies carry the item as it was at the split; only their score is new.
    const BallItem item = *target.ball_item();
    CopyDef beside{
        .level = item.level,
        .effect_source = effect_source,
        .spawn_next = true,
        .score = static_cast<int64_t>(std::ceil(static_cast<double>(score) * split_amount))};
    CopyDef in_place = beside;
    in_place.spawn_next = false;
    in_place.pos = at;
    engine::Handle<Ball> first(_place_copy(item, at, beside));
    engine::Handle<Ball> second(_place_copy(item, at, in_place));
    for (const engine::Handle<Ball>& copy : {first, second}) {
        if (!copy) continue;
        copy->flash();
        if (self) self->flash();
    }
}

// --- balls of a kind -----------------------------------------------------------------------------

void AbilitySpawns::spawn_friend() {
    BallDatabase::BallDraw draw;
    draw.excluded_ids = {"PET_FOOD", "FRIENDSPHERE", "TENNIS"};
    draw.required_tags = {"TAG_FRIEND"};
    draw.required_sets = _game.shop.sets_offered;
    if (BallResourcePtr data = BallDatabase::get().get_random_ball(draw))
        _game.spawner.spawn({.data = data, .level = 1});
}

// --- energy balls --------------------------------------------------------------------------------

EnergyBall* AbilitySpawns::spawn_energy_ball(Vec2 pos, Vec2 impulse, Ball* exception) {
    return _game.spawner.spawn_energy_ball(pos, impulse, exception);
}

// --- passive balls -------------------------------------------------------------------------------

void AbilitySpawns::passive_ball_land(Ball& ball) {
    _game.table.add_to_passive_balls(ball);
}

std::optional<Vec2> AbilitySpawns::get_passive_ball_spot() const {
    return _game.table.get_passive_ball_spot();
}

void AbilitySpawns::remove_from_passive_balls(Ball& ball) {
    _game.table.remove_from_passive_balls(ball);
}

bool AbilitySpawns::can_add_passive_ball() const {
    return _game.table.can_add_passive_ball();
}

int AbilitySpawns::get_passive_ball_count() const {
    return _game.table.get_passive_ball_count();
}

}  // namespace game
