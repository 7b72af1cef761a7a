#pragma once
// A word about the chosen language (a translation may fall short of the original), with one
// button that takes note of it. Nothing in the game opens it yet.

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomButton;

class LanguageWarningPopup : public CustomPopupMenu {
public:
    LanguageWarningPopup();

    CustomButton* ok_button = nullptr;
};

}  // namespace game
