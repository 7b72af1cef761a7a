// A round's table at the phones' 140 steps per second with what abilities leave on it: 30 balls
// (the ball cap), 10 energy balls, 12 droplets and 4 black holes, in the running game with its
// event system, pockets and droplet pickups. Every step one ball, in turn, is kicked in a new
// random direction when it has slowed below 300 units per second; used-up droplets, ended energy
// balls and balls that fell into a hole are replaced each step, so the load stays the same. The
// six table pockets are shut. It reports "us_per_step", to read beside table_bench's
// "BM_GameTable30Balls10Energy" and "BM_PlainBox2DTable40Balls".

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/bench_run.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "game/run/game_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"

namespace {

using namespace game;
using engine::Vec2;

constexpr int STEPS = 14'000;
constexpr int RATE = 140;
constexpr size_t BALLS = 30;
constexpr size_t ENERGY_BALLS = 10;
constexpr size_t DROPLETS = 12;
constexpr int HOLES = 4;
constexpr float SLOW_SPEED = 300.0f;
constexpr float KICK_SPEED = 1500.0f;

Vec2 random_direction() {
    return Vec2::from_angle(engine::Random::shared().randf_range(0.0f, engine::TAU));
}

/// Tops the table up to its load: balls, energy balls and droplets of every kind in turn. Returns
/// how many balls it placed.
int top_up(GameManager& game) {
    int placed = 0;
    while (game.table_balls.get_active_balls().size() < BALLS) {
        if (!game.spawner.spawn({.data = BallDatabase::get().get_ball_by_id("8-BALL")})) break;
        ++placed;
    }
    while (game.table_balls.energy_balls.size() < ENERGY_BALLS)
        game.spawns.spawn_energy_ball(game.spawner.get_random_free_position(),
                                      random_direction() * KICK_SPEED);
    for (size_t kind = game.pickups.get_droplets().size(); kind < DROPLETS; ++kind) {
        switch (kind % 5) {
            case 0:
                game.pickups.spawn_flower();
                break;
            case 1:
                game.pickups.spawn_oil();
                break;
            case 2:
                game.pickups.spawn_thorn();
                break;
            case 3:
                game.pickups.spawn_launchpad();
                break;
            default:
                game.pickups.spawn_flame();
                break;
        }
    }
    return placed;
}

void BM_AbilityTable30Balls10EnergyDropletsHoles(benchmark::State& state) {
    Services services;
    bench::start_classic_run(services, "bench");
    engine::SceneTree tree;
    tree.set_physics_rate(RATE);
    GameManager& game = tree.root().add_child(ShopManager::make_game());
    bench::step_until_racked(tree, game);
    for (Pocket* pocket : game.spawner.base_pockets) pocket->close_pocket();
    for (int i = 0; i < HOLES; ++i) game.pickups.spawn_hole(1);

    double total_us = 0.0;
    int replaced = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < STEPS; ++step) {
            replaced += top_up(game);
            std::vector<Ball*> balls = game.table_balls.get_active_balls();
            Ball& ball = *balls[static_cast<size_t>(step) % balls.size()];
            if (ball.linear_velocity().length() < SLOW_SPEED)
                ball.set_linear_velocity(random_direction() * KICK_SPEED);
            tree.step(1.0 / RATE);
        }
        auto end = std::chrono::steady_clock::now();
        total_us += std::chrono::duration<double, std::micro>(end - start).count();
    }
    state.counters["us_per_step"] = total_us / (static_cast<double>(state.iterations()) * STEPS);
    state.counters["droplets"] = static_cast<double>(game.pickups.get_droplets().size());
    state.counters["energy_balls"] = static_cast<double>(game.table_balls.energy_balls.size());
    double moving = 0.0;
    for (Ball* ball : game.table_balls.get_active_balls()) moving += ball->is_moving() ? 1.0 : 0.0;
    state.counters["moving_balls"] = moving;
    state.counters["frames"] = static_cast<double>(tree.frame_count());
    state.counters["balls_replaced"] = replaced;
    tree.root().remove_child(game);
}
BENCHMARK(BM_AbilityTable30Balls10EnergyDropletsHoles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
