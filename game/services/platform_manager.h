#pragma once
// The platform service the game runs under: the desktop store, the phone games service of
// Android, or the phone sign-in of iOS. It signs the player in there and hands the result on: a
// credential and names for the game backend, the store's achievements, the phone sign-in for
// the cloud saves, handheld detection and the store's floating keyboard. The outside components
// are interfaces of the engine; a build without one holds its offline form, and every missing
// component or call is a log line, never a stop. Debug builds resolve nothing.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/services/backend_records.h"
#include "engine/services/game_center_client.h"
#include "engine/services/play_games_client.h"
#include "engine/services/store_bridge.h"
#include "game/services/service.h"

namespace engine {
class Control;
}

namespace game {

class ServiceTicker;

enum class Platform { NONE, STEAM, GOOGLE_PLAY };
const char* platform_name(Platform platform);

class PlatformManager : public Service<PlatformManager>,
                        public engine::Object,
                        public engine::TaskScope {
public:
    static constexpr double GC_AUTH_TIMEOUT = 10.0;
    static constexpr double GC_AUTH_WAIT = 0.5;
    static constexpr int KEYBOARD_SINGLE_LINE = 0;
    /// The game's OAuth client for the phone games service's server-side access.
    static constexpr const char* WEB_CLIENT_ID =
        "418250376194-k3v9q2m7x1c8d5f0b6n4p2r7t9w1y3z5.apps.googleusercontent.com";

    /// The outside components. No store bridge: a build without the desktop store; the phone
    /// components missing stay offline.
    struct Components {
        std::unique_ptr<engine::StoreBridge> store;
        std::unique_ptr<engine::PlayGamesClient> play_games;
        std::unique_ptr<engine::GameCenterClient> game_center;
    };

    PlatformManager();
    explicit PlatformManager(Components components);
    ~PlatformManager() override;

    /// Replaces the outside components before `start` (tests, a build that has them).
    void set_components(Components components);

    /// Finds the platform by the build and the system (`engine::Os::platform_name`).
    void start();

    bool is_resolved() const { return resolved_; }
    bool is_steam_deck() const { return steam_deck_; }
    bool is_play_games_authenticated() const { return play_games_authenticated_; }
    bool is_stats_ready() const { return stats_ready_; }
    /// The desktop store is signed in.
    bool has_steam() const { return steam_active_; }
    engine::PlayGamesClient& play_games() { return *components_.play_games; }

    bool show_text_keyboard(engine::Control* control);
    void hide_text_keyboard();

    void unlock_steam_achievement(const std::string& name);
    void debug_reset_steam_achievements();
    void debug_log_steam_achievement(const std::string& name);
    void debug_list_steam_achievements();

    std::string get_display_name_for_alias(const engine::BackendAlias& alias) const;

    Platform platform = Platform::NONE;
    /// "" (anonymous), the store's user id in decimal, or the phone service's server token.
    std::string credential;
    std::string steam_persona_name;
    std::string apple_display_name;

    engine::Signal<bool> play_games_authenticated;
    engine::Signal<> text_keyboard_closed;
    /// A store achievement was set (tests and the console listen).
    engine::Signal<std::string> steam_achievement_unlocked;

private:
    void process(double delta);
    void resolve(std::string credential);
    void start_play_games();
    void on_play_games_authenticated(bool authed);
    void start_steam();
    void on_stats_received(const engine::StoreStatsReceived& stats);
    engine::Task<> start_game_center();
    void drain_game_center();
    bool supports(engine::StoreCall call) const {
        return steam_active_ && components_.store->supports(call);
    }

    Components components_;
    bool resolved_ = false;
    bool sign_in_attempted_ = false;
    bool play_games_authenticated_ = false;
    bool steam_active_ = false;
    bool steam_deck_ = false;
    bool keyboard_shown_ = false;
    bool game_center_active_ = false;
    bool stats_ready_ = false;
    bool achievements_synced_ = false;
    engine::Handle<ServiceTicker> ticker_;
};

}  // namespace game
