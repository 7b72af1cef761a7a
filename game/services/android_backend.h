#pragma once
// The cloud copy as a saved-game snapshot of the phone games service of Android, named by the
// key. Only the last requested key is tracked: the service's answers are attributed to it.

#include "engine/services/play_games_client.h"
#include "game/services/cloud_backend.h"

namespace game {

class AndroidBackend final : public CloudBackend {
public:
    static constexpr const char* DESCRIPTION = "Tarnavel save";

    /// Without the service's snapshots the backend is never available.
    explicit AndroidBackend(engine::PlayGamesClient& client);

    const char* backend_name() const override { return "AndroidBackend"; }
    bool is_available() const override;
    void request_key(const std::string& key) override;
    bool save_blob(const std::string& key, const engine::Bytes& data) override;

private:
    engine::PlayGamesClient& client_;
    bool has_snapshots_ = false;
    std::string last_key_;
};

}  // namespace game
