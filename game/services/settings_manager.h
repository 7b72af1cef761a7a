#pragma once
// The player's settings, kept in the profile's settings: the switches the game reads, the volumes
// and the window mode.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/services/service.h"

#include <nlohmann/json.hpp>

namespace engine {
class Window;
}

namespace game {

enum class SHOT_MODES { FAST, PRECISE };

class SettingsManager : public Service<SettingsManager>, public engine::Object {
public:
    /// Reads the profile's settings whenever the save manager loads one.
    SettingsManager();

    /// Takes every setting from the profile (defaults where missing).
    void load_from(const nlohmann::json& settings);

    /// Store the volume in the profile and apply it at once.
    void set_music_volume(double value);
    void set_sfx_volume(double value);
    /// Store the window mode in the profile and switch the window at once.
    void set_fullscreen(bool value);
    /// The window whose mode `is_fullscreen` sets (the app's; none in tests). It takes the
    /// stored mode at once.
    void set_window(engine::Window* window);

    SHOT_MODES shot_mode = SHOT_MODES::FAST;
    bool shoot_confirmation = false;
    /// The camera shakes on explosions.
    bool is_screen_shake = true;
    /// Balls show no score particles.
    bool disable_particles = false;
    /// The retro-screen overlay shows.
    bool use_crt = true;
    double music_volume = 0.5;
    double sfx_volume = 0.5;
    bool is_fullscreen = false;

    /// `use_crt` as it stands, each time the settings are loaded.
    engine::Signal<bool> crt_changed;

private:
    void _apply_window_mode();
    engine::Window* _window = nullptr;
};

}  // namespace game
