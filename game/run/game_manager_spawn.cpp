// Spawning: clearing the table, racking the build, the round's cubes, the one placing path with
// its ball cap, free spots, and adding items to the build from outside the shop's trade.

#include "game/run/game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/events/event_manager.h"
#include "game/rules/seed_rules.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/tutorial_manager.h"
#include "game/services/ui_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/energy_ball.h"
#include "game/table/global_physics.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/table.h"

namespace game {

using engine::Vec2;

namespace {

// The definitions go in as they are and the score follows them: through `set_data` a number
// ball would take the face of a base score not yet set. A second side of the same kind as the
// first is dropped, as a mix with its own kind stays unmixed.
BallItemPtr new_item(BallResourcePtr first, BallResourcePtr second, int level, int64_t score) {
    auto item = std::make_shared<BallItem>();
    item->level = level;
    item->data = std::move(first);
    // The kinds are compared through `item->data` because `first` has already been moved from. The
    // callers refuse a null `first`, which this line would dereference whenever a second side is
    // given.
    if (second && second->id != item->data->id) item->mixed_data = std::move(second);
    // A score of -1 means none was given and takes the item's default; 0 is a real score and is
    // kept.
    item->set_base_score(score == -1 ? item->get_default_score() : score);
    return item;
}

}  // namespace

// The physics and the lists let go of the balls before their nodes are destroyed. The cue ball is
// a child of `balls_node` too and goes in the loop; with `player_ball` reset, the next
// `setup_balls` places a new one.
void GameManager::clear_table() {
    if (GlobalPhysics* physics = GlobalPhysics::get_if()) physics->clear_balls();
    balls.clear();
    active_balls.clear();
    active_balls_include_untargetable.clear();
    balls_build.clear();
    energy_balls.clear();
    for (const auto& child : balls_node->children()) {
        if (child->is_queued_for_deletion()) continue;
        if (Ball* ball = dynamic_cast<Ball*>(child.get()))
            ball->destroy();
        else
            child->queue_free();
    }
    player_ball.reset();
    flower_count = 0;
    hole_count = 0;
    // Holes dug this round leave the pocket list.
    pockets = base_pockets;
}

// The rack goes down one filled slot at a time with a wait before each, so other code can meet a
// half racked table. `balls_spawned` turns true after the last ball and the cue ball are placed.
engine::Task<> GameManager::setup_balls() {
    if (AchievementManager* achievements = AchievementManager::get_if())
        achievements->mark_build_as_seen();
    generate_build_ids();
    const bool small_nacho = player_info->has_passive("SMALL-NACHO");
    const bool big_nacho = player_info->has_passive("BIG-NACHO");
    for (int slot = 0; slot < PlayerInfo::BUILD_SIZE; ++slot) {
        // Without either snack, slots 0 to 9 are racked. SMALL-NACHO alone gives 0 to 5, BIG-NACHO
        // alone 0 to 14, and both together 0 to 5 and 10 to 14: the skip is a `continue`, so the
        // loop still reaches the reserve row.
        if (small_nacho && slot >= 6 && slot <= 9) continue;
        if (slot == PlayerInfo::RESERVE_START && !big_nacho) break;
        BallItemPtr item = player_info->build[static_cast<size_t>(slot)];
        if (!item) {
            balls_build.emplace_back();
            continue;
        }
        co_await engine::wait(RACK_STEP_WAIT);
        // The source "setup" tells `spawn_event` to leave out SPAWN-ANOTHER, so racking the build
        // does not set off whatever answers to new balls.
        Ball* ball = spawn_ball_from_item(item, "setup", ball_positions[static_cast<size_t>(slot)]);
        if (AchievementManager* achievements = AchievementManager::get_if())
            achievements->mark_ball_as_seen(*item);
        balls_build.emplace_back(ball);
    }
    co_await engine::wait(AFTER_RACK_WAIT);
    if (!player_ball) co_await _spawn_player_ball();
    balls_spawned = true;
    money_last_round = player_info->money;
}

engine::Task<> GameManager::_spawn_player_ball() {
    auto cue = std::make_unique<PlayerBall>(*world);
    auto item = std::make_shared<BallItem>();
    if (data_player) {
        // The base score goes in before `set_data`, which would otherwise take the face of a score
        // not yet set. Without `data_player` the cue ball gets a bare item with no definition.
        item->base_score = data_player->base_score;
        item->set_data(data_player);
    }
    cue->set_item(item);
    cue->set_position(player_ball_position);
    PlayerBall& placed = balls_node->add_child(std::move(cue));
    player_ball = &placed;
    if (TutorialManager* tutorials = TutorialManager::get_if())
        tutorials->extra_objects["player_ball"] = &placed;
    placed.respawn_at_position(player_ball_position);
    placed.ball_init();
    placed.spawn();
    co_return;
}

// Brings the sum of the cube levels up to the target by raising held cubes or adding new ones. The
// target counts levels, not cubes: one cube at level 3 fills as much of it as three at level 1.
void GameManager::setup_cursed_balls() {
    Global& global = Global::get();
    // Level 3 after 2 rerolls seeds with the offset 3002, so the same seed, level, reroll count
    // and held cubes give the same draws. It is the shared generator that is reseeded, so later
    // draws from it follow from this point too.
    engine::Random::shared().seed(
        rules::seed_with_offset(global.seed, int64_t{level_number} * 1000 + cursed_balls_rerolls));
    int target =
        global.get_cursed_ball_amount_for_level(level_number, global.chosen_difficulty.get());
    // Cleared first, so that `cursed_ball_popup` stays quiet when this call does no more than
    // raise held cubes.
    new_cube_added.reset();

    int level_sum = 0;
    std::vector<std::string> maxed;
    for (const BallItemPtr& cube : player_info->cubes) {
        level_sum += cube->level;
        if (cube->level >= BallItem::MAX_EFFECT_LEVEL) maxed.push_back(cube->data->id);
    }
    BallDatabase& database = BallDatabase::get();
    auto add_new = [&](BallResourcePtr definition) {
        auto cube = std::make_shared<BallItem>();
        cube->set_data(definition);
        player_info->add_cube(cube);
        ++level_sum;
        new_cube_added = definition;
    };
    if (global.is_special_seed() && level_sum == 0) {
        if (BallResourcePtr cubert = database.get_ball_by_id("CUBERT")) add_new(cubert);
    }
    if (global.creative_run) return;
    // Each pass must add at least one level, or the loop would not end. That rests on `maxed`
    // being current, since a drawn cube already at the top level would raise nothing. The target
    // stays unmet when no cube is left to draw.
    while (level_sum < target) {
        std::vector<BallResourcePtr> options = database.get_all_cubes(maxed);
        if (options.empty()) break;
        BallResourcePtr pick =
            options[engine::Random::shared().randi_below(static_cast<uint32_t>(options.size()))];
        bool owned = false;
        for (const BallItemPtr& cube : player_info->cubes) {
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

void GameManager::cursed_ball_popup() {
    if (!new_cube_added) return;
    if (UIManager* ui = UIManager::get_if()) ui->open_cube_added(new_cube_added);
    if (TutorialManager* tutorials = TutorialManager::get_if())
        tutorials->check_specific("first-cube");
}

void GameManager::reroll_cubes() {
    // The count goes up first because it is part of the seed; with an unchanged count a repeated
    // reroll would draw the same cubes again.
    ++cursed_balls_rerolls;
    player_info->cubes.clear();
    setup_cursed_balls();
}

bool GameManager::is_ball_cap_reached() const {
    int active = 0;
    int parked = 0;
    for (Ball* ball : _live(balls)) {
        if (ball->is_passive && ball->is_alive())
            ++parked;
        else if (ball->is_active() && ball->is_targetable())
            ++active;
    }
    return active - parked >= MAX_ACTIVE_BALLS;
}

// Puts a body on the table and no more: the cap, the ball list, the registration and the spawn
// event are the caller's work. `balls_node` owns the ball; the returned pointer does not.
Ball* GameManager::_place_ball(BallItemPtr item, Vec2 pos) {
    auto body = std::make_unique<Ball>(*world);
    body->set_item(std::move(item));
    body->set_position(pos);
    Ball& ball = balls_node->add_child(std::move(body));
    ball.ball_init();
    ball.respawn(pos);
    ball.is_temporary = true;
    return &ball;
}

// The spawns from data, from a mix and by wisp all end here. Null means refused, for an item
// without a definition or for a full table, so callers must test the result. A passive spawn skips
// the cap.
Ball* GameManager::spawn_ball_from_item(BallItemPtr item, const std::string& spawn_effect_source,
                                        std::optional<Vec2> pos, int64_t override_score,
                                        bool is_passive) {
    if (!item || !item->data) {
        engine::Log::warn("Spawn of an item without a definition refused");
        return nullptr;
    }
    if (!is_passive && is_ball_cap_reached()) {
        // The refusal is shown where a place was asked for; without one there is nowhere to show
        // it.
        if (pos) spawn_effect("deny", *pos);
        return nullptr;
    }
    Vec2 at = pos ? *pos : get_random_free_position();
    Ball* ball = _place_ball(std::move(item), at);
    balls.emplace_back(ball);
    // The ball is listed and registered before `spawn_event` below, so it is already known when
    // its own SPAWN event is run.
    events->register_ball(*ball);
    // The new ball counts at once, so several spawns in one frame still meet the cap.
    refresh_ball_lists();
    if (override_score != -1) {
        ball->ball_item->set_base_score(override_score);
        ball->ball_item->reset_extra_score();
        ball->update_score_label();
    }
    spawn_event(*ball, false, spawn_effect_source);
    return ball;
}

Ball* GameManager::spawn_ball_from_data(BallResourcePtr data, int level,
                                        const std::string& effect_source, std::optional<Vec2> pos,
                                        int64_t score) {
    if (!data) return nullptr;
    // Checked here as well, so that a refused spawn builds no item; the early return keeps the
    // deny effect from showing twice.
    if (is_ball_cap_reached()) {
        if (pos) spawn_effect("deny", *pos);
        return nullptr;
    }
    return spawn_ball_from_item(new_item(std::move(data), nullptr, level, score), effect_source,
                                pos);
}

Ball* GameManager::spawn_mixed_ball_from_data(BallResourcePtr data1, BallResourcePtr data2,
                                              int level, std::optional<Vec2> pos,
                                              const std::string& spawn_effect_source) {
    if (!data1 || get_active_balls().size() >= static_cast<size_t>(MAX_ACTIVE_BALLS))
        return nullptr;
    return spawn_ball_from_item(new_item(std::move(data1), std::move(data2), level, -1),
                                spawn_effect_source, pos);
}

void GameManager::spawn_ball_from_data_wisp(BallResourcePtr data, Vec2 place,
                                            Vec2 /*effect_position*/, int level, int64_t score,
                                            const std::string& /*effect*/,
                                            const std::string& extra_effect,
                                            const std::string& effect_source) {
    // Until the wisps fly, the spawn lands at once.
    Ball* ball = spawn_ball_from_data(std::move(data), level, effect_source, place);
    if (!ball) return;
    if (score != -1) ball->set_score(score);
    if (extra_effect == "lock") ball->set_locked(true);
    if (extra_effect == "big") ball->set_weight(BallItem::WEIGHT_LEVEL::HEAVY);
    if (extra_effect == "small") ball->set_weight(BallItem::WEIGHT_LEVEL::LIGHT);
}

void GameManager::spawn_ball_from_item_wisp(const BallItem& item, Vec2 /*from*/) {
    // The ball gets a copy, so the caller's item stays apart from it. A place is passed rather
    // than left open, so a full table shows the deny effect there.
    spawn_ball_from_item(std::make_shared<BallItem>(item), "", get_random_free_position());
}

void GameManager::spawn_ball(const std::string& id, int level, Vec2 effect_position) {
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    if (!data) {
        engine::Log::warn("Unknown ball id [%s]!", id);
        return;
    }
    spawn_ball_from_data_wisp(data, get_random_free_position(), effect_position, level);
}

void GameManager::spawn_event(Ball& ball, bool /*ball_respawned*/,
                              const std::string& spawn_effect_source) {
    // SPAWN-ANOTHER may remove the very ball that set it off; the handle then gives null and SPAWN
    // is not run on a dead ball.
    engine::Handle<Ball> self(&ball);
    if (spawn_effect_source != "setup") events->run_event("SPAWN-ANOTHER", &ball);
    if (Ball* still = self.get()) events->run_event_on_ball("SPAWN", *still, spawn_effect_source);
}

void GameManager::respawn_specific_ball(Ball& ball) {
    Vec2 at = get_random_free_position();
    if (ball.respawn(at)) spawn_event(ball, true, "");
}

Vec2 GameManager::get_random_free_position() {
    std::vector<Vec2> taken;
    for (Ball* ball : get_active_balls_include_untargetable()) taken.push_back(ball->position());
    if (PlayerBall* cue = player_ball.get(); cue && cue->is_alive())
        taken.push_back(cue->position());

    Vec2 best;
    float best_clearance = -1.0f;
    for (int attempt = 0; attempt < FREE_POSITION_TRIES; ++attempt) {
        Vec2 candidate = table->get_random_position();
        float clearance = std::numeric_limits<float>::max();
        for (Vec2 other : taken) clearance = std::min(clearance, candidate.distance_to(other));
        if (clearance >= FREE_POSITION_CLEARANCE) return candidate;
        // `best_clearance` starts at -1, so even a first candidate right on top of a ball, at
        // clearance 0, gets into `best`. Tries at 12, 31 and 25, all below the wanted clearance,
        // return the second.
        if (clearance > best_clearance) {
            best_clearance = clearance;
            best = candidate;
        }
    }
    engine::Log::debug("No free spot after %d tries; taking the roomiest one", FREE_POSITION_TRIES);
    return best;
}

Vec2 GameManager::get_random_position_extended() const {
    return table->get_random_position_extended();
}

// Rebuilt from all 15 slots, so the reserve counts even when it is not racked. Each id appears
// once, in order of first appearance. The reference is to the member, so the next call changes
// what it shows.
const std::vector<std::string>& GameManager::generate_build_ids() {
    build_ids.clear();
    for (const BallItemPtr& item : player_info->build) {
        if (!item) continue;
        for (const std::string& id : item->get_id_list())
            if (std::find(build_ids.begin(), build_ids.end(), id) == build_ids.end())
                build_ids.push_back(id);
    }
    return build_ids;
}

void GameManager::add_ball_item_to_build(BallItemPtr item) {
    if (in_shop)
        shop->obtain_ball_to_inventory(std::move(item));
    else
        player_info->add_to_build(std::move(item));
}

void GameManager::add_passive_item_to_build(BallItemPtr item) {
    if (in_shop) shop->obtain_passive_to_inventory(std::move(item));
}

void GameManager::add_ball_data_to_build(BallResourcePtr data, int level) {
    if (!data) return;
    add_ball_item_to_build(new_item(std::move(data), nullptr, level, -1));
}

void GameManager::add_cube_to_build(BallResourcePtr data, int level) {
    if (!data) return;
    auto cube = std::make_shared<BallItem>();
    cube->level = level;
    cube->set_data(data);
    // A second cube of a held kind joins as its own record; the held one is not raised.
    player_info->add_cube(cube);
}

}  // namespace game
