#pragma once
// Announces a cube that has just joined the run: its picture, name and what it does.

#include "game/data/ball_resource.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class CubeInfo;

class CubeAddedPopup : public CustomPopupMenu {
public:
    CubeAddedPopup();

    bool open_menu(double extra_delay = 0.0) override;

    CubeInfo* cube_info = nullptr;
    CustomButton* ok_button = nullptr;
    BallResourcePtr cube_data;
};

}  // namespace game
