#pragma once
// What Global asks of the in-game display that shows the run's seed.

#include <cstdint>
#include <string>

namespace game {

class SeedDisplay {
public:
    virtual ~SeedDisplay() = default;
    virtual void show_seed(const std::string& seed_text, int64_t seed, bool seeded,
                           bool creative) = 0;
};

}  // namespace game
