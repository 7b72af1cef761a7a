/*
 * Shows a cosmetic's picture, unlock requirement and name; the deck it belongs to is looked up by
 * id, as the full name is built with it.
 */
#include "game/menus/cosmetic_unlock_info.h"

#include "game/progression/cosmetic_preview.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"

namespace game {

CosmeticUnlockInfo::CosmeticUnlockInfo() : UnlockInfo("CosmeticUnlockInfo") {
    preview = &add_child<CosmeticPreview>();
    preview->set_custom_minimum_size(PREVIEW_SIZE);
    preview->set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
}

void CosmeticUnlockInfo::set_data(const CosmeticPtr& cosmetic) {
    preview->set_cosmetic(cosmetic);
    // A null cosmetic still reaches the preview, but the texts keep their earlier values.
    if (cosmetic)
        set_texts(AchievementManager::get().get_unlock_requirement(*cosmetic),
                  cosmetic->get_full_localized_name(
                      BallDatabase::get().get_deck_by_id(cosmetic->deck_id)));
}

}  // namespace game
