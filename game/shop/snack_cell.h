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
    const BallItemPtr& item() const { return _item; }
    PassiveVisuals& visuals() const { return *_visuals; }

    void draw_control(engine::Renderer& renderer) override;

protected:
    void size_changed() override;

private:
    void process(double delta) override;

    void _hover();
    void _unhover();

    PassiveVisuals* _visuals = nullptr;
    BallItemPtr _item;
    bool _shows_name;
    std::string _name;
    float _lift = 0.0f;
};

}  // namespace game
