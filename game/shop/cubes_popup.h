#pragma once
// The player's cubes, one cell each, opened from the shop. The cells show every cube at level 1,
// whatever level it has reached, and explain themselves through the hover card, which may open
// over this popup alone. A frame turns round the cell being looked at.

#include "engine/ui/grid_container.h"
#include "game/ui/custom_popup_menu.h"

#include <vector>

namespace game {

class CubeCell;

class CubesPopup : public CustomPopupMenu {
public:
    static constexpr int COLUMNS = 4;
    static constexpr float SLIDE_IN_OFFSET = 250.0f;
    static constexpr float FRAME_TURN_RATE = 3.0f;

    CubesPopup();

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    engine::Control* default_focus() const override;

    engine::GridContainer* container = nullptr;
    std::vector<CubeCell*> cells;

private:
    void process(double delta) override;

    class SelectionFrame;
    SelectionFrame* frame_ = nullptr;
};

}  // namespace game
