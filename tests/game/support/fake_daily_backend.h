#pragma once
// A game backend for the daily's tests: identified and online unless told otherwise, it books
// what is added and answers pages it is given; `hold` keeps every answer back until `release`.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/services/daily_backend.h"

namespace game::test {

class FakeDailyBackend final : public DailyBackend {
public:
    struct Added {
        std::string board;
        int64_t score;
        std::string date;
    };
    struct Fetch {
        std::string board, date;
        std::optional<int64_t> alias_id;
    };

    bool ready = true;
    bool online = true;
    bool answers = true;
    bool hold = false;
    std::vector<Added> added;
    std::vector<Fetch> fetches;
    /// What a fetch of everyone's entries answers, and what one of the player's own answers.
    std::vector<engine::BackendLeaderboardEntry> page;
    std::vector<engine::BackendLeaderboardEntry> own_entries;
    std::optional<engine::BackendAlias> alias;
    std::string name;

    void set_online(bool on) {
        online = on;
        online_state_changed.emit(on);
    }
    void release() {
        hold = false;
        released_.emit();
    }

    bool is_ready() const override { return ready; }
    bool is_online() const override { return ready && online; }
    engine::Task<std::optional<engine::LeaderboardAddResult>> add_entry(
        std::string board, int64_t score, std::string date_key) override {
        added.push_back({board, score, date_key});
        if (hold) co_await released_;
        if (!answers) co_return std::nullopt;
        co_return engine::LeaderboardAddResult{{}, true};
    }
    engine::Task<std::optional<engine::LeaderboardPage>> fetch_entries(
        std::string board, std::string date_key, int, std::optional<int64_t> alias_id) override {
        fetches.push_back({board, date_key, alias_id});
        if (hold) co_await released_;
        if (!answers) co_return std::nullopt;
        engine::LeaderboardPage answer;
        answer.entries = alias_id ? own_entries : page;
        answer.count = static_cast<int>(answer.entries.size());
        co_return answer;
    }
    std::optional<engine::BackendAlias> current_alias() const override { return alias; }
    std::string display_name(const engine::BackendAlias& of) const override {
        return of.player ? of.player->id : "???";
    }
    std::string own_name() const override { return name; }

private:
    engine::Signal<> released_;
};

}  // namespace game::test
