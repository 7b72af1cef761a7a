/*
 * Converts the daily book between memory, JSON and its encoded save text. Decoding parses the
 * text, reads each run through a reader of its own and reports a broken run to the book's reader.
 * The mode then decides the outcome: REFUSE gives up the whole book on any fault, while CLAMP
 * keeps what could be read.
 */
#include "game/data/daily_state.h"

#include "game/data/save_codec.h"

namespace game {

using Json = nlohmann::json;

namespace {

// Returns the run, or null when it is faulty and cannot be kept. The fault is repeated on the
// book's reader because decode checks only that one; under CLAMP a faulty run is still kept if its
// JSON is an object.
RunStatePtr run_from_json(const Json& json, SaveReader& book, const std::string& name,
                          const RunState::ItemLookup& lookup) {
    SaveReader reader(json, book.record() + " " + name, book.mode());
    auto run = std::make_shared<RunState>(RunState::from_json(reader, lookup));
    if (reader.faults() == 0) return run;
    book.fault(name + " is broken");
    return book.mode() == SaveReader::Mode::CLAMP && json.is_object() ? run : nullptr;
}

}  // namespace

Json DailyState::to_json() const {
    // Starts from the unknown fields kept at loading, so they survive a save; the known keys are
    // set afterwards and win over them.
    Json json = unknown.is_object() ? unknown : Json::object();
    Json played = Json::object();
    for (const auto& [date, run] : played_dailies)
        if (run) played[date] = run->to_json();
    json["played_dailies"] = std::move(played);
    json["in_progress_daily"] = in_progress_daily ? in_progress_daily->to_json() : Json(nullptr);
    return json;
}

DailyState DailyState::from_json(SaveReader& reader, const RunState::ItemLookup& lookup) {
    DailyState book;
    if (!reader.is_object()) return book;
    if (const Json* played = reader.find("played_dailies", Json::value_t::object)) {
        size_t left = reader.entries_to_read("played_dailies", *played, MAX_DAYS);
        for (const auto& [date, run] : played->items()) {
            // Counts every entry, also one skipped for its key: with 2 left and 3 entries, the
            // third ends the loop.
            if (left-- == 0) break;
            if (date.size() > SaveReader::MAX_TEXT) {
                reader.fault("a date key is too long");
                continue;
            }
            if (RunStatePtr record = run_from_json(run, reader, "daily " + date, lookup))
                book.played_dailies[date] = std::move(record);
        }
    }
    if (const Json* open = reader.find("in_progress_daily", Json::value_t::object))
        book.in_progress_daily = run_from_json(*open, reader, "daily in progress", lookup);
    book.unknown = reader.unknown_fields();
    return book;
}

std::string DailyState::encode() const {
    return SaveCodec::encode(to_json(), KIND, FORMAT_VERSION);
}

std::optional<DailyState> DailyState::decode(std::string_view text,
                                             const RunState::ItemLookup& lookup,
                                             SaveReader::Mode mode, std::string_view what) {
    // Kind and version are those encode writes; a failed parse yields no book in either mode.
    std::optional<Json> json = SaveCodec::parse(text, KIND, FORMAT_VERSION, MAX_DEPTH, what);
    if (!json) return std::nullopt;
    SaveReader reader(*json, std::string(what), mode);
    DailyState book = from_json(reader, lookup);
    if (mode == SaveReader::Mode::REFUSE && reader.faults() > 0) return std::nullopt;
    return book;
}

}  // namespace game
