#pragma once
// The skeleton who keeps the tapas bar: a plain character's body of bones, with a pumpkin or a
// Christmas hat when the bar cosmetic dresses the shop for the season.

#include "game/shop/npc_body.h"

namespace game {

class SkeletonBody : public NpcBody {
public:
    enum class Costume { PLAIN, HALLOWEEN, CHRISTMAS };

    SkeletonBody();

    Costume costume = Costume::PLAIN;

protected:
    void draw_body(engine::Renderer& renderer, engine::Vec2 at) override;
};

}  // namespace game
