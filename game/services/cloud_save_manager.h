#pragma once
// The profile's one cloud copy, under the key "save". The service picks the backend of this
// platform and build, holds a received copy as the pending cloud profile until the player
// decides, and pushes the live profile when asked. Which copy wins is decided by the profiles'
// `cloud_synced_at` stamps (the title screen, and the conflict popup when they differ); every
// replacement keeps the replaced profile in the overwritten-profile slot, so it can be undone.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/io/bytes.h"
#include "engine/services/icloud_key_value_store.h"
#include "game/data/save_data.h"
#include "game/services/cloud_backend.h"
#include "game/services/service.h"

namespace game {

class MockCloudBackend;
class ServiceTicker;

class CloudSaveManager : public Service<CloudSaveManager>, public engine::Object {
public:
    static constexpr const char* SAVE_KEY = "save";

    /// `icloud_store`: the key-value store of iOS, when the native bridge exists.
    explicit CloudSaveManager(std::unique_ptr<engine::ICloudKeyValueStore> icloud_store = nullptr);
    ~CloudSaveManager() override;

    /// Picks the backend for the platform and build; call once every service exists.
    void start();
    /// Replaces the backend (tests, the console); null leaves the game without a cloud.
    void set_backend(std::unique_ptr<CloudBackend> backend);
    CloudBackend* backend() { return backend_.get(); }

    bool is_available() const;
    void sync();
    bool push_save();
    bool has_pending_cloud_save() const { return pending_cloud_save.has_value(); }
    void accept_pending_cloud_save();
    void reject_pending_cloud_save();
    void dismiss_pending_cloud_save() { pending_cloud_save.reset(); }
    void restore_overwritten_save();
    bool is_cloud_newer(const SaveData* cloud) const;
    bool is_local_newer(const SaveData* cloud) const;
    static std::string format_synced_at(double unix_seconds);

    /// The last bytes received or pushed per key (for the console's status).
    const std::map<std::string, engine::Bytes>& bytes_seen() const { return bytes_seen_; }
    const engine::Bytes& last_pushed() const { return last_pushed_; }
    /// The developers' store, when it is the backend; its delay and files are the console's.
    MockCloudBackend* mock_backend() const;
    /// Forgets the pending cloud profile and every byte seen (the console's clear).
    void clear_cache();

    std::optional<SaveData> pending_cloud_save;

    engine::Signal<SaveData> cloud_save_available;
    engine::Signal<> save_replaced;
    engine::Signal<bool> sync_completed;

private:
    void on_received(const std::string& key, const engine::Bytes& bytes);
    void on_check_finished(const std::string& key, bool found);

    std::unique_ptr<engine::ICloudKeyValueStore> icloud_store_;
    std::unique_ptr<CloudBackend> backend_;
    std::map<std::string, engine::Bytes> bytes_seen_;
    engine::Bytes last_pushed_;
    bool pushed_ = false;
    engine::Handle<ServiceTicker> ticker_;
};

}  // namespace game
