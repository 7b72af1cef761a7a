#pragma once
// The desktop store's client interface: sign-in identity, statistics and achievements, handheld
// detection and the floating gamepad keyboard. Apart from `initialize` and `run_callbacks`, a
// store build may lack any call; callers ask `supports` before making one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

struct StoreInitResult {
    int status = 0;  // 0 = success
    std::string message;
};

struct StoreStatsReceived {
    std::uint64_t game_id = 0;
    int result = 0;  // 1 = success
    std::uint64_t user_id = 0;
};

enum class StoreCall {
    IS_ON_STORE_HARDWARE,
    PERSONA_NAME,
    USER_ID,
    REQUEST_USER_STATS,
    SET_ACHIEVEMENT,
    STORE_STATS,
    RESET_ALL_STATS,
    GET_ACHIEVEMENT,
    ACHIEVEMENT_NAMES,
    SHOW_FLOATING_KEYBOARD,
    DISMISS_FLOATING_KEYBOARD,
    IS_BIG_PICTURE,
};

class StoreBridge {
public:
    virtual ~StoreBridge() = default;

    virtual StoreInitResult initialize() = 0;
    virtual bool supports(StoreCall call) const = 0;

    virtual bool is_on_store_hardware() const = 0;
    virtual std::string persona_name() const = 0;
    virtual std::uint64_t user_id() const = 0;
    /// Answered by `stats_received`.
    virtual void request_user_stats(std::uint64_t user_id) = 0;
    /// Whether it was set.
    virtual bool set_achievement(std::string_view api_name) = 0;
    virtual bool store_stats() = 0;
    virtual bool reset_all_stats(bool achievements_too) = 0;
    /// The achieved state, or nothing when the store does not know the achievement.
    virtual std::optional<bool> achievement_state(std::string_view api_name) const = 0;
    virtual int achievement_count() const = 0;
    virtual std::string achievement_name(int index) const = 0;
    /// Single-line mode is 0. True when it opened; its dismissal raises `keyboard_dismissed`.
    virtual bool show_floating_keyboard(int mode, int x, int y, int width, int height) = 0;
    virtual void dismiss_floating_keyboard() = 0;
    virtual bool is_big_picture() const = 0;
    /// Delivers the store's pending answers; called every rendered frame.
    virtual void run_callbacks() = 0;

    Signal<StoreStatsReceived> stats_received;
    Signal<> keyboard_dismissed;
};

/// A build without the desktop store: initialisation fails with a message, no other call is
/// supported, and nothing ever answers.
class OfflineStoreBridge final : public StoreBridge {
public:
    static constexpr int NOT_AVAILABLE = 1;

    StoreInitResult initialize() override;
    bool supports(StoreCall) const override { return false; }
    bool is_on_store_hardware() const override { return false; }
    std::string persona_name() const override { return {}; }
    std::uint64_t user_id() const override { return 0; }
    void request_user_stats(std::uint64_t) override {}
    bool set_achievement(std::string_view) override { return false; }
    bool store_stats() override { return false; }
    bool reset_all_stats(bool) override { return false; }
    std::optional<bool> achievement_state(std::string_view) const override { return std::nullopt; }
    int achievement_count() const override { return 0; }
    std::string achievement_name(int) const override { return {}; }
    bool show_floating_keyboard(int, int, int, int, int) override { return false; }
    void dismiss_floating_keyboard() override {}
    bool is_big_picture() const override { return false; }
    void run_callbacks() override {}
};

}  // namespace engine
