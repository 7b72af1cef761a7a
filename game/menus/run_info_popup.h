#pragma once
// A stored run's summary, opened from the daily calendar for a day already played: the run as
// it ended, in the daily form with its score and medal.

#include "game/data/run_state.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class ContinueRunInfo;
class CustomButton;

class RunInfoPopup : public CustomPopupMenu {
public:
    RunInfoPopup();

    /// Shows `displayed_run_state` of the registry, set by whoever opens it.
    bool open_menu(double extra_delay = 0.0) override;

    ContinueRunInfo* info = nullptr;
    CustomButton* ok_button = nullptr;
    RunState displayed_run_state;
};

}  // namespace game
