/*
 * Keeps a backend session as a small state machine, from DISABLED through WAITING and IDENTIFYING
 * to READY. Starting it hands the daily leaderboard its backend and, outside a debug build,
 * launches two separate tasks: one fetches patch notes, the other identifies the player and gets a
 * single retry. Once READY, events, flushes and feedback reach client_ if the player consents. A
 * ticker drives the periodic health check, and its outcome meets the client's connection signals
 * in set_online, which reports changes only.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/text_hash.h"
#include "engine/core/wait.h"
#include "game/data/game_info.h"
#include "game/services/backend_daily_backend.h"
#include "game/services/daily_leaderboard.h"
#include "game/services/global.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "game/services/service_ticker.h"
#include "game/services/settings_manager.h"

namespace game {

// from_identifier picks words by position, so reordering or replacing entries here or in ANIMALS
// renames existing players. Both lists must keep 50 words: a shorter initializer would leave null
// pointers at the end.
const std::array<const char*, 50> AnalyticsManager::ADJECTIVES = {
    "Brave",  "Calm",   "Clever", "Daring", "Eager",  "Fancy",  "Gentle", "Happy",  "Jolly",
    "Keen",   "Lively", "Lucky",  "Merry",  "Mighty", "Nimble", "Noble",  "Plucky", "Proud",
    "Quick",  "Quiet",  "Rapid",  "Rusty",  "Shiny",  "Silent", "Sleepy", "Sly",    "Smooth",
    "Snappy", "Speedy", "Steady", "Stormy", "Sunny",  "Swift",  "Tidy",   "Tiny",   "Tough",
    "Vivid",  "Wild",   "Wise",   "Witty",  "Zesty",  "Bold",   "Bright", "Cosmic", "Dizzy",
    "Fuzzy",  "Golden", "Grumpy", "Hidden", "Icy"};

const std::array<const char*, 50> AnalyticsManager::ANIMALS = {
    "Falcon", "Panda",  "Wolf",    "Otter",    "Hawk",   "Lynx",    "Raven",   "Fox",    "Bear",
    "Owl",    "Tiger",  "Dolphin", "Eagle",    "Cobra",  "Crane",   "Badger",  "Bison",  "Jaguar",
    "Heron",  "Viper",  "Mantis",  "Moose",    "Osprey", "Penguin", "Rabbit",  "Salmon", "Turtle",
    "Wombat", "Yak",    "Zebra",   "Gecko",    "Hyena",  "Ibis",    "Koala",   "Lemur",  "Newt",
    "Ocelot", "Parrot", "Quail",   "Starling", "Toucan", "Urchin",  "Vulture", "Walrus", "Axolotl",
    "Beetle", "Coyote", "Donkey",  "Ferret",   "Gorilla"};

// client_ is dereferenced without a null check throughout, so it holds a client from construction
// on.
AnalyticsManager::AnalyticsManager()
    : client_(std::make_unique<engine::OfflineBackendClient>(std::filesystem::path{})) {}

AnalyticsManager::~AnalyticsManager() {
    // The coroutines use this object's members after their waits, so they are cancelled while
    // those members still exist.
    cancel_tasks();
    if (auto* ticker = ticker_.get()) ticker->queue_free();
}

// Belongs before start, which connects to the signals of the client held at that moment. The new
// client must not be null.
void AnalyticsManager::set_client(std::unique_ptr<engine::BackendClient> client) {
    client_ = std::move(client);
}

void AnalyticsManager::start() {
    // Comes before the debug check, so the daily leaderboard has its backend in a debug build too.
    DailyLeaderboard::get().set_backend(std::make_unique<BackendDailyBackend>(*this));
    if (Global::get().IS_DEBUG_BUILD) {
        engine::Log::info("Analytics disabled (debug build)");
        return;
    }
    start_session();
    client_->connection_restored.connect(this, [this] { set_online(true); });
    client_->connection_lost.connect(this, [this] { set_online(false); });
    if (!ticker_)
        ticker_ = ServiceTicker::start("AnalyticsManagerTicker", *this,
                                       [this](double delta) { process(delta); });
}

void AnalyticsManager::process(double delta) {
    // The heartbeat counts only while the game runs: an open popup pauses the tree.
    const engine::SceneTree* tree = engine::SceneTree::current();
    if (tree && tree->is_paused()) return;
    heartbeat_timer_ += delta;
    if (heartbeat_timer_ < HEARTBEAT_INTERVAL) return;
    // The overshoot is dropped: 14.99 s plus a 0.03 s frame fires at 15.02 s and counts again from
    // 0, so one long frame gives one heartbeat, not several.
    heartbeat_timer_ = 0.0;
    run(heartbeat());
}

void AnalyticsManager::start_session() {
    // A running session is left alone. After giving up the state is DISABLED again and passes
    // here, but identify_retried_ is still set, so that session gets a single attempt.
    if (state_ != State::DISABLED) return;
    // A build without a backend client has nothing to identify with: the session stays off,
    // as after a failed identification, without the retry.
    if (!client_->is_initialized() && !client_->initialize()) {
        engine::Log::info("No game backend in this build; online services stay off");
        return;
    }
    // Must precede _try_identify, which refuses every other state. If the platform is not resolved
    // yet, the session stays WAITING until _try_identify is called again.
    state_ = State::WAITING;
    run(fetch_patchnotes());
    _try_identify();
}

bool AnalyticsManager::is_active() const {
    return SettingsManager::get().use_analytics && is_ready();
}

bool AnalyticsManager::is_online() const {
    // Any last status other than FAILED counts as online, so a READY session needs no completed
    // health check first.
    return is_ready() && client_->last_health_status() != engine::HealthStatus::FAILED;
}

void AnalyticsManager::track(const std::string& event_name, const Props& props) {
    tracked.emit(event_name, props);
    if (is_active()) client_->track(event_name, props);
}

void AnalyticsManager::flush() {
    if (is_active()) client_->flush();
}

void AnalyticsManager::track_and_flush(const std::string& event_name, const Props& props) {
    track(event_name, props);
    flush();
}

void AnalyticsManager::_try_identify() {
    if (state_ != State::WAITING) {
        engine::Log::info("Tried to identify while the session is still being set up");
        return;
    }
    if (!PlatformManager::get().is_resolved()) {
        engine::Log::info("Tried to identify but platform not resolved yet");
        return;
    }
    run(identify());
}

engine::Task<> AnalyticsManager::identify() {
    // Set before the first co_await, so a _try_identify call that arrives while the backend is
    // answering is turned away.
    state_ = State::IDENTIFYING;
    const PlatformManager& platform = PlatformManager::get();
    std::optional<engine::BackendPlayer> found;
    if (platform.credential.empty()) {
        engine::Log::info("Identifying as Anonymous");
        // value_or folds a failed call and an answer without a player into the same empty result,
        // so both take the retry path below.
        found = (co_await client_->identify("anonymous", client_->local_identifier()))
                    .value_or(std::nullopt);
        if (found && !platform.apple_display_name.empty())
            client_->set_player_prop("APPLE_DISPLAY_NAME", platform.apple_display_name);
    } else if (platform.platform == Platform::GOOGLE_PLAY) {
        engine::Log::info("Identifying as Google Play");
        found = (co_await client_->identify_with_play_games(platform.credential))
                    .value_or(std::nullopt);
    } else {
        // Every platform other than Google Play that has a credential ends up here.
        engine::Log::info("Identifying as Steam");
        found =
            (co_await client_->identify("steam_id", platform.credential)).value_or(std::nullopt);
        if (found && !platform.steam_persona_name.empty())
            client_->set_player_prop("STEAM_PERSONA_NAME", platform.steam_persona_name);
    }
    if (!found) {
        if (identify_retried_) {
            engine::Log::warn("Backend identification failed again; giving up until restart");
            state_ = State::DISABLED;
            co_return;
        }
        identify_retried_ = true;
        // Back to WAITING before the delay, or the retry would be refused. If another call
        // identifies during the delay, the state has moved on and the retry below does nothing.
        state_ = State::WAITING;
        engine::Log::warn("Backend identification failed; retrying in %d seconds",
                          static_cast<int>(IDENTIFY_RETRY_DELAY));
        co_await engine::wait_unpaused(IDENTIFY_RETRY_DELAY);
        _try_identify();
        co_return;
    }
    // The player and the READY state are in place before analytics_ready goes out, so its
    // listeners can already use the session.
    player = std::move(found);
    state_ = State::READY;
    // The player's id stays out of the log.
    engine::Log::info("Backend session started (player identified)");
    client_->notify_session_started();
    analytics_ready.emit();
}

engine::Task<> AnalyticsManager::heartbeat() {
    if (!is_ready()) {
        set_online(false);
        co_return;
    }
    co_await client_->check_health();
    // Computed anew after the await from the status the client now holds, rather than from the
    // check's own result.
    set_online(is_online());
}

// online_ is the last state announced, not the source of is_online. A connection signal can change
// it between two heartbeats.
void AnalyticsManager::set_online(bool online) {
    if (online == online_) return;
    online_ = online;
    online_state_changed.emit(online);
}

engine::Task<> AnalyticsManager::fetch_patchnotes() {
    std::optional<engine::LiveConfig> config =
        (co_await client_->fetch_live_config()).value_or(std::nullopt);
    if (!config) {
        engine::Log::info("Live config unavailable, skipping patchnotes");
        co_return;
    }
    // For a version "1.2" the key would be "patchnotes_1.2". A configuration without that key
    // still emits patchnotes_fetched, with empty notes; a failed fetch emits nothing.
    auto it = config->props.find(std::string("patchnotes_") + GAME_VERSION);
    patchnotes = it == config->props.end() ? "" : it->second;
    patchnotes_fetched.emit();
}

// The arguments are taken by value so that the coroutine owns them across its suspensions. A
// failed call counts as false.
engine::Task<bool> AnalyticsManager::send_feedback(std::string category, std::string comment,
                                                   Props props) {
    if (!is_active()) co_return false;
    co_return (
        co_await client_->send_feedback(std::move(category), std::move(comment), std::move(props)))
        .value_or(false);
}

bool AnalyticsManager::has_seen_patchnotes() const {
    const auto& progress = SaveManager::get().save.achievement_progress;
    auto it = progress.find(std::string("seen_patchnotes_") + GAME_VERSION);
    // get_if gives null when the entry holds another type, so a missing entry and one that is not
    // a bool both read as not seen.
    const bool* seen = it == progress.end() ? nullptr : std::get_if<bool>(&it->second);
    return seen && *seen;
}

void AnalyticsManager::mark_patchnotes_seen() {
    SaveManager::get().mark_patchnotes_as_seen();
}

std::string AnalyticsManager::from_identifier(const std::string& identifier) {
    // The remainder picks the adjective and the quotient the animal, so the two vary
    // independently. A hash of 107 gives index 7 and index 2, "Happy Wolf". There are 2500 names,
    // so different identifiers can share one.
    const uint32_t h = engine::hash_text(identifier);
    return std::string(ADJECTIVES[h % 50]) + " " + ANIMALS[(h / 50) % 50];
}

}  // namespace game
