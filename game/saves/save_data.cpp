/*
 * Converts the profile to and from JSON. from_json keeps the whole object it read in loaded;
 * to_json starts from that copy and overwrites the fields it knows, so the rest survive a round
 * trip.
 */
#include "game/saves/save_data.h"

#include "engine/core/log.h"

namespace game {

nlohmann::json SaveData::to_json() const {
    nlohmann::json json = loaded.is_object() ? loaded : nlohmann::json::object();
    json["kind"] = "profile";
    json["version"] = FORMAT_VERSION;
    json["total_runs_played"] = total_runs_played;
    json["difficulties_completed"] = difficulties_completed;
    json["settings"] = settings;
    return json;
}

SaveData SaveData::from_json(const nlohmann::json& json) {
    SaveData save;
    if (!json.is_object()) {
        engine::Log::warn("Profile is not an object; starting a new one");
        return save;
    }
    save.loaded = json;
    if (auto it = json.find("total_runs_played"); it != json.end()) {
        // A number written as 3.0 is refused too, as it is parsed as floating point.
        if (it->is_number_integer())
            save.total_runs_played = it->get<int>();
        else
            engine::Log::warn("Profile field [%s] is not a whole number", "total_runs_played");
    }
    if (auto it = json.find("difficulties_completed"); it != json.end() && it->is_object()) {
        for (const auto& [deck, list] : it->items()) {
            if (!list.is_array()) continue;
            // Ids that are not strings are skipped. The deck gets an entry only at its first
            // string, so an empty list adds none.
            for (const auto& id : list)
                if (id.is_string())
                    save.difficulties_completed[deck].push_back(id.get<std::string>());
        }
    }
    if (auto it = json.find("settings"); it != json.end()) {
        if (it->is_object())
            save.settings = *it;
        else
            engine::Log::warn("Profile field [%s] is not an object", "settings");
    }
    return save;
}

}  // namespace game
