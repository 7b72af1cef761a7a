#include "game/services/settings_manager.h"

#include "engine/render/window.h"

#include "game/services/audio_manager.h"
#include "game/services/save_manager.h"

namespace game {

namespace {

template <class T>
T read(const nlohmann::json& settings, const char* key, T fallback) {
    auto it = settings.find(key);
    if (it == settings.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else {
        return it->is_number() ? it->get<T>() : fallback;
    }
}

nlohmann::json& profile_settings() {
    return SaveManager::get().save.settings;
}

}  // namespace

SettingsManager::SettingsManager() {
    SaveManager& saves = SaveManager::get();
    saves.save_loaded.connect(this, [this, &saves] { load_from(saves.save.settings); });
}

void SettingsManager::load_from(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    shot_mode = read(settings, "shot_mode", 0) == 1 ? SHOT_MODES::PRECISE : SHOT_MODES::FAST;
    shoot_confirmation = read(settings, "shoot_confirmation", false);
    is_screen_shake = read(settings, "is_screen_shake", true);
    disable_particles = read(settings, "disable_particles", false);
    use_crt = read(settings, "is_crt", true);
    music_volume = read(settings, "music_volume", 0.5);
    sfx_volume = read(settings, "sfx_volume", 0.5);
    is_fullscreen = read(settings, "is_fullscreen", false);
    _apply_window_mode();
    crt_changed.emit(use_crt);
}

void SettingsManager::set_music_volume(double value) {
    music_volume = value;
    profile_settings()["music_volume"] = value;
    AudioManager::get().update_music_volume(value);
}

void SettingsManager::set_sfx_volume(double value) {
    sfx_volume = value;
    profile_settings()["sfx_volume"] = value;
    AudioManager::get().update_sfx_volume(value);
}

void SettingsManager::set_fullscreen(bool value) {
    is_fullscreen = value;
    profile_settings()["is_fullscreen"] = value;
    _apply_window_mode();
}

void SettingsManager::set_window(engine::Window* window) {
    _window = window;
    _apply_window_mode();
}

void SettingsManager::_apply_window_mode() {
    if (_window) _window->set_fullscreen(is_fullscreen);
}

}  // namespace game
