/*
 * Answers requests for cloud values from the key-value store, at once or after a wait. request_key
 * reports a value that is already there, else it starts a countdown, which process runs down after
 * it has drained the change events. Whenever a value is found, received goes out before
 * check_finished.
 */
#include "game/services/icloud_backend.h"

#include <vector>

namespace game {

ICloudBackend::ICloudBackend(std::unique_ptr<engine::ICloudKeyValueStore> store)
    : store_(std::move(store)) {}

void ICloudBackend::request_key(const std::string& key) {
    if (!is_available()) return;
    // The key stays watched after its request ends, so later changes from other devices are still
    // passed on.
    watched_.insert(key);
    store_->synchronize();
    std::optional<engine::Bytes> value = store_->get(key);
    if (value && !value->empty()) {
        received.emit(key, *value);
        check_finished.emit(key, true);
        return;
    }
    // Asking again for a waiting key restarts its countdown.
    pending_checks_[key] = CHECK_TIMEOUT;
}

bool ICloudBackend::save_blob(const std::string& key, const engine::Bytes& data) {
    if (!is_available()) return false;
    store_->set(key, data);
    store_->synchronize();
    return true;
}

void ICloudBackend::process(double delta) {
    if (!is_available()) return;
    while (store_->pending_event_count() > 0) {
        const nlohmann::json event = store_->pop_event();
        if (!event.is_object() || event.value("type", std::string{}) != "key_value_changed")
            continue;
        auto changed = event.find("changed_values");
        if (changed == event.end() || !changed->is_object()) continue;
        for (const auto& [key, value] : changed->items()) {
            if (!watched_.count(key) || !value.is_binary()) continue;
            received.emit(key, engine::Bytes(value.get_binary().begin(), value.get_binary().end()));
            // erase returns 1 only while a request waits, so an unasked change emits received
            // alone.
            if (pending_checks_.erase(key)) check_finished.emit(key, true);
        }
    }
    // Ended keys are collected first, since erasing inside the loop would break the iteration.
    std::vector<std::string> ended;
    for (auto& [key, left] : pending_checks_) {
        left -= delta;
        if (left <= 0.0) ended.push_back(key);
    }
    for (const std::string& key : ended) {
        pending_checks_.erase(key);
        std::optional<engine::Bytes> value = store_->get(key);
        if (value && !value->empty()) {
            received.emit(key, *value);
            check_finished.emit(key, true);
        } else {
            check_finished.emit(key, false);
        }
    }
}

}  // namespace game
