#pragma once
// What a ball wisp's cargo does as it lands on the table: first the actions on its ball, in a
// fixed order (reroll, upgrade, flame, put out, shot, nudge, teleport, the statuses, split,
// pocketing, transformation), then the balls it places at the target, an explosion, and last
// the buff with a hatching. The senders (BuffWisps) hand it to every wisp they send.

#include "game/effects/wisp_landing.h"

namespace game {

class GameManager;

class WispArrival final : public WispLanding {
public:
    explicit WispArrival(GameManager& game) : game_(game) {}

    Ball* pick_new_target() override;
    void land(const WispCargo& cargo, engine::Handle<Ball> ball, engine::Vec2 at) override;

private:
    void apply_to_ball(const WispCargo& cargo, Ball& ball);
    void spawn_at(const WispCargo& cargo, engine::Vec2 at);
    /// False when a passive copy found every spot taken: the arrival ends.
    bool spawn_copy_at(const WispCargo& cargo, engine::Vec2 at);

    GameManager& game_;
};

}  // namespace game
