/*
 * Runs a launched ball from its first frame to its freeing. process() counts `ttl` down by frame
 * while before_step() watches the speed and calls unalive(), after which process() counts
 * `tdestroy` down and queues the node for freeing.
 */
#include "game/table/energy_ball.h"

#include "engine/physics/physics_world.h"
#include "game/table/ball_view.h"
#include "game/table/global_physics.h"
#include "game/table/table_driver.h"

namespace game {

EnergyBall::EnergyBall(engine::PhysicsWorld& world, TableDriver* driver)
    : Ball(world, driver, "EnergyBall") {
    looks_.face_hidden = true;
}

void EnergyBall::ready() {
    if (driver_) GlobalPhysics::get().register_ball(this);
    // A lifetime assigned before ready() is overwritten here; set it afterwards.
    ttl = 1.0;
    // Adds the view only if there is none, so a second ready() does not double it.
    if (!find_child("visuals", false)) add_child<BallView>(*this);
}

void EnergyBall::ball_init() {
    motion_.prev_pos = position();
    reset_rotation();
    life_.inited = true;
}

void EnergyBall::set_data(BallResourcePtr definition, bool, int side) {
    // Only the definition: an energy ball has no face, label, weight class or guide.
    item_->set_data(std::move(definition), side);
}

void EnergyBall::pocket(Pocket*, double) {
    unalive();
}

void EnergyBall::unalive() {
    life_.alive = false;
    life_.spawned = false;
    set_collision(false);
    life_.gone = true;
    GlobalPhysics::get().unregister_ball(this);
    if (driver_) driver_->remove_energy_ball(*this);
}

void EnergyBall::process(double delta) {
    if (!life_.alive) {
        life_.was_alive_one_frame_ago = false;
        // Runs only once the ball has ended, which leaves time for the shrinking below.
        tdestroy -= delta;
        if (tdestroy < 0.0) queue_free();
    }
    if (!life_.inited) return;
    _roll(0.03f);
    update_size_and_tint(delta);
    if (ttl > 0.0) ttl -= delta;
}

void EnergyBall::before_step(double) {
    if (!life_.alive) return;
    engine::Vec2 v = linear_velocity();
    float speed = v.length();
    if (speed < STOP_SPEED && ttl <= 0.0) {
        set_linear_velocity({});
        set_angular_velocity(0.0f);
        unalive();
    } else if (speed > SPEED_CAP) {
        // Scales both components alike, so the direction holds: at twice the cap each is halved.
        set_linear_velocity(v * (SPEED_CAP / speed));
    }
}

}  // namespace game
