#pragma once
// The title screen's play button with a saved run: the run's summary, play on, or abandon it
// (after a question) and set up a new one. Closing it keeps the run saved.

#include "game/ui/custom_popup_menu.h"

namespace game {

class ContinueRunInfo;

class ContinueMenu : public CustomPopupMenu {
public:
    ContinueMenu();

    bool open_menu(double extra_delay = 0.0) override;
    bool press(const std::string& button) override;
    /// The focus starts on playing on.
    engine::Control* default_focus() const override;

    ContinueRunInfo* info = nullptr;
    CustomButton* play_button = nullptr;
    CustomButton* abandon_button = nullptr;

private:
    void on_abandon();
};

}  // namespace game
