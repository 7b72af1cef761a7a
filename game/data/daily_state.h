#pragma once
// The daily-challenge book: the finished daily of each date and the one daily left unfinished.

#include "game/data/run_state.h"

#include <map>
#include <optional>
#include <string>

namespace game {

struct DailyState {
    static constexpr const char* KIND = "daily";
    static constexpr int FORMAT_VERSION = 1;
    /// Book, dates, run, item list, item, with room for one more.
    static constexpr int MAX_DEPTH = RunState::MAX_DEPTH + 2;
    static constexpr size_t MAX_DAYS = 100'000;

    /// Date key "%04d-%02d-%02d" -> the run at its end.
    std::map<std::string, RunStatePtr> played_dailies;
    RunStatePtr in_progress_daily;
    nlohmann::json unknown = nlohmann::json::object();

    nlohmann::json to_json() const;
    static DailyState from_json(SaveReader& reader, const RunState::ItemLookup& lookup);
    std::string encode() const;
    static std::optional<DailyState> decode(std::string_view text,
                                            const RunState::ItemLookup& lookup,
                                            SaveReader::Mode mode, std::string_view what);
};

}  // namespace game
