#pragma once
// Analytics events for the game backend: each event goes to whoever listens, the backend session
// when one is connected.

#include "engine/core/signal.h"
#include "game/services/service.h"

#include <map>
#include <string>

namespace game {

class AnalyticsManager : public Service<AnalyticsManager> {
public:
    using Props = std::map<std::string, std::string>;

    /// Sends one event and flushes at once.
    void track_and_flush(const std::string& event_name, const Props& props) {
        tracked.emit(event_name, props);
    }

    /// This version's patch notes from the backend's live configuration; empty until fetched.
    std::string patchnotes;

    /// An event to send, by name with its properties.
    engine::Signal<std::string, Props> tracked;
};

}  // namespace game
