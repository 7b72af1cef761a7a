#pragma once
// The table looks the player has equipped, as far as the music follows them: whether a seasonal
// bar look is on, and a signal when the looks change.

#include "engine/core/signal.h"
#include "game/services/service.h"

namespace game {

class CustomizationManager : public Service<CustomizationManager> {
public:
    bool is_halloween_applied = false;
    bool is_christmas_applied = false;
    engine::Signal<> cosmetics_changed;
};

}  // namespace game
