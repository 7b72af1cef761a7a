#pragma once
// What the floors below the effects ask of them: a named effect played at a point (the table's
// upgrade flash), the pocketing's shockwave when no round plays it, and word that a freeze
// frame's pause is over. The effect manager, beside the effect scenes it plays, is the one
// player; see it for what each does.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "game/services/service.h"

#include <cstdint>
#include <string>

namespace game {

class EffectPlayer : public Service<EffectPlayer> {
public:
    virtual engine::Node2D* spawn(const std::string& id, engine::Vec2 pos, float rot = 0.0f,
                                  engine::Node* parent = nullptr) = 0;
    virtual void shockwave(engine::Vec2 pos, int64_t score) = 0;

    /// A freeze frame's pause is over; whoever else holds the game's pause (the open popups)
    /// answers whether it ends.
    engine::Signal<> freeze_ended;

protected:
    EffectPlayer() = default;
    ~EffectPlayer() = default;
};

}  // namespace game
