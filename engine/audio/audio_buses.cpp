/*
 * Keeps named volumes in a short list and turns them into the linear gain a sound is played at.
 * The constructor puts the master bus in first and nothing here removes or reorders entries, so
 * `buses_.front()` stays the master. Reads and writes share one search by exact name.
 */
#include "engine/audio/audio_buses.h"

#include "engine/audio/decibels.h"

namespace engine {

AudioBuses::AudioBuses() {
    buses_.push_back({std::string(MASTER), 0.0f});
}

bool AudioBuses::add(std::string_view name, float volume_db) {
    if (name.empty() || has(name)) return false;
    buses_.push_back({std::string(name), volume_db});
    return true;
}

bool AudioBuses::has(std::string_view name) const {
    return _find(name) != nullptr;
}

bool AudioBuses::set_volume_db(std::string_view name, float volume_db) {
    Bus* bus = _find(name);
    if (!bus) return false;
    bus->volume_db = volume_db;
    return true;
}

float AudioBuses::volume_db(std::string_view name) const {
    const Bus* bus = _find(name);
    return bus ? bus->volume_db : SILENT_DB;
}

// The master is recognised by its address so that its gain is not applied twice: with master and
// bus gains of 0.5, the bus gives 0.25 but the master itself gives 0.5.
float AudioBuses::gain(std::string_view name) const {
    float master = db_to_gain(buses_.front().volume_db);
    const Bus* bus = _find(name);
    if (!bus || bus == &buses_.front()) return master;
    return db_to_gain(bus->volume_db) * master;
}

std::vector<std::string> AudioBuses::names() const {
    std::vector<std::string> out;
    for (const Bus& bus : buses_) out.push_back(bus.name);
    return out;
}

// The pointer holds only until the next `add`, which may move the vector's elements.
const AudioBuses::Bus* AudioBuses::_find(std::string_view name) const {
    for (const Bus& bus : buses_)
        if (bus.name == name) return &bus;
    return nullptr;
}

}  // namespace engine
