/*
 * Owns the OpenAL device and context and keeps the list of players that depend on them. Players
 * attach and detach themselves in their constructor and destructor; opening gives each attached
 * player a source, closing takes it back. `has_output` follows the context alone, so a player that
 * attaches while one is open gets its source at once.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/audio/open_al.h"
#include "engine/core/log.h"

namespace engine {

AudioDevice::~AudioDevice() {
    close();
    // Clearing the back pointer keeps a player that outlives the device from detaching through it
    // later.
    for (AudioPlayer* player : players_) player->device_ = nullptr;
}

bool AudioDevice::open(bool use_output) {
    close();
    if (!use_output) {
        Log::info("Audio output off: sounds play silently");
        return false;
    }
    if (!OpenAl::load()) {
        Log::warn("No audio output: sounds play silently");
        return false;
    }
    device_ = al().alcOpenDevice(nullptr);
    if (device_) context_ = al().alcCreateContext(device_, nullptr);
    if (!context_ || !al().alcMakeContextCurrent(context_)) {
        Log::warn("No audio output could be opened: sounds play silently");
        // Either step may have failed, so `close` tests the context and the device separately.
        close();
        return false;
    }
    const ALCchar* name = al().alcGetString(device_, ALC_DEVICE_SPECIFIER);
    Log::info("Audio output: %s", name ? name : "(unnamed)");
    for (AudioPlayer* player : players_) player->acquire_output();
    return true;
}

// The order matters: players delete their sources and buffers while the context is still current,
// then the context goes, then the device it was made on.
void AudioDevice::close() {
    if (context_)
        for (AudioPlayer* player : players_) player->release_output();
    if (context_) {
        al().alcMakeContextCurrent(nullptr);
        al().alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_) {
        al().alcCloseDevice(device_);
        device_ = nullptr;
    }
}

bool AudioDevice::add_bus(std::string_view name, float volume_db) {
    return buses_.add(name, volume_db);
}

bool AudioDevice::set_bus_volume_db(std::string_view name, float volume_db) {
    if (!buses_.set_volume_db(name, volume_db)) return false;
    // Players are not filtered by bus, because a change to the master alters the gain of those on
    // other buses too.
    for (AudioPlayer* player : players_) player->apply_gain();
    return true;
}

void AudioDevice::update(double delta) {
    for (AudioPlayer* player : players_) player->_update(delta);
}

void AudioDevice::_attach(AudioPlayer* player) {
    players_.push_back(player);
    if (has_output()) player->acquire_output();
}

void AudioDevice::_detach(AudioPlayer* player) {
    // The source is released here because the player is about to leave the list that `close`
    // walks.
    if (has_output()) player->release_output();
    std::erase(players_, player);
}

}  // namespace engine
