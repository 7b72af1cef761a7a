#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.h"
#include "engine/services/backend_client.h"
#include "engine/services/bug_report_overlay.h"
#include "engine/services/game_center_client.h"
#include "engine/services/icloud_key_value_store.h"
#include "engine/services/installation_id.h"
#include "engine/services/play_games_client.h"
#include "engine/services/store_bridge.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Only clears what an earlier run left behind; the directory is not created, so the code under
// test has to make it when it writes. Each test removes it again at its end.
fs::path scratch(std::string_view name) {
    fs::path dir = fs::temp_directory_path() / ("cuebound_services_" + std::string(name));
    fs::remove_all(dir);
    return dir;
}

// The answer of a task that finishes at once, as a caller awaiting it would receive it.
template <class T>
T answer_of(const Task<T>& task) {
    // Nothing here drives a pending task, so it has to be done already when the call returns. The
    // expectation does not stop the function: result() is read even if it fails.
    EXPECT_TRUE(task.is_done());
    return task.result().value();
}

}  // namespace

TEST(OfflineServices, DesktopStoreFailsToInitialiseAndSupportsNothing) {
    OfflineStoreBridge store;
    StoreInitResult init = store.initialize();
    EXPECT_NE(init.status, 0);
    EXPECT_FALSE(init.message.empty());
    for (StoreCall call : {StoreCall::IS_ON_STORE_HARDWARE, StoreCall::SET_ACHIEVEMENT,
                           StoreCall::SHOW_FLOATING_KEYBOARD, StoreCall::IS_BIG_PICTURE}) {
        EXPECT_FALSE(store.supports(call));
    }
    int answers = 0;
    // Connected before the request, so the counter would catch an answer sent right away as well
    // as one delivered by run_callbacks.
    store.stats_received.connect_static([&](const StoreStatsReceived&) { ++answers; });
    store.request_user_stats(42);
    store.run_callbacks();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(store.show_floating_keyboard(0, 0, 0, 100, 20));
}

TEST(OfflineServices, PhoneClientsAreAbsent) {
    OfflinePlayGamesClient play;
    EXPECT_FALSE(play.initialize());
    EXPECT_FALSE(play.is_sign_in_available());
    EXPECT_FALSE(play.has_snapshots());
    int answers = 0;
    // Both calls normally answer through these signals. The count staying at 0 means a caller must
    // not wait for them without first asking whether the client is usable.
    play.authenticated.connect_static([&](bool) { ++answers; });
    play.snapshot_loaded.connect_static([&](const std::optional<Bytes>&) { ++answers; });
    play.check_authenticated();
    play.load_snapshot("save", false);
    EXPECT_EQ(answers, 0);

    OfflineGameCenterClient game_center;
    EXPECT_FALSE(game_center.is_present());
    game_center.authenticate();
    // Even after authenticate there is no failure event to collect: the queue stays empty and
    // popping it gives a null value.
    EXPECT_EQ(game_center.pending_event_count(), 0);
    EXPECT_TRUE(game_center.pop_event().is_null());

    OfflineICloudKeyValueStore icloud;
    EXPECT_FALSE(icloud.is_present());
    // The write is accepted without complaint but not kept, so reading the same key back gives
    // nothing.
    icloud.set("save", as_bytes("blob"));
    EXPECT_FALSE(icloud.get("save").has_value());
    EXPECT_TRUE(icloud.pop_event().is_null());

    OfflineBugReportOverlay overlay;
    EXPECT_FALSE(overlay.is_available());
    EXPECT_FALSE(overlay.toggle_form());
    EXPECT_FALSE(overlay.is_form_open());
}

TEST(OfflineServices, BackendAnswersEveryRequestAsUnanswered) {
    fs::path dir = scratch("backend");
    OfflineBackendClient backend(dir / "installation_id");
    EXPECT_FALSE(backend.initialize());
    EXPECT_FALSE(backend.is_initialized());
    // The task itself completes; the missing answer is the empty optional inside it.
    EXPECT_EQ(answer_of(backend.identify("anonymous", "abc")), std::nullopt);
    EXPECT_EQ(answer_of(backend.identify_with_play_games("token")), std::nullopt);
    EXPECT_FALSE(backend.check_identity());
    EXPECT_FALSE(backend.current_alias().has_value());
    EXPECT_FALSE(
        answer_of(backend.add_leaderboard_entry("daily", 120, {{"date", "20260101"}})).has_value());
    EXPECT_FALSE(answer_of(backend.fetch_leaderboard("daily", {})).has_value());
    EXPECT_FALSE(answer_of(backend.send_feedback("bug_report", "it broke", {})));
    EXPECT_FALSE(answer_of(backend.fetch_live_config()).has_value());
    // The requests above do not touch the health status. It leaves UNKNOWN only when check_health
    // runs, and reads FAILED as soon as that task is done.
    EXPECT_EQ(backend.last_health_status(), HealthStatus::UNKNOWN);
    Task<> ping = backend.check_health();
    EXPECT_TRUE(ping.is_done());
    EXPECT_EQ(backend.last_health_status(), HealthStatus::FAILED);
    fs::remove_all(dir);
}

TEST(OfflineServices, InstallationIdIsMadeOnceAndKept) {
    fs::path dir = scratch("installation");
    // Neither dir nor nested exists at this point, so load_or_create has to create the parent
    // directories too.
    fs::path file = dir / "nested" / "installation_id";
    auto first = InstallationId::load_or_create(file);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), InstallationId::LENGTH);
    // The second call finds the file and returns the stored id instead of making another.
    EXPECT_EQ(InstallationId::load_or_create(file), first);
    // The backend client given the same path reports the same id, so both share one identity per
    // installation.
    EXPECT_EQ(OfflineBackendClient(file).local_identifier(), *first);

    // A trailing newline is tolerated: the id is still recognised and not replaced.
    ASSERT_TRUE(Files::write_atomic(file, *first + "\n"));  // edited by hand
    EXPECT_EQ(InstallationId::load_or_create(file), first);

    // Content that is not an id is replaced by a new one, and the file is rewritten with it, so
    // the next start reads the same value.
    ASSERT_TRUE(Files::write_atomic(file, std::string_view("not-an-id")));
    auto remade = InstallationId::load_or_create(file);
    ASSERT_TRUE(remade.has_value());
    EXPECT_NE(remade, first);
    EXPECT_EQ(Files::read_text(file), remade);
    fs::remove_all(dir);
}
