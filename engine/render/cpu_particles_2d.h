#pragma once
// A particle emitter simulated on the CPU. `amount` particles share one cycle of `lifetime`
// seconds: each slot is born at its own moment in the cycle (all at once with explosiveness 1)
// and reborn every cycle while the emitter is emitting. A one-shot emitter runs a single cycle,
// then stops emitting and raises `finished` once its last particle has died.
//
// Particles live in canvas space, so moving the emitter leaves the trail behind, unless
// `local_coords` is set, when they move with it.

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/render/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/node_2d.h"
#include "engine/render/texture.h"

namespace engine {

class CPUParticles2D : public Node2D {
public:
    enum class EmissionShape { POINT, SPHERE, RECTANGLE };

    CPUParticles2D();

    // --- emission ----------------------------------------------------------------------------
    bool is_emitting() const { return emitting_; }
    /// Turning emission on after a finished one-shot starts a new cycle.
    void set_emitting(bool emitting);
    /// Starts over: clears every particle and begins a new cycle.
    void restart();
    int amount = 8;
    double lifetime = 1.0;
    bool one_shot = false;
    /// 0: births spread over the cycle; 1: all at its start.
    float explosiveness = 0.0f;
    /// Speeds the whole simulation up or down.
    float speed_scale = 1.0f;
    bool local_coords = false;
    EmissionShape emission_shape = EmissionShape::POINT;
    float emission_sphere_radius = 1.0f;
    Vec2 emission_rect_extents{1, 1};

    // --- motion ------------------------------------------------------------------------------
    Vec2 direction{1, 0};
    /// Degrees either side of `direction`.
    float spread = 45.0f;
    float initial_velocity_min = 0.0f;
    float initial_velocity_max = 0.0f;
    Vec2 gravity{0, 980};
    /// Pixels per second taken off the speed each second.
    float damping = 0.0f;
    float angle_min = 0.0f;  ///< degrees
    float angle_max = 0.0f;
    float angular_velocity_min = 0.0f;  ///< degrees per second
    float angular_velocity_max = 0.0f;
    /// Each particle turns along its flight (sparks and streaks) instead of by its angle.
    bool align_to_velocity = false;

    // --- looks -------------------------------------------------------------------------------
    /// Optional; without one each particle is a square of `scale` pixels.
    TexturePtr texture;
    Color color = Color::white();
    /// Multiplies `color` over each particle's life.
    std::optional<Gradient> color_ramp;
    float scale_amount_min = 1.0f;
    float scale_amount_max = 1.0f;
    /// Multiplies the scale over each particle's life.
    std::optional<Curve> scale_curve;

    /// A one-shot emitter has finished: its last particle died.
    Signal<> finished;

    /// Seeds the emitter's own random stream (for repeatable pictures in tests).
    void set_seed(int64_t seed) { random_.seed(seed); }
    int active_count() const;

    void draw(Renderer& renderer) override;

private:
    void process(double delta) override;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0.0f;
        float angular_velocity = 0.0f;
        float scale = 1.0f;
        double age = 0.0;
        bool alive = false;
        long long cycle = -1;  // the cycle it was last born in
    };

    void _spawn(Particle& p);
    double birth_time(int slot) const;

    Random random_;
    std::vector<Particle> particles_;
    bool idle_ = false;  // no particle was alive after the last update
    double time_ = 0.0;
    bool emitting_ = true;
    bool finished_sent_ = false;
};

}  // namespace engine
