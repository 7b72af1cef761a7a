#pragma once
// The shockwave of a pocketing: a wave drawn by its shader from two radii and a peak, the outer
// edge running out first and the inner one following, so the wave thins as it spreads.

#include "engine/render/shader_material.h"
#include "game/effects/effect.h"

namespace game {

class PocketShockwave : public Effect {
public:
    /// Across at scale 1 (the shader's 0..1).
    static constexpr float SIZE = 150.0f;

    explicit PocketShockwave(std::string name);

    double duration() const override { return 1.3; }
    double showcase_time() const override { return 0.3; }
    float radius() const { return radius_; }
    float radius2() const { return radius2_; }
    float peak() const { return peak_; }

    void draw(engine::Renderer& renderer) override;

protected:
    void _animate(double t) override;

private:
    engine::MaterialPtr material_;
    float radius_ = 0.0f;
    float radius2_ = 0.0f;
    float peak_ = 1.0f;
};

}  // namespace game
