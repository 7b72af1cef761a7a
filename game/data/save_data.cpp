/*
 * Moves a profile between its struct, a JSON object and text. Decoding lets SaveCodec check the
 * text, then a SaveReader hands out the fields one by one, while helpers walk the nested maps and
 * lists and report their faults to that same reader. Its fault count decides at the end whether
 * REFUSE rejects the profile. Fields that no read asked for are gathered last and become the base
 * that encoding writes the known fields over.
 */
#include "game/data/save_data.h"

#include <charconv>
#include <limits>

#include "game/data/save_codec.h"

namespace game {

using Json = nlohmann::json;

namespace {

constexpr int64_t WHOLE_MIN = std::numeric_limits<int64_t>::min();
constexpr int64_t WHOLE_MAX = std::numeric_limits<int64_t>::max();
constexpr double REAL_MAX = std::numeric_limits<double>::max();

// Flags and counts share one map, so a boolean is taken as it is and a value of another type goes
// through the rules for counts. Under CLAMP a wrong type such as "abc" keeps the starting 0 and is
// stored as 0; in the other modes the entry is left out.
void read_progress(SaveReader& reader, std::map<std::string, SaveData::Progress>& out) {
    const Json* map = reader.find("achievement_progress", Json::value_t::object);
    if (!map) return;
    for (const auto& [key, value] : map->items()) {
        if (value.is_boolean()) {
            out[key] = value.get<bool>();
            continue;
        }
        // One entry read as a field of its own, so a count gets the range rules of a field.
        Json entry = {{"count", value}};
        // A reader per entry has its own fault count, which shows whether this one entry went
        // wrong. The key is cut to 64 bytes to bound the log line.
        SaveReader entry_reader(entry, reader.record() + " statistic " + key.substr(0, 64),
                                reader.mode());
        int64_t count = 0;
        entry_reader.read("count", count, WHOLE_MIN, WHOLE_MAX);
        // The fault has to be repeated on the outer reader: the entry reader's count is lost with
        // it, and decode looks at the outer one.
        if (entry_reader.faults() > 0 && reader.mode() != SaveReader::Mode::CLAMP) {
            reader.fault("statistic [" + key.substr(0, 64) + "] dropped");
            continue;
        }
        if (entry_reader.faults() > 0) reader.fault("statistic [" + key.substr(0, 64) + "] fixed");
        out[key] = count;
    }
}

void read_completed(SaveReader& reader, std::map<std::string, std::vector<std::string>>& out) {
    const Json* map = reader.find("difficulties_completed", Json::value_t::object);
    if (!map) return;
    for (const auto& [deck, list] : map->items()) {
        Json entry = {{"list", list}};
        SaveReader entry_reader(entry, reader.record() + " deck " + deck.substr(0, 64),
                                reader.mode());
        std::vector<std::string> won;
        entry_reader.read("list", won, SaveData::MAX_LIST);
        // The list is stored even after a fault, with its bad entries left out: ["a", 5] gives
        // ["a"]. The outer fault still makes REFUSE reject the profile.
        if (entry_reader.faults() > 0) reader.fault("won list of [" + deck.substr(0, 64) + "]");
        out[deck] = std::move(won);
    }
}

void read_customization(SaveReader& reader, std::map<int64_t, std::string>& out) {
    const Json* map = reader.find("customization", Json::value_t::object);
    if (!map) return;
    for (const auto& [type, id] : map->items()) {
        int64_t number = 0;
        auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), number);
        // The whole key has to be a number: "12" gives 12, while "12x" stops at the x and is
        // dropped.
        if (error != std::errc() || end != type.data() + type.size() || !id.is_string()) {
            reader.fault("customization entry [" + type.substr(0, 64) + "] dropped");
            continue;
        }
        out[number] = id.get<std::string>();
    }
}

// A sticker is taken whole or dropped, in CLAMP mode too. Missing fields are no fault: without
// "pos" it sits at 0, 0.
void read_stickers(SaveReader& reader, std::vector<SaveData::PlacedSticker>& out) {
    const Json* list = reader.find("placed_stickers", Json::value_t::array);
    if (!list) return;
    // Past MAX_LIST, CLAMP takes the first 100000 stickers and the other modes take none.
    size_t count = reader.entries_to_read("placed_stickers", *list, SaveData::MAX_LIST);
    for (size_t i = 0; i < count; ++i) {
        // An entry that is not an object is already a fault here; the reads below then find
        // nothing and the sticker is dropped.
        SaveReader sticker_reader((*list)[i], reader.record() + " sticker", reader.mode());
        SaveData::PlacedSticker sticker;
        sticker_reader.read("id", sticker.id);
        sticker_reader.read("rot", sticker.rot, -REAL_MAX, REAL_MAX);
        const Json* pos = sticker_reader.find("pos", Json::value_t::array);
        if (pos && pos->size() == 2 && (*pos)[0].is_number() && (*pos)[1].is_number()) {
            sticker.x = (*pos)[0].get<double>();
            sticker.y = (*pos)[1].get<double>();
        } else if (pos) {
            sticker_reader.fault("field [pos] is not two numbers");
        }
        if (sticker_reader.faults() > 0) {
            reader.fault("a placed sticker is broken; dropped");
            continue;
        }
        out.push_back(std::move(sticker));
    }
}

}  // namespace

int64_t SaveData::get_total_wins() const {
    auto it = achievement_progress.find("WIN-GAME");
    if (it == achievement_progress.end()) return 0;
    // The entry may hold a flag instead of a count; that gives 0 wins rather than an exception.
    const int64_t* count = std::get_if<int64_t>(&it->second);
    return count ? *count : 0;
}

Json SaveData::to_json() const {
    // Starts from the kept unknown fields, so a known field of the same name overwrites the kept
    // one.
    Json json = unknown.is_object() ? unknown : Json::object();
    json["game_version"] = game_version;
    json["balls_pocketed"] = balls_pocketed;
    json["best_round"] = best_round;
    json["money_earned"] = money_earned;
    json["unlocked_achievements"] = unlocked_achievements;
    Json progress = Json::object();
    // Visiting the variant keeps its type in the JSON: a flag is written as true or false, a count
    // as a number, and read_progress tells them apart by that.
    for (const auto& [key, value] : achievement_progress)
        std::visit([&progress, &key](auto v) { progress[key] = v; }, value);
    json["achievement_progress"] = std::move(progress);
    json["difficulties_completed"] = difficulties_completed;
    json["pending_unlock_popups"] = pending_unlock_popups;
    json["tutorial_progress"] = tutorial_progress;
    json["settings"] = settings.is_object() ? settings : Json::object();
    Json looks = Json::object();
    // JSON keys are texts: type 3 is written as "3", which read_customization turns back into 3.
    for (const auto& [type, id] : customization) looks[std::to_string(type)] = id;
    json["customization"] = std::move(looks);
    Json stickers = Json::array();
    for (const PlacedSticker& sticker : placed_stickers)
        stickers.push_back(
            {{"id", sticker.id}, {"pos", {sticker.x, sticker.y}}, {"rot", sticker.rot}});
    json["placed_stickers"] = std::move(stickers);
    json["total_runs_played"] = total_runs_played;
    json["seen_unlocks"] = seen_unlocks;
    json["seen_unlocks_migrated"] = seen_unlocks_migrated;
    json["saved_at"] = saved_at;
    json["cloud_synced_at"] = cloud_synced_at;
    json["seen_decks_migrated"] = seen_decks_migrated;
    json["equipped_cue_id"] = equipped_cue_id;
    return json;
}

SaveData SaveData::from_json(SaveReader& reader) {
    SaveData save;
    // The reader's constructor has already counted this fault, so decode can still refuse the
    // default profile returned here.
    if (!reader.is_object()) return save;
    reader.read("game_version", save.game_version);
    // A negative total such as -5 is a fault: CLAMP turns it into 0, the other modes leave the
    // default, which is also 0.
    reader.read("balls_pocketed", save.balls_pocketed, 0, WHOLE_MAX);
    reader.read("best_round", save.best_round, 0, WHOLE_MAX);
    reader.read("money_earned", save.money_earned, 0, WHOLE_MAX);
    reader.read("unlocked_achievements", save.unlocked_achievements);
    read_progress(reader, save.achievement_progress);
    read_completed(reader, save.difficulties_completed);
    reader.read("pending_unlock_popups", save.pending_unlock_popups, MAX_LIST);
    reader.read("tutorial_progress", save.tutorial_progress);
    if (const Json* settings = reader.find("settings", Json::value_t::object))
        save.settings = *settings;
    read_customization(reader, save.customization);
    read_stickers(reader, save.placed_stickers);
    reader.read("total_runs_played", save.total_runs_played, 0, WHOLE_MAX);
    reader.read("seen_unlocks", save.seen_unlocks);
    reader.read("seen_unlocks_migrated", save.seen_unlocks_migrated);
    reader.read("saved_at", save.saved_at, 0.0, REAL_MAX);
    reader.read("cloud_synced_at", save.cloud_synced_at, 0.0, REAL_MAX);
    reader.read("seen_decks_migrated", save.seen_decks_migrated);
    reader.read("equipped_cue_id", save.equipped_cue_id);
    // Has to come after the last read or find, because those calls mark a key as known. A field
    // read below this line would also be kept as unknown.
    save.unknown = reader.unknown_fields();
    return save;
}

std::string SaveData::encode() const {
    return SaveCodec::encode(to_json(), KIND, FORMAT_VERSION);
}

std::optional<SaveData> SaveData::decode(std::string_view text, SaveReader::Mode mode,
                                         std::string_view what) {
    std::optional<Json> json = SaveCodec::parse(text, KIND, FORMAT_VERSION, MAX_DEPTH, what);
    if (!json) return std::nullopt;
    // The reader refers to *json without copying it, so json has to outlive it.
    SaveReader reader(*json, std::string(what), mode);
    SaveData save = from_json(reader);
    // Tested after the whole profile is read, so the log names the faults of later fields too. In
    // the other modes the profile is returned with its faults mended or left out.
    if (mode == SaveReader::Mode::REFUSE && reader.faults() > 0) return std::nullopt;
    return save;
}

}  // namespace game
