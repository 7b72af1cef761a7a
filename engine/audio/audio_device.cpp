#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"

namespace engine {

AudioDevice::~AudioDevice() {
    close();
    for (AudioPlayer* player : _players) player->_device = nullptr;
}

bool AudioDevice::open(bool use_output) {
    close();
    if (!use_output) {
        Log::info("Audio output off: sounds play silently");
        return false;
    }
    _device = alcOpenDevice(nullptr);
    if (_device) _context = alcCreateContext(_device, nullptr);
    if (!_context || !alcMakeContextCurrent(_context)) {
        Log::warn("No audio output could be opened: sounds play silently");
        close();
        return false;
    }
    const ALCchar* name = alcGetString(_device, ALC_DEVICE_SPECIFIER);
    Log::info("Audio output: %s", name ? name : "(unnamed)");
    for (AudioPlayer* player : _players) player->_acquire_output();
    return true;
}

void AudioDevice::close() {
    if (_context)
        for (AudioPlayer* player : _players) player->_release_output();
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        _context = nullptr;
    }
    if (_device) {
        alcCloseDevice(_device);
        _device = nullptr;
    }
}

bool AudioDevice::add_bus(std::string_view name, float volume_db) {
    return _buses.add(name, volume_db);
}

bool AudioDevice::set_bus_volume_db(std::string_view name, float volume_db) {
    if (!_buses.set_volume_db(name, volume_db)) return false;
    for (AudioPlayer* player : _players) player->_apply_gain();
    return true;
}

void AudioDevice::update(double delta) {
    for (AudioPlayer* player : _players) player->_update(delta);
}

void AudioDevice::_attach(AudioPlayer* player) {
    _players.push_back(player);
    if (has_output()) player->_acquire_output();
}

void AudioDevice::_detach(AudioPlayer* player) {
    if (has_output()) player->_release_output();
    std::erase(_players, player);
}

}  // namespace engine
