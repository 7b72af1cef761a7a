#pragma once
// One cell of a grid of balls (the creative picker's, its preview): a ball picture standing in
// the middle of the cell. The cell tells when the pointer comes onto it and leaves it; what that
// means is the grid's to say, so the picture itself opens no card.

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/data/ball_resource.h"

namespace game {

class DisplayItemBall;

class BallGridItem : public engine::Control {
public:
    static constexpr float SIZE = 64.0f;

    BallGridItem();

    /// Binds the picture; done once, before anything else.
    void setup();
    /// The definition the picture draws, in the locked look when the player has not seen it.
    void set_data(BallResourcePtr data);
    /// Draws it again, so that what the player has met since shows.
    void update_data(BallResourcePtr data);
    DisplayItemBall* get_display() const { return display; }
    /// The picture shows the locked look.
    bool is_locked() const;

    DisplayItemBall* display = nullptr;
    engine::Signal<BallGridItem&> hovered;
    engine::Signal<BallGridItem&> unhovered;
    /// A click on the cell, or the accept key while it has the focus.
    engine::Signal<BallGridItem&> pressed;

protected:
    void size_changed() override;
    void gui_input(engine::InputEvent& event) override;
};

}  // namespace game
