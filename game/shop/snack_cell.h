#pragma once
// A snack on its plate in the tapas bar's screen, an offer or one of the player's snack slots.
// Pressable like a button; pointing at it, or moving the focus onto it, shows its card.

#include "engine/ui/base_button.h"
#include "game/data/ball_item.h"

#include <string>

namespace game {

class PassiveVisuals;

class SnackCell : public engine::BaseButton {
public:
    static constexpr float SIZE = 92.0f;

    explicit SnackCell(bool shows_name);

    void set_item(BallItemPtr item);
    const BallItemPtr& item() const { return item_; }
    PassiveVisuals& visuals() const { return *visuals_; }

    void draw_control(engine::Renderer& renderer) override;

protected:
    void size_changed() override;

private:
    void process(double delta) override;

    void _hover();
    void unhover();

    PassiveVisuals* visuals_ = nullptr;
    BallItemPtr item_;
    bool shows_name_;
    std::string name_;
    float lift_ = 0.0f;
};

}  // namespace game
