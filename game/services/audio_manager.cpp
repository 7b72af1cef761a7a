/*
 * Plays effects through a sound bank on one bus and music through two looping players on another.
 * The constructor indexes the effects and waits for the profile; its first load sets the volumes
 * and starts a delayed task that opens and plays the songs, while later loads re-apply the volumes
 * and change songs only if the bar look asks for it. Table and shop music trade places by
 * crossfade, with the running tweens kept per player in fades_ so that a newer fade can stop an
 * older one.
 */
#include "game/services/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/io/content_folder.h"
#include "engine/io/files.h"
#include "game/services/customization_manager.h"
#include "game/services/save_manager.h"
#include "game/utils/utils.h"

namespace game {

std::filesystem::path AudioManager::default_sounds_folder() {
    return engine::ContentFolder::file("sounds");
}

AudioManager::AudioManager(std::filesystem::path sounds_folder)
    : sfx_dict(device_, SFX_BUS, SFX_LIMITS), folder_(std::move(sounds_folder)) {
    device_.add_bus(SFX_BUS);
    device_.add_bus(MUSIC_BUS);

    for (const std::string& name : engine::Files::list(folder_, engine::Files::Listing::FILES))
        if (name.ends_with(".wav")) sfx_dict.add(Utils::base_name(name), (folder_ / name).string());

    auto song_player = [this] {
        auto player = std::make_unique<engine::AudioPlayer>(device_);
        player->set_bus(MUSIC_BUS);
        player->set_loop(true);
        return player;
    };
    main_song_ = song_player();
    shop_song_ = song_player();

    ambient_ = std::make_unique<engine::AudioPlayer>(device_);
    ambient_->set_bus(SFX_BUS);
    ambient_->set_loop(true);

    // The profile may be loaded at any later time; hear of it from the first load on.
    SaveManager::get().save_loaded.connect(this, [this] { initial_setup(); });
}

AudioManager::~AudioManager() {
    // The tweens come from the scene tree and hold raw player pointers, so they are killed before
    // the players are destroyed.
    for (auto& [player, fade] : fades_)
        if (engine::Tween* tween = fade.get()) tween->kill();
    cancel_tasks();
}

bool AudioManager::open(bool use_output) {
    return device_.open(use_output);
}

void AudioManager::update(double delta) {
    device_.update(delta);
}

void AudioManager::play(const std::string& id, float pitch, float volume) {
    sfx_played.emit(id);
    if (!sfx_dict.has(id)) {
        engine::Log::error("SFX not found: %s", id);
        return;
    }
    sfx_dict.play(id, pitch, volume);
}

float AudioManager::volume_to_db(double value) {
    // The negated test catches NaN as well as 0 and below. Above that, 1.0 gives 0 dB and 0.5
    // gives about -13.9 dB.
    if (!(value > 0.0)) return engine::SILENT_DB;
    return static_cast<float>(20.0 * std::log(value));
}

double AudioManager::clamp_volume(double value) {
    // NaN needs its own case because std::clamp would pass it through: its comparisons are all
    // false.
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

void AudioManager::update_sfx_volume(double value) {
    sfx_volume = clamp_volume(value);
    device_.set_bus_volume_db(SFX_BUS, volume_to_db(sfx_volume));
}

void AudioManager::update_music_volume(double value) {
    music_volume = clamp_volume(value);
    // music_volume keeps the setting itself; only the bus gets the reduced value. A setting of 0.5
    // plays as 0.3, about -24 dB, and 0.2 or less is silent.
    device_.set_bus_volume_db(MUSIC_BUS,
                              volume_to_db(std::max(music_volume - MUSIC_VOLUME_OFFSET, 0.0)));
}

void AudioManager::initial_setup() {
    // Points into the save manager's own data and is taken again at each load.
    settings = &SaveManager::get().save.settings;
    auto read = [this](const char* key) {
        nlohmann::json value = Utils::dict_get_or_set_default(*settings, key, DEFAULT_VOLUME);
        if (value.is_number()) return value.get<double>();
        engine::Log::warn("Setting [%s] is not a number; using the default", key);
        return DEFAULT_VOLUME;
    };
    music_volume = read("music_volume");
    sfx_volume = read("sfx_volume");
    update_sfx_volume(sfx_volume);
    update_music_volume(music_volume);

    if (music_started) {
        update_music_for_cosmetics();
        return;
    }
    // Set before the delayed task runs, so a second load within the delay does not start another
    // one. That load may open the songs early, but starts neither, as no player is sounding yet.
    music_started = true;
    (void)start_music();  // owned by this service
}

engine::Task<> AudioManager::start_music() {
    co_await engine::wait_unpaused(MUSIC_START_DELAY);
    apply_music_streams();
    CustomizationManager& looks = CustomizationManager::get();
    // Dropping earlier connections first keeps a single one, so a change of look is handled once.
    looks.cosmetics_changed.disconnect_all(this);
    looks.cosmetics_changed.connect(this, [this] { update_music_for_cosmetics(); });
    shop_song_->stop();
    main_song_->set_volume_db(0.0f);
    main_song_->play();
}

std::array<std::string, 2> AudioManager::get_bar_songs() const {
    const CustomizationManager& looks = CustomizationManager::get();
    // Halloween is asked first and wins if both looks are applied.
    if (looks.is_halloween_applied()) return {HALLOWEEN_MAIN_SONG, HALLOWEEN_SHOP_SONG};
    if (looks.is_christmas_applied()) return {CHRISTMAS_MAIN_SONG, CHRISTMAS_SHOP_SONG};
    return {default_main_song, default_shop_song};
}

void AudioManager::apply_music_streams() {
    std::array<std::string, 2> songs = get_bar_songs();
    set_song(*main_song_, main_song_path_, songs[0]);
    set_song(*shop_song_, shop_song_path_, songs[1]);
}

void AudioManager::update_music_for_cosmetics() {
    std::array<std::string, 2> songs = get_bar_songs();
    // The main song stands for the pair, so each look needs a main song of its own for its shop
    // song to be picked up.
    if (main_song_path_ == songs[0]) return;
    // Read before the streams are replaced, so that afterwards only the players that were sounding
    // are started again.
    bool main_playing = main_song_->is_playing();
    bool shop_playing = shop_song_->is_playing();
    apply_music_streams();
    if (main_playing) main_song_->play();
    if (shop_playing) shop_song_->play();
}

void AudioManager::set_song(engine::AudioPlayer& player, std::string& held,
                            const std::string& song) {
    if (held == song) return;
    // Recorded before the open and whatever its result, so a missing file is not tried again until
    // another song is asked for.
    held = song;
    player.open_stream((folder_ / song).string());  // a missing file says so and stays silent
}

void AudioManager::swap_music_to_shop() {
    crossfade(main_song_.get(), shop_song_.get(), SWAP_TIME);
}

void AudioManager::swap_music_to_game() {
    crossfade(shop_song_.get(), main_song_.get(), SWAP_TIME);
}

void AudioManager::ensure_game_music() {
    if (shop_song_->is_playing()) swap_music_to_game();
}

// A killed fade leaves the volume where it was, and the next fade picks up from there.
void AudioManager::stop_fade(engine::AudioPlayer* player) {
    auto it = fades_.find(player);
    if (it == fades_.end()) return;
    if (engine::Tween* tween = it->second.get()) tween->kill();
    fades_.erase(it);
}

void AudioManager::crossfade(engine::AudioPlayer* from, engine::AudioPlayer* to, double time) {
    if (!from || !to) {
        engine::Log::error("Crossfade between missing music players");
        return;
    }
    // Both players may still be fading from an earlier swap. An old tween would fight the new one
    // over the volume, and an old fade-out would stop a player that should now be heard.
    stop_fade(from);
    stop_fade(to);

    // With the outgoing song at 42.5 s, the incoming one starts at 42.5 s, even if it was already
    // playing. If only the incoming one plays it is left alone, and if neither does it starts
    // afresh.
    if (from->is_playing())
        to->play(from->position());
    else if (!to->is_playing())
        to->play();

    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) {  // nothing advances time: land where the fades would end
        from->set_volume_db(FADED_OUT_DB);
        from->stop();
        to->set_volume_db(0.0f);
        return;
    }
    auto fade = [&](engine::AudioPlayer* player, float target_db) -> engine::Tween& {
        float start = player->volume_db();
        // A silent player can report an infinite level, which cannot be interpolated, so its fade
        // starts at -20 dB. Otherwise a swap reversed halfway continues from the current level
        // without a jump.
        if (!std::isfinite(start)) start = FADED_OUT_DB;
        engine::Tween& tween = tree->create_tween();
        tween.set_pause_mode(engine::TweenPauseMode::PROCESS);
        tween.tween_method<float>([player](float db) { player->set_volume_db(db); }, start,
                                  target_db, time);
        // The entry outlives a finished fade until the next stop_fade for this player, hence a
        // handle that can be checked rather than a bare pointer.
        fades_[player] = engine::Handle<engine::Tween>(&tween);
        return tween;
    };
    engine::Tween& out = fade(from, FADED_OUT_DB);
    fade(to, 0.0f);
    // A fade killed by a later crossfade never finishes, so its player keeps playing.
    out.finished.connect(this, [from] { from->stop(); });
}

void AudioManager::play_ambient() {
    // Guards the start only; a loop already playing goes on until stop_ambient.
    if (ambient_disabled) return;
    // Opened on the first game rather than at start-up; a missing file says so once.
    if (!ambient_opened_) {
        ambient_opened_ = true;
        ambient_->open_stream((folder_ / AMBIENT_FILE).string());
    }
    ambient_->play();
}

void AudioManager::stop_ambient() {
    ambient_->stop();
}

}  // namespace game
