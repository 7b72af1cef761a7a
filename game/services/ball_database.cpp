/*
 * Builds the content tables from JSON files and answers lookups and random draws on them.
 * init_database queues all folders in one batch, loads it, fills the tables kind by kind and then
 * registers unlocks with AchievementManager. Ball and snack draws filter a table into a candidate
 * list and pick uniformly from it with the shared random stream, so both the order of the tables
 * and the number of rolls affect what a seed gives. Draws by rarity roll the rarity first, from
 * weights that shift with the level, and then search that rarity alone.
 */
#include "game/services/ball_database.h"

#include "game/data/record_batch.h"
#include "game/rules/season_rules.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/utils/utils.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/content_folder.h"
#include "engine/text/utf8.h"

#include <algorithm>

namespace game {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty tag list matches no ball. That suits excluded tags as it is, while callers with
// required tags must test for an empty list first.
bool has_any_tag(const BallResource& ball, const std::vector<std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(),
                       [&](const auto& tag) { return ball.has_tag(tag); });
}

template <class Record>
std::map<std::string, std::shared_ptr<const Record>> index_by_id(
    const std::vector<std::shared_ptr<Record>>& records) {
    std::map<std::string, std::shared_ptr<const Record>> index;
    for (const auto& record : records) index[record->id] = record;
    return index;
}

template <class Record>
std::vector<std::shared_ptr<const Record>> read_only(
    const std::vector<std::shared_ptr<Record>>& records) {
    // The copies point to the same records, so a change made through a non-const pointer shows in
    // the read-only lists too.
    return {records.begin(), records.end()};
}

engine::Random& stream() {
    return engine::Random::shared();
}

// A uniform pick from the shared stream; null when there is nothing to pick.
template <class T>
T pick_from(const std::vector<T>& candidates) {
    auto index = stream().pick_index(candidates.size());
    // For a list of strings the fallback is "", which get_random_set_id passes on as its answer
    // for no match.
    return index ? candidates[*index] : T{};
}

bool unlocked(const std::string& requires_achievement) {
    return AchievementManager::get().is_resource_unlocked(requires_achievement);
}

}  // namespace

std::filesystem::path BallDatabase::default_data_folder() {
    return engine::ContentFolder::file("data");
}

BallDatabase::BallDatabase(std::filesystem::path folder) : data_folder(std::move(folder)) {
    init_database();
}

template <class Record>
const std::vector<LoadedRecord<Record>>& BallDatabase::_add_folder(RecordBatch& batch,
                                                                   const char* folder) const {
    return batch.add<Record>(
        Utils::get_all_files_with_extension((data_folder / folder).string(), "json"));
}

template <class Record>
std::vector<std::shared_ptr<Record>> BallDatabase::_keep(
    const std::vector<LoadedRecord<Record>>& loaded) {
    std::vector<std::shared_ptr<Record>> records;
    for (const LoadedRecord<Record>& file : loaded) {
        // A file that yields no record is skipped, so one bad file does not keep the others from
        // loading.
        auto record = logged(file);
        if (!record) continue;
        // A later file with the same id replaces the earlier one where that one stood.
        auto same = std::find_if(records.begin(), records.end(),
                                 [&](const auto& r) { return r->id == record->id; });
        // Files with the ids A, B, A leave two records: the third file's, then B. The position
        // matters because random picks index into lists built in this order.
        if (same != records.end()) {
            engine::Log::warn("%s: id [%s] given twice; this file replaces %s", file.file,
                              record->id, (*same)->resource_path);
            *same = record;
        } else {
            records.push_back(record);
        }
    }
    return records;
}

// A deck is loaded whatever it holds, but a choosable one whose runs cannot be won is said so
// (the daily's deck gets its balls from the day's seed).
void BallDatabase::check_decks() const {
    for (const auto& deck : decks) {
        if (!deck->can_be_chosen) continue;
        bool any_ball = std::any_of(deck->balls.begin(), deck->balls.end(),
                                    [this](const auto& id) { return id_to_ball.contains(id); });
        // any_of is also false for an empty list, so this case is tested first to give the more
        // exact message.
        if (deck->balls.empty())
            engine::Log::warn("%s: deck [%s] has no balls; its runs cannot be won",
                              deck->resource_path, deck->id);
        else if (!any_ball)
            engine::Log::warn(
                "%s: no id in the \"balls\" of deck [%s] names a ball; its runs "
                "cannot be won",
                deck->resource_path, deck->id);
        // ALL_SETS is accepted here without a set record of that name.
        if (deck->ball_set != DeckResource::ALL_SETS && !id_to_set.contains(deck->ball_set))
            engine::Log::warn(
                "%s: deck [%s] names the unknown ball set [%s]; its shop has nothing "
                "of its own",
                deck->resource_path, deck->id, deck->ball_set);
    }
}

// Rebuilds each table from data_folder. On the first run inited stays false until the last line,
// so nothing called from here may use get_ball_by_id, get_passive_by_id or set_ball_base_score,
// which would start the loading again.
void BallDatabase::init_database() {
    RecordBatch batch;
    // These references are taken before load() and read after it. They must stay valid while more
    // folders are added, and the batch must outlive the _keep calls below.
    const auto& ball_files = _add_folder<BallResource>(batch, BALLS_FOLDER);
    const auto& passive_files = _add_folder<BallResource>(batch, PASSIVES_FOLDER);
    const auto& cosmetic_files = _add_folder<Cosmetic>(batch, COSMETICS_FOLDER);
    const auto& set_files = _add_folder<BallSet>(batch, SETS_FOLDER);
    const auto& deck_files = _add_folder<DeckResource>(batch, DECKS_FOLDER);
    const auto& difficulty_files = _add_folder<DifficultyResource>(batch, DIFFICULTIES_FOLDER);
    const auto& sticker_files = _add_folder<StickerData>(batch, STICKERS_FOLDER);
    const auto& cue_files = _add_folder<CueResource>(batch, CUES_FOLDER);
    batch.load();

    auto loaded_balls = _keep(ball_files);
    balls = read_only(loaded_balls);
    id_to_ball = index_by_id(loaded_balls);
    own_balls_.clear();
    // Keeps non-const pointers to the very records that balls and id_to_ball share;
    // set_ball_base_score writes through them.
    for (const auto& ball : loaded_balls) own_balls_[ball->id] = ball;
    plain_ball_ids.clear();
    cubes.clear();
    for (const auto& ball : balls) {
        // Lowercase ids in the order of balls, so the same index reaches the ball and its plain
        // id. The passives keep the same pairing.
        plain_ball_ids.push_back(engine::ascii_lower(ball->id));
        if (ball->is_cube()) cubes.push_back(ball);
    }

    auto loaded_passives = _keep(passive_files);
    id_to_passive = index_by_id(loaded_passives);
    plain_passive_ids.clear();
    for (const auto& passive : loaded_passives)
        plain_passive_ids.push_back(engine::ascii_lower(passive->id));

    auto loaded_cosmetics = _keep(cosmetic_files);
    passives = read_only(loaded_passives);

    auto loaded_sets = _keep(set_files);
    sets = read_only(loaded_sets);
    id_to_set = index_by_id(loaded_sets);

    auto loaded_decks = _keep(deck_files);
    // The ids are unique after _keep, so this order does not depend on the file order.
    // get_unlocked_sets reports its sets in it.
    std::sort(loaded_decks.begin(), loaded_decks.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
    decks = read_only(loaded_decks);
    id_to_deck = index_by_id(loaded_decks);
    // Reads id_to_ball and id_to_set, so balls and sets have to be indexed before this call.
    check_decks();

    auto loaded_difficulties = _keep(difficulty_files);
    difficulties = read_only(loaded_difficulties);
    id_to_difficulty = index_by_id(loaded_difficulties);

    auto loaded_stickers = _keep(sticker_files);
    id_to_sticker = index_by_id(loaded_stickers);
    plain_sticker_ids.clear();
    // This list is in load order, whereas id_to_sticker iterates by id, so the two must not be
    // walked in parallel.
    for (const auto& sticker : loaded_stickers)
        plain_sticker_ids.push_back(engine::ascii_lower(sticker->id));

    auto loaded_cues = _keep(cue_files);
    cues = read_only(loaded_cues);
    id_to_cue = index_by_id(loaded_cues);

    // Unlocks: a cosmetic won with a deck on a difficulty gets that win's achievement.
    AchievementManager& manager = AchievementManager::get();
    // Has to run before the registration loop below, which skips cosmetics without an achievement.
    // One that names its own achievement keeps it, even if it also names a difficulty.
    for (const auto& cosmetic : loaded_cosmetics) {
        if (cosmetic->requires_achievement.empty() && !cosmetic->required_difficulty_id.empty())
            cosmetic->requires_achievement = manager.synthesize_win_achievement(
                cosmetic->deck_id, cosmetic->required_difficulty_id);
    }
    cosmetics = read_only(loaded_cosmetics);
    id_to_cosmetic = index_by_id(loaded_cosmetics);
    for (const auto& cosmetic : cosmetics)
        if (!cosmetic->requires_achievement.empty())
            manager.register_unlock(cosmetic, cosmetic->requires_achievement);
    for (const auto& [id, sticker] : id_to_sticker)
        if (!sticker->requires_achievement.empty())
            manager.register_unlock(sticker, sticker->requires_achievement);
    for (const auto& deck : decks)
        if (!deck->requires_achievement.empty())
            manager.register_unlock(deck, deck->requires_achievement);
    // A difficulty that cannot be chosen is not registered even when it names an achievement;
    // decks have no such condition.
    for (const auto& difficulty : difficulties)
        if (!difficulty->requires_achievement.empty() && difficulty->can_be_chosen)
            manager.register_unlock(difficulty, difficulty->requires_achievement);

    id_to_unlockable.clear();
    for (const auto& [id, record] : id_to_cosmetic) id_to_unlockable[id] = record;
    for (const auto& [id, record] : id_to_sticker) id_to_unlockable[id] = record;
    for (const auto& [id, record] : id_to_deck) id_to_unlockable[id] = record;
    for (const auto& [id, record] : id_to_difficulty) id_to_unlockable[id] = record;
    inited = true;
}

// --- lookups ---------------------------------------------------------------------------------

BallResourcePtr BallDatabase::get_ball_by_id(const std::string& id) {
    // Loads on demand if the tables are not built yet. The const lookups further down cannot do
    // that and just read the maps as they are.
    if (!inited) init_database();
    auto it = id_to_ball.find(id);
    return it == id_to_ball.end() ? nullptr : it->second;
}

bool BallDatabase::set_ball_base_score(const std::string& id, int64_t score) {
    if (!inited) init_database();
    auto it = own_balls_.find(id);
    // Both ends of the range are allowed: 0 and SCORE_CAP pass, -1 and SCORE_CAP + 1 are refused
    // and leave the ball unchanged.
    if (it == own_balls_.end() || score < 0 || score > BallItem::SCORE_CAP) return false;
    it->second->base_score = score;
    return true;
}

BallResourcePtr BallDatabase::get_passive_by_id(const std::string& id) {
    if (!inited) init_database();
    auto it = id_to_passive.find(id);
    return it == id_to_passive.end() ? nullptr : it->second;
}

BallSetPtr BallDatabase::get_set_by_id(const std::string& id) const {
    auto it = id_to_set.find(id);
    return it == id_to_set.end() ? nullptr : it->second;
}

DeckResourcePtr BallDatabase::get_deck_by_id(const std::string& id) const {
    auto it = id_to_deck.find(id);
    return it == id_to_deck.end() ? nullptr : it->second;
}

DifficultyResourcePtr BallDatabase::get_difficulty_by_id(const std::string& id) const {
    auto it = id_to_difficulty.find(id);
    return it == id_to_difficulty.end() ? nullptr : it->second;
}

CueResourcePtr BallDatabase::get_cue_by_id(const std::string& id) const {
    auto it = id_to_cue.find(id);
    return it == id_to_cue.end() ? nullptr : it->second;
}

CueResourcePtr BallDatabase::get_cue_or_basic(const std::string& id) const {
    CueResourcePtr cue = get_cue_by_id(id);
    // Still null when the content has no basic cue either, so the fallback does not guarantee a
    // cue.
    return cue ? cue : get_cue_by_id(CueResource::BASIC_CUE);
}

std::vector<BallResourcePtr> BallDatabase::get_balls_from_set(const std::string& set_id) const {
    std::vector<BallResourcePtr> found;
    for (const auto& ball : balls)
        if (ball->from_set == set_id) found.push_back(ball);
    return found;
}

std::vector<BallResourcePtr> BallDatabase::get_all_cubes(
    const std::vector<std::string>& excluded) const {
    std::vector<BallResourcePtr> found;
    for (const auto& cube : cubes)
        if (cube->can_drop && !contains(excluded, cube->id)) found.push_back(cube);
    return found;
}

std::vector<BallResourcePtr> BallDatabase::get_all_passives(const std::string& from_set) const {
    std::vector<BallResourcePtr> found;
    for (const auto& passive : passives) {
        if (!passive->can_drop) continue;
        // Compares whole lists. For the set A, a snack that requires {A} passes, while one that
        // requires {A, B} or nothing at all is left out.
        if (!from_set.empty() && passive->passive_requires_sets != std::vector{from_set}) continue;
        found.push_back(passive);
    }
    return found;
}

bool BallDatabase::counts_for_gallery(const BallResource& definition) const {
    // Tested first, so a ball of this set stays out even if it can drop or has a planet tag.
    // Outside it, planets count without being droppable.
    if (definition.from_set == rules::SEASONAL_SET_CHRISTMAS) return false;
    return definition.can_drop || definition.has_tag("TAG_PLANET") ||
           definition.has_tag("TAG_PLANET?");
}

// --- sets ------------------------------------------------------------------------------------

bool BallDatabase::is_deck_unlocked(const std::string& set_id) const {
    // The id is that of a ball set, not of a deck: get_unlocked_sets passes each deck's ball_set.
    // An unknown set counts as locked.
    auto set = get_set_by_id(set_id);
    return set && unlocked(set->requires_achievement);
}

std::vector<std::string> BallDatabase::get_unlocked_sets() const {
    std::vector<std::string> found;
    // Decks that share a ball set add it once each, so the result can hold duplicates.
    for (const auto& deck : decks)
        if (is_deck_unlocked(deck->ball_set)) found.push_back(deck->ball_set);
    return found;
}

std::vector<std::string> BallDatabase::get_all_sets() const {
    std::vector<std::string> found;
    for (const auto& set : sets)
        if (set->can_be_chosen_by_shop && unlocked(set->requires_achievement))
            found.push_back(set->id);
    return found;
}

std::string BallDatabase::get_random_set_id(const std::vector<std::string>& excluded,
                                            bool only_unlocked) {
    std::vector<std::string> candidates;
    for (const auto& set : sets) {
        if (!set->can_be_chosen_by_shop || contains(excluded, set->id)) continue;
        if (only_unlocked && !unlocked(set->requires_achievement)) continue;
        candidates.push_back(set->id);
    }
    return pick_from(candidates);
}

std::array<std::string, 3> BallDatabase::get_random_sets_from_seed(int64_t seed) {
    // Reseeds the stream that the other draws use as well, so whatever is drawn next continues
    // from this seed. Locked sets take part below so that the result does not depend on the
    // player's progress.
    stream().seed(seed);
    std::array<std::string, 3> drawn;
    std::vector<std::string> excluded;
    for (auto& set : drawn) {
        set = get_random_set_id(excluded, /*only_unlocked=*/false);
        // Excluding each drawn set keeps the three distinct. With two qualifying sets the third
        // slot stays "".
        if (!set.empty()) excluded.push_back(set);
    }
    return drawn;
}

// --- ball draws ------------------------------------------------------------------------------

BallResourcePtr BallDatabase::get_random_ball(const BallDraw& draw) {
    // The roll happens even without a preferred set, so every draw moves the stream alike.
    bool keep_preferred = stream().randf() < draw.preferred_set_chance;
    // With the default chance of 0.25, a roll of 0.1 limits the draw to the preferred set and a
    // roll of 0.6 ignores it. The limit is strict: if that set has no candidate the result is
    // null, with no second try in other sets.
    const std::string* preferred =
        keep_preferred && !draw.preferred_set.empty() ? &draw.preferred_set : nullptr;
    std::vector<BallResourcePtr> candidates;
    for (const auto& ball : balls) {
        if (!ball->can_drop && !draw.include_undroppable) continue;
        if (preferred && ball->from_set != *preferred) continue;
        // Cubes are barred here whatever the draw asks for; get_all_cubes lists them instead.
        if (ball->is_cube() || contains(draw.excluded_ids, ball->id)) continue;
        if (!draw.required_sets.empty() && !contains(draw.required_sets, ball->from_set)) continue;
        // Exclusion beats requirement: a ball with both an excluded and a required tag is dropped.
        if (has_any_tag(*ball, draw.excluded_tags)) continue;
        if (!draw.required_tags.empty() && !has_any_tag(*ball, draw.required_tags)) continue;
        if (!draw.rarities.empty() && std::find(draw.rarities.begin(), draw.rarities.end(),
                                                ball->rarity) == draw.rarities.end())
            continue;
        candidates.push_back(ball);
    }
    return pick_from(candidates);
}

std::array<double, 3> BallDatabase::rarity_thresholds(std::optional<int> level, bool exclude_rare) {
    // The fixed weights are 8, 4, 2 and 1 out of 15 from common to legendary.
    if (!level) return {8.0 / 15.0, 12.0 / 15.0, 14.0 / 15.0};
    // Progress runs from 0 at level 1 to 1 at level 11 and is held at those ends, so level 0 acts
    // like 1 and level 20 like 11.
    double t = std::clamp((*level - 1) / 10.0, 0.0, 1.0);
    auto weight = [t](double from, double to) { return from + (to - from) * t; };
    double common = weight(12, 8), uncommon = weight(3, 2);
    double rare = exclude_rare ? 0.0 : weight(-0.3, 1);
    double legendary = exclude_rare ? 0.0 : weight(-0.5, 0.25);
    // The not-yet-positive weights count in the sum: that is what keeps rares away early.
    double sum = common + uncommon + rare + legendary;
    // At level 1 the sum is 12 + 3 - 0.3 - 0.5 = 14.2, giving about 0.845, 1.056 and 1.035, so
    // thresholds may pass 1 and even fall. Rares first become possible at level 5, where c2 is 13
    // / 13.02, and legendaries at level 8, with 0.025 / 12.135.
    double c1 = common / sum, c2 = c1 + uncommon / sum;
    return {c1, c2, c2 + rare / sum};
}

std::array<double, 4> BallDatabase::rarity_chances(std::optional<int> level, bool exclude_rare) {
    auto c = rarity_thresholds(level, exclude_rare);
    double below = 0.0;
    std::array<double, 4> chances{};
    for (size_t i = 0; i < 3; ++i) {
        // Clamping turns thresholds above 1 or out of order into zero chances instead of negative
        // ones. The level 1 values 0.845, 1.056 and 1.035 become chances of 0.845, 0.155, 0 and 0.
        double upto = std::clamp(c[i], below, 1.0);
        chances[i] = upto - below;
        below = upto;
    }
    chances[3] = 1.0 - below;
    return chances;
}

RARITY BallDatabase::rarity_for(double u, const std::array<double, 3>& c) {
    // The order of the tests matters: when c[2] lies below c[1], no number reaches the rare case.
    if (u <= c[0]) return RARITY::COMMON;
    if (u <= c[1]) return RARITY::UNCOMMON;
    if (u <= c[2]) return RARITY::RARE;
    return RARITY::LEGENDARY;
}

BallResourcePtr BallDatabase::get_random_ball_with_rarity(const RarityDraw& draw) {
    // This roll comes before the one in get_random_ball, which is made even though no preferred
    // set is given here. Swapping or dropping a roll would change what a seed yields.
    double u = stream().randf();
    RARITY rarity = rarity_for(u, rarity_thresholds(draw.level, draw.exclude_rare));
    BallDraw ball_draw;
    ball_draw.excluded_ids = draw.excluded_ids;
    ball_draw.excluded_tags = draw.excluded_tags;
    ball_draw.required_tags = draw.required_tags;
    ball_draw.rarities = {rarity};
    ball_draw.required_sets = draw.sets;
    // The rolled rarity is final: if the sets hold no ball of it the result is null, and a caller
    // that needs a ball has to roll again.
    return get_random_ball(ball_draw);
}

std::vector<BallResourcePtr> BallDatabase::get_different_balls(int amount, const BallDraw& draw) {
    // Works on a copy, so the caller's excluded ids do not grow. The preferred set is rolled
    // afresh for each ball.
    BallDraw next = draw;
    std::vector<BallResourcePtr> found;
    for (int i = 0; i < amount; ++i) {
        auto ball = get_random_ball(next);
        if (!ball) break;
        found.push_back(ball);
        next.excluded_ids.push_back(ball->id);
    }
    return found;
}

// Tells whether the re-roll loop of the shop draw can end. Its filters must be at least as strict
// as those of get_random_ball, because accepting a ball which that draw rejects could make the
// loop endless. A rarity with no chance at this level does not count: at level 1 a set with
// nothing but rares left gives false.
bool BallDatabase::set_has_rollable_ball(const ShopDraw& draw, const std::string& set,
                                         const std::vector<std::string>& excluded) {
    auto chances = rarity_chances(draw.level, false);
    for (const auto& ball : balls) {
        if (!ball->can_drop || ball->is_cube() || ball->from_set != set) continue;
        if (contains(excluded, ball->id) || has_any_tag(*ball, draw.excluded_tags)) continue;
        if (!draw.required_tags.empty() && !has_any_tag(*ball, draw.required_tags)) continue;
        auto rarity = static_cast<size_t>(ball->rarity);
        if (rarity < chances.size() && chances[rarity] > 0.0) return true;
    }
    return false;
}

std::vector<BallResourcePtr> BallDatabase::get_different_balls_with_rarity_prefer_first_set(
    const ShopDraw& draw) {
    // Set choices by weight use a stream of their own, seeded with one number from the shared one.
    // The ball draws below may re-roll any number of times, and this way they do not shift the
    // weighted choices of later slots.
    engine::Random sets_stream(static_cast<int64_t>(stream().randi()));
    static constexpr double TWO_SET_WEIGHTS[] = {3, 1};
    static constexpr double THREE_SET_WEIGHTS[] = {3, 1, 1};
    std::vector<BallResourcePtr> offers;
    std::vector<std::string> excluded = draw.excluded_ids;
    for (int i = 0; i < draw.amount; ++i) {
        std::string set;
        if (draw.sets.size() == 1) {
            set = draw.sets[0];
        } else if (draw.sets.size() == 2) {
            // Weights 3 and 1 give the first set 75% of the slots; with three sets, 3, 1 and 1
            // give it 60% and the others 20% each.
            set = draw.sets[*sets_stream.weighted_pick(std::span(TWO_SET_WEIGHTS))];
        } else if (draw.sets.size() == 3) {
            set = draw.sets[*sets_stream.weighted_pick(std::span(THREE_SET_WEIGHTS))];
        } else {
            set = pick_from(draw.sets);
        }
        // A hit replaces the set chosen above. Without seasonal sets the roll is not made at all,
        // so the set stream then advances less per slot.
        if (!draw.seasonal_sets.empty() && sets_stream.randi_range(0, 20) == 20)
            set = pick_from(draw.seasonal_sets);

        BallResourcePtr ball;
        // Re-rolling a set that holds nothing rollable would never end: that slot stays empty.
        if (set_has_rollable_ball(draw, set, excluded)) {
            RarityDraw rarity_draw{excluded, draw.excluded_tags, draw.required_tags, {set},
                                   false,    draw.level};
            while (!ball) ball = get_random_ball_with_rarity(rarity_draw);
            // Keeps a later slot from offering the same ball, and makes the next check see the set
            // without it.
            excluded.push_back(ball->id);
        }
        // An empty slot is pushed as null, so the offers keep one entry per slot.
        offers.push_back(ball);
    }
    return offers;
}

// --- snack draws -----------------------------------------------------------------------------

BallResourcePtr BallDatabase::get_random_passive_from_rarity(const SnackDraw& draw, int step) {
    const Global& global = Global::get();
    bool run_has_cubes =
        global.get_cursed_ball_amount_for_level(draw.level, global.chosen_difficulty.get()) > 0;
    std::vector<BallResourcePtr> candidates;
    for (const auto& snack : passives) {
        if (!snack->can_drop) continue;
        // This snack is offered when the chosen difficulty has cursed balls at this level.
        if (snack->id == HALLOWEEN_SNACK && !run_has_cubes) continue;
        // all_of is true for an empty list, so a snack without required sets passes whatever is
        // offered.
        bool sets_offered =
            std::all_of(snack->passive_requires_sets.begin(), snack->passive_requires_sets.end(),
                        [&](const auto& set) { return contains(draw.offered_sets, set); });
        if (!sets_offered) continue;
        if (snack->passive_requires_extra_sets && !draw.extra_sets_revealed) continue;
        if (contains(draw.excluded_ids, snack->id)) continue;
        // Steps 1 to 3 stand for the rarity values 0 to 2; any other step leaves the rarity open.
        if (step >= 1 && step <= 3 && snack->rarity != static_cast<RARITY>(step - 1)) continue;
        candidates.push_back(snack);
    }
    return pick_from(candidates);
}

BallItemPtr BallDatabase::get_random_passive(const SnackDraw& draw) {
    double t = std::clamp((draw.level - 1) / 10.0, 0.0, 1.0);
    auto weight = [t](double from, double to) { return from + (to - from) * t; };
    // Here a negative weight is cut to 0 before the sum, unlike in rarity_thresholds. Level 1
    // gives 12, 2 and 0 of 14, level 11 gives 8, 4 and 2 of 14. Rares start at level 7 with 0.4 of
    // 13.2, about 3%.
    double common = weight(12, 8), uncommon = weight(2, 4), rare = std::max(0.0, weight(-2, 2));
    double sum = common + uncommon + rare;
    double u = stream().randf();
    int step = u < common / sum ? 1 : u < (common + uncommon) / sum ? 2 : 3;
    auto snack = get_random_passive_from_rarity(draw, step);
    // There is no fallback to another rarity when the rolled one has no snack left.
    if (!snack) return nullptr;
    auto item = std::make_shared<BallItem>();
    item->set_data(snack);
    item->level = step;
    return item;
}

// The draw is taken by value, so the ids added here stay local. An empty offer does not stop the
// loop: the next slot rolls its own rarity and may still find a snack.
std::array<BallItemPtr, 3> BallDatabase::get_three_passives(SnackDraw draw) {
    std::array<BallItemPtr, 3> offers;
    for (auto& offer : offers) {
        offer = get_random_passive(draw);
        if (offer) draw.excluded_ids.push_back(offer->data->id);
    }
    return offers;
}

BallDatabase::Mix BallDatabase::get_mix(const std::string& first_id, const std::string& second_id,
                                        int level) {
    // Looks among balls alone, so a snack's id is reported as unknown. When both ids are wrong,
    // the error names the first.
    auto first = get_ball_by_id(first_id);
    if (!first) return {nullptr, fmt::format("Unknown ball id [{}]!", first_id)};
    auto second = get_ball_by_id(second_id);
    if (!second) return {nullptr, fmt::format("Unknown ball id [{}]!", second_id)};
    auto item = std::make_shared<BallItem>();
    item->data = first;
    item->mixed_data = second;
    item->level = level;
    // Balls with base scores 3 and 5 give 8. make_mixed_item then replaces this sum with the
    // recipe's own score.
    item->set_base_score(first->base_score + second->base_score);
    return {item, ""};
}

BallItemPtr BallDatabase::make_mixed_item(const rules::MixRecipe& recipe) {
    Mix mix = get_mix(recipe.first_id, recipe.second_id, recipe.level);
    if (!mix.item) {
        engine::Log::error("%s", mix.error);
        return nullptr;
    }
    mix.item->set_base_score(recipe.base_score);
    mix.item->add_temp_extra_score(recipe.temp_extra_score);
    // Comes after the score calls because the number sides follow the score.
    mix.item->number_ball_after_mix();
    return mix.item;
}

}  // namespace game
