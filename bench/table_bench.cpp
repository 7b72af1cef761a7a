// A full table at the phones' 140 steps per second: 30 balls (the ball cap) and 10 energy balls
// on the game's table, stepped through the game's own ball rules, sweeps and pockets; then the
// same table in plain Box2D for comparison, made as the game makes it: the same shapes, masses,
// bullets, bounce and friction chosen per pair, the same bounce threshold and the same damping
// rule, applied before each step. Every step one ball, in turn, is kicked in a new random
// direction when it has slowed below 300 units per second, so the table never settles. The
// pockets' doors are shut so the count stays put. Each reports "cpu_us_per_step"; the pairs over
// 10, 40, 100 and 200 plain balls show how both grow.
//
// The reference scene (plain walls, N circles) through the physics layer is physics_bench.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "game/services/achievement_manager.h"
#include "game/services/colors.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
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
constexpr float SLOW_SPEED = 300.0f;
constexpr float KICK_SPEED = 1500.0f;
constexpr int64_t SEED = 140;

/// Starting spots on a grid over the cloth.
Vec2 start_position(int i) {
    constexpr float SPACING = 40.0f;  // room for 260 balls
    const Vec2 half = game::TableLayout::CLOTH_HALF - Vec2{40.0f, 40.0f};
    const int columns = static_cast<int>(2 * half.x / SPACING) + 1;
    return {-half.x + SPACING * (i % columns), -half.y + SPACING * (i / columns)};
}

/// CPU time of this thread: on a shared machine it does not count the time others take.
double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

Vec2 random_direction(engine::Random& random) {
    return Vec2::from_angle(random.randf_range(0.0f, engine::TAU));
}

/// Runs the scene with state.range(0) balls, the last state.range(1) of them energy balls.
template <class Scene>
void run_scene(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    const int energy_balls = static_cast<int>(state.range(1));
    double total_us = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(balls, energy_balls);
        state.ResumeTiming();
        const double start = thread_cpu_us();
        for (int step = 0; step < STEPS; ++step) scene->step(step);
        total_us += thread_cpu_us() - start;
        benchmark::DoNotOptimize(scene->checksum());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_us_per_step"] =
        total_us / (static_cast<double>(state.iterations()) * STEPS);
}

/// The game's table with a driver that only keeps balls on the cloth.
class GameTable : public game::TableDriver {
public:
    GameTable(int balls, int energy_balls) : random_(SEED) {
        tree_.set_physics_rate(RATE);
        world_.attach(tree_);
        table_ = &tree_.root().add_child<game::Table>(world_, this);
        for (game::Pocket* p : table_->pockets) p->close_pocket();
        auto& parent = tree_.root().add_child<engine::Node>("Balls");
        for (int i = 0; i < balls; ++i) {
            std::unique_ptr<game::Ball> ball;
            if (i < balls - energy_balls) {
                ball = std::make_unique<game::Ball>(world_, this);
            } else {
                auto energy = std::make_unique<game::EnergyBall>(world_, this);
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
    game::Colors colors_;
    game::AchievementManager achievements_;
    game::SaveManager saves_;
    game::SettingsManager settings_;
    game::InputManager input_;  // the table's pad-button marks follow the input mode
    game::GlobalPhysics physics_;
    engine::SceneTree tree_;
    engine::PhysicsWorld world_;
    game::Table* table_ = nullptr;
    std::vector<game::Ball*> balls_;
};

/// The same table in plain Box2D, in metres (100 units a metre): the cushion shapes as static
/// bodies, the balls as bullet circles of mass 1 that never turn, damped as the game damps them.
class PlainTable : public b2ContactListener {
public:
    static constexpr float SCALE = 0.01f;

    PlainTable(int balls, int) : random_(SEED), world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContactListener(this);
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
            fixture.restitutionThreshold = game::Table::RESTITUTION_THRESHOLD * SCALE;
            body->CreateFixture(&fixture);
        }
        for (int i = 0; i < balls; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = _m(start_position(i));
            def.bullet = true;
            def.fixedRotation = true;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = game::Ball::RADIUS * SCALE;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.restitutionThreshold = game::Table::RESTITUTION_THRESHOLD * SCALE;
            body->CreateFixture(&fixture);
            b2MassData mass{1.0f, b2Vec2(0.0f, 0.0f), 0.0f};
            body->SetMassData(&mass);
            body->SetLinearVelocity(_m(random_direction(random_) * KICK_SPEED));
            balls_.push_back(body);
        }
    }

    /// The game's pair rule: a cushion in the pair gives the cushion's bounce and friction.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        bool cushion = contact->GetFixtureA()->GetBody()->GetType() == b2_staticBody ||
                       contact->GetFixtureB()->GetBody()->GetType() == b2_staticBody;
        contact->SetFriction(cushion ? game::Table::CUSHION_FRICTION : game::Table::BALL_FRICTION);
        contact->SetRestitution(cushion ? game::Table::CUSHION_BOUNCE : game::Table::BALL_BOUNCE);
    }

    void step(int index) {
        b2Body* ball = balls_[static_cast<size_t>(index) % balls_.size()];
        if (ball->GetLinearVelocity().Length() / SCALE < SLOW_SPEED)
            ball->SetLinearVelocity(_m(random_direction(random_) * KICK_SPEED));
        // The game's damping, the same at any step rate.
        const float dt = 1.0f / RATE;
        const float keep = std::exp(-game::Ball::BASE_LINEAR_DAMP * dt);
        for (b2Body* b : balls_)
            if (b->IsAwake()) b->SetLinearVelocity(keep * b->GetLinearVelocity());
        world_.Step(dt, engine::PhysicsWorld::DEFAULT_VELOCITY_ITERATIONS,
                    engine::PhysicsWorld::DEFAULT_POSITION_ITERATIONS);
    }
    float checksum() const { return balls_[0]->GetPosition().x; }

private:
    static b2Vec2 _m(Vec2 v) { return {v.x * SCALE, v.y * SCALE}; }

    engine::Random random_;
    b2World world_;
    std::vector<b2Body*> balls_;
};

void BM_GameTable(benchmark::State& state) {
    run_scene<GameTable>(state);
}
void BM_PlainBox2DTable(benchmark::State& state) {
    run_scene<PlainTable>(state);
}

/// 30 balls (the cap) and 10 energy balls, then plain balls only, growing.
void table_sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"balls", "energy"})->Unit(benchmark::kMillisecond)->Iterations(1);
    b->Args({40, 10});
    for (int balls : {10, 40, 100, 200}) b->Args({balls, 0});
}
BENCHMARK(BM_GameTable)->Apply(table_sizes);
BENCHMARK(BM_PlainBox2DTable)->Apply(table_sizes);

}  // namespace
