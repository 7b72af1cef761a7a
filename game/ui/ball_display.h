#pragma once
// A ball's face turning on a sphere, as an interface picture: the unlock card's ball. It turns
// once every 2π/3 seconds about its upright axis from a tilted rest.

#include "engine/render/basis.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace game {

class BallDisplay : public engine::Control {
public:
    static constexpr double SPIN_RATE = 3.0;

    BallDisplay();

    void set_tex(engine::TexturePtr tex);
    const engine::TexturePtr& get_tex() const { return tex_; }

    void draw_control(engine::Renderer& renderer) override;

    /// Seconds, kept below 2π.
    double clock = 0.0;
    /// The rest orientation, then the turned one.
    engine::Basis base;
    engine::Basis turned;

private:
    void process(double delta) override;

    engine::TexturePtr tex_;
};

}  // namespace game
