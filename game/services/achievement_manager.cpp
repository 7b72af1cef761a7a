/*
 * Turns game events into statistics, achievement unlocks and seen-marks kept in the active
 * profile. Achievements are loaded and indexed by watched statistic first; start() then points the
 * manager at the save manager's profile. Most hooks hand a number to a tracking method, which
 * stores it and compares it with the achievements watching it; others unlock by id directly. Both
 * routes end in unlock_achievement, which records, queues cards, asks for a toast and saves. The
 * gallery keeps its own tallies, built by init_gallery from the ball database and raised by
 * mark_id_seen.
 */
#include "game/services/achievement_manager.h"

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "game/data/record_batch.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "game/utils/utils.h"

#include <algorithm>
#include <cmath>

namespace game {

const std::vector<std::pair<std::string, std::string>> AchievementManager::STEAM_DECK_WINS = {
    {"1_CLASSIC", "WIN_AN_CLASSIC"}, {"2_NATURE", "WIN_AN_NATURE"},   {"3_TECH", "WIN_AN_TECH"},
    {"4_SPOOKY", "WIN_AN_SPOOKY"},   {"5_FRIENDS", "WIN_AN_FRIENDS"}, {"6_FOOD", "WIN_AN_FOOD"},
    {"7_SPACE", "WIN_AN_SPACE"},     {"GACHA", "WIN_AN_GACHA"}};

const std::array<std::pair<const char*, const char*>, 3> AchievementManager::GALLERY_ACHIEVEMENTS =
    {{{"balls", "unlock_all_balls"},
      {"passives", "unlock_all_passives"},
      {"cubes", "unlock_all_cubes"}}};

namespace {

constexpr const char* ALL_GALLERY = "unlock_all_gallery";
// Keys with these prefixes share the statistics map with ordinary counters and are stored in
// profiles, so changing a prefix orphans existing marks. Both begin with SEEN_, so an item id of
// COUNT_balls would give the same key as the tally of the balls category.
constexpr const char* SEEN_PREFIX = "SEEN_";
constexpr const char* SEEN_COUNT_PREFIX = "SEEN_COUNT_";

// Clamps at the end the sum ran past: STAT_MAX - 1 plus 5 gives STAT_MAX. Overflow with a positive
// count can only happen upwards, so the sign of count is enough to pick the limit.
int64_t saturating_add(int64_t value, int64_t count) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(value, count, &sum)) return sum;
    return count > 0 ? AchievementManager::STAT_MAX : std::numeric_limits<int64_t>::min();
}

// Flags are stored as bool and counters as integers in the same map; reading a set flag as 1 lets
// get_stat serve both.
int64_t value_of(const SaveData::Progress& progress) {
    if (const bool* flag = std::get_if<bool>(&progress)) return *flag ? 1 : 0;
    return std::get<int64_t>(progress);
}

// The files of a content folder; a missing folder has none.
std::vector<std::string> record_files(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return {};
    return Utils::get_all_files_with_extension(folder.string(), "json");
}

// Every record that loaded, in file order.
template <class Record>
std::vector<std::shared_ptr<Record>> kept(const std::vector<LoadedRecord<Record>>& loaded) {
    std::vector<std::shared_ptr<Record>> records;
    for (const LoadedRecord<Record>& file : loaded)
        if (auto record = logged(file)) records.push_back(std::move(record));
    return records;
}

// Replaces the first occurrence only, and leaves a text without the marker unchanged.
void replace_marker(std::string& text, std::string_view marker, const std::string& with) {
    if (auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), with);
}

}  // namespace

AchievementManager::AchievementManager(const std::filesystem::path& data_folder) {
    if (!data_folder.empty()) _load(data_folder);
}

void AchievementManager::_load(const std::filesystem::path& data_folder) {
    RecordBatch batch;
    // Both lists are bound by reference before batch.load() runs and read after it, so a copy
    // taken here would predate the load. The batch has to stay alive until both have gone through
    // kept().
    const auto& achievement_files =
        batch.add<AchievementData>(record_files(data_folder / ACHIEVEMENTS_FOLDER));
    const auto& pair_files =
        batch.add<BallMixAchievementData>(record_files(data_folder / MIX_ACHIEVEMENTS_FOLDER));
    batch.load();
    // A later file with the same id replaces the earlier one. Reading the id beside std::move is
    // fine, because the pointer is emptied only by the assignment itself, after the key has been
    // looked up.
    for (auto& achievement : kept(achievement_files))
        database[achievement->id] = std::move(achievement);
    auto pairs = kept(pair_files);
    // Mix achievements are added after the files, so a loaded achievement that already has the id
    // is kept, and before the grouping below, so they appear in the group lists.
    for (const auto& pair : pairs) synthesize_mix_achievement(*pair);
    engine::Log::debug("Created %d mix achievements.", static_cast<int>(pairs.size()));

    // The indexes share their records with database, so a later change to a record shows in all of
    // them. A changed condition does not move a record to another list, though, since the lists
    // are filled here once.
    for (const auto& [id, achievement] : database) {
        group_to_achievements[achievement->group].push_back(achievement);
        if (!achievement->condition.empty())
            condition_to_achievements[achievement->condition].push_back(achievement);
    }
    // The lists were filled in id order, because database is a sorted map. The stable sort keeps
    // that order for equal within_group_order values, so ties come out the same on every run.
    for (auto& [group, list] : group_to_achievements)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a->within_group_order < b->within_group_order;
        });
    engine::Log::debug("Loaded %d achievements.", static_cast<int>(database.size()));
}

// --- the profile ---------------------------------------------------------------------------------

void AchievementManager::start() {
    // A second call must not connect the handler again. The flag also switches _save() on, so it
    // is set before any profile work.
    if (following_saves_) return;
    following_saves_ = true;
    SaveManager& saves = SaveManager::get();
    take_profile(saves.save);
    saves.save_loaded.connect(this, [this] {
        take_profile(SaveManager::get().save);
        // Restoring and building the tallies happen on the first load only. The restore goes first
        // because init_gallery ends in a completion check that does nothing once the whole-gallery
        // achievement is unlocked.
        if (inited) return;
        restore_missed_achievements();
        init_gallery();
        inited = true;
    });
}

// The members point into the profile instead of copying it, so the profile must outlive its use
// here. All five pointers have to move together; otherwise an unlock could be recorded in one
// profile and its card queued in another.
void AchievementManager::take_profile(SaveData& profile) {
    profile_ = &profile;
    stats_ = &profile.achievement_progress;
    unlocked_ = &profile.unlocked_achievements;
    pending_ = &profile.pending_unlock_popups;
    seen_unlocks_ = &profile.seen_unlocks;
}

// Before start() the manager works on its own profile and does not touch SaveManager, so it can be
// used without one.
void AchievementManager::_save() const {
    if (following_saves_) SaveManager::get().save_data();
}

// Looks the key up without inserting it. That matters because first_time, has_flag and the
// seen-marks treat the mere presence of a key as the answer.
int64_t AchievementManager::get_stat(const std::string& id) const {
    auto found = stats_->find(id);
    return found == stats_->end() ? 0 : value_of(found->second);
}

// Grants what the stored statistics already meet, silently, so a profile that qualifies for many
// achievements does not raise a row of toasts. Unlock cards are still queued. Per-round
// achievements are included, since a round statistic's lifetime value is its best round.
void AchievementManager::restore_missed_achievements() {
    for (const auto& [stat, achievements] : condition_to_achievements) {
        const int64_t value = get_stat(stat);
        for (const auto& achievement : achievements)
            if (value > 0 && value >= achievement->amount)
                unlock_achievement(achievement->id, true);
    }
    // check_gallery_completion returns early when the whole gallery is unlocked, so a category
    // achievement absent from such a profile has to be granted here.
    if (is_achievement_unlocked(ALL_GALLERY))
        for (const auto& [category, id] : GALLERY_ACHIEVEMENTS) unlock_achievement(id, true);
}

// The answer is remembered by adding the key, but the profile is not saved here; the mark reaches
// disk with the next save.
bool AchievementManager::first_time(const std::string& flag) {
    if (stats_->contains(flag)) return false;
    (*stats_)[flag] = int64_t{1};
    return true;
}

// --- tracking ------------------------------------------------------------------------------------

bool AchievementManager::is_disabled() const {
    const Global& global = Global::get();
    return global.seeded_run() || global.creative_run();
}

void AchievementManager::track_stat(const std::string& id, int64_t count) {
    if (is_disabled()) return;
    const int64_t value = saturating_add(get_stat(id), count);
    (*stats_)[id] = value;
    _check_condition(id, value, false);
}

// The check uses the stored best, not the reported value: with a best of 12 and a report of 5,
// achievements asking for up to 12 are checked. One that was met but not yet unlocked is therefore
// caught by a smaller report too.
void AchievementManager::track_stat_if_bigger(const std::string& id, int64_t value) {
    if (is_disabled()) return;
    const int64_t best = std::max(get_stat(id), value);
    (*stats_)[id] = best;
    _check_condition(id, best, false);
}

void AchievementManager::track_round_stat_if_bigger(const std::string& id, int64_t value) {
    if (is_disabled()) return;
    if (value > get_stat(id)) (*stats_)[id] = value;
    // The round's best is kept apart from the lifetime best. If the lifetime best is 9 and this
    // round goes from 3 to 4, the profile stays at 9 while per-round achievements are checked
    // against 4. A value that does not beat the round's best ends here.
    int64_t& round_best = round_stats[id];
    if (value <= round_best) return;
    round_best = value;
    _check_condition(id, value, true);
}

// Each call reports the round's count plus one, which beats the previous best and so triggers a
// check: after four events the fifth reports 5. While tracking is off the count does not move,
// because round_stats is written by the tracking method alone.
void AchievementManager::count_in_round(const std::string& id) {
    auto found = round_stats.find(id);
    const int64_t so_far = found == round_stats.end() ? 0 : found->second;
    track_round_stat_if_bigger(id, saturating_add(so_far, 1));
}

void AchievementManager::_check_condition(const std::string& id, int64_t value, bool per_round) {
    auto found = condition_to_achievements.find(id);
    // Zero and negative values unlock nothing, so an achievement whose amount is 0 still needs a
    // value of at least 1.
    if (found == condition_to_achievements.end() || value <= 0) return;
    for (const auto& achievement : found->second)
        if (achievement->is_per_round == per_round && value >= achievement->amount)
            unlock_achievement(achievement->id);
}

// Needed between rounds: without it count_in_round would carry on from the last round's number,
// and a run of sevens could span two rounds.
void AchievementManager::reset_round_stats() {
    round_stats.clear();
    sevens_in_a_row = 0;
}

void AchievementManager::submit_event_counts(const std::map<std::string, int64_t>& counts) {
    if (is_disabled()) return;
    for (const auto& [name, count] : counts)
        (*stats_)[name] = saturating_add(get_stat(name), count);
}

// --- achievements --------------------------------------------------------------------------------

bool AchievementManager::is_achievement_unlocked(const std::string& id) const {
    auto found = unlocked_->find(id);
    return found != unlocked_->end() && found->second;
}

void AchievementManager::unlock_achievement(const std::string& id, bool silent) {
    auto found = database.find(id);
    if (found == database.end() || is_achievement_unlocked(id)) return;
    const AchievementData& achievement = *found->second;
    (*unlocked_)[id] = true;
    if (achievement.queues_popup) {
        auto unlocks = achievement_to_unlock.find(id);
        if (unlocks != achievement_to_unlock.end())
            for (const Unlockable& record : unlocks->second) pending_->push_back(record->id);
    }
    if (achievement.shows_toast && !silent) toast_requested.emit(id);
    _save();
}

// Achievements naming neither a deck nor a difficulty are skipped, as they are not about wins; one
// naming a single half is passed on with the other half empty. The loop over database stays valid
// because unlock_achievement looks records up there without adding any.
void AchievementManager::check_win_achievements() {
    if (is_disabled()) return;
    const SaveManager& saves = SaveManager::get();
    for (const auto& [id, achievement] : database) {
        const std::string& deck = achievement->required_deck_id;
        const std::string& diff = achievement->required_difficulty_id;
        if ((!deck.empty() || !diff.empty()) && saves.is_win_requirement_met(deck, diff))
            unlock_achievement(id);
    }
}

// Repeated calls give the same id and create one record: deck 1_CLASSIC with diff_6 gives
// win_1_CLASSIC_diff_6. The record has no condition, so it is unlocked through
// check_win_achievements or by id, not by a statistic.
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

std::string AchievementManager::synthesize_mix_achievement(const BallMixAchievementData& pair) {
    std::string id = "mix_" + pair.id_a + "_" + pair.id_b;
    if (!database.contains(id)) {
        auto achievement = std::make_shared<AchievementData>();
        achievement->id = id;
        achievement->title = pair.title;
        achievement->description = "ACH_MIX_BALLS";
        achievement->extra_localization_tokens = {"BALL_" + pair.id_a + "_NAME",
                                                  "BALL_" + pair.id_b + "_NAME"};
        achievement->shows_toast = true;
        achievement->show_state = AchievementData::ShowState::WhenUnlocked;
        achievement->group = AchievementData::AchievementGroup::Mix;
        achievement->is_single_time = true;
        database.emplace(id, std::move(achievement));
        // Stored under one order of the two ids; on_mix_obtained tries both orders when it looks a
        // pair up.
        MIX_ACHIEVEMENTS[pair.id_a + "|" + pair.id_b] = id;
    }
    return id;
}

void AchievementManager::check_steam_deck_win(const std::string& deck_id,
                                              const std::string& diff_id) {
    if (diff_id != STEAM_WIN_DIFFICULTY) return;
    for (const auto& [deck, name] : STEAM_DECK_WINS)
        if (deck == deck_id) PlatformManager::get().unlock_steam_achievement(name);
}

// Works from the wins recorded in the save, so earlier wins are reported too, and reported again
// on every call.
void AchievementManager::sync_steam_achievements() {
    const SaveManager& saves = SaveManager::get();
    for (const auto& [deck, name] : STEAM_DECK_WINS)
        if (saves.is_difficulty_completed_with_deck(STEAM_WIN_DIFFICULTY, deck))
            PlatformManager::get().unlock_steam_achievement(name);
}

bool AchievementManager::is_daily_unlocked() const {
    return get_stat("WIN-GAME") > 0 || Global::get().IS_DEBUG_BUILD;
}

// --- hooks ---------------------------------------------------------------------------------------

void AchievementManager::on_ball_pocketed(const BallItem& item, int64_t score) {
    // unlock_achievement does not look at the run flags itself, so the direct unlocks below rely
    // on this check.
    if (is_disabled()) return;
    track_stat("STAT_BALL_POCKETED");
    const int64_t pocketed = get_stat("STAT_BALL_POCKETED");
    // The counter rises by one per ball here, so it meets 100 and 1000 exactly, and the equality
    // tests avoid a lookup for every later ball.
    if (pocketed == 100) unlock_achievement("pocket_100_balls");
    if (pocketed == 1000) unlock_achievement("pocket_1000_balls");
    if (score >= 100) unlock_achievement("pocket_100_score");
    if (score >= 1000) unlock_achievement("pocket_1000_score");

    if (item.has_id("EGG")) count_in_round("EGGS_POCKETED_ROUND");
    if (item.has_id("SATELLITE")) unlock_achievement("pocket_satellite");
    if (item.has_id("RAT")) count_in_round("RATS_POCKETED");
    if (item.has_id("ANT")) count_in_round("ANTS_POCKETED");
    if (item.flaming) count_in_round("POCKETED_BURNING");
    // This uses the ball's own score, as does the run of sevens below, whereas the two score
    // unlocks above use the points the pocketing brought.
    if (item.has_id("BREAD")) track_stat_if_bigger("POCKET_BREAD_SCORE", item.get_score());
    if (item.has_id("ALIEN")) count_in_round("ALIENS_POCKETED");
    if (item.has_id("FROG")) count_in_round("FROGS_POCKETED");

    if (item.get_score() == 7) {
        // Scores of 7, 7, 7 unlock on the third ball, while 7, 7, 5, 7 leaves the run at 1. A
        // fourth seven goes on counting but does not ask for the unlock again.
        if (++sevens_in_a_row == 3) unlock_achievement("slots_and_daggers");
    } else {
        sevens_in_a_row = 0;
    }
}

// Rounds down, so a multiplier of 3.9 counts as 3 and does not meet an amount of 4.
void AchievementManager::on_pocket_multiplier(double multiplier) {
    track_stat_if_bigger("POCKET_MULT", static_cast<int64_t>(std::floor(multiplier)));
}

void AchievementManager::on_pocket_extra_score(int64_t extra_score) {
    track_stat_if_bigger("POCKET_EXTRA", extra_score);
}

void AchievementManager::on_dice_roll(int64_t value) {
    track_stat_if_bigger("MAX_DICE_ROLL", value);
    count_in_round("DICE_ROLLED_ROUND");
}

void AchievementManager::on_mix_obtained(const std::string& left_id, const std::string& right_id) {
    if (is_disabled()) return;
    track_stat("TOTAL_MIXES_OBTAINED");
    // A pair is stored in one order only, so left and right are swapped for a second try. A mix
    // without an achievement of its own still counts in the total above.
    auto found = MIX_ACHIEVEMENTS.find(left_id + "|" + right_id);
    if (found == MIX_ACHIEVEMENTS.end()) found = MIX_ACHIEVEMENTS.find(right_id + "|" + left_id);
    if (found != MIX_ACHIEVEMENTS.end()) unlock_achievement(found->second);
}

// Reduces the build to a planet count and the highest score among number balls: number balls
// scoring 9 and 24 report 24, and a build without any reports 0.
void AchievementManager::_on_build_changed(const std::vector<const BallItem*>& build) {
    int64_t planets = 0;
    int64_t overflow = 0;
    bool butterfly = false;
    for (const BallItem* item : build) {
        if (item->has_tag("TAG_PLANET")) ++planets;
        if (item->has_tag(BallItem::NUMBER_TAG)) overflow = std::max(overflow, item->get_score());
        butterfly |= item->has_id("BUTTERFLY");
    }
    track_stat_if_bigger("PLANET_COUNT", planets);
    track_stat_if_bigger("OVERFLOW_SIZE", overflow);
    if (butterfly) unlock_achievement("have_butterfly");
}

void AchievementManager::on_active_balls_changed(int zombies) {
    track_stat_if_bigger("ZOMBIE_COUNT", zombies);
}

void AchievementManager::on_flowers_changed(int flowers, int biggest_power, int planted) {
    track_stat_if_bigger("FLOWER_AMOUNT", flowers);
    track_stat_if_bigger("FLOWER_SIZE", biggest_power);
    track_stat_if_bigger("FLOWERS_PLANTED", planted);
}

void AchievementManager::on_holes_changed(int count) {
    track_stat_if_bigger("BLACKHOLE_COUNT", count);
}

void AchievementManager::on_stars_scored(int stars) {
    track_stat_if_bigger("SCORED_STARS_COUNT", stars);
}

void AchievementManager::on_ritual_performed(int strength) {
    track_stat_if_bigger("RITUAL_STRENGTH", strength);
    track_stat("TOTAL_RITUALS_PERFORMED");
}

bool AchievementManager::take_lock_check() {
    const bool due = lock_check_queued;
    // Cleared even outside a run, so a lock reported there cannot be counted in a run that starts
    // later.
    lock_check_queued = false;
    return due && Global::get().in_run();
}

void AchievementManager::on_ball_respawned() {
    count_in_round("BALLS_RESPAWNED");
}

void AchievementManager::on_tiger_triggered() {
    count_in_round("TIGER_TRIGGERED");
    track_stat("TOTAL_TIGERS_TRIGGERED");
}

void AchievementManager::on_racoon_ball_eaten() {
    count_in_round("RACOON_EATEN");
}

void AchievementManager::on_round_reached(int round) {
    track_stat_if_bigger("MAX_ROUND_REACHED", round);
}

void AchievementManager::on_sticker_placed() {
    track_stat("TOTAL_STICKERS_PLACED");
}

// --- unlocks -------------------------------------------------------------------------------------

void AchievementManager::register_unlock(Unlockable record,
                                         const std::string& requires_achievement) {
    // Registration order matters: cards are queued in this order, and get_sticker_for_achievement
    // looks at the first record only.
    achievement_to_unlock[requires_achievement].push_back(std::move(record));
}

bool AchievementManager::is_resource_unlocked(const std::string& requires_achievement) const {
    if (Global::get().IS_DEBUG_BUILD) return true;
    return requires_achievement.empty() || is_achievement_unlocked(requires_achievement);
}

std::string AchievementManager::get_unlock_requirement(
    const std::string& requires_achievement) const {
    if (requires_achievement.empty()) return "";
    auto found = database.find(requires_achievement);
    if (found == database.end()) return "???";
    const AchievementData& achievement = *found->second;
    const std::string& deck_id = achievement.required_deck_id;
    const std::string& diff_id = achievement.required_difficulty_id;
    if (deck_id.empty() && diff_id.empty()) return achievement.get_formatted_description();

    // A win on any difficulty, or with any deck, has a text of its own: the pair's text would
    // read with a blank where the missing half stands.
    const engine::TranslationServer& tr = engine::TranslationServer::get();
    const BallDatabase& db = BallDatabase::get();
    std::string text = tr.translate(diff_id.empty()   ? "UI_ACHIEVEMENT_WIN_DECK"
                                    : deck_id.empty() ? "UI_ACHIEVEMENT_WIN_DIFF"
                                                      : "UI_ACHIEVEMENT_WIN_DIFF_DECK");
    DeckResourcePtr deck = db.get_deck_by_id(deck_id);
    DifficultyResourcePtr diff = db.get_difficulty_by_id(diff_id);
    // Falls back to the raw id when the content has no such deck or difficulty, so the player
    // still reads something in place of the marker.
    replace_marker(text, "[deck]", deck ? tr.translate(deck->name) : deck_id);
    replace_marker(text, "[diff]", diff ? diff->get_formatted_name() : diff_id);
    return text;
}

StickerDataPtr AchievementManager::get_sticker_for_achievement(const std::string& id) const {
    auto found = achievement_to_unlock.find(id);
    if (found == achievement_to_unlock.end() || found->second.empty()) return nullptr;
    // The cast gives null when the first record is of another type, even if a sticker follows it.
    return std::dynamic_pointer_cast<const StickerData>(found->second.front());
}

AchievementManager::Unlockable AchievementManager::take_pending_unlock() {
    if (pending_->empty()) return nullptr;
    // The id is copied because the erase destroys the string it came from. Erasing and saving come
    // before the lookup, so an id the content lacks cannot block the queue, and a card already
    // taken does not return after a restart.
    const std::string id = pending_->front();
    pending_->erase(pending_->begin());
    _save();
    const auto& unlockables = BallDatabase::get().id_to_unlockable;
    auto found = unlockables.find(id);
    if (found != unlockables.end()) return found->second;
    engine::Log::warn("The unlock card of [%s] is dropped: the content has no such record", id);
    return nullptr;
}

// --- seen-marks ----------------------------------------------------------------------------------

void AchievementManager::mark_unlock_seen(const std::string& id) {
    if (seen_unlocks_->contains(id)) return;
    (*seen_unlocks_)[id] = true;
    _save();
}

void AchievementManager::mark_all_stickers_seen() {
    bool entered = false;
    for (const auto& [id, sticker] : BallDatabase::get().id_to_sticker) {
        // Stickers that need no achievement count as seen already, so they get no entry. Entries
        // are written directly instead of through mark_unlock_seen, which would save once per
        // sticker.
        if (!is_resource_unlocked(*sticker) || is_unlock_seen(*sticker)) continue;
        (*seen_unlocks_)[id] = true;
        entered = true;
    }
    if (entered) _save();
}

bool AchievementManager::has_any_unseen_cosmetic() const {
    for (const CosmeticPtr& look : BallDatabase::get().cosmetics)
        if (is_resource_unlocked(*look) && !is_unlock_seen(*look)) return true;
    return false;
}

bool AchievementManager::has_any_unseen_sticker() const {
    for (const auto& [id, sticker] : BallDatabase::get().id_to_sticker)
        if (is_resource_unlocked(*sticker) && !is_unlock_seen(*sticker)) return true;
    return false;
}

// Runs once per profile, guarded by a flag stored in it. Everything unlocked at that moment is
// marked seen; what is still locked gets no entry and so shows as unseen when it is earned later.
void AchievementManager::_migrate_seen_unlocks() {
    if (profile_->seen_unlocks_migrated) return;
    const BallDatabase& db = BallDatabase::get();
    for (const CosmeticPtr& look : db.cosmetics)
        if (is_resource_unlocked(*look)) (*seen_unlocks_)[look->id] = true;
    for (const auto& [id, sticker] : db.id_to_sticker)
        if (is_resource_unlocked(*sticker)) (*seen_unlocks_)[id] = true;
    profile_->seen_unlocks_migrated = true;
    _save();
}

void AchievementManager::_migrate_seen_decks() {
    if (profile_->seen_decks_migrated) return;
    int entered = 0;
    for (const DeckResourcePtr& deck : BallDatabase::get().decks) {
        // The presence of the win statistic decides, whatever its value: a WIN-DECK-1_CLASSIC
        // entry marks the deck with id 1_CLASSIC as seen.
        if (!stats_->contains("WIN-DECK-" + deck->id)) continue;
        (*seen_unlocks_)[deck->id] = true;
        ++entered;
    }
    engine::Log::info("Seen decks migrated: %d", entered);
    profile_->seen_decks_migrated = true;
}

void AchievementManager::mark_ball_as_seen(const BallItem& item) {
    if (item.data) mark_id_seen(item.data->id);
    if (item.mixed_data) mark_id_seen(item.mixed_data->id);
}

void AchievementManager::mark_id_seen(const std::string& id) {
    // Seeded runs do count here, unlike in the tracking methods, which is_disabled stops for both
    // kinds of run.
    if (Global::get().creative_run()) return;
    const std::string key = SEEN_PREFIX + id;
    if (stats_->contains(key)) return;
    (*stats_)[key] = int64_t{1};
    auto categories = gallery_id_categories.find(id);
    // Items outside the gallery get their mark but raise no tally. The same holds for anything
    // marked before init_gallery has run, which then counts it from the stored marks.
    if (categories != gallery_id_categories.end()) {
        for (const std::string& category : categories->second) {
            const int64_t seen = ++gallery_seen_counts[category];
            (*stats_)[SEEN_COUNT_PREFIX + category] = seen;
        }
        check_gallery_completion();
    }
    item_seen.emit(id);
}

bool AchievementManager::has_seen_ball(const BallResource& ball) const {
    if (Global::get().IS_DEBUG_BUILD || ball.from_set == "CHRISTMAS") return true;
    return stats_->contains(SEEN_PREFIX + ball.id);
}

// --- the gallery ---------------------------------------------------------------------------------

void AchievementManager::init_gallery() {
    gallery_id_categories.clear();
    gallery_totals.clear();
    gallery_seen_counts.clear();
    for (const auto& [category, id] : GALLERY_ACHIEVEMENTS) {
        // Every category gets an entry up front, so one without items has a total of 0 and is
        // treated as complete instead of being absent.
        gallery_totals[category] = 0;
        gallery_seen_counts[category] = 0;
    }
    auto count = [this](const std::string& id, const std::string& category) {
        gallery_id_categories[id].push_back(category);
        ++gallery_totals[category];
        if (stats_->contains(SEEN_PREFIX + id)) ++gallery_seen_counts[category];
    };
    const BallDatabase& db = BallDatabase::get();
    for (const BallResourcePtr& ball : db.balls)
        if (db.counts_for_gallery(*ball))
            count(ball->id, ball->from_set == BallDatabase::CUBE_SET ? "cubes" : "balls");
    for (const BallResourcePtr& snack : db.passives)
        if (db.counts_for_gallery(*snack)) count(snack->id, "passives");
    for (const auto& [category, id] : GALLERY_ACHIEVEMENTS) {
        const std::string stat = SEEN_COUNT_PREFIX + std::string(category);
        if (auto found = database.find(id); found != database.end()) {
            // The target follows the content: with 40 passives in the gallery the amount becomes
            // 40. The condition index is not rebuilt, so these achievements are unlocked through
            // check_gallery_completion.
            found->second->condition = stat;
            found->second->amount = gallery_totals[category];
            found->second->is_single_time = false;
        }
        (*stats_)[stat] = gallery_seen_counts[category];
    }
    check_gallery_completion();
}

void AchievementManager::check_gallery_completion() {
    // Before the tallies are built every category would read as complete.
    if (gallery_totals.empty() || is_achievement_unlocked(ALL_GALLERY)) return;
    bool all_done = true;
    for (const auto& [category, id] : GALLERY_ACHIEVEMENTS) {
        // A category unlocked earlier stays complete even if the content has since gained items
        // the player has not seen.
        if (is_achievement_unlocked(id)) continue;
        // A category with nothing to see is complete rather than never done.
        if (gallery_seen_counts[category] >= gallery_totals[category])
            unlock_achievement(id);
        else
            all_done = false;
    }
    if (all_done) unlock_achievement(ALL_GALLERY);
}

double AchievementManager::get_gallery_progress(const std::string& category) const {
    auto total = gallery_totals.find(category);
    // Also keeps the division below from dividing by zero. With 3 of 12 items seen the result is
    // 0.25.
    if (total == gallery_totals.end() || total->second <= 0) return 1.0;
    auto seen = gallery_seen_counts.find(category);
    const int64_t count = seen == gallery_seen_counts.end() ? 0 : seen->second;
    return std::min(1.0, static_cast<double>(count) / static_cast<double>(total->second));
}

}  // namespace game
