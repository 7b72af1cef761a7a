#pragma once
// Every content record, loaded once at start from content/data/<kind>/ and indexed by id, and the
// random draws of balls, snacks and sets with their rarity weights. Draws use the shared random
// stream, which callers reseed from the run seed just before a draw that must repeat.

#include "game/data/ball_item.h"
#include "game/data/ball_resource.h"
#include "game/data/ball_set.h"
#include "game/data/cosmetic.h"
#include "game/data/cue_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/data/sticker_data.h"
#include "game/rules/mix_rules.h"
#include "game/services/service.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class RecordBatch;
template <class Record>
struct LoadedRecord;

class BallDatabase : public Service<BallDatabase> {
public:
    /// The folders under the data folder, in loading order.
    static constexpr const char* BALLS_FOLDER = "balls_data";
    static constexpr const char* PASSIVES_FOLDER = "passives_data";
    static constexpr const char* COSMETICS_FOLDER = "cosmetics";
    static constexpr const char* SETS_FOLDER = "sets_data";
    static constexpr const char* DECKS_FOLDER = "decks_data";
    static constexpr const char* DIFFICULTIES_FOLDER = "difficulties_data";
    static constexpr const char* STICKERS_FOLDER = "stickers";
    static constexpr const char* CUES_FOLDER = "cues_data";
    static constexpr const char* CUBE_SET = "NEGATIVE";
    static constexpr const char* HALLOWEEN_SNACK = "HALLOWEEN-MUNCH";

    /// The game's own content.
    static std::filesystem::path default_data_folder();

    /// Loads every record under `data_folder` (the AchievementManager must exist, and Global
    /// should, for the unlock rules).
    explicit BallDatabase(std::filesystem::path data_folder = default_data_folder());

    void init_database();

    // Lookups; null for an unknown id.
    BallResourcePtr get_ball_by_id(const std::string& id);
    BallResourcePtr get_passive_by_id(const std::string& id);
    BallSetPtr get_set_by_id(const std::string& id) const;
    DeckResourcePtr get_deck_by_id(const std::string& id) const;
    DifficultyResourcePtr get_difficulty_by_id(const std::string& id) const;
    CueResourcePtr get_cue_by_id(const std::string& id) const;
    /// The cue of the id, else the basic cue: what a run with that cue id plays with.
    CueResourcePtr get_cue_or_basic(const std::string& id) const;

    /// Every ball of the set, droppable or not, in load order.
    std::vector<BallResourcePtr> get_balls_from_set(const std::string& set_id) const;
    /// The droppable cubes not excluded.
    std::vector<BallResourcePtr> get_all_cubes(const std::vector<std::string>& excluded = {}) const;
    /// The droppable snacks; with a set, only those whose required sets are exactly that set.
    std::vector<BallResourcePtr> get_all_passives(const std::string& from_set = "") const;
    bool counts_for_gallery(const BallResource& definition) const;

    // Sets.
    bool is_deck_unlocked(const std::string& set_id) const;
    /// The own set of every deck (in id order) whose set is unlocked.
    std::vector<std::string> get_unlocked_sets() const;
    /// The sets the shop may offer that are unlocked, in load order.
    std::vector<std::string> get_all_sets() const;
    /// A random set the shop may offer that is not excluded; "" when none qualifies.
    std::string get_random_set_id(const std::vector<std::string>& excluded,
                                  bool only_unlocked = true);
    /// Three distinct sets for a seed, locked ones included ("" where fewer qualify).
    std::array<std::string, 3> get_random_sets_from_seed(int64_t seed);

    // Ball draws.
    struct BallDraw {
        std::vector<std::string> excluded_ids;
        std::vector<std::string> excluded_tags;
        /// Any one of them suffices.
        std::vector<std::string> required_tags;
        std::vector<RARITY> rarities;
        std::vector<std::string> required_sets;
        std::string preferred_set;
        double preferred_set_chance = 0.25;
        bool include_undroppable = false;
    };
    BallResourcePtr get_random_ball(const BallDraw& draw);

    struct RarityDraw {
        std::vector<std::string> excluded_ids;
        std::vector<std::string> excluded_tags;
        std::vector<std::string> required_tags;
        std::vector<std::string> sets;
        bool exclude_rare = false;
        /// The level of the game being played (the gacha fixes 8); none on the main menu.
        std::optional<int> level;
    };
    /// Cumulative thresholds c1, c2, c3 for common, uncommon and rare at a level.
    static std::array<double, 3> rarity_thresholds(std::optional<int> level, bool exclude_rare);
    /// The chance of each rarity, common to legendary, that the thresholds give.
    static std::array<double, 4> rarity_chances(std::optional<int> level, bool exclude_rare);
    /// The rarity a uniform number in [0, 1) picks.
    static RARITY rarity_for(double u, const std::array<double, 3>& thresholds);
    BallResourcePtr get_random_ball_with_rarity(const RarityDraw& draw);

    /// Up to `amount` distinct balls; stops at the first draw that finds none.
    std::vector<BallResourcePtr> get_different_balls(int amount, const BallDraw& draw);

    struct ShopDraw {
        int amount = 2;
        std::vector<std::string> excluded_ids;
        std::vector<std::string> excluded_tags;
        std::vector<std::string> required_tags;
        /// The run's offered sets, its deck's own first.
        std::vector<std::string> sets;
        std::vector<std::string> seasonal_sets;
        std::optional<int> level;
    };
    /// The shop's ball offers, one per slot; null where the chosen set holds no ball that can
    /// be rolled at this level.
    std::vector<BallResourcePtr> get_different_balls_with_rarity_prefer_first_set(
        const ShopDraw& draw);

    // Snack draws.
    struct SnackDraw {
        std::vector<std::string> excluded_ids;
        std::vector<std::string> offered_sets;
        int level = 0;
        /// The shop can offer extra sets and has revealed all three.
        bool extra_sets_revealed = false;
    };
    /// A snack item whose level is its rarity step (1 common, 2 uncommon, 3 rare); null when
    /// none qualifies.
    BallItemPtr get_random_passive(const SnackDraw& draw);
    BallResourcePtr get_random_passive_from_rarity(const SnackDraw& draw, int step);
    /// Three distinct snack offers, none held (`excluded_ids` holds the held ones).
    std::array<BallItemPtr, 3> get_three_passives(SnackDraw draw);

    struct Mix {
        BallItemPtr item;
        std::string error;
    };
    /// A mixed item of two balls at a level with their summed base scores, or an error.
    Mix get_mix(const std::string& first_id, const std::string& second_id, int level = 3);
    /// The mixed item of a recipe, its number sides following the summed score; null (with a log
    /// line) when the content lacks one of its ids.
    BallItemPtr make_mixed_item(const rules::MixRecipe& recipe);

    /// For the developer tools alone: the ball definition of `id` scores `score` for the rest of
    /// the process, in every item that shares it, as if its record said so. The one change a
    /// loaded definition takes; false for an unknown id or a score outside the record's range.
    bool set_ball_base_score(const std::string& id, int64_t score);

    std::filesystem::path data_folder;
    bool inited = false;

    std::map<std::string, BallResourcePtr> id_to_ball;
    std::vector<BallResourcePtr> balls;
    std::vector<BallResourcePtr> cubes;
    std::vector<std::string> plain_ball_ids;

    std::map<std::string, BallResourcePtr> id_to_passive;
    std::vector<BallResourcePtr> passives;
    std::vector<std::string> plain_passive_ids;

    std::map<std::string, CosmeticPtr> id_to_cosmetic;
    std::vector<CosmeticPtr> cosmetics;

    std::map<std::string, BallSetPtr> id_to_set;
    /// The sets in load order.
    std::vector<BallSetPtr> sets;

    std::map<std::string, DeckResourcePtr> id_to_deck;
    /// Sorted by id.
    std::vector<DeckResourcePtr> decks;

    std::map<std::string, DifficultyResourcePtr> id_to_difficulty;
    std::vector<DifficultyResourcePtr> difficulties;

    std::map<std::string, StickerDataPtr> id_to_sticker;
    std::vector<std::string> plain_sticker_ids;

    std::map<std::string, CueResourcePtr> id_to_cue;
    std::vector<CueResourcePtr> cues;

    /// Cosmetics, stickers, decks and difficulties by id (a later kind wins a shared id).
    std::map<std::string, std::shared_ptr<const CustomResource>> id_to_unlockable;

private:
    /// The ball definitions as loaded, which `balls` and `id_to_ball` hand out read-only.
    std::map<std::string, std::shared_ptr<BallResource>> own_balls_;

    /// The files of one of the content's folders, to load with the others.
    template <class Record>
    const std::vector<LoadedRecord<Record>>& _add_folder(RecordBatch& batch,
                                                         const char* folder) const;
    /// The records that loaded, in file order, their problems logged.
    template <class Record>
    static std::vector<std::shared_ptr<Record>> _keep(
        const std::vector<LoadedRecord<Record>>& loaded);
    void check_decks() const;
    bool set_has_rollable_ball(const ShopDraw& draw, const std::string& set,
                               const std::vector<std::string>& excluded);
};

}  // namespace game
