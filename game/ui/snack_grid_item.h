#pragma once
// One cell of a grid of snacks (the creative picker's, its preview): a snack on its plate in the
// middle of the cell. Like a ball cell it only tells when the pointer comes and goes.

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/data/ball_item.h"

namespace game {

class PassiveVisuals;

class SnackGridItem : public engine::Control {
public:
    static constexpr float SIZE = 64.0f;

    SnackGridItem();

    /// Binds the picture; done once, before anything else.
    void setup();
    void set_data(BallItemPtr item);
    PassiveVisuals* get_display() const { return display; }

    PassiveVisuals* display = nullptr;
    engine::Signal<SnackGridItem&> hovered;
    engine::Signal<SnackGridItem&> unhovered;
    /// A click on the cell, or the accept key while it has the focus.
    engine::Signal<SnackGridItem&> pressed;

protected:
    void size_changed() override;
    void gui_input(engine::InputEvent& event) override;
};

}  // namespace game
