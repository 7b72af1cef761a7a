#pragma once
// The online game backend: a session that identifies the player with the platform's credential,
// whether the game is online, analytics events while the player consents, feedback, this
// version's patch notes from the live configuration, and stable generated names for players
// without one. The backend is reached through the engine's client interface; a build without a
// backend holds the offline client, which never answers, so the service stays off. Debug builds
// start no session. Consent (the "is_analytics" setting) gates events and feedback only: the
// daily leaderboard works without it, through the DailyBackend this service gives the daily.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/services/backend_client.h"
#include "game/services/service.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class ServiceTicker;

class AnalyticsManager : public Service<AnalyticsManager>,
                         public engine::Object,
                         public engine::TaskScope {
public:
    using Props = std::map<std::string, std::string>;
    enum class State { DISABLED, WAITING, IDENTIFYING, READY };

    static constexpr double HEARTBEAT_INTERVAL = 15.0;
    static constexpr double IDENTIFY_RETRY_DELAY = 15.0;
    static const std::array<const char*, 50> ADJECTIVES;
    static const std::array<const char*, 50> ANIMALS;

    /// The offline client until `set_client` gives another.
    AnalyticsManager();
    ~AnalyticsManager() override;

    void set_client(std::unique_ptr<engine::BackendClient> client);
    engine::BackendClient& client() { return *client_; }

    /// Starts the session (not in a debug build) and gives the daily its backend.
    void start();

    State state() const { return state_; }
    bool is_ready() const { return state_ == State::READY; }
    /// Consent given and identified.
    bool is_active() const;
    bool is_online() const;

    void track(const std::string& event_name, const Props& props = {});
    void flush();
    void track_and_flush(const std::string& event_name, const Props& props);
    /// Identifies the player when the session waits and the platform is resolved.
    void _try_identify();
    /// False without consent or session; else true once the client has sent it.
    engine::Task<bool> send_feedback(std::string category, std::string comment, Props props);
    bool has_seen_patchnotes() const;
    void mark_patchnotes_seen();
    /// "Adjective Animal", the same on every client for the same identifier.
    static std::string from_identifier(const std::string& identifier);

    std::optional<engine::BackendPlayer> player;
    /// This version's patch notes from the backend's live configuration; empty until fetched.
    std::string patchnotes;

    /// Every event the game reports, whether or not consent lets it go out.
    engine::Signal<std::string, Props> tracked;
    engine::Signal<> analytics_ready;
    engine::Signal<bool> online_state_changed;
    engine::Signal<> patchnotes_fetched;

private:
    void process(double delta);
    void start_session();
    engine::Task<> identify();
    engine::Task<> fetch_patchnotes();
    engine::Task<> heartbeat();
    void set_online(bool online);

    std::unique_ptr<engine::BackendClient> client_;
    State state_ = State::DISABLED;
    bool online_ = false;
    bool identify_retried_ = false;
    double heartbeat_timer_ = 0.0;
    engine::Handle<ServiceTicker> ticker_;
};

}  // namespace game
