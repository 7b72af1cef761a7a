/*
 * Sends the scores of played dailies to an online board and reads boards back with one entry per
 * player. Unsent entries are tried again when a session starts, when the backend comes online and
 * at a fixed interval. All these paths meet in one submission routine, where a shared set of dates
 * in flight and a signal at the end of each try make tries for the same date take turns. The flag
 * that stops a second sending lives on the played entry and is saved with it.
 */
#include "game/services/daily_leaderboard.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/services/analytics_manager.h"
#include "game/services/save_manager.h"
#include "game/services/service_ticker.h"

namespace game {

const char* daily_submit_name(DailySubmit result) {
    switch (result) {
        case DailySubmit::SUBMITTED:
            return "SUBMITTED";
        case DailySubmit::ALREADY_SUBMITTED:
            return "ALREADY_SUBMITTED";
        case DailySubmit::REPLAY:
            return "REPLAY";
        case DailySubmit::EXPIRED:
            return "EXPIRED";
        case DailySubmit::OFFLINE:
            return "OFFLINE";
        case DailySubmit::DISABLED:
            return "DISABLED";
        case DailySubmit::NOT_FOUND:
            return "NOT_FOUND";
        case DailySubmit::FAILED:
            return "FAILED";
    }
    // Catches a value outside the enumeration, so the caller always gets a printable name.
    return "FAILED";
}

DailyLeaderboard::DailyLeaderboard() : backend_(std::make_unique<OfflineDailyBackend>()) {}

DailyLeaderboard::~DailyLeaderboard() {
    // Running tasks use this object and its backend, so they have to end before the members go.
    cancel_tasks();
    if (auto* ticker = ticker_.get()) ticker->queue_free();
}

void DailyLeaderboard::start() {
    listen_to_backend();
    if (ticker_) return;
    ticker_ = ServiceTicker::start("DailyLeaderboardTicker", *this,
                                   [this](double delta) { process(delta); });
}

void DailyLeaderboard::set_backend(std::unique_ptr<DailyBackend> backend) {
    // Null becomes the offline backend, so backend_ is never null and the other methods use it
    // unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<OfflineDailyBackend>();
    listen_to_backend();
    backend_changed.emit();
}

void DailyLeaderboard::listen_to_backend() {
    backend_->session_started.connect(this, [this] { run(try_submit_pending_daily()); });
    backend_->online_state_changed.connect(this, [this](bool online) {
        if (online) run(try_submit_pending_daily());
    });
}

void DailyLeaderboard::process(double delta) {
    // Counts only while the game runs: an open popup pauses the tree.
    const engine::SceneTree* tree = engine::SceneTree::current();
    if (tree && tree->is_paused()) return;
    resubmit_timer_ += delta;
    if (resubmit_timer_ < RESUBMIT_INTERVAL) return;
    // Starts again from zero instead of subtracting the interval, so one very long frame causes
    // one try, not several.
    resubmit_timer_ = 0.0;
    run(try_submit_pending_daily());
}

std::string DailyLeaderboard::get_daily_leaderboard_name(PlayType type) {
    return type == PlayType::UNINTERRUPTED ? "daily-uninterrupted" : "daily";
}

engine::Task<DailySubmit> DailyLeaderboard::submit_daily_entry(std::string date_key) {
    // The result popup and a resubmission trigger may both reach one date: the later waits
    // for the earlier's answer, so one entry is never sent twice.
    while (submitting_.count(date_key)) co_await submission_ended_;
    // From here to the insertion below there is no co_await, so no other try for this date can
    // slip in between the checks and the sending.
    if (!backend_->is_ready()) co_return DailySubmit::DISABLED;
    DailyManager& dailies = DailyManager::get();
    RunStatePtr entry = dailies.get_daily_state_for_date(date_key);
    if (!entry) co_return DailySubmit::NOT_FOUND;
    if (entry->is_replay) co_return DailySubmit::REPLAY;
    if (entry->leaderboard_submitted) co_return DailySubmit::ALREADY_SUBMITTED;
    // The day may have turned since the last look; without the refresh, yesterday's key could
    // still pass as current.
    dailies.refresh_current_date();
    if (date_key != dailies.current_date_key) co_return DailySubmit::EXPIRED;
    if (!backend_->is_online()) co_return DailySubmit::OFFLINE;

    PlayType type = dailies.get_daily_play_type(date_key);
    std::string board = get_daily_leaderboard_name(type);
    int64_t score = entry->daily_score;
    // Marked before the wait for the backend, so that a second caller for the date stops at the
    // loop above.
    submitting_.insert(date_key);
    // The awaited value is an optional around the backend's own optional; value_or folds an empty
    // outer one into the unanswered case.
    std::optional<engine::LeaderboardAddResult> answer =
        (co_await backend_->add_entry(board, score, date_key)).value_or(std::nullopt);
    // Must come before the signal below: a woken waiter checks this set again, and would go back
    // to waiting if the date were still in it.
    submitting_.erase(date_key);
    DailySubmit result = DailySubmit::FAILED;
    if (!answer) {
        engine::Log::warn("[Daily] Leaderboard submit failed for %s (score=%d), will retry",
                          date_key, score);
        AnalyticsManager::get().track_and_flush(
            "leaderboard_submit_failed", {{"date", date_key}, {"score", std::to_string(score)}});
    } else {
        // The book may have changed while the backend answered (a new play of the date): the
        // flag goes on the entry that was sent, wherever it now is.
        entry->leaderboard_submitted = true;
        SaveManager& saves = SaveManager::get();
        saves.save_daily_state();
        saves.flush_daily_state();
        engine::Log::print("[Daily] Leaderboard submitted for %s score=%d updated=%s board=%s",
                           date_key, score, answer->updated ? "true" : "false", board);
        result = DailySubmit::SUBMITTED;
    }
    // Sent after a failure too, or waiters would stay suspended. One that wakes after a success
    // finds the flag and returns ALREADY_SUBMITTED; after a failure it makes its own try.
    submission_ended_.emit(date_key);
    co_return result;
}

engine::Task<> DailyLeaderboard::try_submit_pending_daily() {
    if (!backend_->is_online()) co_return;
    DailyManager& dailies = DailyManager::get();
    // The book can change between submissions: walk a copy of its dates.
    std::vector<std::string> keys;
    for (const auto& [key, entry] : SaveManager::get().daily_state.played_dailies)
        keys.push_back(key);
    for (const std::string& key : keys) {
        // Looked up afresh for each key, since the entry may have been replaced or flagged during
        // an earlier submission.
        RunStatePtr entry = dailies.get_daily_state_for_date(key);
        if (!entry || entry->is_replay || entry->leaderboard_submitted) continue;
        if (!dailies.is_date_key_in_window(key)) continue;
        // One date at a time, with the result ignored: an entry that failed stays unflagged and is
        // picked up by the next trigger.
        co_await submit_daily_entry(key);
    }
}

// Higher score first, then the earlier entry, then the lower id. An entry is never before itself,
// as std::sort requires.
bool DailyLeaderboard::comes_before(const engine::BackendLeaderboardEntry& a,
                                    const engine::BackendLeaderboardEntry& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.created_at != b.created_at) return a.created_at < b.created_at;
    return a.id < b.id;
}

// Keeps each player's best entry and numbers the rest anew. Scores A 50, B 70, A 90 become A 90 at
// position 1 and B 70 at position 2.
std::vector<engine::BackendLeaderboardEntry> DailyLeaderboard::one_per_player(
    std::vector<engine::BackendLeaderboardEntry> entries) {
    // Entries under different aliases of one player share the player's id. Without a player the
    // alias stands in, prefixed so that it is not mistaken for a player id.
    auto player_of = [](const engine::BackendLeaderboardEntry& e) {
        return e.player_alias.player ? e.player_alias.player->id
                                     : "alias:" + std::to_string(e.player_alias.id);
    };
    std::map<std::string, engine::BackendLeaderboardEntry> best;
    for (auto& entry : entries) {
        // Inserts only for a new player; otherwise it leaves the stored entry alone and points at
        // it for the comparison.
        auto [at, added] = best.try_emplace(player_of(entry), entry);
        if (!added && comes_before(entry, at->second)) at->second = entry;
    }
    std::vector<engine::BackendLeaderboardEntry> kept;
    for (auto& [player, entry] : best) kept.push_back(std::move(entry));
    // The map yields entries in order of player key, so the ranking has to be made here before
    // positions are given.
    std::sort(kept.begin(), kept.end(), comes_before);
    for (size_t i = 0; i < kept.size(); ++i) kept[i].position = static_cast<int>(i) + 1;
    return kept;
}

engine::Task<std::optional<LeaderboardResult>> DailyLeaderboard::get_daily_leaderboard_entries(
    std::string date_key, PlayType type, int page) {
    if (!backend_->is_ready()) co_return std::nullopt;
    std::optional<engine::LeaderboardPage> answer =
        (co_await backend_->fetch_entries(get_daily_leaderboard_name(type), date_key, page,
                                          std::nullopt))
            .value_or(std::nullopt);
    if (!answer) co_return std::nullopt;
    LeaderboardResult result;
    result.entries = one_per_player(std::move(answer->entries));
    // Counts the entries kept from this page, not those of the whole board; positions likewise
    // start at 1 on each page.
    result.count = static_cast<int>(result.entries.size());
    // Taken from the backend, because merging can shorten a page that is not the last.
    result.is_last_page = answer->is_last_page;
    co_return result;
}

// Asks for the first page of this alias's own entries and returns the highest score there. On
// equal scores the one listed first stays, and its position is left as the backend gave it.
engine::Task<std::optional<engine::BackendLeaderboardEntry>>
DailyLeaderboard::get_player_daily_entry(std::string date_key, PlayType type) {
    std::optional<engine::BackendAlias> alias = backend_->current_alias();
    if (!backend_->is_ready() || !alias) co_return std::nullopt;
    std::optional<engine::LeaderboardPage> answer =
        (co_await backend_->fetch_entries(get_daily_leaderboard_name(type), date_key, 0, alias->id))
            .value_or(std::nullopt);
    if (!answer || answer->entries.empty()) co_return std::nullopt;
    const engine::BackendLeaderboardEntry* best = &answer->entries.front();
    for (const auto& entry : answer->entries)
        if (entry.score > best->score) best = &entry;
    co_return *best;
}

}  // namespace game
