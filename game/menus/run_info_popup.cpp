/*
 * Copies the run state left in the interface manager and, once the popup has opened, fills the
 * summary from that copy.
 */
#include "game/menus/run_info_popup.h"

#include "game/menus/continue_run_info.h"
#include "game/services/global.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

RunInfoPopup::RunInfoPopup() : CustomPopupMenu("RunInfoPopup") {
    set_title("UI_RUN_INFO");
    info = &body->add_child<ContinueRunInfo>();
    ok_button = &add_button("UI_OKAY");
    ok_button->pressed.connect(this, [this] { close_menu(); });
}

bool RunInfoPopup::open_menu(double extra_delay) {
    // Whoever opens the popup must set the manager's state first, as it is read only here.
    displayed_run_state = UIManager::get().run_state_to_show;
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    const RunState& state = displayed_run_state;
    info->set_info(state);
    // The medal is worked out from the score, level and difficulty at each opening.
    info->set_daily(state.daily_score,
                    Global::get().get_medal_from_score(state.daily_score, state.level_number,
                                                       state.chosen_difficulty_id));
    return true;
}

}  // namespace game
