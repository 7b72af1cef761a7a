/*
 * Scripts a game backend in memory: public fields set the next answers and record what the game
 * sent, and each request coroutine returns its answer without waiting on anything. A successful
 * identification fills `alias_`, which `add_leaderboard_entry` needs before it accepts a score.
 * Accepted entries go into `boards`, the list that `fetch_leaderboard` filters and pages and
 * `entries_of_board` reads. `offline` makes the requests fail, while props, events and flushes are
 * still recorded.
 */
#pragma once
// A game backend that answers as the real one would: it identifies (or refuses to), keeps the
// player's props, stores leaderboard entries and pages and filters them, takes events and
// feedback, serves a live configuration and a health check, and can go offline, when every
// request goes unanswered.

#include <deque>
#include <string>
#include <vector>

#include "engine/services/backend_client.h"

namespace game::test {

class ScriptedBackendClient final : public engine::BackendClient {
public:
    struct Event {
        std::string name;
        engine::BackendProps props;
    };
    struct Feedback {
        std::string category;
        std::string comment;
        engine::BackendProps props;
    };

    // Setting this directly changes the answers but emits no signal and leaves the last health
    // status as it was; `lose_connection` does all three.
    bool offline = false;
    /// Answers of the next identifications (true: identified); identified when empty.
    std::deque<bool> identify_answers;
    // Service and identifier of each attempt, recorded before the answer is decided, so refused
    // and offline attempts are here too.
    std::vector<std::pair<std::string, std::string>> identifications;
    std::string play_games_token;
    engine::BackendProps player_props;
    std::vector<Event> tracked;
    int flushes = 0;
    std::vector<Feedback> feedback;
    std::optional<engine::LiveConfig> live_config;
    // Copies of one board's entries in the order they were added, readable while offline too.
    // Their `position` is not filled in; only a fetched page sets it.
    std::vector<engine::BackendLeaderboardEntry> entries_of_board(const std::string& board) const {
        std::vector<engine::BackendLeaderboardEntry> found;
        for (const auto& [name, entry] : boards)
            if (name == board) found.push_back(entry);
        return found;
    }
    // All boards share this one list, each entry beside its board's name. Ids and creation times
    // come from its total length, so the third entry added gets id 3 and time 1002.0 whichever
    // board it is on.
    std::vector<std::pair<std::string, engine::BackendLeaderboardEntry>> boards;
    int page_size = 50;
    int sessions_started = 0;
    // What `check_health` finds while online. Changing it has no effect on `last_health_status`
    // until the next check.
    engine::HealthStatus health = engine::HealthStatus::HEALTHY;

    bool initialize() override { return initialized_ = true; }
    bool is_initialized() const override { return initialized_; }
    engine::Task<std::optional<engine::BackendPlayer>> identify(std::string service,
                                                                std::string identifier) override {
        identifications.emplace_back(service, identifier);
        co_return answer_identify(identifier);
    }
    engine::Task<std::optional<engine::BackendPlayer>> identify_with_play_games(
        std::string token) override {
        play_games_token = token;
        identifications.emplace_back("google_play", token);
        // The alias is built from this fixed identifier and not from the token, so the player's id
        // becomes "player-gp-player" whatever token was sent.
        co_return answer_identify("gp-player");
    }
    void set_player_prop(std::string_view key, std::string_view value) override {
        player_props[std::string(key)] = std::string(value);
        // The alias holds its own copy of the props, made at identification, so it is refreshed
        // here. Entries already on a board keep the props their player had when they were added.
        if (alias_ && alias_->player) alias_->player->props = player_props;
    }
    std::string local_identifier() override { return "installation-0001"; }
    bool check_identity() const override { return alias_.has_value(); }
    std::optional<engine::BackendAlias> current_alias() const override { return alias_; }
    void notify_session_started() override { ++sessions_started; }
    void track(std::string_view event, const engine::BackendProps& props) override {
        tracked.push_back({std::string(event), props});
    }
    void flush() override { ++flushes; }
    engine::Task<std::optional<engine::LeaderboardAddResult>> add_leaderboard_entry(
        std::string board, double score, engine::BackendProps props) override {
        // An entry carries its player's alias, so without an identification there is nothing to
        // attribute it to and the add goes unanswered.
        if (offline || !alias_) co_return std::nullopt;
        engine::BackendLeaderboardEntry entry;
        entry.id = static_cast<std::int64_t>(boards.size()) + 1;
        entry.score = score;
        entry.created_at = 1000.0 + static_cast<double>(boards.size());
        entry.player_alias = *alias_;
        entry.props = std::move(props);
        boards.emplace_back(board, entry);
        co_return engine::LeaderboardAddResult{entry, true};
    }
    engine::Task<std::optional<engine::LeaderboardPage>> fetch_leaderboard(
        std::string board, engine::LeaderboardQuery query) override {
        if (offline) co_return std::nullopt;
        std::vector<engine::BackendLeaderboardEntry> matching;
        for (const auto& [name, entry] : boards) {
            if (name != board) continue;
            // An empty key turns this filter off. Otherwise the entry must have the prop with
            // exactly this value; one that lacks it is dropped.
            if (!query.prop_key.empty()) {
                auto it = entry.props.find(query.prop_key);
                if (it == entry.props.end() || it->second != query.prop_value) continue;
            }
            if (query.alias_id && entry.player_alias.id != *query.alias_id) continue;
            matching.push_back(entry);
        }
        engine::LeaderboardPage page;
        // Counts every match, not just those on the requested page.
        page.count = static_cast<int>(matching.size());
        // Pages count from zero and keep the order of adding; scores are not compared. With 70
        // matches and a page size of 50, page 1 starts at index 50 and holds positions 51 to 70.
        const std::size_t from = static_cast<std::size_t>(query.page * page_size);
        for (std::size_t i = from; i < matching.size() && i < from + page_size; ++i) {
            matching[i].position = static_cast<int>(i) + 1;
            page.entries.push_back(matching[i]);
        }
        // Exactly 50 matches make page 0 the last one, since 50 >= 50. A page beyond the end comes
        // back empty and also marked last.
        page.is_last_page = from + page_size >= matching.size();
        co_return page;
    }
    engine::Task<bool> send_feedback(std::string category, std::string comment,
                                     engine::BackendProps props) override {
        if (offline) co_return false;
        feedback.push_back({category, comment, props});
        co_return true;
    }
    engine::Task<std::optional<engine::LiveConfig>> fetch_live_config() override {
        if (offline) co_return std::nullopt;
        co_return live_config;
    }
    engine::Task<> check_health() override {
        health_ = offline ? engine::HealthStatus::FAILED : health;
        co_return;
    }
    engine::HealthStatus last_health_status() const override { return health_; }

    /// The connection drops or comes back, as the client reports it.
    void lose_connection() {
        // State changes before the signal, so a handler that calls back into the client already
        // meets the new condition.
        offline = true;
        health_ = engine::HealthStatus::FAILED;
        connection_lost.emit();
    }
    void restore_connection() {
        offline = false;
        health_ = engine::HealthStatus::HEALTHY;
        connection_restored.emit();
    }

private:
    // Takes one scripted answer per attempt, even offline: with {true, false} queued, an offline
    // attempt uses up the true and is still refused. A refusal leaves any earlier alias in place.
    std::optional<engine::BackendPlayer> answer_identify(const std::string& identifier) {
        bool ok = !offline;
        if (!identify_answers.empty()) {
            ok = ok && identify_answers.front();
            identify_answers.pop_front();
        }
        if (!ok) return std::nullopt;
        engine::BackendPlayer player{"player-" + identifier, player_props};
        alias_ = engine::BackendAlias{77, identifier, player};
        return player;
    }

    bool initialized_ = false;
    std::optional<engine::BackendAlias> alias_;
    engine::HealthStatus health_ = engine::HealthStatus::UNKNOWN;
};

}  // namespace game::test
