/*
 * Carries cloud saves through snapshots: a request remembers its key and returns at once, and the
 * client's later answer is emitted under that key.
 */
#include "game/services/android_backend.h"

#include <chrono>

#include "game/services/platform_manager.h"

namespace game {

AndroidBackend::AndroidBackend(engine::PlayGamesClient& client) : client_(client) {
    has_snapshots_ = client_.initialize() && client_.has_snapshots();
    if (!has_snapshots_) return;
    client_.snapshot_loaded.connect(this, [this](const std::optional<engine::Bytes>& content) {
        // Content goes out before check_finished, which also fires for an absent snapshot, with
        // false.
        if (content) received.emit(last_key_, *content);
        check_finished.emit(last_key_, content.has_value());
    });
}

bool AndroidBackend::is_available() const {
    return has_snapshots_ && PlatformManager::get().is_play_games_authenticated();
}

void AndroidBackend::request_key(const std::string& key) {
    if (!is_available()) return;
    // Set before the load, so an answer arriving during the call already finds its key.
    last_key_ = key;
    client_.load_snapshot(key, /*create_if_missing=*/false);
}

bool AndroidBackend::save_blob(const std::string& key, const engine::Bytes& data) {
    if (!is_available()) return false;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    client_.save_snapshot(key, DESCRIPTION, data, /*played_time_ms=*/0, now);
    // Means the snapshot was handed to the client; the outcome of the save is not awaited.
    return true;
}

}  // namespace game
