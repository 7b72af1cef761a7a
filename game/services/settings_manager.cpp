/*
 * Keeps typed copies of the player's settings in step with the settings map of the live save.
 * Loading flows from the map through SettingsValues::read into the fields and then out to audio,
 * window, locale and frame cap; a setter changes its field, writes to the map with _store and
 * applies what the change affects. SaveManager must exist before this object, and reload also
 * needs AudioManager. The window and frame cap steps do nothing until set_loop supplies a loop.
 */
#include "game/services/settings_manager.h"

#include <algorithm>

#include "engine/app/main_loop.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/os.h"
#include "game/services/audio_manager.h"
#include "game/services/save_manager.h"

namespace game {

namespace {

constexpr int LOW_FPS = 30;
constexpr int NORMAL_FPS = 60;

nlohmann::json& profile_settings() {
    return SaveManager::get().save.settings;
}

}  // namespace

// Only the connection is made here; the profile is not read until save_loaded fires or reload is
// called.
SettingsManager::SettingsManager() {
    SaveManager::get().save_loaded.connect(this, [this] { reload(); });
}

void SettingsManager::reload() {
    // Assigning through the base reference replaces just the SettingsValues part, so loop_,
    // keep_window_size_ and the connections of crt_changed survive a reload.
    SettingsValues& values = *this;
    values =
        SettingsValues::read(profile_settings(), engine::TranslationServer::get().loaded_locales(),
                             engine::Os::is_mobile());
    apply_volumes();
    apply_window();
    engine::TranslationServer::get().set_locale(language);
    crt_changed.emit(use_crt);
    apply_frame_cap();
}

void SettingsManager::_store() {
    write(profile_settings());
}

// The one place the settings reach the sound buses.
void SettingsManager::apply_volumes() {
    AudioManager& audio = AudioManager::get();
    audio.update_music_volume(music_volume);
    audio.update_sfx_volume(sfx_volume);
}

void SettingsManager::apply_window() {
    if (!loop_) return;
    engine::Window& window = loop_->window();
    window.set_fullscreen(is_fullscreen);
    // The stored size matters only in windowed mode off mobile, and not while set_loop has asked
    // to keep the present size.
    if (!is_fullscreen && !keep_window_size_ && !engine::Os::is_mobile())
        window.fit_to_screen(resolution.first, resolution.second);
}

void SettingsManager::apply_frame_cap() {
    if (loop_) loop_->set_frame_cap(low_fps_mode ? LOW_FPS : NORMAL_FPS);
}

void SettingsManager::set_music_volume(double value) {
    music_volume = std::clamp(value, 0.0, 1.0);
    _store();
    apply_volumes();
}

void SettingsManager::set_sfx_volume(double value) {
    sfx_volume = std::clamp(value, 0.0, 1.0);
    _store();
    apply_volumes();
}

void SettingsManager::set_fullscreen(bool value) {
    is_fullscreen = value;
    _store();
    apply_window();
}

void SettingsManager::set_resolution(Size value) {
    resolution = {std::clamp(value.first, 1, MAX_WINDOW_SIDE),
                  std::clamp(value.second, 1, MAX_WINDOW_SIDE)};
    _store();
    // A newly chosen size ends the protection set by set_loop. Cleared after apply_window instead,
    // the flag would still block the new size.
    keep_window_size_ = false;
    apply_window();
}

bool SettingsManager::set_language(const std::string& value) {
    std::vector<std::string> locales = engine::TranslationServer::get().loaded_locales();
    if (std::find(locales.begin(), locales.end(), value) == locales.end()) return false;
    language = value;
    _store();
    engine::TranslationServer::get().set_locale(language);
    return true;
}

void SettingsManager::set_use_crt(bool value) {
    use_crt = value;
    _store();
    crt_changed.emit(use_crt);
}

void SettingsManager::set_use_analytics(bool value) {
    use_analytics = value;
    _store();
}

void SettingsManager::set_shot_mode(SHOT_MODES value) {
    shot_mode = value;
    _store();
}

void SettingsManager::set_shoot_confirmation(bool value) {
    shoot_confirmation = value;
    _store();
}

void SettingsManager::set_disable_particles(bool value) {
    disable_particles = value;
    _store();
}

void SettingsManager::set_is_screen_shake(bool value) {
    is_screen_shake = value;
    _store();
}

void SettingsManager::set_low_fps_mode(bool value) {
    low_fps_mode = value;
    _store();
    apply_frame_cap();
}

void SettingsManager::set_loop(engine::MainLoop* loop, bool keep_window_size) {
    loop_ = loop;
    keep_window_size_ = keep_window_size;
    apply_window();
    apply_frame_cap();
}

// The screen's own size is appended after the candidates, and the stable sort keeps that order for
// equal widths. A 1920x1200 screen gives 1280x720, 1366x768, 1600x900, 1920x1080 and 1920x1200 at
// indexes 0 to 4.
std::map<int, SettingsManager::Size> SettingsManager::get_available_resolutions(Size screen) {
    std::vector<Size> sizes;
    for (const Size& size : CANDIDATE_RESOLUTIONS)
        if (size.first <= screen.first && size.second <= screen.second) sizes.push_back(size);
    if (std::find(sizes.begin(), sizes.end(), screen) == sizes.end()) sizes.push_back(screen);
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const Size& a, const Size& b) { return a.first < b.first; });
    std::map<int, Size> indexed;
    // The index is the map's size before the insertion, so the keys run from 0 without gaps.
    for (const Size& size : sizes) indexed[static_cast<int>(indexed.size())] = size;
    return indexed;
}

std::map<int, SettingsManager::Size> SettingsManager::get_available_resolutions() const {
    std::optional<Size> screen;
    if (loop_) screen = loop_->window().screen_size();
    if (screen) return get_available_resolutions(*screen);
    std::map<int, Size> indexed;
    for (const Size& size : CANDIDATE_RESOLUTIONS) indexed[static_cast<int>(indexed.size())] = size;
    return indexed;
}

}  // namespace game
