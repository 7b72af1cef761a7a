#pragma once
// The key-value cloud store of iOS. Changes made on other devices arrive as event records in a
// queue drained each frame: {"type": "key_value_changed", "changed_values": {key: bytes}}, the
// bytes as a JSON binary value.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/bytes.h"

namespace engine {

class ICloudKeyValueStore {
public:
    virtual ~ICloudKeyValueStore() = default;

    /// Whether the native bridge exists; without it nothing is stored or read.
    virtual bool is_present() const = 0;
    virtual void set(std::string_view key, ByteView data) = 0;
    virtual void synchronize() = 0;
    /// The stored bytes, or nothing when the key holds no byte value.
    virtual std::optional<Bytes> get(std::string_view key) const = 0;
    virtual int pending_event_count() const = 0;
    /// The oldest pending event; null when there is none.
    virtual nlohmann::json pop_event() = 0;
};

class OfflineICloudKeyValueStore final : public ICloudKeyValueStore {
public:
    bool is_present() const override { return false; }
    void set(std::string_view, ByteView) override {}
    void synchronize() override {}
    std::optional<Bytes> get(std::string_view) const override { return std::nullopt; }
    int pending_event_count() const override { return 0; }
    nlohmann::json pop_event() override { return nullptr; }
};

}  // namespace engine
