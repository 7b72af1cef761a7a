#pragma once
// The developers' cloud store: each key's blob is the file `cloud_mock/<key>.bin` in the user
// folder, so two user folders can share one store through a link. A request answers after
// `simulated_delay` seconds, as a real store would answer late; a write lands at once.

#include <filesystem>

#include "game/services/cloud_backend.h"

namespace game {

class MockCloudBackend final : public CloudBackend {
public:
    static constexpr const char* DIR = "cloud_mock";

    explicit MockCloudBackend(std::filesystem::path user_folder);

    const char* backend_name() const override { return "MockCloudBackend"; }
    bool is_available() const override { return true; }
    void request_key(const std::string& key) override;
    bool save_blob(const std::string& key, const engine::Bytes& data) override;

    std::filesystem::path file_of(const std::string& key) const;
    /// Deletes every file of the store's folder (its sub-folders stay); the console's clear.
    void clear();

    /// Seconds a request waits; the console changes it.
    double simulated_delay = 2.0;

private:
    engine::Task<> answer(std::string key);

    std::filesystem::path folder_;
};

}  // namespace game
