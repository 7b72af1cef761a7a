#pragma once
// A picture that bobs gently up and down about where it was placed; pictures side by side bob
// out of step, since the phase follows the rest position.

#include "engine/render/texture.h"
#include "engine/ui/control.h"

#include <string>

namespace game {

class ItemWobble : public engine::Control {
public:
    static constexpr float AMPLITUDE = 3.0f;
    static constexpr double RATE = 2.6;
    static constexpr float PHASE_PER_UNIT = 4.5f;

    /// `picture` is a picture reference ("emoji:..."), drawn to fill the control.
    explicit ItemWobble(std::string picture, std::string name = "ItemWobble");

    /// Where it rests; it bobs about this point from now on.
    void set_rest_position(engine::Vec2 position);
    /// The rest y plus the bob at the clock's time `t`.
    float wobbled_y(double t) const;

    void draw_control(engine::Renderer& renderer) override;

    std::string picture;
    engine::Color tint = engine::Color::white();
    engine::Vec2 rest_position;
    /// A darker copy drawn a little below and to the right.
    bool shadow = true;

private:
    void process(double delta) override;

    engine::TexturePtr texture_;
};

}  // namespace game
