/*
 * Builds the table for a round and puts balls on it, from the rack and cue ball to spawns asked
 * for in play. A round starts with clear_table, then setup_balls racks the player's build one slot
 * at a time through spawn. Spawn settles the item, the place and the cap, lets place_ball make the
 * body, then lists and registers it before raising its events. Wisp spawns only pack a request and
 * hand it to the wisps, while energy balls and the cue ball have paths of their own. The pocket
 * list, the hole and flower counts and build_ids are state shared by these methods, so they must
 * be reset or rebuilt between rounds.
 */
#include "game/run/spawner.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/rules/seed_rules.h"
#include "game/run/buff_wisps.h"
#include "game/run/cursed_balls_manager.h"
#include "game/run/player_info.h"
#include "game/run/round_state.h"
#include "game/run/run_counters.h"
#include "game/run/run_shop.h"
#include "game/run/table_balls.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/energy_ball.h"
#include "game/table/global_physics.h"
#include "game/table/passive_display.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/table.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

using engine::Vec2;

namespace {

// The definitions go in as they are and the score follows them: through `set_data` a number
// ball would take the face of a base score not yet set. A second side of the same kind as the
// first is dropped, as a mix with its own kind stays unmixed.
BallItemPtr new_item(BallResourcePtr first, BallResourcePtr second, int level, int64_t score) {
    // `first` must not be null, as its id is read whenever a second side is given. The level goes
    // in before the score because a score of -1 asks for the default, which depends on the level;
    // another value, such as 50, is taken as it is.
    auto item = std::make_shared<BallItem>();
    item->level = level;
    item->data = std::move(first);
    if (second && second->id != item->data->id) item->mixed_data = std::move(second);
    item->set_base_score(score == -1 ? item->get_default_score() : score);
    return item;
}

}  // namespace

// Both pocket lists start as the same six pockets; only `pockets` grows, and clear_table copies
// the base list back over it. The other objects are kept by reference, so they must outlive the
// spawner.
Spawner::Spawner(engine::PhysicsWorld& world, engine::Node& balls_node, TableDriver& driver,
                 Table& table, PlayerInfo& player_info, EventManager& events, RunShop& shop,
                 TableBalls& table_balls, RoundState& round, RunCounters& counters,
                 BuffWisps& wisps, CursedBallsManager& cubes_holder)
    : base_pockets(table.get_pockets()),
      pockets(table.get_pockets()),
      ball_positions(table.get_ball_positions()),
      player_ball_position(table.get_player_ball_position()),
      data_player(BallDatabase::get().get_ball_by_id("PLAYER")),
      world_(world),
      balls_node_(balls_node),
      driver_(driver),
      table_(table),
      player_info_(player_info),
      events_(events),
      shop_(shop),
      table_balls_(table_balls),
      round_(round),
      counters_(counters),
      wisps_(wisps),
      cubes_holder_(cubes_holder) {}

// --- the table set-up ----------------------------------------------------------------------------

void Spawner::clear_table() {
    GlobalPhysics::get().clear_balls();
    table_balls_.clear();
    // Children already queued for deletion are skipped, so none is removed twice. Balls go through
    // their own destroy, anything else under the node is simply freed.
    for (const auto& child : balls_node_.children()) {
        if (child->is_queued_for_deletion()) continue;
        if (Ball* ball = dynamic_cast<Ball*>(child.get()))
            ball->destroy();
        else
            child->queue_free();
    }
    // setup_balls places a cue ball only while this handle is empty, so the reset is what brings a
    // new one in the next round.
    table_balls_.player_ball.reset();
    table_.passive_ball_spots.clear();
    flower_count = 0;
    hole_count = 0;
    // Holes dug this round leave the pocket list.
    pockets = base_pockets;
}

engine::Task<> Spawner::setup_balls() {
    AchievementManager& achievements = AchievementManager::get();
    achievements.mark_build_as_seen(player_info_.build, player_info_.passives, player_info_.cubes);
    // Refreshed before the first ball is racked, so that spawn abilities running during the rack
    // already find this round's ids.
    generate_build_ids();
    const bool small_nacho = player_info_.has_passive("SMALL-NACHO");
    const bool big_nacho = player_info_.has_passive("BIG-NACHO");
    for (int slot = 0; slot < PlayerInfo::BUILD_SIZE; ++slot) {
        // Slots skipped here leave no entry in balls_build, unlike empty slots, which add an empty
        // handle. The slot also indexes ball_positions, so BUILD_SIZE must not exceed its 15
        // places.
        if (small_nacho && slot >= 6 && slot <= 9) continue;
        if (slot == PlayerInfo::RESERVE_START && !big_nacho) break;
        BallItemPtr item = player_info_.build[static_cast<size_t>(slot)];
        if (!item) {
            table_balls_.balls_build.emplace_back();
            continue;
        }
        // The wait comes only before a slot that holds a ball: ten balls take about half a second,
        // and gaps cost nothing. `item` is a shared pointer of its own, so it stays valid if the
        // build changes during the wait.
        co_await engine::wait(RACK_STEP_WAIT);
        Ball* ball = spawn({.item = item,
                            .pos = ball_positions[static_cast<size_t>(slot)],
                            .effect_source = "setup"});
        achievements.mark_ball_as_seen(*item);
        table_balls_.balls_build.emplace_back(ball);
    }
    co_await engine::wait(AFTER_RACK_WAIT);
    // Checked after the waits, since a cue ball may have come to the table in the meantime.
    // balls_spawned is set only after this, so whoever reads it as true finds the rack and the cue
    // ball placed.
    if (!table_balls_.player_ball) spawn_player_ball();
    round_.balls_spawned = true;
    round_.money_last_round = player_info_.money;
}

void Spawner::spawn_player_ball() {
    auto cue = std::make_unique<PlayerBall>(world_, &driver_);
    auto item = std::make_shared<BallItem>();
    // The base score goes in before set_data, which can read it when choosing a ball's face.
    // Without a "PLAYER" record the cue ball still appears, with a blank item.
    if (data_player) {
        item->base_score = data_player->base_score;
        item->set_data(data_player);
    }
    cue->set_item(item);
    cue->set_position(player_ball_position);
    // The node takes ownership here, so from now on the cue ball is reached through the reference.
    // It joins neither the table's ball list nor the cap check, only the player_ball handle.
    PlayerBall& placed = balls_node_.add_child(std::move(cue));
    table_balls_.player_ball = &placed;
    TutorialManager::get().extra_objects["player_ball"] = &placed;
    placed.respawn_at_position(player_ball_position);
    placed.ball_init();
    placed.spawn();
}

void Spawner::setup_cursed_balls() {
    draw_cubes();
    cubes_holder_.setup();
}

void Spawner::draw_cubes() {
    Global& global = Global::get();
    const int level = counters_.level_number;
    // Level and rerolls make one offset: level 3 after two rerolls gives 3002, so the same run
    // draws the same cubes again. Offsets of neighbouring levels stay apart while rerolls are
    // below 1000. This reseeds the shared generator, so later draws from it follow from this seed
    // too.
    engine::Random::shared().seed(rules::seed_with_offset(
        global.seed(), int64_t{level} * 1000 + counters_.cursed_balls_rerolls));
    // The target counts cube levels, not cubes. With a target of 3 and one cube at level 2, the
    // draw takes one more step: it raises that cube to 3 or adds another at level 1.
    int target = global.get_cursed_ball_amount_for_level(level, global.chosen_difficulty.get());
    new_cube_added.reset();

    int level_sum = 0;
    std::vector<std::string> maxed;
    for (const BallItemPtr& cube : player_info_.cubes) {
        level_sum += cube->level;
        if (cube->level >= BallItem::MAX_EFFECT_LEVEL) maxed.push_back(cube->data->id);
    }
    BallDatabase& database = BallDatabase::get();
    // A new cube counts as one level. new_cube_added keeps the last one added, so after several
    // additions the popup shows only that one, and after mere level-ups it stays empty and no
    // popup opens.
    auto add_new = [&](BallResourcePtr definition) {
        auto cube = std::make_shared<BallItem>();
        cube->set_data(definition);
        player_info_.add_cube(cube);
        ++level_sum;
        new_cube_added = definition;
    };
    // Stands before the creative check, so this cube is given in creative runs too; elsewhere it
    // counts toward the target.
    if (global.is_special_seed() && level_sum == 0) {
        if (BallResourcePtr cubert = database.get_ball_by_id("CUBERT")) add_new(cubert);
    }
    if (global.creative_run()) return;
    while (level_sum < target) {
        // Asked for anew on each pass because `maxed` may have grown in the last one. An empty
        // pool ends the draw below the target.
        std::vector<BallResourcePtr> options = database.get_all_cubes(maxed);
        if (options.empty()) break;
        BallResourcePtr pick =
            options[engine::Random::shared().randi_below(static_cast<uint32_t>(options.size()))];
        bool owned = false;
        // The picked id raises each owned cube that carries it and is below the top level, and
        // each raise counts toward the target. Only an id not owned at all becomes a new cube.
        for (const BallItemPtr& cube : player_info_.cubes) {
            if (cube->data->id != pick->id) continue;
            owned = true;
            if (cube->level >= BallItem::MAX_EFFECT_LEVEL) continue;
            ++cube->level;
            ++level_sum;
            if (cube->level >= BallItem::MAX_EFFECT_LEVEL) maxed.push_back(pick->id);
        }
        if (!owned) add_new(pick);
    }
}

void Spawner::cursed_ball_popup() {
    if (!new_cube_added) return;
    UIManager& ui = UIManager::get();
    ui.open_cube_added(new_cube_added);
    // The hint asked for at once meets the popup and is refused; it points at the first cube
    // beside the table once the popup is closed.
    TutorialManager::get().check_specific("first-cube");
    std::vector<PassiveDisplay*> cubes = cubes_holder_.get_cursed_balls();
    // The callback runs after the popup closes, when the cube may be gone, so it holds a handle
    // and looks the cube up again.
    engine::Handle<PassiveDisplay> first = cubes.empty() ? nullptr : cubes.front();
    ui.queue_popup([first] {
        if (PassiveDisplay* cube = first.get())
            TutorialManager::get().check_specific("first-cube", {}, cube);
    });
}

void Spawner::reroll_cubes() {
    // The count must rise before the draw, or the same seed would deal the same cubes. Clearing
    // the owned ones puts the level sum back to zero, so the new draw fills the whole target.
    ++counters_.cursed_balls_rerolls;
    player_info_.cubes.clear();
    setup_cursed_balls();
}

// --- spawning ------------------------------------------------------------------------------------

bool Spawner::_refused(const SpawnDef& def) {
    // Passive balls pass before the cap is even asked. The "deny" effect needs a place, so a
    // refused spawn without a position shows nothing.
    if (def.is_passive || !table_balls_.is_ball_cap_reached()) return false;
    if (def.pos) EffectManager::get().spawn("deny", *def.pos);
    return true;
}

Ball* Spawner::place_ball(BallItemPtr item, Vec2 pos) {
    // Only makes the body and puts it on the table: joining the ball list, registering for events
    // and raising them are left to spawn. The item is set before ball_init runs, and the node owns
    // the ball, so the returned pointer does not.
    auto body = std::make_unique<Ball>(world_, &driver_);
    body->set_item(std::move(item));
    body->set_position(pos);
    Ball& ball = balls_node_.add_child(std::move(body));
    ball.ball_init();
    ball.respawn(pos);
    ball.set_temporary();
    return &ball;
}

Ball* Spawner::spawn(const SpawnDef& def) {
    // A given item wins over `data`, which is then ignored. With neither, nothing is spawned.
    BallItemPtr item = def.item;
    int64_t override_score = def.score;
    if (!item) {
        if (!def.data) return nullptr;
        // A mix counts only the targetable balls against the cap, and says nothing when refused.
        if (def.mixed_data ? table_balls_.get_active_balls().size() >=
                                 static_cast<size_t>(TableBalls::MAX_ACTIVE_BALLS)
                           : _refused(def))
            return nullptr;
        item = new_item(def.data, def.mixed_data, def.level, def.score);
        // new_item has already used the score, so the override below is switched off and leaves
        // the new item's scores alone.
        override_score = -1;
    }
    if (!item->data) {
        engine::Log::warn("Spawn of an item without a definition refused");
        return nullptr;
    }
    Vec2 at = def.pos ? *def.pos : get_random_free_position();
    // Only the energy ball's own placing makes one, whoever asks for its definition.
    if (item->data->id == EnergyBall::ID) return spawn_energy_ball(at, {});
    // A ready item meets the cap only here, after the energy ball branch, because energy balls
    // have a limit of their own.
    if (_refused(def)) return nullptr;
    Ball* ball = place_ball(std::move(item), at);
    table_balls_.balls.emplace_back(ball);
    events_.register_ball(*ball);
    // The new ball counts at once, so several spawns in one frame still meet the cap.
    table_balls_.refresh_ball_lists();
    // Reached only for a ready item with a score in the request. A score of 50 makes the base 50
    // and drops the extra score, so the ball is worth just that; the label was set up earlier and
    // has to be refreshed.
    if (override_score != -1) {
        ball->ball_item()->set_base_score(override_score);
        ball->ball_item()->reset_extra_score();
        ball->update_score_label();
    }
    spawn_event(*ball, def.effect_source);
    return ball;
}

EnergyBall* Spawner::spawn_energy_ball(Vec2 pos, Vec2 impulse, Ball* exception) {
    // Handles of energy balls that are gone are dropped first, so only those still there count:
    // with ten of them the next launch returns null.
    std::erase_if(table_balls_.energy_balls,
                  [](const engine::Handle<EnergyBall>& h) { return !h; });
    if (table_balls_.energy_balls.size() >= MAX_ENERGY_BALLS) return nullptr;
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(EnergyBall::ID);
    if (!data) {
        engine::Log::warn("No [%s] record: no energy ball launched", EnergyBall::ID);
        return nullptr;
    }
    auto item = std::make_shared<BallItem>();
    item->set_data(data);
    auto body = std::make_unique<EnergyBall>(world_, &driver_);
    body->set_item(std::move(item));
    body->set_position(pos);
    // Set before the body joins the world's tree, since an energy ball may start on top of the
    // ball that launches it and must not bounce off it.
    if (PlayerBall* cue = table_balls_.player_ball.get()) body->add_collision_exception(*cue);
    if (exception) body->add_collision_exception(*exception);
    EnergyBall& ball = balls_node_.add_child(std::move(body));
    ball.ball_init();
    ball.respawn(pos);
    ball.set_temporary();
    table_balls_.energy_balls.emplace_back(&ball);
    ball.apply_impulse(impulse);
    return &ball;
}

void Spawner::spawn_ball_from_data_wisp(const SpawnDef& def) {
    using WEIGHT = BallItem::WEIGHT_LEVEL;
    // The place is drawn once and used for both ends, so a request without `from` starts its wisp
    // where it lands. mixed_data and is_passive are not passed on; a mixed ball has to be sent as
    // a ready item.
    const Vec2 place = def.pos ? *def.pos : get_random_free_position();
    const int weight = def.extra_effect == "big"     ? static_cast<int>(WEIGHT::HEAVY)
                       : def.extra_effect == "small" ? static_cast<int>(WEIGHT::LIGHT)
                                                     : -1;
    wisps_.send_wisp({.point = place}, def.from ? *def.from : place,
                     {.buff_size = 0,
                      .do_spawn = true,
                      .spawn_data = def.data,
                      .spawn_item = def.item,
                      .spawn_level = def.level,
                      .spawn_score = def.score,
                      .do_spawn_locked = def.extra_effect == "lock",
                      .spawn_weight = weight,
                      .effect_source = def.effect_source},
                     def.look);
}

void Spawner::spawn_ball_from_item_wisp(const BallItem& item, Vec2 from) {
    // The copy gives the carried ball its own state, apart from the original's. With the request's
    // score left at -1, the copy keeps the scores it came with.
    spawn_ball_from_data_wisp({.item = std::make_shared<BallItem>(item), .from = from});
}

void Spawner::spawn_ball(const std::string& id, int level) {
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    if (!data) {
        engine::Log::warn("Unknown ball id [%s]!", id);
        return;
    }
    spawn_ball_from_data_wisp({.data = data, .level = level});
}

void Spawner::spawn_smart_ball(Vec2 effect_position, int level) {
    static const std::vector<std::string> LEFT_OUT = {
        "AI-BRAIN", "1-BALL", "2-BALL", "3-BALL", "4-BALL",
        "5-BALL",   "6-BALL", "7-BALL", "8-BALL", "OVERFLOW-BALL"};
    // build_ids holds each id once, so the two picks always differ. It is as fresh as the last
    // generate_build_ids call; balls added since then do not take part.
    std::vector<std::string> ids;
    for (const std::string& id : build_ids)
        if (!id.empty() && std::find(LEFT_OUT.begin(), LEFT_OUT.end(), id) == LEFT_OUT.end())
            ids.push_back(id);
    engine::Random::shared().shuffle(ids);
    BallDatabase& database = BallDatabase::get();
    // After the shuffle the first two ids are the random pair. One id left gives an unmixed ball,
    // none gives "SCRAP".
    BallResourcePtr first = database.get_ball_by_id(ids.empty() ? "SCRAP" : ids[0]);
    BallResourcePtr second = ids.size() >= 2 ? database.get_ball_by_id(ids[1]) : nullptr;
    if (!first) return;
    spawn_ball_from_data_wisp(
        {.item = new_item(first, second, level, -1), .from = effect_position, .look = "ai"});
}

void Spawner::spawn_event(Ball& ball, const std::string& spawn_effect_source) {
    // Abilities answering the first event may remove this ball, so it is looked up again through
    // the handle before its own "SPAWN" runs.
    engine::Handle<Ball> self(&ball);
    if (spawn_effect_source != "setup") events_.run_event(event::SPAWN_ANOTHER, {&ball});
    if (Ball* still = self.get())
        events_.run_event_on_ball(event::SPAWN, *still, {.source = spawn_effect_source});
}

void Spawner::respawn_specific_ball(Ball& ball) {
    Vec2 at = get_random_free_position();
    // A ball that refuses to respawn raises nothing. The empty source is not "setup", so both
    // spawn events run.
    if (ball.respawn(at)) spawn_event(ball, "");
}

// --- places --------------------------------------------------------------------------------------

std::vector<Vec2> Spawner::taken_positions() const {
    std::vector<Vec2> taken;
    for (Ball* ball : table_balls_.get_active_balls_include_untargetable())
        taken.push_back(ball->position());
    if (PlayerBall* cue = table_balls_.player_ball.get(); cue && cue->is_alive())
        taken.push_back(cue->position());
    return taken;
}

bool Spawner::is_free_position(Vec2 pos) const {
    // A distance of exactly 40 still counts as free.
    for (Vec2 other : taken_positions())
        if (pos.distance_to(other) < FREE_POSITION_CLEARANCE) return false;
    return true;
}

Vec2 Spawner::get_random_free_position() {
    // Nothing moves during the search, so the positions are gathered once for all the draws.
    const std::vector<Vec2> taken = taken_positions();
    Vec2 best;
    float best_clearance = -1.0f;
    for (int attempt = 0; attempt < FREE_POSITION_TRIES; ++attempt) {
        Vec2 candidate = table_.get_random_position();
        // With no balls on the table the clearance stays at its maximum and the first draw is
        // taken.
        float clearance = std::numeric_limits<float>::max();
        for (Vec2 other : taken) clearance = std::min(clearance, candidate.distance_to(other));
        if (clearance >= FREE_POSITION_CLEARANCE) return candidate;
        // Since the best starts at -1, the first failed draw is always kept, so there is a real
        // point to return. Clearances of 12, 31 and 25 would leave the second one as best.
        if (clearance > best_clearance) {
            best_clearance = clearance;
            best = candidate;
        }
    }
    engine::Log::debug("No free spot after %d tries; taking the roomiest one", FREE_POSITION_TRIES);
    return best;
}

Vec2 Spawner::get_random_position_extended() const {
    return table_.get_random_position_extended();
}

Pocket* Spawner::get_closest_pocket(Vec2 pos) const {
    Pocket* best = nullptr;
    // Holes dug this round compete with the table's own pockets. At equal distance the earlier one
    // in the list stays.
    for (Pocket* pocket : pockets)
        if (!pocket->closed &&
            (!best || pos.distance_to(pocket->position) < pos.distance_to(best->position)))
            best = pocket;
    return best;
}

Vec2 Spawner::get_dir_away_from_pockets(Vec2 pos) const {
    Vec2 sum;
    for (Pocket* pocket : pockets) {
        Vec2 away = pos - pocket->position;
        float distance = away.length();
        // Skipping a distance of zero avoids a division by zero. Closed pockets still push.
        if (distance >= 200.0f || distance <= 0.0f) continue;
        // `away` is as long as the distance, so dividing by its square leaves a push of
        // 1/distance: 0.02 from a pocket 50 units off, 0.01 from one at 100. Pushes that cancel
        // out give the zero vector too.
        sum += away / (distance * distance);
    }
    return sum.length() > 0.0f ? sum.normalized() : Vec2{};
}

// --- the build -----------------------------------------------------------------------------------

const std::vector<std::string>& Spawner::generate_build_ids() {
    // Rebuilt from scratch in slot order, with each id kept at its first appearance. The returned
    // reference is to the member itself, so the next call changes what the caller sees.
    build_ids.clear();
    for (const BallItemPtr& item : player_info_.build) {
        if (!item) continue;
        for (const std::string& id : item->get_id_list())
            if (std::find(build_ids.begin(), build_ids.end(), id) == build_ids.end())
                build_ids.push_back(id);
    }
    return build_ids;
}

bool Spawner::add_ball_item_to_build(BallItemPtr item) {
    // The shop has its own way of taking a ball in; outside it the build answers with a slot, and
    // a negative one means the ball was not kept.
    if (round_.in_shop) return shop_.obtain_ball_to_inventory(std::move(item));
    return player_info_.add_to_build(std::move(item)) >= 0;
}

bool Spawner::add_passive_item_to_build(BallItemPtr item) {
    // Outside the shop the right side is never evaluated, so the item is not handed over.
    return round_.in_shop && shop_.obtain_passive_to_inventory(std::move(item));
}

bool Spawner::add_ball_data_to_build(BallResourcePtr data, int level, BallResourcePtr mixed_data) {
    // new_item reads the first definition's id, so null has to stop here.
    if (!data) return false;
    return add_ball_item_to_build(new_item(std::move(data), std::move(mixed_data), level, -1));
}

void Spawner::add_cube_to_build(BallResourcePtr data, int level) {
    if (!data) return;
    // new_cube_added is left alone, so no popup announces this cube. Its level does count in the
    // next draw: a level 2 cube fills two of that target.
    auto cube = std::make_shared<BallItem>();
    cube->level = level;
    cube->set_data(data);
    player_info_.add_cube(cube);
}

}  // namespace game
