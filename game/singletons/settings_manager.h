#pragma once
// The player's settings. For now only the switches the table reads; loading, saving and the
// settings screen come with the progression services.

#include "game/service.h"

namespace game {

class SettingsManager : public Service<SettingsManager> {
public:
    /// The camera shakes on explosions.
    bool is_screen_shake = true;
    /// Balls show no score particles.
    bool disable_particles = false;
};

}  // namespace game
