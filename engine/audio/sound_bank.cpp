/*
 * Plays named sounds through reusable voices. play looks the name up, decodes its clip on first
 * use and asks pick_voice for a player to restart with it. Each play stamps its voice from the
 * growing plays_ counter, which is how the oldest and the latest voice are found. A voice keeps
 * its sound's name after it ends, so a replay can skip set_clip.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>

#include "engine/audio/audio_device.h"

namespace engine {

SoundBank::SoundBank(AudioDevice& device, std::string bus, SoundLimits limits)
    : device_(device), bus_(std::move(bus)), limits_(limits) {
    // Keeps 1 <= per_sound <= total, so a cap that is reached means there is a voice to take over.
    // Limits of 0 and 0 become 1 and 1.
    limits_.per_sound = std::max(1, limits_.per_sound);
    limits_.total = std::max(limits_.per_sound, limits_.total);
}

bool SoundBank::add(const std::string& name, const std::string& path) {
    if (name.empty()) return false;
    return sounds_.emplace(name, Sound{path, nullptr, false}).second;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    for (const auto& [name, sound] : sounds_) out.push_back(name);
    return out;
}

const AudioClip* SoundBank::_clip(Sound& sound) {
    if (!sound.read) {
        // Set before loading, so a failed load leaves a null clip that is not tried again.
        sound.read = true;
        sound.clip = AudioClip::load(sound.path);  // a file that cannot be read says so, once
    }
    return sound.clip.get();
}

AudioPlayer* SoundBank::play(const std::string& name, float pitch, float volume) {
    auto it = sounds_.find(name);
    if (it == sounds_.end() || !_clip(it->second)) return nullptr;
    Voice& voice = pick_voice(name);
    if (voice.sound != name) {
        voice.player->set_clip(it->second.clip);
        voice.sound = name;
    }
    voice.started = ++plays_;
    voice.player->set_pitch(pitch);
    voice.player->set_volume(volume);
    voice.player->play();
    return voice.player.get();
}

SoundBank::Voice& SoundBank::pick_voice(const std::string& name) {
    // The count is at least 1 here, so a voice is found. With a cap of 3 and three voices ringing,
    // a fourth play restarts the one started first.
    if (playing_voices(name) >= limits_.per_sound) return *oldest_playing(name);
    Voice* idle = nullptr;
    for (Voice& voice : voices_) {
        if (voice.player->is_playing()) continue;
        if (voice.sound == name) return voice;  // already holds the clip
        if (!idle) idle = &voice;
    }
    if (idle) return *idle;
    if (int(voices_.size()) < limits_.total) {
        // Growth may move the Voice objects, but each player sits behind its own pointer, so
        // players already handed out by play stay valid.
        Voice& made = voices_.emplace_back();
        made.player = std::make_unique<AudioPlayer>(device_);
        made.player->set_bus(bus_);
        return made;
    }
    // No voice is idle and the bank is full, so the oldest voice of any sound gives way.
    return *oldest_playing("");
}

SoundBank::Voice* SoundBank::oldest_playing(const std::string& name) {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_)
        if ((name.empty() || voice.sound == name) && voice.player->is_playing() &&
            (!oldest || voice.started < oldest->started))
            oldest = &voice;
    return oldest;
}

AudioPlayer* SoundBank::last_voice(const std::string& name) {
    Voice* last = nullptr;
    for (Voice& voice : voices_)
        if (voice.sound == name && (!last || voice.started > last->started)) last = &voice;
    return last ? last->player.get() : nullptr;
}

std::vector<std::string> SoundBank::playing() const {
    std::vector<std::string> out;
    for (const Voice& voice : voices_)
        if (voice.player->is_playing()) out.push_back(voice.sound);
    std::sort(out.begin(), out.end());
    // unique drops only neighbouring duplicates, so the sort must come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

int SoundBank::playing_voices(const std::string& name) const {
    return int(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
        return (name.empty() || voice.sound == name) && voice.player->is_playing();
    }));
}

void SoundBank::stop_all() {
    for (Voice& voice : voices_) voice.player->stop();
}

}  // namespace engine
