// A full table at the phones' 140 steps per second: 30 balls (the ball cap) and 10 energy balls
// on the game's table, stepped through the game's own ball rules, sweeps and pockets; then the
// same table in plain Box2D for comparison. Every step one ball, in turn, is kicked in a new
// random direction when it has slowed below 300 units per second, so the table never settles.
// The pockets' doors are shut so the count stays at 40. Each reports "us_per_step".
//
// The reference scene (plain walls, N circles) through the physics layer is physics_bench.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/services/settings_manager.h"
#include "game/table/ball.h"
#include "game/table/energy_ball.h"
#include "game/table/global_physics.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/table.h"
#include "game/table/table_driver.h"
#include "game/table/table_layout.h"

namespace {

using engine::Vec2;

constexpr int STEPS = 14'000;
constexpr int RATE = 140;
constexpr int BALLS = 30;
constexpr int ENERGY_BALLS = 10;
constexpr float SLOW_SPEED = 300.0f;
constexpr float KICK_SPEED = 1500.0f;
constexpr int64_t SEED = 140;

/// Starting spots on a grid over the cloth.
Vec2 start_position(int i) {
    constexpr float SPACING = 60.0f;
    const Vec2 half = game::TableLayout::CLOTH_HALF - Vec2{40.0f, 40.0f};
    const int columns = static_cast<int>(2 * half.x / SPACING) + 1;
    return {-half.x + SPACING * (i % columns), -half.y + SPACING * (i / columns)};
}

Vec2 random_direction(engine::Random& random) {
    return Vec2::from_angle(random.randf_range(0.0f, engine::TAU));
}

template <class Scene>
void run_scene(benchmark::State& state) {
    double total_us = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < STEPS; ++step) scene->step(step);
        auto end = std::chrono::steady_clock::now();
        total_us += std::chrono::duration<double, std::micro>(end - start).count();
        benchmark::DoNotOptimize(scene->checksum());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_step"] = total_us / (static_cast<double>(state.iterations()) * STEPS);
}

/// The game's table with a driver that only keeps balls on the cloth.
class GameTable : public game::TableDriver {
public:
    GameTable() : random_(SEED) {
        tree_.set_physics_rate(RATE);
        world_.attach(tree_);
        table_ = &tree_.root().add_child<game::Table>(world_);
        for (game::Pocket* p : table_->pockets) p->close_pocket();
        auto& parent = tree_.root().add_child<engine::Node>("Balls");
        for (int i = 0; i < BALLS + ENERGY_BALLS; ++i) {
            std::unique_ptr<game::Ball> ball;
            if (i < BALLS) {
                ball = std::make_unique<game::Ball>(world_);
            } else {
                auto energy = std::make_unique<game::EnergyBall>(world_);
                ball = std::move(energy);
            }
            auto item = std::make_shared<game::BallItem>();
            item->base_score = 1;
            ball->set_item(item);
            ball->set_position(start_position(i));
            game::Ball& b = parent.add_child(std::move(ball));
            b.ball_init();
            b.respawn(start_position(i));
            if (auto* energy = dynamic_cast<game::EnergyBall*>(&b)) energy->ttl = 1e9;  // lasts
            b.set_linear_velocity(random_direction(random_) * KICK_SPEED);
            balls_.push_back(&b);
        }
    }
    ~GameTable() override {
        while (tree_.root().child_count() > 0) tree_.root().remove_child(*tree_.root().child(0));
    }

    void step(int index) {
        game::Ball& ball = *balls_[static_cast<size_t>(index) % balls_.size()];
        if (ball.linear_velocity().length() < SLOW_SPEED)
            ball.set_linear_velocity(random_direction(random_) * KICK_SPEED);
        tree_.step(1.0 / RATE);  // one physics step and one frame of the balls' own rules
    }
    float checksum() const { return balls_[0]->position().x; }

    Vec2 clamp_to_table(Vec2 pos) const override { return table_->clamp_pos(pos); }
    game::PocketedBallRow* get_graveyard() override { return table_->graveyard; }
    std::vector<game::Ball*> get_active_balls_include_untargetable() override { return balls_; }
    game::Pocket* get_closest_pocket(Vec2) override { return nullptr; }
    Vec2 get_dir_away_from_pockets(Vec2) override { return {}; }
    void respawn_specific_ball(game::Ball& ball) override { ball.respawn({0, 0}); }

private:
    engine::Random random_;
    game::Global global_;
    game::AchievementManager achievements_;
    game::SaveManager saves_;
    game::SettingsManager settings_;
    game::GlobalPhysics physics_;
    engine::SceneTree tree_;
    engine::PhysicsWorld world_;
    game::Table* table_ = nullptr;
    std::vector<game::Ball*> balls_;
};

/// The same table in plain Box2D, in metres (100 units a metre): the cushion shapes as static
/// boxes and circles, 40 bullet circles with Box2D's own damping.
class PlainTable {
public:
    static constexpr float SCALE = 0.01f;

    PlainTable() : random_(SEED), world_(b2Vec2(0.0f, 0.0f)) {
        for (const game::CushionShape& s : game::TableLayout::cushion_shapes()) {
            b2BodyDef def;
            def.position = _m(s.center);
            b2Body* body = world_.CreateBody(&def);
            b2FixtureDef fixture;
            b2PolygonShape box;
            b2CircleShape circle;
            if (s.kind == game::CushionShape::Kind::RECTANGLE) {
                box.SetAsBox(s.size.x * 0.5f * SCALE, s.size.y * 0.5f * SCALE);
                fixture.shape = &box;
            } else {
                circle.m_radius = s.radius * SCALE;
                fixture.shape = &circle;
            }
            fixture.restitution = game::Table::CUSHION_BOUNCE;
            fixture.friction = game::Table::CUSHION_FRICTION;
            body->CreateFixture(&fixture);
        }
        for (int i = 0; i < BALLS + ENERGY_BALLS; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = _m(start_position(i));
            def.bullet = true;
            def.linearDamping = game::Ball::BASE_LINEAR_DAMP;
            def.angularDamping = game::Ball::ANGULAR_DAMP;
            def.fixedRotation = true;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = game::Ball::RADIUS * SCALE;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.restitution = game::Table::BALL_BOUNCE;
            fixture.friction = game::Table::BALL_FRICTION;
            body->CreateFixture(&fixture);
            body->SetLinearVelocity(_m(random_direction(random_) * KICK_SPEED));
            balls_.push_back(body);
        }
    }

    void step(int index) {
        b2Body* ball = balls_[static_cast<size_t>(index) % balls_.size()];
        if (ball->GetLinearVelocity().Length() / SCALE < SLOW_SPEED)
            ball->SetLinearVelocity(_m(random_direction(random_) * KICK_SPEED));
        world_.Step(1.0f / RATE, 8, 3);
    }
    float checksum() const { return balls_[0]->GetPosition().x; }

private:
    static b2Vec2 _m(Vec2 v) { return {v.x * SCALE, v.y * SCALE}; }

    engine::Random random_;
    b2World world_;
    std::vector<b2Body*> balls_;
};

void BM_GameTable30Balls10Energy(benchmark::State& state) {
    run_scene<GameTable>(state);
}
void BM_PlainBox2DTable40Balls(benchmark::State& state) {
    run_scene<PlainTable>(state);
}

BENCHMARK(BM_GameTable30Balls10Energy)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainBox2DTable40Balls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
