/*
 * Builds a made-up player profile from the game's content and a few choices: the highest
 * difficulty won on each deck, the achievements marked and whether the gallery is seen. The
 * choices expand into won pairs of deck and difficulty, the pairs into counters, and the counters
 * into unlocks and totals, so the parts of the profile agree with each other. Content has to be
 * loaded first, since both the preset and the generated profile walk its lists.
 */
#include "game/dev/save_generator.h"

#include "engine/core/clock.h"
#include "game/data/game_info.h"
#include "game/data/record_file.h"
#include "game/utils/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace game {

namespace {

constexpr const char* DIFFICULTY_PREFIX = "diff_";
// The highest difficulty number the full preset wins on each deck; an id with a larger number
// stays unwon.
constexpr int PRESET_DIFFICULTY = 5;
constexpr const char* CUBE_SET = "NEGATIVE";
// The size is written out, so removing a name without lowering it leaves a null pointer, which
// `generate` would use as a map key.
constexpr std::array<const char*, 20> TUTORIALS = {
    "aim-reminder", "daily",        "daily-unlock", "first-cube", "intro",
    "last-round",   "last-shot",    "lose-round",   "mix",        "mix-available",
    "passives",     "pocket",       "pocket-mult",  "shop",       "shop-daily",
    "shop-play",    "shop-reserve", "shots",        "tickets",    "welcome-playtest"};
constexpr std::array<const char*, 3> FLAGS = {"analytics", "seen_halloween_popup",
                                              "seen_christmas_popup"};

/// The number of a difficulty id ("diff_3" is 3); none for an id of another shape.
std::optional<int> difficulty_number(const std::string& id) {
    std::string_view text = id;
    if (!text.starts_with(DIFFICULTY_PREFIX)) return std::nullopt;
    text.remove_prefix(std::string_view(DIFFICULTY_PREFIX).size());
    int value = 0;
    // `from_chars` stops at the first character that is no digit, so `end` is compared with the
    // end of the text: "diff_12" gives 12, while "diff_3b", "diff_" and a number too large for an
    // int give none.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A missing folder gives an empty list, and a file that does not load is left out with its
// problems dropped, so one bad record does not stop the rest.
template <class Record>
std::vector<std::shared_ptr<const Record>> load_kind(const std::filesystem::path& folder) {
    std::vector<std::shared_ptr<const Record>> out;
    if (!std::filesystem::is_directory(folder)) return out;
    for (const std::string& file : Utils::get_all_files_with_extension(folder.string(), "json")) {
        std::vector<std::string> problems;
        if (auto record = load_record<Record>(file, problems)) out.push_back(std::move(record));
    }
    return out;
}

template <class Record>
void sort_by_id(std::vector<std::shared_ptr<const Record>>& records) {
    // Compares ids as text, so "diff_10" would come before "diff_2". The order is the same on
    // every run, whatever order the files were listed in.
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
}

// A counter that was never set counts as 0, and asking for it adds no entry.
int64_t stat(const SaveGenerator::Stats& stats, const std::string& key) {
    auto found = stats.find(key);
    return found == stats.end() ? 0 : found->second;
}

// Raises a counter and never lowers it: 12 with a least of 10 stays 12, with 25 it becomes 25. A
// missing key starts from 0.
void raise_to(SaveGenerator::Stats& stats, const std::string& key, int64_t least) {
    int64_t& value = stats[key];
    value = std::max(value, least);
}

}  // namespace

// Keeps decks and difficulties a player can choose, and leaves out decks marked `no_crowns`.
// Snacks are appended to the balls, so `items` holds both, unsorted.
SaveGenerator::Content SaveGenerator::load_content(const std::filesystem::path& data_folder) {
    Content content;
    for (auto& deck : load_kind<DeckResource>(data_folder / "decks_data"))
        if (deck->can_be_chosen && !deck->no_crowns) content.decks.push_back(deck);
    for (auto& difficulty : load_kind<DifficultyResource>(data_folder / "difficulties_data"))
        if (difficulty->can_be_chosen) content.difficulties.push_back(difficulty);
    content.achievements = load_kind<AchievementData>(data_folder / "achievements");
    sort_by_id(content.decks);
    sort_by_id(content.difficulties);
    sort_by_id(content.achievements);
    content.items = load_kind<BallResource>(data_folder / "balls_data");
    for (auto& snack : load_kind<BallResource>(data_folder / "passives_data"))
        content.items.push_back(snack);
    return content;
}

// Winning a difficulty implies the lower ones: a deck with highest 2 and ids diff_0 to diff_3
// gives three pairs. An id without a number gives none.
std::vector<std::pair<std::string, std::string>> SaveGenerator::won_pairs() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [deck, highest] : deck_max_difficulty)
        for (const DifficultyResourcePtr& difficulty : content_.difficulties) {
            std::optional<int> number = difficulty_number(difficulty->id);
            if (number && *number <= highest) pairs.emplace_back(deck, difficulty->id);
        }
    return pairs;
}

SaveGenerator::Stats SaveGenerator::base_stats() const {
    Stats stats;
    auto pairs = won_pairs();
    for (const auto& [deck, difficulty] : pairs) {
        // Each pair counts as one win, entered in total, for its deck, for its difficulty and for
        // the two together. Three pairs on one deck raise that deck's counter to 3.
        ++stats["WIN-GAME"];
        ++stats["WIN-DECK-" + deck];
        ++stats["WIN-DIFFICULTY-" + difficulty];
        ++stats[fmt::format("WIN-DECK-DIFFICULTY-{}-{}", deck, difficulty)];
    }
    // A player who won that much played a few runs more than they won, each of some rounds.
    int64_t runs = 3 * static_cast<int64_t>(pairs.size()) + 5;
    // Two pairs make 3 * 2 + 5 = 11 runs, so 88 rounds and 660 balls. With no pair there are still
    // 5 runs, 40 rounds and 300 balls.
    raise_to(stats, "ROUND-END", runs * 8);
    raise_to(stats, "STAT_BALL_POCKETED", runs * 60);
    raise_to(stats, "MAX_ROUND_REACHED", pairs.empty() ? 6 : 10);
    return stats;
}

// An empty condition names no counter and cannot be met this way. Achievements counted per round
// are excluded because the counters here are totals of the whole profile.
bool SaveGenerator::is_met(const AchievementData& achievement, const Stats& stats) {
    return !achievement.condition.empty() && !achievement.is_per_round &&
           stat(stats, achievement.condition) >= achievement.amount;
}

void SaveGenerator::full_preset() {
    // Both choices are replaced, not added to. The decks must be filled before `base_stats`, which
    // reads them through `won_pairs`.
    deck_max_difficulty.clear();
    for (const DeckResourcePtr& deck : content_.decks)
        deck_max_difficulty.emplace_back(deck->id, PRESET_DIFFICULTY);
    Stats stats = base_stats();
    achievements.clear();
    for (const auto& achievement : content_.achievements) {
        // An achievement tied to `ALL_NIGHTER`, by condition or by required difficulty, is marked
        // only when the counters already meet it; the others are marked regardless.
        bool needs_all_nighter = achievement->condition.ends_with(ALL_NIGHTER) ||
                                 achievement->required_difficulty_id == ALL_NIGHTER;
        achievements[achievement->id] = is_met(*achievement, stats) || !needs_all_nighter;
    }
}

SaveData SaveGenerator::generate() const {
    SaveData profile;
    Stats stats = base_stats();
    std::map<std::string, bool> unlocks;
    // A won pair also wins its deck and its difficulty, whose records unlock what comes next.
    auto has_record = [this](const std::string& id) {
        return std::any_of(content_.achievements.begin(), content_.achievements.end(),
                           [&id](const auto& achievement) { return achievement->id == id; });
    };
    for (const auto& [deck, difficulty] : won_pairs()) {
        profile.difficulties_completed[deck].push_back(difficulty);
        unlocks[fmt::format("win_{}_{}", deck, difficulty)] = true;
        // These two ids are entered only when the content has such an achievement, while the id of
        // the pair above goes in unconditionally.
        for (const std::string& id : {"win_deck_" + deck, "win_" + difficulty})
            if (has_record(id)) unlocks[id] = true;
    }
    // A marked achievement also lifts its counter to the amount it asks for, so progress does not
    // contradict the unlock: an amount of 50 over a counter of 12 makes it 50.
    for (const auto& achievement : content_.achievements) {
        auto marked = achievements.find(achievement->id);
        if (marked == achievements.end() || !marked->second) continue;
        unlocks[achievement->id] = true;
        if (!achievement->condition.empty())
            raise_to(stats, achievement->condition, achievement->amount);
    }
    // Runs after the marks, because a raised counter can also meet another achievement with the
    // same condition and a smaller amount. One pass is enough, as it changes no counter.
    for (const auto& achievement : content_.achievements)
        if (is_met(*achievement, stats)) unlocks[achievement->id] = true;
    unlocks["play_halloween"] = true;
    for (const char* group : TUTORIALS) profile.tutorial_progress[group] = true;

    // The gallery shows what a player meets by playing: legendary balls stay to be found.
    if (seen_gallery)
        for (const BallResourcePtr& item : content_.items)
            if (item->can_drop && (item->from_set == CUBE_SET || item->rarity != RARITY::LEGENDARY))
                stats["SEEN_" + item->id] = 1;

    // Copied once the marks and the gallery have made their changes to `stats`; a counter altered
    // later would miss the profile.
    for (const auto& [key, value] : stats) profile.achievement_progress[key] = value;
    for (const char* flag : FLAGS) profile.achievement_progress[flag] = true;
    profile.unlocked_achievements = std::move(unlocks);
    // Undoes the 8 rounds per run of `base_stats`: 88 rounds give 11 runs and 2200 money. If a
    // mark raised the rounds to 100, whole division gives 12 runs.
    profile.total_runs_played = stat(stats, "ROUND-END") / 8;
    profile.best_round = stat(stats, "MAX_ROUND_REACHED");
    profile.balls_pocketed = stat(stats, "STAT_BALL_POCKETED");
    profile.money_earned = profile.total_runs_played * 200;
    profile.game_version = GAME_VERSION;
    profile.saved_at = static_cast<double>(engine::Clock::get().unix_time());
    return profile;
}

// Writes nothing itself: the caller passes in whether the file was written. The path is made
// absolute so that a relative one still shows where the file lies.
std::string SaveGenerator::summary(const SaveData& profile, const std::filesystem::path& path,
                                   bool written) {
    return fmt::format("Generated save with {} wins, {} achievements -> {} (err {})",
                       profile.get_total_wins(), profile.unlocked_achievements.size(),
                       std::filesystem::absolute(path).string(), written ? "OK" : "FAILED");
}

}  // namespace game
