#pragma once
// A ring that bursts outward from its centre and fades to white: the upgrade rings and the other
// ring scenes. All its animations start together, their lengths scaled by the variant's duration
// factor `f`, the ring growing to the variant's scale `S`; a spark flashes in the middle of the
// variants that have one, and the scene's particles and sparkles fly out.

#include "engine/core/math.h"
#include "game/effects/effect.h"

#include <vector>

namespace game {

class RingBurst : public Effect {
public:
    enum class Variant { UPGRADE_EFFECT, UPGRADE_EFFECT2, UPGRADE_EFFECT3, SIMPLE_SHOCKWAVE };

    struct Timing {
        /// The duration factor: every animation's length is scaled by it; never negative.
        double f = 1.0;
        /// The ring's final scale.
        float scale = 1.0f;
        bool spark = false;
        /// When the particles start, after the ring.
        double particles_delay = 0.0;
    };
    /// The variant's timing; `UPGRADE_EFFECT` takes its factor and scale from `level`, and a
    /// level below 2 (whose factor would be negative) gives a ring of no duration at all.
    static Timing timing(Variant variant, int level);

    /// The ring's picture is `SIZE` across at scale 1 (its shader's 0..1).
    static constexpr float SIZE = 40.0f;

    struct Looks {
        engine::Color ring{1.0f, 0.85f, 0.35f, 1.0f};
        std::vector<ParticleLook> particles;
    };

    RingBurst(std::string name, Variant variant, int level, Looks looks);

    double duration() const override;

    // The ring's animated values, for tests and the drawing.
    float ring_scale() const { return ring_scale_; }
    float inner_radius() const { return inner_radius_; }
    float bump() const { return bump_; }
    float ring_alpha() const { return ring_alpha_; }

    void draw(engine::Renderer& renderer) override;

protected:
    void on_play() override;
    void _animate(double t) override;

private:
    Timing timing_;
    Looks looks_;
    float spark_start_angle_ = 0.0f;
    float ring_start_angle_ = 0.0f;

    float spark_scale_ = 0.0f;
    float spark_alpha_ = 0.0f;
    float ring_scale_ = 0.01f;
    float inner_radius_ = 0.21f;
    float bump_ = 0.03f;
    float white_ = 0.0f;
    float ring_alpha_ = 1.0f;
    float ring_angle_ = 0.0f;
};

}  // namespace game
