/*
 * Scripts four platform components through public fields that a test sets beforehand and reads
 * afterwards. The store and the phone games service report through signals, and the games service
 * emits its answer inside the call that asks for it. The phone sign-in and the cloud store instead
 * queue JSON events, which the caller collects with `pending_event_count` and `pop_event`. None of
 * them waits or uses a thread, so results depend only on the order of calls.
 */
#pragma once
// Scripted stand-ins for the platform's outside components, answering as the real ones would:
// a desktop store whose calls a test can take away and whose stats callback it fires, a phone
// games service that refuses or accepts sign-ins and keeps snapshots, a phone sign-in that
// queues events, and a key-value cloud store with change events.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/game_center_client.h"
#include "engine/services/icloud_key_value_store.h"
#include "engine/services/play_games_client.h"
#include "engine/services/store_bridge.h"

namespace game::test {

class ScriptedStoreBridge final : public engine::StoreBridge {
public:
    engine::StoreInitResult init{0, ""};
    // Calls listed here are reported as unsupported by `supports`. The methods themselves don't
    // look at the set, so honouring it is up to the caller.
    std::set<engine::StoreCall> missing;
    bool on_hardware = false;
    std::string persona = "Cue Master";
    std::uint64_t id = 76561198000000042ull;
    // Requests are only recorded; no stats signal follows until the test calls `answer_stats`.
    std::vector<std::uint64_t> stats_requests;
    // The names the store knows, with whether each is unlocked. The map keeps them sorted, so
    // index 0 is WIN_CLASSIC and index 1 is WIN_SPOOKY.
    std::map<std::string, bool> achievements{{"WIN_CLASSIC", false}, {"WIN_SPOOKY", false}};
    int stores = 0;
    bool keyboard_opens = true;
    std::vector<std::vector<int>> keyboards;

    engine::StoreInitResult initialize() override { return init; }
    bool supports(engine::StoreCall call) const override { return !missing.count(call); }
    bool is_on_store_hardware() const override { return on_hardware; }
    std::string persona_name() const override { return persona; }
    std::uint64_t user_id() const override { return id; }
    void request_user_stats(std::uint64_t user) override { stats_requests.push_back(user); }
    // An unknown name is refused and not added, so a misspelt achievement shows up as false.
    bool set_achievement(std::string_view name) override {
        auto it = achievements.find(std::string(name));
        if (it == achievements.end()) return false;
        it->second = true;
        return true;
    }
    bool store_stats() override { return ++stores > 0; }
    // Locks every achievement again whatever the flag says; the names stay known.
    bool reset_all_stats(bool) override {
        for (auto& [name, done] : achievements) done = false;
        return true;
    }
    // Empty means the store doesn't know the name, while false means known but still locked.
    std::optional<bool> achievement_state(std::string_view name) const override {
        auto it = achievements.find(std::string(name));
        return it == achievements.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    int achievement_count() const override { return static_cast<int>(achievements.size()); }
    // `index` must lie from 0 to `achievement_count() - 1`, because the iterator is advanced
    // without a check.
    std::string achievement_name(int index) const override {
        auto it = achievements.begin();
        std::advance(it, index);
        return it->first;
    }
    // The request is recorded even when `keyboard_opens` is false, so a test can see an attempt
    // that failed.
    bool show_floating_keyboard(int mode, int x, int y, int width, int height) override {
        keyboards.push_back({mode, x, y, width, height});
        return keyboard_opens;
    }
    void dismiss_floating_keyboard() override { keyboard_dismissed.emit(); }
    bool is_big_picture() const override { return false; }
    void run_callbacks() override {}

    /// The store's answer to a stats request.
    void answer_stats(int result) { stats_received.emit({1, result, id}); }
};

class ScriptedPlayGamesClient final : public engine::PlayGamesClient {
public:
    // One switch for the whole component: initialization, sign-in and snapshots are all available
    // or all absent.
    bool plugin = true;
    /// The answers of the automatic check and then of each explicit sign-in, in order.
    std::deque<bool> sign_in_answers;
    std::string token = "server-token";
    // Counts explicit sign-ins only; the automatic check takes an answer from the queue without
    // counting.
    int sign_ins = 0;
    std::map<std::string, engine::Bytes> snapshots;
    std::vector<std::int64_t> progress_values;

    bool initialize() override { return plugin; }
    bool is_sign_in_available() const override { return plugin; }
    void check_authenticated() override { answer(); }
    void sign_in() override {
        ++sign_ins;
        answer();
    }
    // The token is sent at once, whether or not a sign-in has succeeded.
    void request_server_access(std::string_view, bool) override {
        server_token_received.emit(token);
    }
    bool has_snapshots() const override { return plugin; }
    void save_snapshot(std::string_view name, std::string_view, engine::ByteView data, std::int64_t,
                       std::int64_t progress) override {
        // The view is copied into owned bytes, so the snapshot outlives the caller's buffer.
        // Saving under the same name replaces the earlier one.
        snapshots[std::string(name)] = engine::Bytes(data.begin(), data.end());
        progress_values.push_back(progress);
    }
    void load_snapshot(std::string_view name, bool) override {
        auto it = snapshots.find(std::string(name));
        // A name never saved is answered too, with an empty value, so the caller always gets a
        // signal.
        snapshot_loaded.emit(it == snapshots.end() ? std::nullopt
                                                   : std::optional<engine::Bytes>(it->second));
    }

private:
    // With {false, true} queued, the automatic check is refused and the first explicit sign-in
    // succeeds. Once the queue is empty every attempt is refused. The answer is removed before the
    // signal, so a handler that signs in again gets the next one.
    void answer() {
        bool authed = false;
        if (!sign_in_answers.empty()) {
            authed = sign_in_answers.front();
            sign_in_answers.pop_front();
        }
        authenticated.emit(authed);
    }
};

class ScriptedGameCenterClient final : public engine::GameCenterClient {
public:
    bool present = true;
    int authentications = 0;
    std::deque<nlohmann::json> events;
    /// Queued on `authenticate`, as the native interface answers.
    std::optional<nlohmann::json> answer;

    bool is_present() const override { return present; }
    void authenticate() override {
        ++authentications;
        // `answer` stays set, so each call queues another copy. Without one, the attempt is
        // counted and no event comes.
        if (answer) events.push_back(*answer);
    }
    int pending_event_count() const override { return static_cast<int>(events.size()); }
    nlohmann::json pop_event() override {
        // An empty queue gives a JSON null instead of reading the front of an empty deque.
        if (events.empty()) return nullptr;
        nlohmann::json event = events.front();
        events.pop_front();
        return event;
    }
};

class ScriptedICloudStore final : public engine::ICloudKeyValueStore {
public:
    std::map<std::string, engine::Bytes> values;
    std::deque<nlohmann::json> events;
    int synchronizations = 0;

    bool is_present() const override { return true; }
    // A local write is visible to `get` immediately and queues no event; only
    // `change_from_elsewhere` does that.
    void set(std::string_view key, engine::ByteView data) override {
        values[std::string(key)] = engine::Bytes(data.begin(), data.end());
    }
    void synchronize() override { ++synchronizations; }
    std::optional<engine::Bytes> get(std::string_view key) const override {
        auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional<engine::Bytes>(it->second);
    }
    int pending_event_count() const override { return static_cast<int>(events.size()); }
    nlohmann::json pop_event() override {
        if (events.empty()) return nullptr;
        nlohmann::json event = events.front();
        events.pop_front();
        return event;
    }
    /// Another device wrote `key`: the store reports the change.
    void change_from_elsewhere(const std::string& key, const engine::Bytes& data) {
        // The value is stored before its event is queued, so a reader reacting to the event finds
        // the new bytes through `get`.
        values[key] = data;
        // The nested braces build an object: `changed_values` maps the one key to its data, held
        // as JSON binary and not as text.
        events.push_back({{"type", "key_value_changed"},
                          {"changed_values", {{key, nlohmann::json::binary(data)}}}});
    }
};

}  // namespace game::test
