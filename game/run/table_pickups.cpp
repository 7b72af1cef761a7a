/*
 * Places droplets and holes on the table and keeps the counts that limit them. Every droplet goes
 * through `_place`, which adds it to the balls' node and records a handle; `remove_droplet` is the
 * way back out. The flower and hole counts live in the spawner, not here, so placing and removing
 * must keep them in step with the table. Flower queries filter the droplet list afresh on each
 * call.
 */
#include "game/run/table_pickups.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/effects/hole_view.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"
#include "game/table/table_layout.h"

namespace game {

using engine::Vec2;

TablePickups::TablePickups(GameManager& game) : game_(game) {}

std::vector<Droplet*> TablePickups::get_droplets() const {
    std::vector<Droplet*> out;
    // A droplet queued for deletion still resolves through its handle, so it is filtered out
    // explicitly.
    for (const engine::Handle<Droplet>& handle : droplets)
        if (Droplet* drop = handle.get(); drop && !drop->is_queued_for_deletion())
            out.push_back(drop);
    return out;
}

std::vector<Droplet*> TablePickups::get_flowers() const {
    // The filter runs on a copy, so `droplets` keeps its other kinds and the flowers stay in
    // placing order.
    std::vector<Droplet*> out = get_droplets();
    std::erase_if(out, [](Droplet* drop) { return drop->droplet_type != Droplet::FLOWER; });
    return out;
}

Droplet& TablePickups::_place(Droplet::DROPLET_TYPE type, std::optional<Vec2> at) {
    // A forced position is used exactly as given; only the fallback asks the spawner for a free
    // spot.
    Vec2 pos = at ? *at : game_.spawner.get_random_free_position();
    // The droplet receives this object as its host, through which it later reports its removal and
    // asks for buffs and shots.
    Droplet& drop = game_.balls_node.add_child<Droplet>(*this, game_.events, game_.world());
    drop.set_position(pos);
    drop.set_type(type);
    // Handles of droplets freed with the last round's table go with them.
    std::erase_if(droplets, [](const engine::Handle<Droplet>& h) { return !h; });
    droplets.emplace_back(&drop);
    return drop;
}

// --- flowers -------------------------------------------------------------------------------------

int TablePickups::flower_limit() const {
    return game_.player_info.has_passive("LOTUS-ROOT") ? LOTUS_FLOWER_LIMIT : FLOWER_LIMIT;
}

void TablePickups::spawn_flower(int size, std::optional<Vec2> forced_pos) {
    // Leaves before any counter or statistic changes, so a call in the shop has no effect.
    if (game_.round.in_shop) return;
    AchievementManager& achievements = AchievementManager::get();
    // A reference into the spawner, so the increment below updates the shared count that
    // `remove_droplet` lowers.
    int& count = game_.spawner.flower_count;
    if (count < flower_limit()) {
        Droplet& flower = _place(Droplet::FLOWER, forced_pos);
        // A new flower already has power 1, so only the rest is added: `size` 3 improves it by 2.
        if (size > 1) flower.improve_flower(size - 1);
        ++count;
        achievements.track_round_stat_if_bigger("FLOWER_COUNT", count);
    } else {
        // At the limit the flower count stays put, yet the planted counter below still rises.
        improve_flower(size);
    }
    ++game_.counters.ach_data_planted_flowers_count;
    report_flowers();
}

void TablePickups::report_flowers() const {
    const Droplet* biggest = get_biggest_flower();
    AchievementManager::get().on_flowers_changed(game_.spawner.flower_count,
                                                 biggest ? biggest->flower_power : 0,
                                                 game_.counters.ach_data_planted_flowers_count);
}

void TablePickups::spawn_flowers(int amount) {
    for (int i = 0; i < amount; ++i) spawn_flower(1);
}

void TablePickups::improve_flower(int amount) {
    std::vector<Droplet*> flowers = get_flowers();
    // The pick is null when there are no flowers, and then nothing grows.
    if (Droplet* const* pick = engine::Random::shared().pick(flowers))
        (*pick)->improve_flower(amount);
}

void TablePickups::improve_all_flowers(int amount) {
    for (Droplet* flower : get_flowers()) flower->improve_flower(amount);
}

Droplet* TablePickups::get_biggest_flower() const {
    Droplet* best = nullptr;
    // The strict comparison keeps the first of several equally strong flowers, which makes the
    // choice stable in placing order.
    for (Droplet* flower : get_flowers())
        if (!best || flower->flower_power > best->flower_power) best = flower;
    return best;
}

void TablePickups::grow_biggest_flower(int amount) {
    if (Droplet* biggest = get_biggest_flower())
        biggest->improve_flower(amount);
    else
        spawn_flower(amount);
    // Growing an existing flower does not report by itself, so it is done here. In the shop with
    // no flowers nothing gets planted, and the check then skips the report.
    if (get_biggest_flower()) report_flowers();
}

void TablePickups::spend_flowers(int amount) {
    std::vector<Droplet*> flowers = get_flowers();
    engine::Random::shared().shuffle(flowers);
    // With 5 flowers and `amount` 2, two random ones remain to be spent; a negative amount spends
    // none.
    if (static_cast<int>(flowers.size()) > amount)
        flowers.resize(static_cast<size_t>(std::max(amount, 0)));
    for (Droplet* flower : flowers) {
        // Position and power are read before `remove()`, since the wisp needs both once the flower
        // is gone. `flowers` is a separate vector, so handles erased from `droplets` meanwhile do
        // not upset the loop.
        Vec2 at = flower->get_global_position();
        int power = flower->flower_power;
        flower->remove();
        // With no ball on the table the wisp has no target and fades.
        game_.buffs.send_wisp({.ball = game_.queries.get_closest_ball(at, nullptr)}, at,
                              {.buff_size = power});
    }
}

Vec2 TablePickups::get_closest_flower_dir(Vec2 pos) const {
    Droplet* best = nullptr;
    for (Droplet* flower : get_flowers())
        if (!best || pos.distance_to(flower->get_global_position()) <
                         pos.distance_to(best->get_global_position()))
            best = flower;
    // The length is the distance, so a flower exactly at `pos` yields a zero vector.
    if (best) return best->get_global_position() - pos;
    return Vec2::from_angle(engine::Random::shared().randf_range(0.0f, engine::TAU));
}

// --- other droplets ------------------------------------------------------------------------------

void TablePickups::spawn_candy() {
    if (!game_.round.in_shop) _place(Droplet::CANDY);
}

void TablePickups::pick_candy() {
    game_.events.run_event(event::PICK_CANDY);
}

void TablePickups::spawn_thorn() {
    if (!game_.round.in_shop) _place(Droplet::THORN);
}

void TablePickups::spawn_oil() {
    _place(Droplet::OIL);
}

void TablePickups::spawn_flame() {
    _place(Droplet::FLAME);
}

void TablePickups::spawn_launchpad() {
    _place(Droplet::LAUNCHPAD);
}

void TablePickups::remove_droplet(Droplet& drop) {
    auto found = std::find_if(droplets.begin(), droplets.end(),
                              [&](const engine::Handle<Droplet>& h) { return h.get() == &drop; });
    // An unknown droplet returns before the count is touched, so reporting the same flower twice
    // lowers it only once.
    if (found == droplets.end()) return;
    droplets.erase(found);
    if (drop.droplet_type == Droplet::FLOWER) --game_.spawner.flower_count;
}

void TablePickups::upgrade_specific_instant(Ball& ball, int64_t amount) {
    game_.buffs.upgrade_specific_instant(ball, amount);
}

void TablePickups::send_flower_to_closest(Vec2 at, int64_t power) {
    game_.buffs.send_wisp({.ball = game_.queries.get_closest_ball(at, nullptr)}, at,
                          {.buff_size = power});
}

void TablePickups::shoot_ball(Ball& ball, Vec2 dir, float force) {
    game_.moves.shoot_ball(ball, dir, force);
}

// --- holes ---------------------------------------------------------------------------------------

Pocket* TablePickups::spawn_hole(int level) {
    int& count = game_.spawner.hole_count;
    // The null result covers both the shop and a full table, so callers must test it before using
    // the hole.
    if (game_.round.in_shop || count >= HOLE_LIMIT) return nullptr;
    Vec2 at = game_.spawner.get_random_free_position();
    Pocket& hole = game_.balls_node.add_child<Pocket>(
        game_.world(), &game_, at, TableLayout::POCKET_CAPTURE_RADIUS,
        TableLayout::POCKET_CUE_CAPTURE_RADIUS, "Hole");
    hole.add_child<HoleView>(hole);
    hole.show_hole();
    // Level 1 gives a multiplier of 2.
    hole.set_multiplier(level + 1);
    hole.spawn();
    // The hole joins the spawner's pockets as a plain pointer; its owner is the balls' node it was
    // added to above.
    game_.spawner.pockets.push_back(&hole);
    ++count;
    AchievementManager::get().on_holes_changed(count);
    return &hole;
}

}  // namespace game
