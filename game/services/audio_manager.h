#pragma once
// The game's sounds: effects by id, the bar music (the table's song and the shop's, crossfaded
// into each other), seasonal songs while a seasonal bar look is on, the ambient loop of a game,
// and the two buses the player's volume settings drive.
//
// The sounds folder is the audio scene: every "<id>.wav" in it is an effect played by that id,
// "ambient.ogg" is the ambient loop and "music/" holds the songs. Nothing is decoded at start-up:
// an effect is read the first time it plays, a song or the ambient loop is opened as a stream when
// it is first put in its player.

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/services/service.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace game {

class AudioManager : public Service<AudioManager>, public engine::Object, public engine::TaskScope {
public:
    static constexpr const char* SFX_BUS = "SFX";
    static constexpr const char* MUSIC_BUS = "Music";
    static constexpr double DEFAULT_VOLUME = 0.5;
    /// The music is always this much quieter than the setting.
    static constexpr double MUSIC_VOLUME_OFFSET = 0.2;
    static constexpr double SWAP_TIME = 0.2;
    static constexpr double MUSIC_START_DELAY = 0.2;
    static constexpr float FADED_OUT_DB = -20.0f;

    static constexpr const char* DEFAULT_MAIN_SONG = "music/table_song.ogg";
    static constexpr const char* DEFAULT_SHOP_SONG = "music/shop_song.ogg";
    static constexpr const char* HALLOWEEN_MAIN_SONG = "music/TarnavelHalloweenUpdateMain-LOOP.ogg";
    static constexpr const char* HALLOWEEN_SHOP_SONG = "music/TarnavelHalloweenUpdateShop-LOOP.ogg";
    static constexpr const char* CHRISTMAS_MAIN_SONG = "music/TarnavelChristmasUpdateMain-LOOP.ogg";
    static constexpr const char* CHRISTMAS_SHOP_SONG = "music/TarnavelChristmasUpdateShop-LOOP.ogg";
    static constexpr const char* AMBIENT_FILE = "ambient.ogg";
    /// A burst of effects (many pocketings in one step) takes over the oldest voices rather than
    /// growing; the music and the ambient loop have players of their own and are never taken.
    static constexpr engine::SoundLimits SFX_LIMITS{.per_sound = 3, .total = 24};

    static std::filesystem::path default_sounds_folder();

    /// Names every effect of the folder and listens for the profile.
    explicit AudioManager(std::filesystem::path sounds_folder = default_sounds_folder());
    ~AudioManager() override;

    /// Opens the sound output; without one (a headless run) everything plays silently.
    bool open(bool use_output);
    /// Once a rendered frame, paused or not: keeps the streams fed.
    void update(double delta);

    /// Plays the effect from its start at `pitch` and linear `volume` on a voice of its own, within
    /// the voice limits.
    void play(const std::string& id, float pitch = 1.0f, float volume = 1.0f);
    /// Every effect asked for by `play`, by id, whether or not it could be played.
    engine::Signal<std::string> sfx_played;
    bool has_sfx(const std::string& id) const { return sfx_dict.has(id); }
    /// The voice that last played the effect; null before it first plays.
    engine::AudioPlayer* get_sfx(const std::string& id) { return sfx_dict.last_voice(id); }

    /// Takes the volumes from the profile's settings (0.5 where missing, written back) and, the
    /// first time, starts the music 0.2 s later.
    void initial_setup();
    /// A volume is taken as 0 to 1 (anything else, NaN too, is clamped into that range first).
    void update_sfx_volume(double value);
    void update_music_volume(double value);
    /// 20 ln(value): the curve the volume sliders follow; 0 or below is silence.
    static float volume_to_db(double value);
    /// The value clamped to 0..1; NaN is 0.
    static double clamp_volume(double value);

    void swap_music_to_shop();
    void swap_music_to_game();
    void ensure_game_music();
    /// Fades `from` out and `to` in over `time`, keeping the songs in step.
    void crossfade(engine::AudioPlayer* from, engine::AudioPlayer* to, double time = 1.0);

    void play_ambient();
    void stop_ambient();

    /// The main and the shop song of the current bar look, as paths in the sounds folder.
    std::array<std::string, 2> get_bar_songs() const;
    void apply_music_streams();
    void update_music_for_cosmetics();

    engine::AudioDevice& device() { return device_; }
    engine::AudioPlayer& main_song() { return *main_song_; }
    engine::AudioPlayer& shop_song() { return *shop_song_; }
    engine::AudioPlayer& ambient() { return *ambient_; }
    /// The song file each music player holds ("" for none).
    const std::string& main_song_path() const { return main_song_path_; }
    const std::string& shop_song_path() const { return shop_song_path_; }

    /// Sound id -> its sound, played through a bounded set of voices.
    engine::SoundBank sfx_dict;
    double sfx_volume = DEFAULT_VOLUME;
    double music_volume = DEFAULT_VOLUME;
    /// The profile's settings, held by the save manager.
    nlohmann::json* settings = nullptr;
    bool ambient_disabled = false;
    std::string default_main_song = DEFAULT_MAIN_SONG;
    std::string default_shop_song = DEFAULT_SHOP_SONG;
    bool music_started = false;

private:
    engine::Task<> start_music();
    void set_song(engine::AudioPlayer& player, std::string& held, const std::string& song);
    void stop_fade(engine::AudioPlayer* player);

    std::filesystem::path folder_;
    engine::AudioDevice device_;
    std::unique_ptr<engine::AudioPlayer> main_song_;
    std::unique_ptr<engine::AudioPlayer> shop_song_;
    std::unique_ptr<engine::AudioPlayer> ambient_;
    std::string main_song_path_;
    std::string shop_song_path_;
    bool ambient_opened_ = false;
    std::map<engine::AudioPlayer*, engine::Handle<engine::Tween>> fades_;
};

}  // namespace game
