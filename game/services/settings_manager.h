#pragma once
// The player's settings, kept in the profile's settings map: each one read from the map and
// checked whenever a profile takes effect, and each one applied at once when written: the
// volumes to the sound buses, the window's mode and size, the translation locale, the frame cap.
// The typed values are fields to read; writes go through the setters, which store and apply.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/saves/settings_values.h"
#include "game/services/service.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace engine {
class MainLoop;
}

namespace game {

class SettingsManager : public Service<SettingsManager>,
                        public engine::Object,
                        public SettingsValues {
public:
    using Size = std::pair<int, int>;

    /// The window sizes offered, narrowest first.
    static constexpr Size CANDIDATE_RESOLUTIONS[] = {{1280, 720},  {1366, 768},  {1600, 900},
                                                     {1920, 1080}, {2560, 1080}, {2560, 1440},
                                                     {3440, 1440}, {3840, 2160}};

    /// Reads the profile's settings whenever the save manager loads one.
    SettingsManager();

    /// Every setting from the live profile, checked (defaults where missing or wrong, written
    /// back), then applied.
    void reload();

    void set_music_volume(double value);
    void set_sfx_volume(double value);
    void set_fullscreen(bool value);
    void set_resolution(Size value);
    /// Only a loaded locale can be chosen; false (and nothing changes) for another.
    bool set_language(const std::string& value);
    void set_use_crt(bool value);
    void set_use_analytics(bool value);
    void set_shot_mode(SHOT_MODES value);
    void set_shoot_confirmation(bool value);
    void set_disable_particles(bool value);
    void set_is_screen_shake(bool value);
    void set_low_fps_mode(bool value);

    /// The loop whose window and frame cap the settings drive (the app's; none in tests). With
    /// `keep_window_size` (the command line chose one) the stored size is not applied.
    void set_loop(engine::MainLoop* loop, bool keep_window_size);

    /// Index -> size: the candidates that fit `screen`, and the screen's own size when it is
    /// none of them, by width.
    static std::map<int, Size> get_available_resolutions(Size screen);
    /// The same for the screen showing the window; only the candidates without one.
    std::map<int, Size> get_available_resolutions() const;

    /// `use_crt` as it stands, each time the settings are loaded and whenever it is written: the
    /// screen-effect overlay follows it.
    engine::Signal<bool> crt_changed;

private:
    void _store();
    void apply_volumes();
    void apply_window();
    void apply_frame_cap();

    engine::MainLoop* loop_ = nullptr;
    bool keep_window_size_ = false;
};

}  // namespace game
