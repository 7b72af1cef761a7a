#pragma once
// What moves behind the title screen's buttons: a table of its own on which up to ten balls
// from the unlocked decks' sets appear one by one, then shoot at each other, one shot every
// 0.4 to 0.8 seconds. A ball that leaves play is replaced by the next step. The balls keep out
// of the places the title screen gives it (its title and buttons): they bounce off their edges
// as off a cushion, and a new ball appears clear of them.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/node_2d.h"

namespace engine {
class PhysicsBody2D;
}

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

    /// One ball more, somewhere in the spawn rectangle clear of the kept-out places; null when
    /// the draw found no ball or no clear place.
    Ball* spawn_ball();
    /// The places the balls keep out of, in screen pixels; the same places again change nothing.
    void keep_out_of(const std::vector<engine::Rect2>& screen_rects);
    /// The camera that shows the backdrop's table.
    const Camera& camera() const { return *camera_; }
    /// How wide the cloth shows on the screen, in pixels.
    float cloth_screen_width() const;

    std::vector<engine::Handle<Ball>> balls;
    double countdown = 0.0;

private:
    void process(double delta) override;

    void shoot_one();
    /// Whether a ball at `at` would overlap a kept-out place.
    bool is_kept_out(engine::Vec2 at) const;

    std::unique_ptr<engine::PhysicsWorld> world_;
    Table* table_ = nullptr;
    Camera* camera_ = nullptr;
    engine::Node* balls_node_ = nullptr;
    std::vector<engine::Rect2> kept_out_screen_;
    std::vector<engine::Rect2> kept_out_;
    std::vector<engine::PhysicsBody2D*> guards_;
    engine::Random random_;
};

}  // namespace game
