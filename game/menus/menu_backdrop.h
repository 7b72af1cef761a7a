#pragma once
// What moves behind the title screen's buttons: a table of its own on which up to ten balls
// from the unlocked decks' sets appear one by one, then shoot at each other, one shot every
// 0.4 to 0.8 seconds. A ball that leaves play is replaced by the next step.

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/node_2d.h"

namespace game {

class Ball;
class Camera;
class Table;

class MenuBackdrop : public engine::Node2D {
public:
    static constexpr int MAX_BALLS = 10;
    static constexpr float MIN_WAIT = 0.4f;
    static constexpr float MAX_WAIT = 0.8f;
    static constexpr float MIN_STRENGTH = 0.5f;
    static constexpr float MAX_STRENGTH = 2.0f;

    MenuBackdrop();
    ~MenuBackdrop() override;

    void enter_tree() override;
    void exit_tree() override;

    /// One ball more, somewhere in the spawn rectangle; null when the draw found no ball.
    Ball* spawn_ball();
    /// How wide the cloth shows on the screen, in pixels.
    float cloth_screen_width() const;

    std::vector<engine::Handle<Ball>> balls;
    double countdown = 0.0;

private:
    void process(double delta) override;

    void shoot_one();

    std::unique_ptr<engine::PhysicsWorld> world_;
    Table* table_ = nullptr;
    Camera* camera_ = nullptr;
    engine::Node* balls_node_ = nullptr;
    engine::Random random_;
};

}  // namespace game
