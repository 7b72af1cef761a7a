#pragma once
// A table to look at before the round driver exists: the camera, the table with its views, a
// racked build of balls from the content, a cue ball on its spot, a few balls already in the
// pocketed-ball row and the displays filled in. The application starts it as its first scene;
// it stands in for the driver only as far as the table needs one.

#include "engine/physics/physics_world.h"
#include "engine/render/node_2d.h"
#include "game/table/table_driver.h"

#include <memory>
#include <vector>

namespace game {

class Ball;
class Camera;
class GlobalPhysics;
class Table;

class TableDemo : public engine::Node2D, public TableDriver {
public:
    TableDemo();
    ~TableDemo() override;

    void ready() override;

    Table* table() const { return _table; }
    const std::vector<Ball*>& balls() const { return _balls; }

    // --- the driver, as far as the table needs one ---------------------------------------------
    engine::Vec2 clamp_to_table(engine::Vec2 pos) const override;
    PocketedBallRow* get_graveyard() override;
    std::vector<Ball*> get_active_balls_include_untargetable() override;
    Pocket* get_closest_pocket(engine::Vec2 pos) override;
    engine::Vec2 get_dir_away_from_pockets(engine::Vec2) override { return {}; }
    void respawn_specific_ball(Ball& ball) override;
    void ball_broken(Ball& ball) override;

private:
    Ball& _make_ball(BallItemPtr item, engine::Vec2 at);

    std::unique_ptr<GlobalPhysics> _own_physics;
    std::unique_ptr<engine::PhysicsWorld> _world;
    Camera* _camera = nullptr;
    Table* _table = nullptr;
    engine::Node* _balls_parent = nullptr;
    std::vector<Ball*> _balls;
};

}  // namespace game
