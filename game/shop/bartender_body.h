#pragma once
// The bartender's body: drawn from shapes in his costume's colours, a cocktail shaker in his
// hands that rattles up and down while he shakes a mix.

#include "game/shop/npc_body.h"

namespace game {

class BartenderBody : public NpcBody {
public:
    enum class Costume { PLAIN, HALLOWEEN, CHRISTMAS };

    BartenderBody();

    Costume costume = Costume::PLAIN;
    /// 0 at rest; while shaking, the shake's own clock in seconds.
    double shaking = 0.0;

protected:
    void draw_body(engine::Renderer& renderer, engine::Vec2 at) override;
};

}  // namespace game
