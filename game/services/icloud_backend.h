#pragma once
// The cloud copy in the key-value store of iOS. A value another device wrote may arrive later
// through a change event; a request waits CHECK_TIMEOUT seconds for it before it answers that
// nothing was found.

#include <map>
#include <memory>
#include <set>

#include "engine/services/icloud_key_value_store.h"
#include "game/services/cloud_backend.h"

namespace game {

class ICloudBackend final : public CloudBackend {
public:
    static constexpr const char* SINGLETON_NAME = "ICloud";
    static constexpr double CHECK_TIMEOUT = 6.0;

    explicit ICloudBackend(std::unique_ptr<engine::ICloudKeyValueStore> store);

    const char* backend_name() const override { return "ICloudBackend"; }
    bool is_available() const override { return store_->is_present(); }
    void request_key(const std::string& key) override;
    bool save_blob(const std::string& key, const engine::Bytes& data) override;
    void process(double delta) override;

private:
    std::unique_ptr<engine::ICloudKeyValueStore> store_;
    std::set<std::string> watched_;
    std::map<std::string, double> pending_checks_;
};

}  // namespace game
