#pragma once
// The ring a pocketing leaves at its pocket: it grows fast and fades.

#include "game/effects/effect.h"

#include <cstdint>

namespace game {

class PocketRing : public Effect {
public:
    static constexpr float SIZE = 40.0f;
    static constexpr float END_SCALE = 4.0f;

    explicit PocketRing(std::string name);

    /// The pocketed score, set by whoever plays the ring; the animation does not use it.
    int64_t score = 0;

    double duration() const override { return 0.4; }
    float ring_scale() const { return scale_; }
    void draw(engine::Renderer& renderer) override;

protected:
    void _animate(double t) override;

private:
    float scale_ = 0.01f;
    float alpha_ = 1.0f;
};

}  // namespace game
