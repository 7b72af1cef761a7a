/*
 * Simulates a fixed set of particle slots on one clock and draws the live ones as quads. process
 * advances time_, ages and moves the particles, and calls _spawn for a slot when the clock enters
 * a cycle later than the one stored in it; birth_time staggers the slots within a cycle.
 * set_emitting and restart steer this through the stored cycles and the clock, and draw reads the
 * state process left.
 */
#include "engine/render/cpu_particles_2d.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

namespace {
constexpr float DEG = PI / 180.0f;
}

CPUParticles2D::CPUParticles2D() : Node2D("CPUParticles2D") {
    random_.randomize();
}

void CPUParticles2D::set_emitting(bool emitting) {
    // finished_sent_ is tested too, so an emitter that finished as a one-shot starts afresh even
    // if one_shot has since been turned off.
    if (emitting && !emitting_ && (one_shot || finished_sent_)) {
        emitting_ = true;
        restart();
        return;
    }
    if (emitting && !emitting_) {
        // Births resume at each slot's own moment rather than all at once for the cycles missed.
        for (int i = 0; i < static_cast<int>(particles_.size()); ++i) {
            // Marks the current cycle as already used. With lifetime 2 and a birth time of 0.5,
            // resuming at time 7 gives floor(6.5 / 2) = 3, so the next birth is in cycle 4, at
            // 8.5.
            double since = time_ - birth_time(i);
            if (since >= 0.0)
                particles_[i].cycle = std::max(
                    particles_[i].cycle, static_cast<long long>(std::floor(since / lifetime)));
        }
    }
    emitting_ = emitting;
}

void CPUParticles2D::restart() {
    // The next update makes new slots with cycle -1, so cycle 0 counts as new for them.
    particles_.clear();
    time_ = 0.0;
    finished_sent_ = false;
    emitting_ = true;
}

int CPUParticles2D::active_count() const {
    int n = 0;
    for (const Particle& p : particles_) n += p.alive ? 1 : 0;
    return n;
}

// With lifetime 1, amount 8 and explosiveness 0, slot 4 is born at 0.5; explosiveness 0.25 brings
// that to 0.375, and 1 brings every slot to 0.
double CPUParticles2D::birth_time(int slot) const {
    double spread = lifetime * (1.0 - std::clamp(explosiveness, 0.0f, 1.0f));
    return amount > 0 ? spread * slot / amount : 0.0;
}

void CPUParticles2D::_spawn(Particle& p) {
    Vec2 offset;
    switch (emission_shape) {
        case EmissionShape::POINT:
            break;
        case EmissionShape::SPHERE: {
            float a = random_.randf() * TAU;
            // The square root spreads births evenly over the disc's area: a quarter of the draws
            // fall within half the radius, which holds a quarter of the area.
            float r = std::sqrt(random_.randf()) * emission_sphere_radius;
            offset = Vec2::from_angle(a) * r;
            break;
        }
        case EmissionShape::RECTANGLE:
            offset = {random_.randf_range(-emission_rect_extents.x, emission_rect_extents.x),
                      random_.randf_range(-emission_rect_extents.y, emission_rect_extents.y)};
            break;
    }
    float angle = direction.angle() + random_.randf_range(-spread, spread) * DEG;
    float speed = random_.randf_range(initial_velocity_min, initial_velocity_max);
    Vec2 velocity = Vec2::from_angle(angle) * speed;
    if (local_coords) {
        p.position = offset;
        p.velocity = velocity;
    } else {
        // The emitter's transform is applied once, at birth, so its later movement leaves the
        // particle alone. Velocity takes the basis without the translation.
        Transform2D g = get_global_transform();
        p.position = g.xform(offset);
        p.velocity = g.basis_xform(velocity);
    }
    p.rotation = random_.randf_range(angle_min, angle_max) * DEG;
    p.angular_velocity = random_.randf_range(angular_velocity_min, angular_velocity_max) * DEG;
    if (align_to_velocity && p.velocity.length_squared() > 0.0f) p.rotation = p.velocity.angle();
    p.scale = random_.randf_range(scale_amount_min, scale_amount_max);
    p.age = 0.0;
    p.alive = true;
}

void CPUParticles2D::process(double delta) {
    if (amount <= 0 || lifetime <= 0.0) return;
    // Added slots start at cycle -1 and can be born in this same update; shrinking drops particles
    // from the end at once.
    if (static_cast<int>(particles_.size()) != amount) particles_.resize(amount);
    double dt = delta * speed_scale;
    // Advanced before the idle return, so the cycles keep their timing while the emitter waits.
    time_ += dt;
    // A stopped emitter whose particles are all gone has nothing to move and none to give birth
    // to: scenes keep many such emitters waiting.
    if (idle_ && !emitting_ && !one_shot) return;
    int alive = 0;
    // Gravity is given in canvas space; turning it into local space keeps the pull in the same
    // canvas direction when the emitter is rotated.
    Vec2 g = local_coords ? get_global_transform().affine_inverse().basis_xform(gravity) : gravity;
    for (int i = 0; i < amount; ++i) {
        Particle& p = particles_[i];
        if (p.alive) {
            p.age += dt;
            // Death is handled before rebirth, so a slot can end one life and begin the next in a
            // single update.
            if (p.age >= lifetime) {
                p.alive = false;
            } else {
                float t = static_cast<float>(dt);
                p.velocity += g * t;
                if (damping > 0.0f) {
                    float speed = p.velocity.length();
                    // Stops at zero so damping can't reverse the flight: speed 10 with damping 100
                    // over 0.2 seconds would otherwise reach -10.
                    p.velocity = p.velocity.normalized() * std::max(speed - damping * t, 0.0f);
                }
                p.position += p.velocity * t;
                p.rotation += p.angular_velocity * t;
                // A particle that has stopped keeps the heading it last flew with.
                if (align_to_velocity && p.velocity.length_squared() > 0.0f)
                    p.rotation = p.velocity.angle();
            }
        }
        // Rebirth when this slot's moment in a new cycle has come.
        double since = time_ - birth_time(i);
        if (since >= 0.0 && emitting_) {
            long long cycle = static_cast<long long>(std::floor(since / lifetime));
            // Several cycles missed in a long step give a single birth. A one-shot accepts cycle 0
            // alone.
            if (cycle > p.cycle && !(one_shot && cycle > 0)) {
                p.cycle = cycle;
                _spawn(p);
                // Keeps the time since the exact birth moment: with lifetime 1 and birth time 0.5,
                // an update at 1.52 starts the particle at age 0.02.
                p.age = since - cycle * lifetime;
            }
        }
        if (p.alive) ++alive;
    }
    idle_ = alive == 0;
    // Comes after the loop, so cycle 0 births due in this update still happen.
    if (one_shot && emitting_ && time_ >= lifetime) emitting_ = false;
    if (one_shot && !emitting_ && !finished_sent_ && active_count() == 0 && time_ > 0.0) {
        // Set before the signal, so a handler that calls restart keeps the flag it cleared.
        finished_sent_ = true;
        finished.emit();
    }
}

void CPUParticles2D::draw(Renderer& renderer) {
    if (particles_.empty()) return;
    // The renderer arrives with the item's full screen transform; the inverse below cancels the
    // emitter's part of it. The saved one is put back at the end.
    Transform2D saved = renderer.transform();
    // Canvas-space particles draw under the canvas transform alone.
    Transform2D base = local_coords ? saved : saved * get_global_transform().affine_inverse();
    Vec2 size = texture ? texture->size() : Vec2{1, 1};
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    renderer.set_transform(base);
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        float life = static_cast<float>(p.age / lifetime);
        Color c = color_ramp ? color * color_ramp->sample(life) : color;
        float s = p.scale * (scale_curve ? scale_curve->sample(life) : 1.0f);
        if (s <= 0.0f || c.a <= 0.0f) continue;
        // Half extents, as the quad is centred on the particle: a 16 by 16 texture at scale 2
        // gives 16 each way, 32 across.
        Vec2 half = size * (0.5f * s);
        Vec2 ax = Vec2::from_angle(p.rotation) * half.x;
        Vec2 ay = Vec2::from_angle(p.rotation + PI * 0.5f) * half.y;
        // The corners go round in the same order as uv, which ties each to its texture corner.
        Vec2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                           p.position - ax + ay};
        renderer.draw_quad(texture.get(), corners, uv, c);
    }
    renderer.set_transform(saved);
}

}  // namespace engine
