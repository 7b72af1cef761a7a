/*
 * Resolves which cosmetic of a type is in use and records the player's choice. A lookup starts
 * from the id in the profile, goes through the database's id map and steps down to a default; a
 * preview is laid over that result without touching the profile. Questions about unlocking are
 * passed on to the achievement service.
 */
#include "game/services/customization_manager.h"

#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/save_manager.h"

namespace game {

// Uses find rather than indexing, so asking for a type never adds an empty entry to the profile.
std::string CustomizationManager::saved_id(COSMETIC_TYPE type) const {
    const auto& equipped = SaveManager::get().save.customization;
    auto found = equipped.find(static_cast<int64_t>(type));
    return found != equipped.end() ? found->second : std::string();
}

CosmeticPtr CustomizationManager::get_cosmetic(COSMETIC_TYPE type) const {
    const BallDatabase& db = BallDatabase::get();
    auto of_type = [&](const std::string& id) -> CosmeticPtr {
        auto found = db.id_to_cosmetic.find(id);
        return found != db.id_to_cosmetic.end() && found->second->type == type ? found->second
                                                                               : nullptr;
    };
    // An id the content no longer has, or one of another type (a hand-made layout), counts as
    // none: the type's default look, not whichever comes first.
    if (CosmeticPtr equipped = of_type(saved_id(type))) return equipped;
    // DEFAULTS is indexed by the type's number, so a new type needs its entry there at the same
    // place.
    if (CosmeticPtr fallback = of_type(DEFAULTS[static_cast<size_t>(type)])) return fallback;
    for (const CosmeticPtr& cosmetic : db.cosmetics)
        if (cosmetic->type == type) return cosmetic;
    return nullptr;
}

CosmeticPtr CustomizationManager::get_shown_cosmetic(COSMETIC_TYPE type) const {
    if (overwrite_cosmetic && overwrite_cosmetic->type == type) return overwrite_cosmetic;
    return get_cosmetic(type);
}

// Overwrites the type's earlier entry; whether the cosmetic is unlocked is not checked here.
void CustomizationManager::set_cosmetic(const Cosmetic& cosmetic) {
    SaveManager::get().save.customization[static_cast<int64_t>(cosmetic.type)] = cosmetic.id;
    cosmetics_changed.emit();
}

bool CustomizationManager::is_unlocked(const Cosmetic& cosmetic) const {
    return AchievementManager::get().is_resource_unlocked(cosmetic);
}

std::string CustomizationManager::get_unlock_requirement(const Cosmetic& cosmetic) const {
    return AchievementManager::get().get_unlock_requirement(cosmetic);
}

// Compares the saved id itself, so a bar that is only being previewed does not count.
bool CustomizationManager::is_halloween_applied() const {
    return saved_id(COSMETIC_TYPE::BAR) == HALLOWEEN_BAR;
}

bool CustomizationManager::is_christmas_applied() const {
    return saved_id(COSMETIC_TYPE::BAR) == CHRISTMAS_BAR;
}

}  // namespace game
