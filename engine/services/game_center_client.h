#pragma once
// The phone sign-in of iOS. Its answers are event records in a queue that the game drains each
// frame; an event is a JSON object with at least "type" (such as "authentication").

#include <nlohmann/json.hpp>

namespace engine {

class GameCenterClient {
public:
    virtual ~GameCenterClient() = default;

    /// Whether the native interface exists; without it nothing below ever answers.
    virtual bool is_present() const = 0;
    virtual void authenticate() = 0;
    virtual int pending_event_count() const = 0;
    /// The oldest pending event; null when there is none.
    virtual nlohmann::json pop_event() = 0;
};

class OfflineGameCenterClient final : public GameCenterClient {
public:
    bool is_present() const override { return false; }
    void authenticate() override {}
    int pending_event_count() const override { return 0; }
    nlohmann::json pop_event() override { return nullptr; }
};

}  // namespace engine
