#pragma once
// The player's settings as typed values, read from and written to the profile's settings map.
// A value of the wrong type or out of range (a volume of 3, a shot mode of 1e300, a language
// with no translation) is not a setting: it falls back to its default, written back into the
// map, with a log line. Keys the game does not know stay in the map untouched.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace game {

enum class SHOT_MODES { FAST, PRECISE };

struct SettingsValues {
    static constexpr int MAX_WINDOW_SIDE = 16384;

    double music_volume = 0.5;
    double sfx_volume = 0.5;
    bool is_fullscreen = false;
    std::pair<int, int> resolution{1280, 720};
    std::string language = "en";
    bool use_crt = true;
    bool use_analytics = false;
    SHOT_MODES shot_mode = SHOT_MODES::FAST;
    bool shoot_confirmation = false;
    bool disable_particles = false;
    bool is_screen_shake = true;
    bool low_fps_mode = false;

    /// The defaults: fullscreen on phones and tablets.
    static SettingsValues defaults(bool phone);
    /// Every setting of `map` checked, in the store's order; the map then holds all twelve
    /// keys, each with a valid value. `locales` are the languages that can be chosen.
    static SettingsValues read(nlohmann::json& map, const std::vector<std::string>& locales,
                               bool phone);
    /// Stores every setting under its key.
    void write(nlohmann::json& map) const;
};

}  // namespace game
