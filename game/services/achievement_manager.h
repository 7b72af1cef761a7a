#pragma once
// Achievements and the unlocks they gate: the win achievements the ball database synthesizes for
// decks and difficulties while it loads, the records each achievement unlocks, whether a record is
// unlocked, and the statistics the round driver counts.

#include "game/data/achievement_data.h"
#include "game/data/ball_item.h"
#include "game/data/custom_resource.h"
#include "game/services/service.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

class AchievementManager : public Service<AchievementManager> {
public:
    /// The id of the achievement for winning a deck on a difficulty ("win_" + deck + "_" +
    /// difficulty), made first when it does not exist: never listed, it queues the unlock cards.
    std::string synthesize_win_achievement(const std::string& deck_id, const std::string& diff_id);
    /// Remembers that the record's achievement unlocks it.
    void register_unlock(std::shared_ptr<const CustomResource> record,
                         const std::string& requires_achievement);
    /// True in a debug build, for a record that needs no achievement, or once it is unlocked.
    bool is_resource_unlocked(const std::string& requires_achievement) const;
    template <class Record>
    bool is_resource_unlocked(const Record& record) const {
        return is_resource_unlocked(record.requires_achievement);
    }
    bool is_achievement_unlocked(const std::string& id) const;
    /// A debug build, a ball of the Christmas set, or one the player has seen.
    bool has_seen_ball(const BallResource& ball) const;
    void unlock_achievement(const std::string& id);
    /// Adds each count to the statistic of that name; checks no achievement.
    void submit_event_counts(const std::map<std::string, int64_t>& counts);

    // Reports from the table; no statistic or achievement follows them.
    void on_ball_locked() {}
    void on_ball_respawned() {}
    void on_pocket_multiplier(double /*multiplier*/) {}
    void on_pocket_extra_score(int64_t /*extra_score*/) {}
    void on_stars_scored(int /*stars*/) {}
    void on_ritual_performed(int /*strength*/) {}
    void on_tiger_triggered() {}
    void on_racoon_ball_eaten() {}
    void on_caterpillar_transform() {}

    // Statistics kept by the round driver, counted in `achievement_progress` (the per-round best
    // in `round_progress`); they check no achievement.
    void track_stat(const std::string& id, int64_t count = 1) { achievement_progress[id] += count; }
    void track_stat_if_bigger(const std::string& id, int64_t value) {
        int64_t& stored = achievement_progress[id];
        stored = std::max(stored, value);
    }
    void track_round_stat_if_bigger(const std::string& id, int64_t value) {
        track_stat_if_bigger(id, value);
        int64_t& best = round_progress[id];
        best = std::max(best, value);
    }
    void reset_round_stats() { round_progress.clear(); }
    void on_ball_pocketed(const BallItem& /*item*/, int64_t /*score*/) {}
    void on_round_reached(int round) { track_stat_if_bigger("MAX_ROUND_REACHED", round); }
    void on_active_balls_changed() {}
    void on_flowers_changed() {}
    void on_holes_changed(int /*count*/) {}
    void mark_build_as_seen() {}
    void mark_ball_as_seen(const BallItem& /*item*/) {}
    void check_win_after_round_end() { unlock_achievement("win_after_round_end"); }
    void check_steam_deck_win(const std::string& /*deck_id*/, const std::string& /*diff_id*/) {}
    void check_win_achievements() {}
    /// Endless play opens once more than two runs have been won.
    bool is_endless_unlocked() const {
        auto won = achievement_progress.find("WIN-GAME");
        return won != achievement_progress.end() && won->second > 2;
    }
    std::map<std::string, int64_t> round_progress;

    /// Every achievement by id.
    std::map<std::string, std::shared_ptr<AchievementData>> database;
    /// The records each achievement unlocks.
    std::map<std::string, std::vector<std::shared_ptr<const CustomResource>>> achievement_to_unlock;
    std::set<std::string> unlocked_achievements;
    std::map<std::string, int64_t> achievement_progress;
};

}  // namespace game
