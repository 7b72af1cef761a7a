#pragma once
// What a droplet asks of the round it lies in: the round's pickups keep the droplets and answer
// for the buffs, pushes and candies that belong to the run.

#include "engine/core/math.h"

#include <cstdint>

namespace game {

class Ball;
class Droplet;

class DropletHost {
public:
    virtual ~DropletHost() = default;

    /// A flower's power goes to a card ball that rolled over it, at once.
    virtual void upgrade_specific_instant(Ball& ball, int64_t amount) = 0;
    /// A flower the cue ball picked up sends its power by wisp to the ball nearest `at`.
    virtual void send_flower_to_closest(engine::Vec2 at, int64_t power) = 0;
    /// An oil slick kicks a ball on along `dir`.
    virtual void shoot_ball(Ball& ball, engine::Vec2 dir, float force) = 0;
    /// The cue ball collected a candy.
    virtual void pick_candy() = 0;
    virtual void spawn_candy() = 0;
    /// The droplet leaves the round's droplets (and a flower the flower count); once each.
    virtual void remove_droplet(Droplet& drop) = 0;
};

}  // namespace game
