/*
 * Checks how the cloud copy of a profile is fetched, compared, pushed and, where it conflicts with
 * the local one, put to the player. CloudTitle runs the real menus over a mock store with a fixed
 * clock; Conflict extends it to open the popup on two given profiles. A test sets the live profile
 * and the cloud's blob, enters the title, and reads the outcome from the popups, the stored bytes
 * and the sync stamp. The backends for the phone and the key-value store are driven directly,
 * without the menus.
 */
#include "game/services/cloud_save_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/clock.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "game/menus/settings_popup.h"
#include "game/progression/cloud_save_popup.h"
#include "game/services/android_backend.h"
#include "game/services/icloud_backend.h"
#include "game/services/mock_cloud_backend.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/toggle_selector.h"
#include "tests/game/support/menu_flow.h"
#include "tests/game/support/online_fixture.h"
#include "tests/game/support/scripted_platform.h"

namespace game {
namespace {

using test::MenuFlow;

// A profile reduced to what the comparison looks at: its sync stamp and its won runs. With no wins
// the progress entry is left out altogether.
SaveData profile(double synced_at, int64_t wins) {
    SaveData save;
    save.cloud_synced_at = synced_at;
    if (wins > 0) save.achievement_progress["WIN-GAME"] = wins;
    return save;
}

/// The title screen over a developer's cloud store in the user folder, answering at once.
struct CloudTitle {
    // The menu flow comes first because the references below point into its services.
    MenuFlow f;
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>(1'700'000'000);
    CloudSaveManager& cloud = *f.services.cloud_save_manager;
    SaveManager& saves = *f.services.save_manager;
    // Does not own the store: the service does, so the pointer is good only while this backend is
    // installed. The failed-push test installs another one and leaves `store` alone from then on.
    MockCloudBackend* store = nullptr;
    int pushes = 0;

    CloudTitle() {
        engine::Clock::set(clock);
        auto backend = std::make_unique<MockCloudBackend>(f.folder);
        // The store answers without delay, so a sync started in a frame is over at once. The
        // settings test raises this to see the waiting state.
        backend->simulated_delay = 0.0;
        store = backend.get();
        cloud.set_backend(std::move(backend));
        f.services.save_manager->save.achievement_progress["analytics"] = true;
    }
    // Takes the fixed clock out again, so that tests which run later do not read it.
    ~CloudTitle() { engine::Clock::set(nullptr); }
    /// The cloud holds `save` as another device pushed it.
    void cloud_holds(SaveData save) {
        // Serializing works on the live profile, so the cloud's profile takes its place for a
        // moment and the local one is put back. Set the live profile before calling this, as
        // Conflict::show does.
        const SaveData local = saves.save;
        saves.save = std::move(save);
        store->save_blob("save", saves.serialize_save_to_bytes());
        saves.save = local;
    }
    engine::Bytes cloud_bytes() const {
        // A missing file reads as no bytes, so a test can compare before and after even when the
        // cloud held nothing.
        return engine::Files::read(store->file_of("save")).value_or(engine::Bytes{});
    }
    /// Back to the title, from a run or from elsewhere, and past its start-up wait.
    void enter_title(bool from_run) {
        // The flag says whether the title was reached from a run, which decides if a matching or
        // missing cloud copy leads to a push. It has to be set before the change of scene.
        f.services.global->scenes.do_sync_save = from_run;
        f.services.global->scenes._transition_instant(Scene::MENU);
        // Waits half a second longer than the title's own start-up wait, at 60 frames a second.
        f.input.idle(static_cast<int>(MainMenu::STARTUP_WAIT * 60) + 30);
    }
};

TEST(CloudTitle, EachAnswerOfTheStoreLeadsToItsDecision) {
    struct Case {
        const char* name;
        std::function<void(CloudTitle&)> set_up;
        bool from_run;
        bool popup;
        bool pushed;
    };
    // The stamps are compared first. Equal stamps or no copy never open the popup, and then a push
    // depends on from_run. A later copy or an unreadable one blocks the push even after a run, so
    // nothing in the cloud is lost unasked.
    const std::vector<Case> cases = {
        {"equal stamps after a run: pushed without a question",
         [](CloudTitle& t) {
             t.saves.save.cloud_synced_at = 500.0;
             t.cloud_holds(profile(500.0, 0));
         },
         true, false, true},
        {"equal stamps from start-up: the copy is dropped",
         [](CloudTitle& t) {
             t.saves.save.cloud_synced_at = 500.0;
             t.cloud_holds(profile(500.0, 0));
         },
         false, false, false},
        {"no cloud copy after a run: pushed", [](CloudTitle&) {}, true, false, true},
        {"no cloud copy from elsewhere: nothing", [](CloudTitle&) {}, false, false, false},
        {"a cloud copy synced later: the player decides",
         [](CloudTitle& t) { t.cloud_holds(profile(900.0, 3)); }, true, true, false},
        {"a blob that does not decode: ignored, nothing pushed over it",
         [](CloudTitle& t) {
             t.store->save_blob("save", engine::Bytes{'n', 'o', 'p', 'e'});
         },
         true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudTitle t;
        c.set_up(t);
        const engine::Bytes before = t.cloud_bytes();
        t.enter_title(c.from_run);
        EXPECT_EQ(t.f.ui.is_open(PopupKind::CLOUD_SAVE), c.popup);
        // A push writes the new stamp into the blob, so the bytes change even if the rest of the
        // profile is the same.
        EXPECT_EQ(t.cloud_bytes() != before, c.pushed);
        // The clock stands at 1,700,000,000 and the set-ups stamp at most 900, so anything above
        // 1000 came from a push.
        EXPECT_EQ(t.saves.save.cloud_synced_at > 1000.0, c.pushed);
        EXPECT_TRUE(t.f.menu()->cloud_sync_complete);
        EXPECT_EQ(t.cloud.has_pending_cloud_save(), c.popup);
    }
}

TEST(CloudTitle, TheGamesOwnPushComingBackIsNoNews) {
    CloudTitle t;
    t.enter_title(true);
    const engine::Bytes pushed = t.cloud_bytes();
    ASSERT_FALSE(pushed.empty());
    int announced = 0;
    // Connected after the first title, so that its push and its completed check are not counted.
    t.cloud.cloud_save_available.connect_static([&](const SaveData&) { ++announced; });
    std::vector<bool> completed;
    t.cloud.sync_completed.connect_static([&](bool found) { completed.push_back(found); });
    // A second push would now carry a different stamp, so unchanged bytes further down prove that
    // none was made.
    t.clock->set_unix_time(1'700'000'100);
    t.enter_title(true);
    EXPECT_EQ(announced, 0);
    // The copy was found, so the check reports true, yet it is not announced: the bytes are those
    // the game pushed itself.
    EXPECT_THAT(completed, testing::ElementsAre(true));
    EXPECT_EQ(t.cloud_bytes(), pushed);
    EXPECT_FALSE(t.f.ui.is_open(PopupKind::CLOUD_SAVE));

    // The console's clear empties the store and what the service has seen of it.
    ASSERT_EQ(t.cloud.mock_backend(), t.store);
    EXPECT_STREQ(t.store->backend_name(), "MockCloudBackend");
    t.store->clear();
    t.cloud.clear_cache();
    EXPECT_TRUE(t.cloud_bytes().empty());
    EXPECT_TRUE(t.cloud.bytes_seen().empty());
    EXPECT_TRUE(std::filesystem::is_directory(t.f.folder / MockCloudBackend::DIR));
}

TEST(CloudSaves, AFailedPushKeepsTheOldStampAndTheStoreUntouched) {
    CloudTitle t;
    t.saves.save.cloud_synced_at = 42.0;
    // A store folder that cannot be made: a file stands where it should be.
    std::filesystem::path blocked = t.f.folder / "blocked";
    // The plain file makes it impossible to create a folder of that name, so the write of the blob
    // fails.
    engine::Files::write_atomic(blocked, engine::Bytes{'x'});
    t.cloud.set_backend(std::make_unique<MockCloudBackend>(blocked));
    EXPECT_FALSE(t.cloud.push_save());
    // The title compares stamps to judge the cloud's copy, so a push that did not arrive must not
    // move the local one.
    EXPECT_EQ(t.saves.save.cloud_synced_at, 42.0);
    EXPECT_TRUE(t.cloud.last_pushed().empty());

    // Having no backend at all is a valid state: the service counts as unavailable and a push
    // reports failure.
    t.cloud.set_backend(nullptr);
    EXPECT_EQ(t.cloud.mock_backend(), nullptr);
    EXPECT_FALSE(t.cloud.is_available());
    EXPECT_FALSE(t.cloud.push_save());
}

TEST(CloudSaves, SyncTimesShowAsUtcToTheMinuteOrAsNeverSynced) {
    EXPECT_EQ(CloudSaveManager::format_synced_at(0.0),
              engine::TranslationServer::get().translate("UI_NEVER_SYNCED"));
    // Anything under one second counts as never synced, and this is decided before rounding: 0.99
    // does not turn into a date in 1970.
    EXPECT_EQ(CloudSaveManager::format_synced_at(0.99),
              engine::TranslationServer::get().translate("UI_NEVER_SYNCED"));
    // 2023-11-14 22:13:20, and half a second later rounds up to the next second only.
    EXPECT_EQ(CloudSaveManager::format_synced_at(1'700'000'000.0), "2023-11-14 22:13");
    // 39.6 seconds after 22:13:20 is 22:13:59.6, which rounds to 22:14:00. Cutting off the
    // fraction would show 22:13.
    EXPECT_EQ(CloudSaveManager::format_synced_at(1'700'000'039.6), "2023-11-14 22:14");
}

TEST(CloudSaves, TheKeyValueStoreWaitsSixSecondsForAValueFromElsewhere) {
    engine::SceneTree tree;
    auto kv = std::make_unique<test::ScriptedICloudStore>();
    // Taken before the move. The backend owns the store from then on, and the reference stays good
    // as long as the backend lives.
    test::ScriptedICloudStore& store = *kv;
    ICloudBackend backend(std::move(kv));
    std::vector<std::pair<std::string, bool>> checks;
    std::vector<engine::Bytes> received;
    backend.check_finished.connect_static(
        [&](const std::string& key, bool found) { checks.emplace_back(key, found); });
    backend.received.connect_static(
        [&](const std::string&, const engine::Bytes& bytes) { received.push_back(bytes); });

    backend.request_key("save");
    // 180 frames are three seconds, half of the wait, so the value arrives while the request is
    // still open.
    for (int i = 0; i < 180; ++i) backend.process(1.0 / 60.0);
    store.change_from_elsewhere("save", {1, 2, 3});
    backend.process(1.0 / 60.0);
    EXPECT_EQ(checks, (std::vector<std::pair<std::string, bool>>{{"save", true}}));
    EXPECT_EQ(received, (std::vector<engine::Bytes>{{1, 2, 3}}));

    backend.request_key("other");
    // 350 frames are 5.83 seconds, too early for an answer, so the count stays at one. The 20
    // after that reach 6.17 seconds, and the request ends as not found.
    for (int i = 0; i < 350; ++i) backend.process(1.0 / 60.0);
    EXPECT_EQ(checks.size(), 1u);
    for (int i = 0; i < 20; ++i) backend.process(1.0 / 60.0);
    EXPECT_EQ(checks.back(), (std::pair<std::string, bool>{"other", false}));

    // A stored value answers at once.
    EXPECT_TRUE(backend.save_blob("save", {9}));
    // No process call follows: the value is already in the store, so both signals come from within
    // request_key.
    backend.request_key("save");
    EXPECT_EQ(checks.back(), (std::pair<std::string, bool>{"save", true}));
    EXPECT_EQ(received.back(), engine::Bytes{9});
}

TEST(CloudSaves, ThePhoneSnapshotCarriesItsDescriptionAndTheTimeAsProgress) {
    test::OnlineFixture f("Android");
    f.play_games->sign_in_answers = {true};
    f.start();
    ASSERT_TRUE(f.platform.is_play_games_authenticated());
    AndroidBackend backend(*f.play_games);
    ASSERT_TRUE(backend.is_available());
    std::vector<bool> checks;
    backend.check_finished.connect_static(
        [&](const std::string&, bool found) { checks.push_back(found); });
    backend.request_key("save");
    EXPECT_TRUE(backend.save_blob("save", {4, 5}));
    backend.request_key("save");
    // The first request came before anything was saved and the second after it, which gives false
    // and then true.
    EXPECT_EQ(checks, (std::vector<bool>{false, true}));
    EXPECT_EQ(f.play_games->snapshots.at("save"), (engine::Bytes{4, 5}));
    // A Unix time passes this bound, while a zero or the length of the blob would not.
    EXPECT_GT(f.play_games->progress_values.at(0), 1'600'000'000);
}

TEST(CloudSaves, SigningInToThePhoneServiceStartsASync) {
    test::OnlineFixture f("Android");
    // The first sign-in answer is a refusal, so the sign-in that counts is the one signalled by
    // hand below.
    f.play_games->sign_in_answers = {false, true};
    int syncs = 0;
    f.play_games->snapshots["save"] = {};
    f.start();
    CloudSaveManager& cloud = *f.services.cloud_save_manager;
    // Connected after the start, so just the sync caused by the later sign-in is counted.
    cloud.sync_completed.connect_static([&](bool) { ++syncs; });
    ASSERT_TRUE(cloud.is_available());
    f.play_games->authenticated.emit(true);
    EXPECT_EQ(syncs, 1);
}

/// The conflict popup over a cloud copy and the live profile.
struct Conflict : CloudTitle {
    CloudSavePopup& popup() { return f.popup<CloudSavePopup>(PopupKind::CLOUD_SAVE); }
    // The local profile replaces the whole live one, so the analytics entry from CloudTitle has to
    // be set again. It must be in place before cloud_holds, which saves and restores the live
    // profile. The title is entered as if from elsewhere, not from a run.
    void show(SaveData cloud_copy, SaveData local) {
        local.achievement_progress["analytics"] = true;
        saves.save = std::move(local);
        cloud_holds(std::move(cloud_copy));
        enter_title(false);
        ASSERT_TRUE(f.ui.is_open(PopupKind::CLOUD_SAVE));
    }
    std::string text(engine::RichTextLabel* label) { return label->get_text(); }
};

TEST(CloudConflict, TheBetterCopyIsRecommendedAndTheOtherAsksFirst) {
    Conflict c;
    // Synced later here, but the cloud has more won runs: the cloud copy is recommended.
    c.show(profile(300.0, 5), profile(800.0, 2));
    CloudSavePopup& p = c.popup();
    EXPECT_FALSE(p.prefer_local);
    EXPECT_EQ(p.b_accept_cloud->face().color, Colors::get().get_color(Colors::PRESETS::POSITIVE));
    EXPECT_EQ(p.b_accept_local->face().color, Colors::get().get_color(Colors::PRESETS::NEGATIVE));
    EXPECT_THAT(c.text(p.l_local_progress), testing::HasSubstr("45a75cff"));
    // The text joins two judgements here, age and wins. When the wins are tied, one falls away and
    // the "&" with it.
    EXPECT_THAT(c.text(p.l_local_progress), testing::HasSubstr(" & "));
    EXPECT_EQ(p.l_cloud_wins->get_text(), "5");

    // Choosing against the recommendation opens a question first. A no leaves the copy pending and
    // the profile as it was, so the same choice can be made again.
    c.f.click(*p.b_accept_local);
    ASSERT_TRUE(c.f.ui.is_open(PopupKind::CONFIRM));
    auto& confirm = c.f.popup<ConfirmPopup>(PopupKind::CONFIRM);
    c.f.click(*confirm.no_button);
    EXPECT_TRUE(c.cloud.has_pending_cloud_save());
    EXPECT_EQ(c.saves.save.get_total_wins(), 2);

    c.f.click(*p.b_accept_local);
    c.f.click(*confirm.yes_button);
    c.f.input.idle(30);
    // Kept here and pushed; the cloud copy waits in the overwritten slot.
    EXPECT_FALSE(c.cloud.has_pending_cloud_save());
    EXPECT_EQ(c.saves.save.get_total_wins(), 2);
    // The copy that loses is kept in the overwritten slot, so the player's choice can still be
    // undone.
    EXPECT_EQ(c.saves.load_overwritten_save()->get_total_wins(), 5);
    EXPECT_EQ(SaveManager::deserialize_save_from_bytes(c.cloud_bytes())->get_total_wins(), 2);
}

TEST(CloudConflict, KeepingTheRecommendedCloudCopyReplacesTheProfileAndReloadsTheTitle) {
    Conflict c;
    c.show(profile(900.0, 4), profile(100.0, 1));
    // Kept to be compared, not used: a different menu object shows that the title was really
    // loaded anew.
    MainMenu* before = c.f.menu();
    c.f.click(*c.popup().b_accept_cloud);
    // The recommended copy is taken at once, without a question.
    EXPECT_FALSE(c.f.ui.is_open(PopupKind::CONFIRM));
    EXPECT_TRUE(c.f.until([&] { return c.f.at_title() && c.f.menu() != before; }));
    EXPECT_EQ(c.saves.save.get_total_wins(), 4);
    EXPECT_EQ(c.saves.load_overwritten_save()->get_total_wins(), 1);
    // The reloaded title finds the cloud's copy equal to its own: no second question.
    c.f.input.idle(120);
    EXPECT_FALSE(c.f.ui.is_open(PopupKind::CLOUD_SAVE));
}

TEST(CloudConflict, WithTiedWinsOnlyNewerAndOlderShowAndEqualStampsShowLocalOlder) {
    Conflict c;
    c.show(profile(200.0, 3), profile(600.0, 3));
    CloudSavePopup& p = c.popup();
    EXPECT_TRUE(p.is_wins_tie);
    EXPECT_TRUE(p.prefer_local);
    EXPECT_THAT(c.text(p.l_local_progress), testing::Not(testing::HasSubstr("&")));
    EXPECT_THAT(c.text(p.l_local_progress),
                testing::HasSubstr(engine::TranslationServer::get().translate("UI_NEWER")));

    // The cloud's profile comes first and the local one second. With equal stamps the local copy
    // counts as the older, so it must be strictly later to be called newer.
    p.open_preview(profile(700.0, 1), profile(700.0, 1));
    EXPECT_THAT(c.text(p.l_local_progress),
                testing::HasSubstr(engine::TranslationServer::get().translate("UI_OLDER")));
    EXPECT_THAT(c.text(p.l_cloud_progress),
                testing::HasSubstr(engine::TranslationServer::get().translate("UI_NEWER")));
}

TEST(CloudConflict, APreviewChangesNothingAndANewCopyRefreshesTheOpenPopup) {
    Conflict c;
    c.show(profile(900.0, 4), profile(100.0, 1));
    CloudSavePopup& p = c.popup();
    c.store->save_blob("save", {});  // a later copy is about to arrive
    c.cloud_holds(profile(950.0, 9));
    // The store answers at once, so the open popup shows the new copy before another frame has
    // passed.
    c.cloud.sync();
    EXPECT_EQ(p.l_cloud_wins->get_text(), "9");

    const std::string profile_file = engine::Files::read_text(c.f.folder / "save.json").value();
    c.f.input.idle(60);
    // Closes the real conflict without an answer, which leaves the copy pending for the end of the
    // test. The preview then opens in the same popup.
    p.close_menu();
    c.f.input.idle(60);
    // The local copy is recommended here, with 8 wins against 7 and a later stamp, so accepting
    // the cloud's has to ask.
    p.open_preview(profile(10.0, 7), profile(20.0, 8));
    c.f.input.idle(60);
    EXPECT_EQ(p.l_local_wins->get_text(), "8");
    // Not the recommended copy: even a yes to the question only closes the preview.
    c.f.click(*p.b_accept_cloud);
    c.f.click(*c.f.popup<ConfirmPopup>(PopupKind::CONFIRM).yes_button);
    c.f.input.idle(60);
    EXPECT_FALSE(p.is_open);
    EXPECT_EQ(c.saves.save.get_total_wins(), 1);
    // The file on disk is compared as a whole, so a preview that saved even an unchanged win count
    // with a new stamp would be noticed.
    EXPECT_EQ(engine::Files::read_text(c.f.folder / "save.json").value(), profile_file);
    // Closed without a choice: the copy is still pending and comes back at the next title.
    EXPECT_TRUE(c.cloud.has_pending_cloud_save());
    c.enter_title(false);
    EXPECT_TRUE(c.f.ui.is_open(PopupKind::CLOUD_SAVE));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Works from the title and picks the fourth tab. The popup object is the same at each opening, so
// a reference from the first call can still be used after closing and opening again.
SettingsPopup& open_more_settings(MenuFlow& f) {
    f.click(*f.menu()->settings_button);
    auto& s = f.popup<SettingsPopup>(PopupKind::SETTINGS);
    f.click(*s.tab_selector->toggles()[3]);
    return s;
}

TEST(CloudSettings, ThePushButtonWaitsForTheSyncAndTheRestoredProfileGoesUpToo) {
    CloudTitle t;
    // Five seconds outlast the wait in enter_title, so the settings are opened while the check is
    // still running.
    t.store->simulated_delay = 5.0;
    t.enter_title(false);
    SettingsPopup& s = open_more_settings(t.f);
    ASSERT_TRUE(s.cloud_push_button->is_visible_in_tree());
    EXPECT_TRUE(s.cloud_push_button->disabled());  // the store has not answered yet
    t.f.input.tap(SDLK_ESCAPE);
    // Six seconds at 60 frames a second, which is enough for the delayed answer to arrive.
    t.f.input.idle(6 * 60);
    ASSERT_TRUE(t.f.menu()->cloud_sync_complete);

    open_more_settings(t.f);
    ASSERT_FALSE(s.cloud_push_button->disabled());
    t.f.click(*s.cloud_push_button);
    auto& confirm = t.f.popup<ConfirmPopup>(PopupKind::CONFIRM);
    t.f.click(*confirm.yes_button);
    // The button is disabled again once the push is made.
    EXPECT_TRUE(s.cloud_push_button->disabled());
    const engine::Bytes pushed = t.cloud_bytes();
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(t.saves.save.cloud_synced_at, 1'700'000'000.0);
    t.f.input.tap(SDLK_ESCAPE);

    // Restoring swaps the slot in, pushes it, and the title reloads on it.
    SaveData earlier = t.saves.save;
    earlier.equipped_cue_id = "from_the_slot";
    ASSERT_TRUE(t.saves.store_overwritten_save(earlier));
    // Moves the time on, so that the push that follows the restore gets a stamp of its own.
    t.clock->set_unix_time(1'700'000'500);
    open_more_settings(t.f);
    t.f.click(*s.restore_profile_button);
    t.f.click(*confirm.yes_button);
    EXPECT_EQ(t.saves.save.equipped_cue_id, "from_the_slot");
    // The blob is read back from the store, which shows that the restored profile went to the
    // cloud and not just into the live save.
    EXPECT_EQ(SaveManager::deserialize_save_from_bytes(t.cloud_bytes())->equipped_cue_id,
              "from_the_slot");
    EXPECT_TRUE(t.f.until([&] { return t.f.at_title(); }));
}

TEST(CloudSettings, WithoutACloudThePushButtonHides) {
    // A menu flow without the mock store of CloudTitle.
    MenuFlow f;
    SettingsPopup& s = open_more_settings(f);
    EXPECT_FALSE(s.cloud_push_button->is_visible_in_tree());
    // A button of the same tab is visible, so the push button is hidden by itself and not because
    // another tab is showing.
    EXPECT_TRUE(s.bug_report_button->is_visible_in_tree());
    f.click(*s.bug_report_button);
    EXPECT_FALSE(s.is_open);
    EXPECT_TRUE(f.ui.is_open(PopupKind::REPORT_BUG));
}

}  // namespace
}  // namespace game
