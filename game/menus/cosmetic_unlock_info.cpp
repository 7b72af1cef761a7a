#include "game/menus/cosmetic_unlock_info.h"

#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"

namespace game {

void CosmeticUnlockInfo::set_data(const CosmeticPtr& cosmetic) {
    if (cosmetic)
        set_texts(AchievementManager::get().get_unlock_requirement(*cosmetic),
                  cosmetic->get_full_localized_name(
                      BallDatabase::get().get_deck_by_id(cosmetic->deck_id)));
}

}  // namespace game
