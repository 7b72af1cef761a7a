#pragma once
// The platform's own services. For now only the desktop store's achievements, and with no store
// present they are only logged; `steam_achievement_unlocked` tells who listens (tests, the store
// bridge once there is one).

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "game/services/service.h"

#include <string>

namespace game {

class PlatformManager : public Service<PlatformManager> {
public:
    void unlock_steam_achievement(const std::string& name) {
        engine::Log::info("Store achievement [%s] reached; no store to send it to", name);
        steam_achievement_unlocked.emit(name);
    }

    engine::Signal<std::string> steam_achievement_unlocked;
};

}  // namespace game
