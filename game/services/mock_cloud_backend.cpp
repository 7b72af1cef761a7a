/*
 * Plays the part of a cloud store with plain files, one for each key. save_blob writes straight
 * away, while request_key starts a task that waits, reads the file and then emits its answer.
 */
#include "game/services/mock_cloud_backend.h"

#include <system_error>

#include "engine/core/wait.h"
#include "engine/io/files.h"

namespace game {

MockCloudBackend::MockCloudBackend(std::filesystem::path user_folder)
    : folder_(std::move(user_folder) / DIR) {}

std::filesystem::path MockCloudBackend::file_of(const std::string& key) const {
    return folder_ / (key + ".bin");
}

void MockCloudBackend::clear() {
    // With an error code a missing folder gives an empty loop instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

void MockCloudBackend::request_key(const std::string& key) {
    run(answer(key));
}

// The key is taken by value because the task outlives the call that started it.
engine::Task<> MockCloudBackend::answer(std::string key) {
    if (simulated_delay > 0.0) co_await engine::wait_unpaused(simulated_delay);
    // Read after the wait, so a blob saved meanwhile is found.
    std::optional<engine::Bytes> bytes = engine::Files::read(file_of(key));
    if (bytes && !bytes->empty()) {
        received.emit(key, *bytes);
        check_finished.emit(key, true);
    } else {
        check_finished.emit(key, false);
    }
}

bool MockCloudBackend::save_blob(const std::string& key, const engine::Bytes& data) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    return engine::Files::write_atomic(file_of(key), data);
}

}  // namespace game
