#include "game/services/achievement_manager.h"

#include "game/services/global.h"

namespace game {

std::string AchievementManager::synthesize_win_achievement(const std::string& deck_id,
                                                           const std::string& diff_id) {
    std::string id = "win_" + deck_id + "_" + diff_id;
    if (!database.contains(id)) {
        auto achievement = std::make_shared<AchievementData>();
        achievement->id = id;
        achievement->queues_popup = true;
        achievement->required_deck_id = deck_id;
        achievement->required_difficulty_id = diff_id;
        achievement->show_state = AchievementData::ShowState::Never;
        database.emplace(id, std::move(achievement));
    }
    return id;
}

void AchievementManager::register_unlock(std::shared_ptr<const CustomResource> record,
                                         const std::string& requires_achievement) {
    achievement_to_unlock[requires_achievement].push_back(std::move(record));
}

bool AchievementManager::is_resource_unlocked(const std::string& requires_achievement) const {
    if (Global::get().IS_DEBUG_BUILD) return true;
    return requires_achievement.empty() || is_achievement_unlocked(requires_achievement);
}

bool AchievementManager::has_seen_ball(const BallResource& ball) const {
    if (Global::get().IS_DEBUG_BUILD || ball.from_set == "CHRISTMAS") return true;
    return achievement_progress.contains("SEEN_" + ball.id);
}

bool AchievementManager::is_achievement_unlocked(const std::string& id) const {
    return unlocked_achievements.contains(id);
}

void AchievementManager::unlock_achievement(const std::string& id) {
    unlocked_achievements.insert(id);
}

void AchievementManager::submit_event_counts(const std::map<std::string, int64_t>& counts) {
    for (const auto& [name, count] : counts) achievement_progress[name] += count;
}

}  // namespace game
