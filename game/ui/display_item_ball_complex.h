#pragma once
// A ball of a saved build, as the run summary shows it: both sides of a mixed ball on its
// sphere, the ball's score under it and its level as sparks above. It only draws: it makes no
// item of its own and takes no locked look, so it is placed with its hover off.

#include "game/ui/display_item_ball.h"

#include <cstdint>

namespace game {

class DisplayItemBallComplex : public DisplayItemBall {
public:
    DisplayItemBallComplex();

    /// The item's look, its current score (base plus temporary) and its level.
    void show_ball(const BallItem& item);
    /// Only the look of a definition: outline and face.
    void set_data(BallResourcePtr data);

    void draw(engine::Renderer& renderer) override;

    int64_t score = 0;
    int level = 0;
    bool score_shown = false;
};

}  // namespace game
