#pragma once
// The table's end-round button: offered once a round's requirement is met and the table keeps
// moving (or every ball left is locked), so the player can end a round that is still rolling.
// It grows in when activated and shrinks away when deactivated; its press goes to `pressed`,
// which the table turns into the end of the round.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

namespace game {

class CustomButton;

class FinishRoundButton : public engine::Node2D {
public:
    static constexpr engine::Vec2 SIZE{210.0f, 62.0f};
    /// The share of the way to its size it grows (or shrinks) each frame.
    static constexpr float GROW_STEP = 0.2f;

    FinishRoundButton();

    void activate();
    void deactivate();
    void enter_tree() override;

    bool active = false;
    float scale = 0.0f;
    CustomButton* button = nullptr;
    engine::Signal<> pressed;

private:
    void process(double delta) override;
};

}  // namespace game
