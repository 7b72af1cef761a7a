/*
 * Connects the game to the store service of the system it runs on and turns the sign-in into one
 * credential, which is empty for an anonymous player. start picks a path by system name; the paths
 * lead to resolve, which keeps the credential and lets analytics identify the player. process then
 * goes on running the Steam callbacks each tick. The keyboard, achievement and debug calls need an
 * active Steam bridge, and ask whether it supports a call before making it.
 */
#include "game/services/platform_manager.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/io/os.h"
#include "engine/ui/control.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/global.h"
#include "game/services/service_ticker.h"

namespace game {

namespace {

const char* yes_no(bool value) {
    return value ? "true" : "false";
}

}  // namespace

const char* platform_name(Platform platform) {
    switch (platform) {
        case Platform::NONE:
            return "NONE";
        case Platform::STEAM:
            return "STEAM";
        case Platform::GOOGLE_PLAY:
            return "GOOGLE_PLAY";
    }
    return "NONE";
}

PlatformManager::PlatformManager() : PlatformManager(Components{}) {}

PlatformManager::PlatformManager(Components components) {
    set_components(std::move(components));
}

// Missing Play Games and Game Center clients are replaced by offline ones, so the rest of the
// class can use both without a null check. The store is left null on purpose: start_steam reads
// that as a build without Steam.
void PlatformManager::set_components(Components components) {
    components_ = std::move(components);
    if (!components_.play_games)
        components_.play_games = std::make_unique<engine::OfflinePlayGamesClient>();
    if (!components_.game_center)
        components_.game_center = std::make_unique<engine::OfflineGameCenterClient>();
}

PlatformManager::~PlatformManager() {
    // start_game_center may be suspended in a wait, and would resume on a destroyed object if it
    // were not cancelled.
    cancel_tasks();
    // The ticker's callback holds this object, so the ticker has to go with it. The handle gives
    // null if the ticker is already gone.
    if (auto* ticker = ticker_.get()) ticker->queue_free();
}

void PlatformManager::start() {
    const char* deck = std::getenv("SteamDeck");
    if (deck && std::string(deck) == "1") steam_deck_ = true;
    // A debug build stops here, before the ticker and before resolve, so the credential stays as
    // it was and no store is contacted.
    if (Global::get().IS_DEBUG_BUILD) {
        engine::Log::info("Platform integrations disabled (debug build)");
        return;
    }
    // Store callbacks and sign-in events arrive while a popup pauses the game.
    if (!ticker_)
        ticker_ = ServiceTicker::start("PlatformManagerTicker", *this,
                                       [this](double delta) { process(delta); });
    const std::string system = engine::Os::platform_name();
    if (system == "Android") {
        start_play_games();
    } else if (system == "iOS") {
        run(start_game_center());
    } else if (system == "Linux" || system == "Windows" || system == "macOS") {
        start_steam();
    } else {
        // A system without a store path resolves at once as anonymous.
        resolve("");
    }
}

void PlatformManager::process(double) {
    if (steam_active_) components_.store->run_callbacks();
    // Events are drained only until the sign-in is settled.
    if (game_center_active_ && !resolved_) drain_game_center();
}

void PlatformManager::resolve(std::string new_credential) {
    // The credential and resolved_ are set before analytics is called, so whatever it reads from
    // here is up to date.
    credential = std::move(new_credential);
    resolved_ = true;
    // The credential itself identifies the player; only whether there is one is logged.
    engine::Log::info("Platform resolved: platform=%s has_credential=%s", platform_name(platform),
                      yes_no(!credential.empty()));
    AnalyticsManager::get()._try_identify();
}

void PlatformManager::start_play_games() {
    engine::PlayGamesClient& client = *components_.play_games;
    if (!client.initialize() || !client.is_sign_in_available()) {
        engine::Log::warn("Google Play plugin not found!");
        resolve("");
        return;
    }
    engine::Log::info("Initializing Google Play");
    platform = Platform::GOOGLE_PLAY;
    // Both handlers are connected before check_authenticated, so an answer that comes at once is
    // not missed.
    client.authenticated.connect(this,
                                 [this](bool authed) { on_play_games_authenticated(authed); });
    client.server_token_received.connect(this, [this](std::string token) {
        engine::Log::info("Received Google Play server token");
        resolve(std::move(token));
    });
    client.check_authenticated();
}

void PlatformManager::on_play_games_authenticated(bool authed) {
    engine::Log::info("Received Google Play response (is_authenticated=%s)", yes_no(authed));
    if (!authed) {
        // Sign-in is tried once: the first negative answer starts it, and the second ends in an
        // anonymous player instead of asking for ever.
        if (!sign_in_attempted_) {
            sign_in_attempted_ = true;
            components_.play_games->sign_in();
            return;
        }
        play_games_authenticated.emit(false);
        resolve("");
        return;
    }
    play_games_authenticated_ = true;
    play_games_authenticated.emit(true);
    engine::Log::info("Requesting Google Play server info");
    // Nothing is resolved yet; the credential is the server token, which arrives through
    // server_token_received.
    components_.play_games->request_server_access(WEB_CLIENT_ID, false);
}

void PlatformManager::start_steam() {
    if (!components_.store) {
        // Builds for other stores carry no bridge at all: that is no fault, so no warning.
        engine::Log::info("Steam plugin not found!");
        resolve("");
        return;
    }
    engine::StoreBridge& store = *components_.store;
    const engine::StoreInitResult init = store.initialize();
    // Status 0 means success. On failure the bridge is dropped, and the player goes on without
    // Steam.
    if (init.status != 0) {
        engine::Log::warn("Steam init failed: %s", init.message);
        components_.store.reset();
        resolve("");
        return;
    }
    // Set only after a successful init, so the flag stands for a usable bridge; process and the
    // achievement calls test it instead of the pointer.
    steam_active_ = true;
    platform = Platform::STEAM;
    // A second way to detect the handheld, for when the environment variable is not set.
    if (supports(engine::StoreCall::IS_ON_STORE_HARDWARE) && store.is_on_store_hardware()) {
        steam_deck_ = true;
        const char* env = std::getenv("SteamDeck");
        engine::Log::info("Steam hardware detected: %s (env SteamDeck=%s)", yes_no(true),
                          env ? env : "");
    }
    store.keyboard_dismissed.connect(this, [this] {
        keyboard_shown_ = false;
        engine::Log::info("Floating keyboard dismissed");
        text_keyboard_closed.emit();
    });
    if (supports(engine::StoreCall::PERSONA_NAME)) steam_persona_name = store.persona_name();
    const bool has_id = supports(engine::StoreCall::USER_ID);
    // The 0 is only a filler: without an id the credential is empty and the stats request is never
    // reached.
    const std::uint64_t id = has_id ? store.user_id() : 0;
    // The persona name and the id stay out of the log: only whether each is known.
    engine::Log::info("Steam identity: persona=%s id=%s",
                      steam_persona_name.empty() ? "unknown" : "known",
                      has_id ? "known" : "unknown");
    // Resolved before the stats are requested, so identifying the player does not wait for them.
    resolve(has_id ? std::to_string(id) : "");
    store.stats_received.connect(
        this, [this](const engine::StoreStatsReceived& stats) { on_stats_received(stats); });
    if (!has_id || !supports(engine::StoreCall::REQUEST_USER_STATS)) {
        engine::Log::warn("Steam missing requestUserStats/getSteamID; achievements may not load");
        return;
    }
    store.request_user_stats(id);
}

void PlatformManager::on_stats_received(const engine::StoreStatsReceived& stats) {
    engine::Log::info("Steam user_stats_received (result=%d)", stats.result);
    // Result 1 is Steam's OK.
    if (stats.result != 1) {
        engine::Log::warn("Steam stats not OK (result=%d); achievements will not work",
                          stats.result);
        return;
    }
    stats_ready_ = true;
    // Stats can be received more than once, but the achievements are synced only after the first
    // good answer.
    if (achievements_synced_) return;
    achievements_synced_ = true;
    AchievementManager::get().sync_steam_achievements();
}

engine::Task<> PlatformManager::start_game_center() {
    if (!components_.game_center->is_present()) {
        engine::Log::warn("Game Center plugin not found!");
        resolve("");
        co_return;
    }
    engine::Log::info("Initializing Game Center");
    // From here process drains the events each tick, so the sign-in can resolve while this task is
    // still waiting.
    game_center_active_ = true;
    co_await engine::wait_unpaused(GC_AUTH_WAIT);
    components_.game_center->authenticate();
    co_await engine::wait_unpaused(GC_AUTH_TIMEOUT);
    // process may have resolved during the wait; going on would resolve a second time.
    if (resolved_) co_return;
    // A last look for events that came in after the latest tick, before giving up.
    drain_game_center();
    if (resolved_) co_return;
    engine::Log::warn("Game Center auth timed out, continuing anonymous");
    resolve("");
}

void PlatformManager::drain_game_center() {
    engine::GameCenterClient& center = *components_.game_center;
    while (center.pending_event_count() > 0) {
        const nlohmann::json event = center.pop_event();
        if (!event.is_object() || event.value("type", std::string{}) != "authentication") continue;
        // Only a successful sign-in sets the name, with the alias standing in for an empty display
        // name. The credential is empty either way: Game Center supplies a name here, not an
        // identity.
        if (event.value("result", std::string{}) == "ok") {
            apple_display_name = event.value("displayName", std::string{});
            if (apple_display_name.empty())
                apple_display_name = event.value("alias", std::string{});
        }
        engine::Log::info("Game Center resolved (name=%s)",
                          apple_display_name.empty() ? "none" : "known");
        resolve("");
    }
}

bool PlatformManager::show_text_keyboard(engine::Control* control) {
    if (!control || !steam_active_) return false;
    if (!supports(engine::StoreCall::SHOW_FLOATING_KEYBOARD)) {
        engine::Log::warn("Steam build lacks showFloatingGamepadTextInput");
        return false;
    }
    if (!control->is_inside_tree()) return false;
    // The store places its keyboard by the field's size and x; the field is reported at the
    // window's top edge, where the keyboard never covers it.
    const engine::Transform2D transform = control->get_screen_transform();
    // The lengths of the transform's axes are the scale on screen. A field of 200 by 40 with both
    // lengths at 1.5 is reported as 300 by 60; any rotation is left out.
    const engine::Vec2 scale{transform.x.length(), transform.y.length()};
    const engine::Vec2 size{control->get_size().x * scale.x, control->get_size().y * scale.y};
    const int x = static_cast<int>(transform.origin.x);
    const int y = 0;
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Keeps the store's answer, so hide_text_keyboard does nothing after a refused request.
    keyboard_shown_ =
        components_.store->show_floating_keyboard(KEYBOARD_SINGLE_LINE, x, y, width, height);
    const bool big_picture =
        supports(engine::StoreCall::IS_BIG_PICTURE) && components_.store->is_big_picture();
    engine::Log::info("Floating keyboard: ok=%s deck=%s bigpicture=%s rect=(%d,%d %dx%d)",
                      yes_no(keyboard_shown_), yes_no(steam_deck_), yes_no(big_picture), x, y,
                      width, height);
    return keyboard_shown_;
}

void PlatformManager::hide_text_keyboard() {
    // The dismissed signal clears this flag too, so a keyboard the player has closed is not
    // dismissed again.
    if (!keyboard_shown_) return;
    if (supports(engine::StoreCall::DISMISS_FLOATING_KEYBOARD))
        components_.store->dismiss_floating_keyboard();
    keyboard_shown_ = false;
}

void PlatformManager::unlock_steam_achievement(const std::string& name) {
    if (name.empty()) return;
    if (!steam_active_) {
        engine::Log::info("Steam achievement '%s' skipped: no Steam", name);
        return;
    }
    if (!supports(engine::StoreCall::SET_ACHIEVEMENT)) {
        engine::Log::warn("Steam missing setAchievement(); cannot unlock '%s'", name);
        return;
    }
    // This only warns; the unlock is still tried.
    if (!stats_ready_)
        engine::Log::warn("Steam stats not ready; achievement '%s' may not persist", name);
    const bool set = components_.store->set_achievement(name);
    engine::Log::info("setAchievement('%s') -> %s", name, yes_no(set));
    // Steam keeps the change on the client until the stats are stored, so this call is what sends
    // it.
    if (supports(engine::StoreCall::STORE_STATS)) components_.store->store_stats();
    steam_achievement_unlocked.emit(name);
}

void PlatformManager::debug_reset_steam_achievements() {
    if (!steam_active_ || !supports(engine::StoreCall::RESET_ALL_STATS)) {
        engine::Log::warn("Cannot reset Steam stats (no Steam)");
        return;
    }
    // The argument true resets the achievements along with the stats.
    components_.store->reset_all_stats(true);
    if (supports(engine::StoreCall::STORE_STATS)) components_.store->store_stats();
    engine::Log::info("Reset all Steam stats & achievements");
}

void PlatformManager::debug_log_steam_achievement(const std::string& name) {
    if (!steam_active_ || !supports(engine::StoreCall::GET_ACHIEVEMENT)) {
        engine::Log::warn("Cannot read Steam achievement (no Steam)");
        return;
    }
    // An empty optional means the state could not be read, and is logged as unknown instead of
    // false.
    const std::optional<bool> state = components_.store->achievement_state(name);
    engine::Log::info("stats_ready=%s getAchievement('%s') -> %s", yes_no(stats_ready_), name,
                      state ? yes_no(*state) : "unknown");
}

void PlatformManager::debug_list_steam_achievements() {
    if (!steam_active_ || !supports(engine::StoreCall::ACHIEVEMENT_NAMES)) {
        engine::Log::warn("Cannot list Steam achievements (no Steam)");
        return;
    }
    const int count = components_.store->achievement_count();
    engine::Log::info("Steam knows %d achievements for this app (stats_ready=%s):", count,
                      yes_no(stats_ready_));
    for (int i = 0; i < count; ++i)
        engine::Log::info("  [%d] %s", i, components_.store->achievement_name(i));
}

std::string PlatformManager::get_display_name_for_alias(const engine::BackendAlias& alias) const {
    // The local player's own alias shows the current Steam name, ahead of any name saved in the
    // props.
    if (!steam_persona_name.empty() && alias.identifier == credential) return steam_persona_name;
    if (alias.player) {
        // The order is the priority, and empty values are passed over: with an empty
        // STEAM_PERSONA_NAME and an APPLE_DISPLAY_NAME of "Player7", the result is "Player7".
        for (const char* key :
             {"STEAM_PERSONA_NAME", "APPLE_DISPLAY_NAME", "META_STEAMWORKS_PERSONA_NAME",
              "META_GOOGLE_PLAY_GAMES_DISPLAY_NAME"}) {
            auto it = alias.player->props.find(key);
            if (it != alias.player->props.end() && !it->second.empty()) return it->second;
        }
    }
    // The last resort, when no stored name is usable or the alias carries no player: a name made
    // from the identifier.
    return AnalyticsManager::from_identifier(alias.identifier);
}

}  // namespace game
