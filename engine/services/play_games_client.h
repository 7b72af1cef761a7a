#pragma once
// The phone games service of Android: sign-in, server-side access for the game backend, and
// saved-game snapshots for the cloud copy of the profile.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/io/bytes.h"

namespace engine {

class PlayGamesClient {
public:
    virtual ~PlayGamesClient() = default;

    /// Starts the service; false when its plugin is missing.
    virtual bool initialize() = 0;
    /// Whether the sign-in client exists; without it nothing below ever answers.
    virtual bool is_sign_in_available() const = 0;
    /// Both answered by `authenticated`.
    virtual void check_authenticated() = 0;
    virtual void sign_in() = 0;
    /// Answered once by `server_token_received`.
    virtual void request_server_access(std::string_view web_client_id, bool force_refresh) = 0;

    /// Whether the snapshot client exists; without it there is no cloud copy.
    virtual bool has_snapshots() const = 0;
    virtual void save_snapshot(std::string_view name, std::string_view description, ByteView data,
                               std::int64_t played_time_ms, std::int64_t progress) = 0;
    /// Answered by `snapshot_loaded`: the content, or nothing when there is no such snapshot.
    virtual void load_snapshot(std::string_view name, bool create_if_missing) = 0;

    Signal<bool> authenticated;
    Signal<std::string> server_token_received;
    Signal<std::optional<Bytes>> snapshot_loaded;
};

/// No phone games service: the plugin is missing, so nothing is available and nothing answers.
class OfflinePlayGamesClient final : public PlayGamesClient {
public:
    bool initialize() override { return false; }
    bool is_sign_in_available() const override { return false; }
    void check_authenticated() override {}
    void sign_in() override {}
    void request_server_access(std::string_view, bool) override {}
    bool has_snapshots() const override { return false; }
    void save_snapshot(std::string_view, std::string_view, ByteView, std::int64_t,
                       std::int64_t) override {}
    void load_snapshot(std::string_view, bool) override {}
};

}  // namespace engine
