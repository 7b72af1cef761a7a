#pragma once
// Analytics events for the game backend. For now it only hands each event to the backend when
// one is connected; sessions, consent, leaderboards and bug reports come with the services.

#include "game/services/service.h"

#include <functional>
#include <map>
#include <string>

namespace game {

class AnalyticsManager : public Service<AnalyticsManager> {
public:
    using Props = std::map<std::string, std::string>;

    /// Sends one event and flushes at once; nothing while no backend is active.
    void track_and_flush(const std::string& event_name, const Props& props) {
        if (backend) backend(event_name, props);
    }

    /// The active backend session, or none.
    std::function<void(const std::string& event_name, const Props& props)> backend;
};

}  // namespace game
