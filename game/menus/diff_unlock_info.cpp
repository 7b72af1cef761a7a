/*
 * Shows a difficulty's unlock requirement and name through the base class's texts, with its card
 * below.
 */
#include "game/menus/diff_unlock_info.h"

#include "game/menus/difficulty_panel.h"
#include "game/services/achievement_manager.h"

namespace game {

DiffUnlockInfo::DiffUnlockInfo() : UnlockInfo("DiffUnlockInfo") {
    difficulty_panel = &add_child<DifficultyPanel>();
    difficulty_panel->set_custom_minimum_size({360.0f, 270.0f});
}

void DiffUnlockInfo::set_data(const DifficultyResourcePtr& difficulty) {
    if (!difficulty) return;
    set_texts(AchievementManager::get().get_unlock_requirement(*difficulty),
              difficulty->get_formatted_name());
    // The unlocked look is forced rather than asked of the achievement manager; a null difficulty
    // returns earlier and changes nothing.
    difficulty_panel->set_difficulty(difficulty, /*unlocked=*/true);
}

}  // namespace game
