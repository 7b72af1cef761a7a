#pragma once
// The player's statistics and achievements, and the unlocks and seen-marks they drive. Progress
// lives in the live profile's own maps (`achievement_progress`, `unlocked_achievements`,
// `pending_unlock_popups`, `seen_unlocks`), taken again on every `save_loaded`, so a restored or
// cloud profile brings its progress with it and nothing here holds a copy that could be lost.
// The game reports what happens through the tracking operations and the hooks; an unlock is
// recorded and saved at once, asks for its toast through `toast_requested`, and queues the
// content it opens, which the popup registry shows once the player is outside the game scene.
// Statistics are not tracked while the seeded-run or creative-run flag of Global is set.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/data/achievement_data.h"
#include "game/data/ball_item.h"
#include "game/data/ball_mix_achievement_data.h"
#include "game/data/custom_resource.h"
#include "game/data/save_data.h"
#include "game/data/sticker_data.h"
#include "game/services/service.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A content record that names the achievement unlocking it.
template <class Record>
concept UnlockableRecord = requires(const Record& record) {
    { record.requires_achievement } -> std::convertible_to<std::string>;
};

class AchievementManager : public Service<AchievementManager>, public engine::Object {
public:
    using Stats = std::map<std::string, SaveData::Progress>;
    using Unlockable = std::shared_ptr<const CustomResource>;
    static constexpr const char* ACHIEVEMENTS_FOLDER = "achievements";
    static constexpr const char* MIX_ACHIEVEMENTS_FOLDER = "mix_achievements";
    /// Statistics stop here rather than wrap around to negative.
    static constexpr int64_t STAT_MAX = std::numeric_limits<int64_t>::max();
    static constexpr const char* STEAM_WIN_DIFFICULTY = "diff_6";
    /// Deck id -> the desktop store's achievement for winning it on STEAM_WIN_DIFFICULTY.
    static const std::vector<std::pair<std::string, std::string>> STEAM_DECK_WINS;
    /// Gallery category -> the achievement for seeing every item of it, in completion order.
    static const std::array<std::pair<const char*, const char*>, 3> GALLERY_ACHIEVEMENTS;

    /// Loads the achievements and mix pairs under `data_folder` (none when it is empty). Until
    /// it starts, the manager works on an empty profile of its own (tests that build it alone).
    explicit AchievementManager(const std::filesystem::path& data_folder = {});

    /// Follows the save manager's profile from now on; its first `save_loaded` restores the
    /// achievements the profile's statistics already meet and builds the gallery tallies.
    void start();

    // --- the profile's maps ------------------------------------------------------------------
    Stats& stats() { return *stats_; }
    const Stats& stats() const { return *stats_; }
    std::map<std::string, bool>& unlocked_achievements() { return *unlocked_; }
    const std::map<std::string, bool>& unlocked_achievements() const { return *unlocked_; }
    std::vector<std::string>& pending_unlock_popups() { return *pending_; }
    std::map<std::string, bool>& seen_unlocks() { return *seen_unlocks_; }
    /// A statistic's value: 0 when never reported, 1 for a flag that is set.
    int64_t get_stat(const std::string& id) const;

    // --- tracking ----------------------------------------------------------------------------
    /// A sum: adds `count`, then checks the statistic's lifetime achievements.
    void track_stat(const std::string& id, int64_t count = 1);
    /// A best: keeps the larger value, then checks the statistic's lifetime achievements.
    void track_stat_if_bigger(const std::string& id, int64_t value);
    /// A round best: the lifetime value keeps the best round; the round's own best checks the
    /// statistic's per-round achievements when it grows.
    void track_round_stat_if_bigger(const std::string& id, int64_t value);
    void reset_round_stats();
    /// Adds each count to the statistic of that name; checks no achievement.
    void submit_event_counts(const std::map<std::string, int64_t>& counts);
    /// Not while tracking is off: the seeded-run or creative-run flag is set.
    bool is_disabled() const;

    // --- achievements ------------------------------------------------------------------------
    /// Records the unlock once, queues the unlock cards of what it opens when it asks to, asks
    /// for its toast unless silent, and saves the profile. Unknown ids change nothing.
    void unlock_achievement(const std::string& id, bool silent = false);
    bool is_achievement_unlocked(const std::string& id) const;
    /// Unlocks every achievement whose deck and difficulty win the profile records.
    void check_win_achievements();
    void refresh_unlocked_achievements() { check_win_achievements(); }
    /// The id of the achievement for winning a deck on a difficulty ("win_" + deck + "_" +
    /// difficulty), made first when it does not exist: never listed, it queues the unlock cards.
    std::string synthesize_win_achievement(const std::string& deck_id, const std::string& diff_id);
    /// The id of the achievement for mixing the pair ("mix_" + a + "_" + b), made when absent.
    std::string synthesize_mix_achievement(const BallMixAchievementData& pair);
    /// A win with a deck of STEAM_DECK_WINS on STEAM_WIN_DIFFICULTY goes to the desktop store.
    void check_steam_deck_win(const std::string& deck_id, const std::string& diff_id);
    void sync_steam_achievements();
    /// True only the first time it is asked on a profile.
    bool check_analytics_first_time() { return first_time("analytics"); }
    bool check_daily_first_time() { return first_time("daily"); }
    /// The one-time marks of the profile (a seasonal greeting seen, ...), kept among the
    /// statistics as true.
    bool has_flag(const std::string& flag) const { return stats_->contains(flag); }
    void set_flag(const std::string& flag) { (*stats_)[flag] = true; }
    bool is_daily_unlocked() const;
    /// Endless play opens once more than two runs have been won.
    bool is_endless_unlocked() const { return get_stat("WIN-GAME") > 2; }

    // --- hooks: one game event each ----------------------------------------------------------
    /// Every pocketed ball, with the points its pocketing scored.
    void on_ball_pocketed(const BallItem& item, int64_t score);
    void on_pocket_multiplier(double multiplier);
    void on_pocket_extra_score(int64_t extra_score);
    void on_dice_roll(int64_t value);
    /// A mix made at the cocktail bar, with the first-side ids of its left and right balls.
    void on_mix_obtained(const std::string& left_id, const std::string& right_id);
    /// The shop saved the run: the build's filled slots.
    template <class Items>
    void on_build_changed(const Items& build) {
        std::vector<const BallItem*> filled;
        for (const auto& item : build)
            if (item) filled.push_back(&*item);
        _on_build_changed(filled);
    }
    /// The event system's listeners changed; `zombies` is the active balls that are zombies.
    void on_active_balls_changed(int zombies);
    /// Flowers planted or grown: on the table now, the biggest one's power, planted this run.
    void on_flowers_changed(int flowers, int biggest_power, int planted);
    void on_holes_changed(int count);
    void on_stars_scored(int stars);
    void on_ritual_performed(int strength);
    /// Locks are counted once per frame, however many happen in it: see `take_lock_check`.
    void on_ball_locked() { lock_check_queued = true; }
    /// Whether a lock happened since the last call (the game scene then counts its locked
    /// balls into "LOCKED_BALLS").
    bool take_lock_check();
    void on_ball_respawned();
    void on_caterpillar_transform() { unlock_achievement("transform_caterpillar"); }
    void on_tiger_triggered();
    void on_racoon_ball_eaten();
    void on_round_reached(int round);
    void on_sticker_placed();
    void check_win_after_round_end() { unlock_achievement("win_after_round_end"); }

    // --- unlocks -----------------------------------------------------------------------------
    /// Remembers that the record's achievement unlocks it.
    void register_unlock(Unlockable record, const std::string& requires_achievement);
    /// True in a debug build, for a record that needs no achievement, or once it is unlocked.
    bool is_resource_unlocked(const std::string& requires_achievement) const;
    template <UnlockableRecord Record>
    bool is_resource_unlocked(const Record& record) const {
        return is_resource_unlocked(record.requires_achievement);
    }
    /// What unlocks the record, as the player reads it: "" when nothing is needed, "???" for an
    /// achievement the content lacks.
    std::string get_unlock_requirement(const std::string& requires_achievement) const;
    template <UnlockableRecord Record>
    std::string get_unlock_requirement(const Record& record) const {
        return get_unlock_requirement(record.requires_achievement);
    }
    /// The first record the achievement unlocks when that is a sticker.
    StickerDataPtr get_sticker_for_achievement(const std::string& id) const;
    /// The next unlock card to show, taken off the queue (the profile is saved); null when the
    /// queue is empty or its first id names nothing the content has any more (dropped with a
    /// log line).
    Unlockable take_pending_unlock();

    // --- seen-marks --------------------------------------------------------------------------
    template <UnlockableRecord Record>
    bool is_unlock_seen(const Record& record) const {
        return record.requires_achievement.empty() || seen_unlocks_->contains(record.id);
    }
    /// Enters the id and saves the profile; nothing when it is there already.
    void mark_unlock_seen(const std::string& id);
    void mark_all_stickers_seen();
    bool has_any_unseen_cosmetic() const;
    bool has_any_unseen_sticker() const;
    bool has_any_unseen_unlock() const {
        return has_any_unseen_cosmetic() || has_any_unseen_sticker();
    }
    void _migrate_seen_unlocks();
    void _migrate_seen_decks();
    /// Both sides of a mixed item.
    void mark_ball_as_seen(const BallItem& item);
    /// An item met in a run (never a creative one); the mark goes with the next profile save.
    void mark_id_seen(const std::string& id);
    /// Marks every filled slot of the lists seen: the build, then the passives, then the cubes.
    template <class... Lists>
    void mark_build_as_seen(const Lists&... lists) {
        auto mark_all = [this](const auto& items) {
            for (const auto& item : items)
                if (item) mark_ball_as_seen(*item);
        };
        (mark_all(lists), ...);
    }
    /// A debug build, a ball of the Christmas set, or one the player has seen.
    bool has_seen_ball(const BallResource& ball) const;

    // --- the gallery -------------------------------------------------------------------------
    /// Counts the items of every category and how many the profile has seen.
    void init_gallery();
    /// Unlocks the achievement of every category seen whole, then the one of the whole gallery.
    void check_gallery_completion();
    /// The seen share of a category, 0 to 1; a category with no items counts as complete.
    double get_gallery_progress(const std::string& category) const;

    /// Every achievement: the loaded ones, the mix ones and the win ones.
    std::map<std::string, std::shared_ptr<AchievementData>> database;
    /// The loaded and mix achievements of each group, by `within_group_order`.
    std::map<AchievementData::AchievementGroup, std::vector<std::shared_ptr<AchievementData>>>
        group_to_achievements;
    /// The loaded achievements that watch a statistic, by that statistic.
    std::map<std::string, std::vector<std::shared_ptr<AchievementData>>> condition_to_achievements;
    /// The records each achievement unlocks, in registration order.
    std::map<std::string, std::vector<Unlockable>> achievement_to_unlock;
    /// The two ball ids of a mix pair joined by "|" -> its achievement.
    std::map<std::string, std::string> MIX_ACHIEVEMENTS;
    /// The current round's best value of each round-best statistic.
    std::map<std::string, int64_t> round_stats;
    /// Pocketed balls in a row this round whose score is exactly 7.
    int sevens_in_a_row = 0;
    bool lock_check_queued = false;
    /// Item id -> the gallery categories it counts in.
    std::map<std::string, std::vector<std::string>> gallery_id_categories;
    std::map<std::string, int64_t> gallery_totals;
    std::map<std::string, int64_t> gallery_seen_counts;
    /// The first profile was taken: menus may ask for unlock states.
    bool inited = false;

    /// An unlocked achievement that shows a toast, unless it was unlocked silently.
    engine::Signal<std::string> toast_requested;
    /// An item was seen for the first time.
    engine::Signal<std::string> item_seen;

private:
    void _load(const std::filesystem::path& data_folder);
    void take_profile(SaveData& profile);
    void restore_missed_achievements();
    void _check_condition(const std::string& id, int64_t value, bool per_round);
    void _on_build_changed(const std::vector<const BallItem*>& build);
    /// One more of a round-best statistic within the round.
    void count_in_round(const std::string& id);
    bool first_time(const std::string& flag);
    void _save() const;

    /// The profile worked on until the save manager's is taken.
    SaveData own_profile_;
    SaveData* profile_ = &own_profile_;
    Stats* stats_ = &own_profile_.achievement_progress;
    std::map<std::string, bool>* unlocked_ = &own_profile_.unlocked_achievements;
    std::vector<std::string>* pending_ = &own_profile_.pending_unlock_popups;
    std::map<std::string, bool>* seen_unlocks_ = &own_profile_.seen_unlocks;
    bool following_saves_ = false;
};

}  // namespace game
