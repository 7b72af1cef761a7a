/*
 * Carries out a landed wisp's cargo on the table: land works on the ball, then on the spot it hit,
 * then on the buff, calling apply_to_ball, spawn_at and spawn_copy_at in turn. Game calls made
 * along the way can remove the ball, so it is held as a Handle and looked up again between these
 * stages. Spawns and the explosion use only the position and do not need the ball to be there
 * still.
 */
#include "game/run/wisp_arrival.h"

#include "engine/core/random.h"
#include "game/effects/wisp.h"
#include "game/run/game_manager.h"
#include "game/services/audio_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"

#include <memory>
#include <vector>

namespace game {

using engine::Vec2;

Ball* WispArrival::pick_new_target() {
    std::vector<Ball*> active = game_.table_balls.get_active_balls();
    // The pick points at an element of the local vector, so it is dereferenced before returning;
    // without a pick the result is null.
    Ball* const* picked = engine::Random::shared().pick(active);
    return picked ? *picked : nullptr;
}

void WispArrival::land(const WispCargo& cargo, engine::Handle<Ball> ball, Vec2 at) {
    if (Ball* b = ball.get()) apply_to_ball(cargo, *b);
    if (cargo.do_spawn) spawn_at(cargo, at);
    // A refused passive copy ends the landing here, so the explosion, the buff and the hatching
    // are skipped, while spawn_at has already run.
    if (cargo.do_spawn_copy && !spawn_copy_at(cargo, at)) return;
    if (cargo.do_boom) game_.moves.boom_pos(at);
    Ball* b = ball.get();
    // A zero buff also rules out hatching, since do_hatch is looked at only past this point.
    if (!b || cargo.buff_size == 0) return;
    AudioManager::get().play("buff_land");
    b->upgrade(cargo.buff_size, {.is_moss = cargo.is_moss});
    if (cargo.is_permanent)
        if (Ball* still = ball.get()) still->upgrade_permanent(cargo.buff_size);
    if (Ball* egg = ball.get(); egg && cargo.do_hatch && egg->get_score() >= 10)
        game_.transforms.hatch_egg(*egg);
}

void WispArrival::apply_to_ball(const WispCargo& cargo, Ball& target_ball) {
    engine::Handle<Ball> ball(&target_ball);
    // Each step may raise events that take the ball away: re-check before the next.
    auto step = [&ball](bool wanted, auto&& act) {
        if (Ball* b = wanted ? ball.get() : nullptr) act(*b);
    };
    GameManager& game = game_;
    step(cargo.do_reroll, [&game](Ball& b) {
        // The ball's present ids are excluded from the draw, and permanent is left at RerollDef's
        // default of true.
        game.transforms.reroll_ball(
            b, {.excluded_ids = b.ball_item()->get_id_list(), .do_left = true, .do_right = true});
    });
    step(cargo.do_upgrade, [](Ball& b) { b.increase_level(1); });
    step(cargo.do_flame, [](Ball& b) {
        b.try_flame();
        b.flash();
    });
    step(cargo.do_put_out, [](Ball& b) { b.try_put_out(); });
    step(cargo.do_shoot, [&cargo](Ball& b) {
        (void)b.shoot_random(1.5f * cargo.shoot_force);
        b.flash();
    });
    step(cargo.do_nudge, [&cargo, &game](Ball& b) {
        // With a shoot_force of 2 the random shot above gets 3 and this nudge gets 1. If no pocket
        // is found the ball only flashes.
        if (Pocket* pocket = game.get_closest_pocket(b.position()))
            (void)b.shoot_dir(b.position().direction_to(pocket->position),
                              0.5f * cargo.shoot_force);
        b.flash();
    });
    step(cargo.do_teleport, [&game](Ball& b) {
        game.moves.teleport_ball_randomly(b);
        b.flash();
    });
    auto status = [&step](bool wanted, auto&& set) {
        step(wanted, [&set](Ball& b) {
            set(b);
            b.flash();
        });
    };
    status(cargo.do_make_heavy, [](Ball& b) { b.set_weight(BallItem::WEIGHT_LEVEL::HEAVY); });
    status(cargo.do_make_light, [](Ball& b) { b.set_weight(BallItem::WEIGHT_LEVEL::LIGHT); });
    status(cargo.do_give_star, [](Ball& b) { b.set_star(true); });
    status(cargo.do_give_shield, [](Ball& b) { b.set_shield(true); });
    status(cargo.do_lock, [](Ball& b) { b.set_locked(true); });
    status(cargo.do_unlock, [](Ball& b) { b.set_locked(false); });
    // Comes after the plain lock and unlock steps, so it flips whatever state they left.
    status(cargo.do_toggle_lock, [](Ball& b) { b.set_locked(!b.is_locked()); });
    step(cargo.do_split, [&cargo, &game](Ball& b) {
        game.spawns.split_instant(b, cargo.split_amount, cargo.split_lower_size);
    });
    step(cargo.do_pocket, [&cargo](Ball& b) { b.pocket(nullptr, cargo.pocket_multiplier); });
    const BallItem* into = cargo.transform_target.get();
    step(cargo.do_transform && into,
         [&game, into](Ball& b) { game.transforms.transform_into_another(b, *into, true, true); });
    step(cargo.do_transform_rat && into, [&game, into](Ball& b) {
        // Both sides are tested before the call changes anything: with "RAT" on side 0 only,
        // do_left is true and do_right false. If do_transform is set too, the test sees the ball
        // as that step left it.
        const BallItem& item = *b.ball_item();
        game.transforms.transform_into_another(b, *into, item.has_id_on_side("RAT", 0),
                                               item.has_id_on_side("RAT", 1));
    });
}

void WispArrival::spawn_at(const WispCargo& cargo, Vec2 at) {
    // spawn_data wins over spawn_item, and spawn_level is passed on only with it.
    Ball* spawned =
        cargo.spawn_data
            ? game_.spawner.spawn({.data = cargo.spawn_data,
                                   .level = cargo.spawn_level,
                                   .pos = at,
                                   .effect_source = cargo.effect_source})
            : game_.spawner.spawn(
                  {.item = cargo.spawn_item, .pos = at, .effect_source = cargo.effect_source});
    engine::Handle<Ball> ball(spawned);
    // -1 leaves the spawned ball's own score, while 0 is a real value and is set; spawn_weight
    // follows the same rule.
    if (Ball* b = ball.get(); b && cargo.spawn_score != -1) b->set_score(cargo.spawn_score);
    if (Ball* b = ball.get(); b && cargo.do_spawn_locked) b->set_locked(true);
    if (Ball* b = ball.get(); b && cargo.spawn_weight != -1)
        b->set_weight(static_cast<BallItem::WEIGHT_LEVEL>(cargo.spawn_weight));
}

bool WispArrival::spawn_copy_at(const WispCargo& cargo, Vec2 at) {
    if (!cargo.copy_reference) return true;
    // Tested before spawning, so a refusal leaves no extra ball behind.
    if (cargo.do_passive && !game_.spawns.can_add_passive_ball()) return false;
    // The ball gets its own BallItem, so a change to its level does not reach the cargo's
    // reference.
    Ball* spawned = game_.spawner.spawn({.item = std::make_shared<BallItem>(*cargo.copy_reference),
                                         .pos = at,
                                         .effect_source = cargo.effect_source,
                                         .is_passive = cargo.do_passive});
    engine::Handle<Ball> copy(spawned);
    if (Ball* b = copy.get(); b && cargo.copy_locked) b->set_locked(true);
    if (Ball* b = copy.get(); b && cargo.do_passive) {
        b->set_passive();
        game_.spawns.passive_ball_land(*b);
    }
    return true;
}

}  // namespace game
