/*
 * Moves one profile between the game and a cloud store, in both directions. Starting picks a
 * backend and connects its signals; a sync asks for the saved key, and bytes that arrive are
 * decoded into a pending profile, which is announced and then waits for a decision. Accepting
 * loads the pending profile into the game, while rejecting sets it aside and pushes the live one
 * over the cloud copy. Requests and pushes do nothing until a backend is set and available.
 */
#include "game/services/cloud_save_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/os.h"
#include "game/services/android_backend.h"
#include "game/services/global.h"
#include "game/services/icloud_backend.h"
#include "game/services/mock_cloud_backend.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "game/services/service_ticker.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

CloudSaveManager::CloudSaveManager(std::unique_ptr<engine::ICloudKeyValueStore> icloud_store)
    : icloud_store_(std::move(icloud_store)) {}

CloudSaveManager::~CloudSaveManager() {
    // The backend goes first, which cancels its tasks while the rest of this object still exists.
    backend_.reset();
    if (auto* ticker = ticker_.get()) ticker->queue_free();
}

// The first matching case wins. A debug build on Android skips the second case and, like a debug
// iOS build without a present store, reaches the mock, which also needs a save folder. When
// nothing matches, no backend is set.
void CloudSaveManager::start() {
    const Global& global = Global::get();
    const std::string system = engine::Os::platform_name();
    if (global.IS_SHOWCASE_BUILD) return;
    if (system == "iOS" && icloud_store_ && icloud_store_->is_present()) {
        engine::Log::info("Created ios cloud save backend");
        // Ownership of the store passes to the backend here, leaving icloud_store_ null.
        set_backend(std::make_unique<ICloudBackend>(std::move(icloud_store_)));
    } else if (system == "Android" && !global.IS_DEBUG_BUILD) {
        engine::Log::info("Created android cloud save backend");
        set_backend(std::make_unique<AndroidBackend>(PlatformManager::get().play_games()));
        // Signing in to the phone service while the title shows starts a sync.
        PlatformManager::get().play_games_authenticated.connect(this, [this](bool authed) {
            if (authed) sync();
        });
    } else if (global.IS_DEBUG_BUILD && !SaveManager::get().folder().empty()) {
        engine::Log::info("Created mock cloud save backend");
        set_backend(std::make_unique<MockCloudBackend>(SaveManager::get().folder()));
    }
}

// Assigning destroys the previous backend together with its signals, so each new one has to be
// connected afresh.
void CloudSaveManager::set_backend(std::unique_ptr<CloudBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    backend_->received.connect(this, [this](const std::string& key, const engine::Bytes& bytes) {
        on_received(key, bytes);
    });
    backend_->check_finished.connect(
        this, [this](const std::string& key, bool found) { on_check_finished(key, found); });
    // One ticker serves every later backend: it reads backend_ at each tick and idles while that
    // is null.
    if (!ticker_)
        ticker_ = ServiceTicker::start("CloudSaveManagerTicker", *this, [this](double delta) {
            if (backend_) backend_->process(delta);
        });
}

// Null both when there is no backend and when it is of another kind.
MockCloudBackend* CloudSaveManager::mock_backend() const {
    return dynamic_cast<MockCloudBackend*>(backend_.get());
}

// The last pushed bytes are kept, so an echo of that push is still recognised after a clear.
void CloudSaveManager::clear_cache() {
    pending_cloud_save.reset();
    bytes_seen_.clear();
}

bool CloudSaveManager::is_available() const {
    return backend_ && backend_->is_available();
}

void CloudSaveManager::sync() {
    if (!is_available()) return;
    // An undecided conflict comes back at every sync, ahead of the store's fresh answer.
    if (pending_cloud_save) cloud_save_available.emit(*pending_cloud_save);
    // The answer comes through on_received and on_check_finished, not as a result of this call.
    backend_->request_key(SAVE_KEY);
}

// Stamps the live profile, encodes it, and then either keeps the stamps or rolls them back. With
// cloud_synced_at 100, saved_at 90 and the clock at 500, the blob carries 500 in both; a refusal
// puts 100 and 90 back.
bool CloudSaveManager::push_save() {
    if (!is_available()) return false;
    SaveManager& saves = SaveManager::get();
    SaveData& live = saves.save;
    // The blob carries the new stamp, but the profile keeps it only once the store has the
    // bytes: a push that fails leaves the profile as it was.
    const double old_synced = live.cloud_synced_at;
    const double old_saved = live.saved_at;
    const double now = static_cast<double>(engine::Clock::get().unix_time());
    live.cloud_synced_at = now;
    live.saved_at = now;
    engine::Bytes bytes = saves.serialize_save_to_bytes();
    // An empty encoding stops here, so it cannot overwrite the good copy in the store.
    if (bytes.empty() || !backend_->save_blob(SAVE_KEY, bytes)) {
        live.cloud_synced_at = old_synced;
        live.saved_at = old_saved;
        engine::Log::warn("CloudSave: push failed (%s)",
                          bytes.empty() ? "the profile did not encode" : "the store refused it");
        return false;
    }
    // Saved locally only after the store took the bytes, so both copies carry the same stamp.
    saves.save_data();
    // This copy must come before the next line, which moves the bytes away.
    bytes_seen_[SAVE_KEY] = bytes;
    last_pushed_ = std::move(bytes);
    pushed_ = true;
    pending_cloud_save.reset();
    engine::Log::info("CloudSave: pushed %d bytes (cloud_synced_at=%s)",
                      static_cast<int>(last_pushed_.size()), format_synced_at(now));
    return true;
}

void CloudSaveManager::on_received(const std::string& key, const engine::Bytes& bytes) {
    // Before the first push last_pushed_ is empty, and without pushed_ an empty blob would count
    // as an echo.
    if (key == SAVE_KEY && pushed_ && bytes == last_pushed_) {
        // The game's own last push coming back is no news.
        bytes_seen_[key] = bytes;
        return;
    }
    bytes_seen_[key] = bytes;
    if (key != SAVE_KEY) return;
    std::optional<SaveData> cloud = SaveManager::deserialize_save_from_bytes(bytes);
    // Bytes that do not decode leave an earlier pending profile in place.
    if (!cloud) return;
    pending_cloud_save = std::move(*cloud);
    engine::Log::info("CloudSave: cloud save received (cloud_synced_at=%s, local=%s)",
                      pending_cloud_save->cloud_synced_at, SaveManager::get().save.cloud_synced_at);
    cloud_save_available.emit(*pending_cloud_save);
}

// A true result only says that the store had bytes: an echo or an undecodable blob completes the
// sync without a new pending profile.
void CloudSaveManager::on_check_finished(const std::string& key, bool found) {
    if (key == SAVE_KEY) sync_completed.emit(found);
}

void CloudSaveManager::accept_pending_cloud_save() {
    if (!pending_cloud_save) return;
    SaveData cloud = std::move(*pending_cloud_save);
    // Cleared before the profile is applied, so listeners to save_replaced no longer see a pending
    // conflict.
    pending_cloud_save.reset();
    const double saved_at = cloud.saved_at;
    SaveManager::get().apply_loaded_save(std::move(cloud));
    engine::Log::info("CloudSave: accepted cloud save (saved_at=%s)", saved_at);
    save_replaced.emit();
}

// The pending profile is kept in the overwritten slot before the push replaces it in the cloud.
// Only a successful push clears it, so after a failed one the conflict returns at the next sync.
void CloudSaveManager::reject_pending_cloud_save() {
    if (!pending_cloud_save) return;
    SaveManager::get().store_overwritten_save(*pending_cloud_save);
    push_save();
}

// Stops when there was nothing to restore. The restored profile is pushed so that the cloud
// follows it, and listeners are told even if that push fails.
void CloudSaveManager::restore_overwritten_save() {
    if (!SaveManager::get().restore_overwritten_save()) return;
    pending_cloud_save.reset();
    push_save();
    save_replaced.emit();
}

// The comparison is strict: with both stamps at 500 neither side is newer. A missing cloud copy is
// not newer here, and makes the local one newer below.
bool CloudSaveManager::is_cloud_newer(const SaveData* cloud) const {
    if (!cloud) return false;
    return cloud->cloud_synced_at > SaveManager::get().save.cloud_synced_at;
}

bool CloudSaveManager::is_local_newer(const SaveData* cloud) const {
    if (!cloud) return true;
    return SaveManager::get().save.cloud_synced_at > cloud->cloud_synced_at;
}

// Anything below one second, such as the stamp 0, reads as never synced. Fractions round to the
// nearest second, so 59.6 counts as 60.
std::string CloudSaveManager::format_synced_at(double unix_seconds) {
    if (unix_seconds < 1.0) return engine::TranslationServer::get().translate("UI_NEVER_SYNCED");
    const engine::DateTime t =
        engine::date_time_from_unix(static_cast<int64_t>(std::llround(unix_seconds)));
    return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}", t.year, t.month, t.day, t.hour,
                       t.minute);
}

}  // namespace game
