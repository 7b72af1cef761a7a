#pragma once
// A pickup lying on the cloth that acts on the balls rolling over it: a flower gives its power
// as score, an oil slick kicks a ball on along its way, a thorn brakes it, a launch pad catches a
// ball and fires it off along its arrow, a flame sets a ball on fire, and a candy is collected by
// the cue ball. It reacts to nothing for its first `spawn_delay` seconds while it grows in, and
// every ball it acted on then runs "PICKUP-DROPLET". What its effect does to the run goes
// through its host (see DropletHost).

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"

#include <string>

namespace engine {
class PhysicsArea;
class PhysicsBody2D;
class PhysicsWorld;
}  // namespace engine

namespace game {

class Ball;
class DropletHost;
class EventManager;

class Droplet : public engine::Node2D {
public:
    enum DROPLET_TYPE {
        FLOWER = 0,
        OIL = 1,
        THORN = 2,
        LAUNCHPAD = 3,
        STOVE = 4,
        FLAME = 5,
        CANDY = 6
    };

    static constexpr float SCENE_RADIUS = 22.0f;
    static constexpr float SMALL_RADIUS = 18.0f;
    static constexpr int OIL_CHARGES = 4;
    static constexpr float OIL_STRENGTH = 0.6f;
    static constexpr float LAUNCH_STRENGTH = 2.0f;
    static constexpr float LAUNCH_DAMP = 100.0f;
    static constexpr float CATCH_SLOWDOWN = 0.1f;

    Droplet(DropletHost& host, EventManager& events, engine::PhysicsWorld& world);

    DROPLET_TYPE droplet_type = FLOWER;
    int charges = 1;
    int flower_power = 1;
    engine::Handle<Ball> ball_held;
    double launch_timer = 1.0;
    engine::Vec2 dir{1.0f, 0.0f};
    engine::Vec2 tscale{1.0f, 1.0f};
    double spawn_delay = 0.3;

    void set_type(DROPLET_TYPE type);
    void improve_flower(int amount);
    /// Leaves the game's droplets (and flower count) once, then hides and is freed.
    void remove();
    /// 1 up to 1, then rising toward 3.
    static float dampened_value(float x);

    // --- looks, read by the drawing ----------------------------------------------------------
    float alpha = 1.0f;
    bool mirrored = false;
    float spin = 0.0f;
    engine::Color flower_color;
    std::string label;

    void ready() override;
    void draw(engine::Renderer& renderer) override;

private:
    void process(double delta) override;

    void _on_body_entered(engine::PhysicsBody2D* body);
    /// The type's effect; false when the contact is ignored (no pickup event).
    bool act_on(Ball& ball);
    void refresh_flower();

    DropletHost& host_;
    EventManager& events_;
    engine::PhysicsArea* area_ = nullptr;
    bool removed_ = false;
    /// A launch pad caught a ball, which it holds until it fires or the ball leaves the table.
    bool caught_ = false;
};

}  // namespace game
