#pragma once
// The shopkeeper's body: drawn from shapes in her costume's colours (the everyday one, or the
// Halloween or Christmas one with the bar cosmetic), with the ornament in her hair that plays its
// frames and then rests for two seconds.

#include "game/shop/npc_body.h"

namespace game {

class GirlBody : public NpcBody {
public:
    static constexpr int ORNAMENT_FRAMES = 4;
    static constexpr double FRAME_TIME = 0.2;
    static constexpr double REST_TIME = 2.0;
    /// How far her hands reach out either side of her middle: the counter must hide them.
    static constexpr float HAND_REACH = 95.0f;
    static constexpr float HAND_RADIUS = 13.0f;

    enum class Costume { PLAIN, HALLOWEEN, CHRISTMAS };

    GirlBody();

    Costume costume = Costume::PLAIN;
    double frame_timer = FRAME_TIME;
    int frame = 0;

protected:
    void draw_body(engine::Renderer& renderer, engine::Vec2 at) override;

private:
    void process(double delta) override;
};

}  // namespace game
