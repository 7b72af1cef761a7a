#pragma once
// Short sounds by name, played through a bounded set of voices. One sound may ring several times
// at once, up to a cap per sound and a cap for the whole bank; a play past either cap takes over
// the oldest voice it would pass, so a burst of sounds never grows without bound and never takes
// a voice from a player outside the bank (the music, a loop).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"

namespace engine {

class AudioDevice;

/// How many voices a sound bank lets play at once.
struct SoundLimits {
    int per_sound = 3;
    int total = 24;
};

class SoundBank {
public:
    /// Every voice mixes into `bus` of `device`, which must outlive the bank.
    SoundBank(AudioDevice& device, std::string bus, SoundLimits limits = SoundLimits{});

    /// Names a sound file; it is read and decoded the first time the sound plays. False (and no
    /// change) when the name is taken.
    bool add(const std::string& name, const std::string& path);
    bool has(const std::string& name) const { return sounds_.count(name) > 0; }
    std::vector<std::string> names() const;

    /// Plays the sound from its start at `pitch` and linear `volume`; returns the voice, or null
    /// for an unknown name or a file that cannot be read (logged once).
    AudioPlayer* play(const std::string& name, float pitch = 1.0f, float volume = 1.0f);
    /// The voice that last played the sound, while it still holds it; null otherwise.
    AudioPlayer* last_voice(const std::string& name);

    /// The names of the sounds that are playing now, sorted, each once.
    std::vector<std::string> playing() const;
    /// How many voices play `name` now; with "" how many play anything.
    int playing_voices(const std::string& name = "") const;
    void stop_all();

private:
    struct Sound {
        std::string path;
        std::shared_ptr<const AudioClip> clip;
        bool read = false;
    };
    struct Voice {
        std::unique_ptr<AudioPlayer> player;
        std::string sound;
        uint64_t started = 0;
    };

    const AudioClip* _clip(Sound& sound);
    Voice& pick_voice(const std::string& name);
    Voice* oldest_playing(const std::string& name);

    AudioDevice& device_;
    std::string bus_;
    SoundLimits limits_;
    std::map<std::string, Sound> sounds_;
    std::vector<Voice> voices_;
    uint64_t plays_ = 0;
};

}  // namespace engine
