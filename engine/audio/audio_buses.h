#pragma once
// Named gain groups. Every sound belongs to one bus; its gain is scaled by its bus and by the
// master bus, so one setting can quieten all music or every sound at once.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioBuses {
public:
    static constexpr std::string_view MASTER = "Master";

    /// Starts with the master bus alone, at 0 dB.
    AudioBuses();

    /// Adds a bus at `volume_db`; false (and no change) when the name is taken or empty.
    bool add(std::string_view name, float volume_db = 0.0f);
    bool has(std::string_view name) const;

    /// Sets a bus volume in decibels (minus infinity silences it); false for an unknown bus.
    bool set_volume_db(std::string_view name, float volume_db);
    /// The bus volume in decibels; minus infinity for an unknown bus.
    float volume_db(std::string_view name) const;

    /// The linear gain a sound on this bus gets: its bus gain times the master gain. An unknown
    /// bus plays through the master bus alone.
    float gain(std::string_view name) const;

    /// Bus names in the order they were added, master first.
    std::vector<std::string> names() const;

private:
    struct Bus {
        std::string name;
        float volume_db = 0.0f;
    };
    const Bus* _find(std::string_view name) const;
    Bus* _find(std::string_view name) { return const_cast<Bus*>(std::as_const(*this)._find(name)); }

    std::vector<Bus> buses_;
};

}  // namespace engine
