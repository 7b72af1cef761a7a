#pragma once
// The sound output and the buses every player mixes through. With no output (a machine without
// sound, a headless run) everything still works: players keep their state and positions on the
// clock that `update` is given, and nothing is heard.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_buses.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class AudioPlayer;

class AudioDevice {
public:
    AudioDevice() = default;
    /// Closes the output; players still attached fall silent but stay usable.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output when `use_output`; otherwise, or when none opens, stays silent.
    /// Logs one line either way. Returns whether an output is open. Only one device should have
    /// an output at a time.
    bool open(bool use_output = true);
    void close();
    bool has_output() const { return context_ != nullptr; }

    /// Buses, in decibels; a change reaches every player on the bus at once.
    bool add_bus(std::string_view name, float volume_db = 0.0f);
    bool set_bus_volume_db(std::string_view name, float volume_db);
    float bus_volume_db(std::string_view name) const { return buses_.volume_db(name); }
    /// Linear gain of a bus including the master bus.
    float bus_gain(std::string_view name) const { return buses_.gain(name); }
    const AudioBuses& buses() const { return buses_; }

    /// Call once a frame: keeps streams fed and moves silent playback on by `delta` seconds.
    void update(double delta);

private:
    friend class AudioPlayer;
    void _attach(AudioPlayer* player);
    void _detach(AudioPlayer* player);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    AudioBuses buses_;
    std::vector<AudioPlayer*> players_;
};

}  // namespace engine
