/*
 * Turns the profile's loose settings map into typed values and back. read starts from the
 * defaults, has a SaveReader check the stored values, then calls write so that the map agrees with
 * what it returns. Both methods spell out the keys, so a renamed or added key has to change in
 * both.
 */
#include "game/saves/settings_values.h"

#include <algorithm>

#include "game/data/save_reader.h"

namespace game {

using Json = nlohmann::json;

SettingsValues SettingsValues::defaults(bool phone) {
    SettingsValues values;
    values.is_fullscreen = phone;
    return values;
}

SettingsValues SettingsValues::read(Json& map, const std::vector<std::string>& locales,
                                    bool phone) {
    SettingsValues values = defaults(phone);
    if (!map.is_object()) map = Json::object();
    SaveReader reader(map, "Settings", SaveReader::Mode::DEFAULT);
    reader.read("music_volume", values.music_volume, 0.0, 1.0);
    reader.read("sfx_volume", values.sfx_volume, 0.0, 1.0);
    reader.read("is_fullscreen", values.is_fullscreen);
    if (const Json* size = reader.find("resolution", Json::value_t::array)) {
        // Naming the sides lets the reader range-check them singly; an array of the wrong length
        // gives two nulls. w and h start at 0, below the allowed minimum, so [1920, 0] fails as a
        // pair and 1280 by 720 stays.
        Json sides = {{"w", size->size() == 2 ? (*size)[0] : Json()},
                      {"h", size->size() == 2 ? (*size)[1] : Json()}};
        SaveReader side_reader(sides, "Settings resolution", SaveReader::Mode::DEFAULT);
        int w = 0, h = 0;
        side_reader.read("w", w, 1, MAX_WINDOW_SIDE);
        side_reader.read("h", h, 1, MAX_WINDOW_SIDE);
        if (w > 0 && h > 0)
            values.resolution = {w, h};
        else
            reader.fault("field [resolution] is not two window sides; the default is kept");
    }
    std::string language = values.language;
    reader.read("language", language);
    if (std::find(locales.begin(), locales.end(), language) != locales.end())
        values.language = language;
    else
        reader.fault("no translation for the language [" + language + "]; the default is kept");
    reader.read("is_crt", values.use_crt);
    reader.read("is_analytics", values.use_analytics);
    int shot_mode = static_cast<int>(values.shot_mode);
    // The bounds match the enum's values, FAST 0 and PRECISE 1; a further mode needs a higher
    // limit.
    reader.read("shot_mode", shot_mode, 0, 1);
    values.shot_mode = static_cast<SHOT_MODES>(shot_mode);
    reader.read("shoot_confirmation", values.shoot_confirmation);
    reader.read("disable_particles", values.disable_particles);
    reader.read("is_screen_shake", values.is_screen_shake);
    reader.read("low_fps_mode", values.low_fps_mode);
    // Set after reading and before write, so a stored false is overruled in the map as well.
    if (phone) values.is_fullscreen = true;
    values.write(map);
    return values;
}

void SettingsValues::write(Json& map) const {
    map["music_volume"] = music_volume;
    map["sfx_volume"] = sfx_volume;
    map["is_fullscreen"] = is_fullscreen;
    map["resolution"] = {resolution.first, resolution.second};
    map["language"] = language;
    map["is_crt"] = use_crt;
    map["is_analytics"] = use_analytics;
    map["shot_mode"] = static_cast<int>(shot_mode);
    map["shoot_confirmation"] = shoot_confirmation;
    map["disable_particles"] = disable_particles;
    map["is_screen_shake"] = is_screen_shake;
    map["low_fps_mode"] = low_fps_mode;
}

}  // namespace game
