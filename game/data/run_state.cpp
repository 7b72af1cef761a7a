/*
 * Carries a run to and from its JSON and text forms, and brings its values into range. `encode`
 * writes what `to_json` builds; `decode` parses the text, lets `from_json` fill a run through one
 * `SaveReader`, then uses that reader's fault count to decide whether REFUSE mode gives the run
 * up. Items travel as ids, and their definitions are looked up again on the way in. `sanitize` is
 * a separate step that neither `decode` nor `from_json` calls; it applies the limits that depend
 * on other values, such as hearts against `max_hp`.
 */
#include "game/data/run_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/data/save_codec.h"

namespace game {

namespace {

// Returns 1 when the value had to change and 0 when not, so `sanitize` can add the results up.
// `low` must not exceed `high`, as `std::clamp` requires. A level of 12000 against 0..9999 is
// logged, becomes 9999 and counts as one fix.
template <class T>
int clamp_field(T& value, T low, T high, const char* name) {
    T clamped = std::clamp(value, low, high);
    if (clamped == value) return 0;
    engine::Log::warn("Saved run: %s %s is out of range; using %s", name, value, clamped);
    value = clamped;
    return 1;
}

// Works on the items themselves: a raised level shows to whoever else holds the same item, while a
// dropped item only empties this list's slot.
int clean_items(std::vector<BallItemPtr>& items, size_t max_entries, bool keep_empty,
                const char* name) {
    int fixes = 0;
    for (BallItemPtr& item : items) {
        if (item && !item->data) {
            engine::Log::warn("Saved run: a %s item has no definition; dropped", name);
            item.reset();
            ++fixes;
        }
        // An item dropped just above is null by now, hence the second test of `item`.
        if (item && item->level < 1) {
            engine::Log::warn("Saved run: a %s item has level %d; using 1", name, item->level);
            item->level = 1;
            ++fixes;
        }
    }
    // Empty slots go before the length is checked, so they take up no room: 66 cubes with three
    // empty slots become 63, and none is cut. Slots that were empty from the start are not counted
    // as fixes.
    if (!keep_empty) std::erase(items, nullptr);
    if (items.size() > max_entries) {
        engine::Log::warn("Saved run: %d %s entries, only %d kept", static_cast<int>(items.size()),
                          name, static_cast<int>(max_entries));
        // The entries past the limit go from the end, and the cut counts as one fix however many
        // are lost.
        items.resize(max_entries);
        ++fixes;
    }
    return fixes;
}

}  // namespace

int RunState::sanitize(int max_hp) {
    int fixes = 0;
    fixes += clamp_field(rounds_played, 0, MAX_LEVEL * 10, "rounds_played");
    fixes += clamp_field(level_number, 0, MAX_LEVEL, "level_number");
    // The upper limit is the round count, which must already be clamped: a negative one would put
    // the limit below 0. With 3 rounds played, a streak of 5 becomes 3.
    fixes += clamp_field(winstreak, 0, rounds_played, "winstreak");
    // The clamp below cannot mend a NaN: comparisons with it are false, so `std::clamp` would hand
    // it straight back. An infinite time also becomes 0 here, not the upper limit.
    if (!std::isfinite(game_time)) {
        engine::Log::warn("Saved run: game_time is not a number; using 0");
        game_time = 0.0;
        ++fixes;
    }
    fixes += clamp_field(game_time, 0.0, 1e9, "game_time");
    fixes +=
        clamp_field(ach_data_planted_flowers_count, 0, 1'000'000, "ach_data_planted_flowers_count");
    fixes +=
        clamp_field(ach_data_upgraded_scrap_count, 0, 1'000'000, "ach_data_upgraded_scrap_count");
    fixes += clamp_field(cursed_balls_rerolls, 0, 1'000'000, "cursed_balls_rerolls");
    fixes += clamp_field(daily_play_type, 0, 100, "daily_play_type");
    // The low end is spelled as `int64_t` because all three arguments must give the same `T`; a
    // plain 0 would not compile.
    fixes += clamp_field(money, int64_t{0}, BallItem::SCORE_CAP, "money");
    // `from_json` accepts 0 hearts, and this raises them to 1. The inner `max` keeps the range
    // valid when `max_hp` is 0 or less.
    fixes += clamp_field(hp, 1, std::max(1, max_hp), "hp");
    fixes += clamp_field(cocktail_tickets, 0, MAX_TICKETS, "cocktail_tickets");
    fixes += clamp_field(snack_tickets, 0, MAX_TICKETS, "snack_tickets");
    // Build and snacks keep their empty slots, so the other items stay in their places; the cubes
    // close up.
    fixes += clean_items(current_build, MAX_KEPT_BUILD_ENTRIES, true, "build");
    fixes += clean_items(current_passives, MAX_PASSIVE_ENTRIES, true, "snack");
    fixes += clean_items(current_cubes, MAX_CUBES, false, "cube");
    return fixes;
}

namespace {

using Json = nlohmann::json;

Json item_to_json(const BallItemPtr& item) {
    // An empty slot is written as JSON null, so the items after it keep their places in the list.
    if (!item) return nullptr;
    // Definitions are stored by id alone, so a loaded item follows whatever the content then holds
    // under that id. The weight is stored by name, which `item_from_json` turns back into a number
    // by its place in the same table.
    Json json = {{"id", item->data ? item->data->id : ""},
                 {"level", item->level},
                 {"base_score", item->base_score},
                 {"temp_extra_score", item->temp_extra_score},
                 {"weight_state", WEIGHT_LEVEL_NAMES[static_cast<size_t>(item->weight_state)]},
                 {"flaming", item->flaming},
                 {"fleeting", item->fleeting},
                 {"star_power", item->star_power},
                 {"shielded", item->shielded},
                 {"shield_broken", item->shield_broken},
                 {"locked", item->locked}};
    if (item->mixed_data) json["mixed_id"] = item->mixed_data->id;
    return json;
}

BallItemPtr item_from_json(const Json& json, SaveReader& run_reader,
                           const RunState::ItemLookup& lookup) {
    if (json.is_null()) return nullptr;
    // Each item has a reader of its own in the run's mode, so its faults can be told apart from
    // those of the rest of the run.
    SaveReader reader(json, run_reader.record() + " item", run_reader.mode());
    auto item = std::make_shared<BallItem>();
    std::string id, mixed_id, weight = "NORMAL";
    reader.read("id", id);
    reader.read("mixed_id", mixed_id);
    reader.read("level", item->level, 1, RunState::MAX_LEVEL);
    reader.read("base_score", item->base_score, -BallItem::SCORE_CAP, BallItem::SCORE_CAP);
    reader.read("temp_extra_score", item->temp_extra_score, -BallItem::SCORE_CAP,
                BallItem::SCORE_CAP);
    reader.read("weight_state", weight);
    reader.read("flaming", item->flaming);
    reader.read("fleeting", item->fleeting);
    reader.read("star_power", item->star_power);
    reader.read("shielded", item->shielded);
    reader.read("shield_broken", item->shield_broken);
    reader.read("locked", item->locked);
    // The place of the name in the table is the enum's number. With an unknown name the item keeps
    // the weight it was made with.
    auto level = std::find(WEIGHT_LEVEL_NAMES.begin(), WEIGHT_LEVEL_NAMES.end(), weight);
    if (level == WEIGHT_LEVEL_NAMES.end())
        reader.fault("field [weight_state] names no weight");
    else
        item->weight_state = static_cast<WEIGHT_LEVEL>(level - WEIGHT_LEVEL_NAMES.begin());
    item->data = lookup(id);
    if (!item->data) reader.fault("no item [" + id + "] in the content");
    if (!mixed_id.empty()) {
        item->mixed_data = lookup(mixed_id);
        if (!item->mixed_data) reader.fault("no item [" + mixed_id + "] in the content");
    }
    if (reader.faults() == 0) return item;
    // The item's faults were counted on its own reader. Without this one on the run's reader,
    // `decode` would not see them and REFUSE mode would let the run through. In CLAMP mode an item
    // with a known id but an unknown weight is still kept.
    run_reader.fault("an item is broken");
    // Only a definition makes an item: without one the slot stays empty.
    return item->data && reader.mode() == SaveReader::Mode::CLAMP ? item : nullptr;
}

void read_items(SaveReader& reader, const char* key, std::vector<BallItemPtr>& out,
                size_t max_entries, const RunState::ItemLookup& lookup) {
    const Json* list = reader.find(key, Json::value_t::array);
    // Without a list to read, `out` stays as it was, which for a new run is empty.
    if (!list) return;
    size_t count = reader.entries_to_read(key, *list, max_entries);
    out.clear();
    // Null results are pushed too, so entry `i` of the file is slot `i` of the list: an item, a
    // null and an item give three slots with the middle one empty.
    for (size_t i = 0; i < count; ++i) out.push_back(item_from_json((*list)[i], reader, lookup));
}

}  // namespace

Json RunState::to_json() const {
    // The unknown fields go in first, so a known field written below wins over one of the same
    // name.
    Json json = unknown.is_object() ? unknown : Json::object();
    auto items = [](const std::vector<BallItemPtr>& list) {
        Json out = Json::array();
        for (const BallItemPtr& item : list) out.push_back(item_to_json(item));
        return out;
    };
    // The keys from here on must match those in `from_json`; a name changed on one side only no
    // longer survives a save and a load.
    json["money"] = money;
    json["hp"] = hp;
    json["current_build"] = items(current_build);
    json["current_cubes"] = items(current_cubes);
    json["current_passives"] = items(current_passives);
    json["seed_text"] = seed_text;
    json["seed"] = seed;
    json["rounds_played"] = rounds_played;
    json["level_number"] = level_number;
    json["chosen_sets"] = chosen_sets;
    json["seasonal_sets"] = seasonal_sets;
    json["chosen_deck_id"] = chosen_deck_id;
    json["chosen_difficulty_id"] = chosen_difficulty_id;
    json["cocktail_charges_spent"] = cocktail_charges_spent;
    json["snack_tickets"] = snack_tickets;
    json["cocktail_tickets"] = cocktail_tickets;
    json["times_rerolled"] = times_rerolled;
    json["times_rerolled_total"] = times_rerolled_total;
    json["snack_tickets_used"] = snack_tickets_used;
    json["shop_balls"] = items(shop_balls);
    json["shop_passives"] = items(shop_passives);
    json["daily_date"] = daily_date;
    json["daily_score"] = daily_score;
    json["leaderboard_submitted"] = leaderboard_submitted;
    json["is_run_seeded"] = is_run_seeded;
    json["game_time"] = game_time;
    json["is_replay"] = is_replay;
    json["daily_play_type"] = daily_play_type;
    json["winstreak"] = winstreak;
    json["total_gacha_rolls"] = total_gacha_rolls;
    json["total_astrolabe_rolls"] = total_astrolabe_rolls;
    json["total_scrap_rolls"] = total_scrap_rolls;
    json["cursed_balls_rerolls"] = cursed_balls_rerolls;
    json["ach_data_upgraded_scrap_count"] = ach_data_upgraded_scrap_count;
    json["ach_data_planted_flowers_count"] = ach_data_planted_flowers_count;
    json["run_id"] = run_id;
    json["cocktail_bar_items"] = items(cocktail_bar_items);
    json["is_run_creative"] = is_run_creative;
    json["cue_id"] = cue_id;
    return json;
}

RunState RunState::from_json(SaveReader& reader, const ItemLookup& lookup) {
    RunState run;
    // Anything but an object gives a run with its default values: 3 hearts, no money and empty
    // lists.
    if (!reader.is_object()) return run;
    reader.read("money", run.money, 0, BallItem::SCORE_CAP);
    reader.read("hp", run.hp, 0, MAX_COUNT);
    read_items(reader, "current_build", run.current_build, MAX_KEPT_BUILD_ENTRIES, lookup);
    read_items(reader, "current_cubes", run.current_cubes, MAX_CUBES, lookup);
    read_items(reader, "current_passives", run.current_passives, MAX_PASSIVE_ENTRIES, lookup);
    reader.read("seed_text", run.seed_text);
    // The seed takes the whole 64-bit range, negative numbers included, so no seed is altered by
    // its limits.
    reader.read("seed", run.seed, std::numeric_limits<int64_t>::min(),
                std::numeric_limits<int64_t>::max());
    reader.read("rounds_played", run.rounds_played, 0, MAX_LEVEL * 10);
    reader.read("level_number", run.level_number, 0, MAX_LEVEL);
    reader.read("chosen_sets", run.chosen_sets, MAX_SETS);
    reader.read("seasonal_sets", run.seasonal_sets, MAX_SETS);
    reader.read("chosen_deck_id", run.chosen_deck_id);
    reader.read("chosen_difficulty_id", run.chosen_difficulty_id);
    reader.read("cocktail_charges_spent", run.cocktail_charges_spent, 0, MAX_COUNT);
    reader.read("snack_tickets", run.snack_tickets, 0, MAX_TICKETS);
    reader.read("cocktail_tickets", run.cocktail_tickets, 0, MAX_TICKETS);
    reader.read("times_rerolled", run.times_rerolled, 0, MAX_COUNT);
    reader.read("times_rerolled_total", run.times_rerolled_total, 0, MAX_COUNT);
    reader.read("snack_tickets_used", run.snack_tickets_used, 0, MAX_COUNT);
    read_items(reader, "shop_balls", run.shop_balls, MAX_SHOP_ENTRIES, lookup);
    read_items(reader, "shop_passives", run.shop_passives, MAX_SHOP_ENTRIES, lookup);
    reader.read("daily_date", run.daily_date);
    reader.read("daily_score", run.daily_score, 0, std::numeric_limits<int64_t>::max());
    reader.read("leaderboard_submitted", run.leaderboard_submitted);
    reader.read("is_run_seeded", run.is_run_seeded);
    reader.read("game_time", run.game_time, 0.0, 1e9);
    reader.read("is_replay", run.is_replay);
    reader.read("daily_play_type", run.daily_play_type, 0, 2);
    // The limit is the fixed 9999 * 10 = 99990, the same as for the rounds; holding the streak to
    // the rounds really played is left to `sanitize`.
    reader.read("winstreak", run.winstreak, 0, MAX_LEVEL * 10);
    reader.read("total_gacha_rolls", run.total_gacha_rolls, 0, MAX_COUNT);
    reader.read("total_astrolabe_rolls", run.total_astrolabe_rolls, 0, MAX_COUNT);
    reader.read("total_scrap_rolls", run.total_scrap_rolls, 0, MAX_COUNT);
    reader.read("cursed_balls_rerolls", run.cursed_balls_rerolls, 0, MAX_COUNT);
    reader.read("ach_data_upgraded_scrap_count", run.ach_data_upgraded_scrap_count, 0, MAX_COUNT);
    reader.read("ach_data_planted_flowers_count", run.ach_data_planted_flowers_count, 0, MAX_COUNT);
    reader.read("run_id", run.run_id);
    read_items(reader, "cocktail_bar_items", run.cocktail_bar_items, COCKTAIL_BAR_ENTRIES, lookup);
    reader.read("is_run_creative", run.is_run_creative);
    reader.read("cue_id", run.cue_id);
    // Taken after the last read, and kept on the run so that `to_json` can start from it.
    run.unknown = reader.unknown_fields();
    return run;
}

std::string RunState::encode() const {
    return SaveCodec::encode(to_json(), KIND, FORMAT_VERSION);
}

std::optional<RunState> RunState::decode(std::string_view text, const ItemLookup& lookup,
                                         SaveReader::Mode mode, std::string_view what) {
    // Kind and version are the ones `encode` writes, so both sides have to change together.
    std::optional<Json> json = SaveCodec::parse(text, KIND, FORMAT_VERSION, MAX_DEPTH, what);
    if (!json) return std::nullopt;
    SaveReader reader(*json, std::string(what), mode);
    RunState run = from_json(reader, lookup);
    // Outside REFUSE mode a run with faults is still returned, with whatever could be read.
    if (mode == SaveReader::Mode::REFUSE && reader.faults() > 0) return std::nullopt;
    return run;
}

// Copying the record copies only the pointers in its lists, so at first both runs share their
// items.
RunStatePtr RunState::deep_copy() const {
    auto copy = std::make_shared<RunState>(*this);
    // Each filled slot then gets an item of its own, even where two slots held the same one. A new
    // item list in the record must be added here, or its items stay shared with the original.
    for (std::vector<BallItemPtr>* list :
         {&copy->current_build, &copy->current_passives, &copy->current_cubes, &copy->shop_balls,
          &copy->shop_passives, &copy->cocktail_bar_items})
        for (BallItemPtr& item : *list)
            if (item) item = std::make_shared<BallItem>(*item);
    return copy;
}

}  // namespace game
