/*
 * Drives the platform sign-in against fake phone, store and backend services, and checks what it
 * resolves to, how the player is identified and what is logged. A test builds an OnlineFixture for
 * a named system, scripts the fakes, calls start, and then advances the tree's time so that waits
 * and timeouts run without real delay. The fakes record the calls made to them, and the tests read
 * those records beside the manager's own state. Scripting has to come before start, because
 * sign-in begins there.
 */
#include "game/services/platform_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/ui/control.h"
#include "tests/game/support/online_fixture.h"

namespace game {
namespace {

using test::OnlineFixture;

// One system and one way its service can answer, with everything expected afterwards. set_up runs
// on a finished fixture that has not been started.
struct PlatformRow {
    const char* name;
    const char* system;
    std::function<void(OnlineFixture&)> set_up;
    Platform platform;
    std::string credential;
    std::string persona;
    std::string apple_name;
    /// The identification the backend saw: service and identifier.
    std::pair<std::string, std::string> identified;
};

TEST(PlatformManager, EachSystemResolvesAsItsServiceAnswers) {
    // Kept as text because it is compared as text, both as the credential and as the identifier
    // sent to the backend.
    const std::string steam_id = "76561198000000042";
    // In these rows an empty credential goes with an anonymous identification by installation. The
    // iOS rows stay at Platform::NONE even when signed in: Game Center supplies a display name
    // there, not a credential.
    const std::vector<PlatformRow> rows = {
        {"android signed in",
         "Android",
         [](OnlineFixture& f) { f.play_games->sign_in_answers = {true}; },
         Platform::GOOGLE_PLAY,
         "server-token",
         "",
         "",
         {"google_play", "server-token"}},
        {"android refused, then accepted",
         "Android",
         [](OnlineFixture& f) {
             // One answer is used per attempt, so a first refusal must lead to a second try, whose
             // success counts in full.
             f.play_games->sign_in_answers = {false, true};
         },
         Platform::GOOGLE_PLAY,
         "server-token",
         "",
         "",
         {"google_play", "server-token"}},
        {"android refused twice",
         "Android",
         [](OnlineFixture& f) {
             // After two refusals the platform is still GOOGLE_PLAY while the credential is empty,
             // so the platform alone does not tell whether the player is signed in.
             f.play_games->sign_in_answers = {false, false};
         },
         Platform::GOOGLE_PLAY,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"android without the plugin",
         "Android",
         [](OnlineFixture& f) { f.play_games->plugin = false; },
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"desktop with the store",
         "Linux",
         [](OnlineFixture&) {},
         Platform::STEAM,
         steam_id,
         "Cue Master",
         "",
         {"steam_id", steam_id}},
        {"desktop without a bridge",
         "Windows",
         [](OnlineFixture& f) {
             f.store = nullptr;
             // An empty set of components leaves the manager without a store to ask. It has to be
             // in place before start.
             f.platform.set_components({});
         },
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"desktop, store init fails",
         "macOS",
         [](OnlineFixture& f) {
             // A store that fails to start counts as no store: the platform becomes NONE, not
             // STEAM without a credential.
             f.store->init = {3, "no client running"};
         },
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"ios signed in",
         "iOS",
         [](OnlineFixture& f) {
             f.game_center->answer = nlohmann::json{
                 {"type", "authentication"}, {"result", "ok"}, {"displayName", "Ace"}};
         },
         Platform::NONE,
         "",
         "",
         "Ace",
         {"anonymous", "installation-0001"}},
        {"ios signed in with an alias only",
         "iOS",
         [](OnlineFixture& f) {
             // The alias stands in when the answer brings no usable display name.
             f.game_center->answer = nlohmann::json{{"type", "authentication"},
                                                    {"result", "ok"},
                                                    {"displayName", ""},
                                                    {"alias", "Ace7"}};
         },
         Platform::NONE,
         "",
         "",
         "Ace7",
         {"anonymous", "installation-0001"}},
        {"ios sign-in refused",
         "iOS",
         [](OnlineFixture& f) {
             // An unrelated event must not be taken for the sign-in answer. The denied answer
             // below carries a name on purpose, and that name must not be adopted.
             f.game_center->events.push_back(nlohmann::json{{"type", "other"}});
             f.game_center->answer = nlohmann::json{
                 {"type", "authentication"}, {"result", "denied"}, {"displayName", "Ace"}};
         },
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"ios with no answer",
         "iOS",
         [](OnlineFixture&) {},
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"ios without game center",
         "iOS",
         [](OnlineFixture& f) { f.game_center->present = false; },
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
        {"another system",
         "Haiku",
         [](OnlineFixture&) {},
         Platform::NONE,
         "",
         "",
         "",
         {"anonymous", "installation-0001"}},
    };
    for (const PlatformRow& row : rows) {
        SCOPED_TRACE(row.name);
        OnlineFixture f(row.system);
        row.set_up(f);
        std::vector<bool> authed;
        // Connected before start, so that a signal sent while starting is recorded too.
        f.platform.play_games_authenticated.connect_static([&](bool on) { authed.push_back(on); });
        f.start();
        // The phone sign-in of iOS waits half a second, then up to ten for its answer.
        f.tree.advance(PlatformManager::GC_AUTH_WAIT + PlatformManager::GC_AUTH_TIMEOUT + 0.5);
        EXPECT_TRUE(f.platform.is_resolved());
        EXPECT_EQ(f.platform.platform, row.platform);
        EXPECT_EQ(f.platform.credential, row.credential);
        EXPECT_EQ(f.platform.steam_persona_name, row.persona);
        EXPECT_EQ(f.platform.apple_display_name, row.apple_name);
        // An assertion rather than an expectation, because front() on an empty list is undefined.
        ASSERT_FALSE(f.backend->identifications.empty());
        EXPECT_EQ(f.backend->identifications.front(), row.identified);
        EXPECT_TRUE(f.analytics.is_ready());
        if (std::string(row.system) == "Android" && f.play_games->plugin) {
            ASSERT_FALSE(authed.empty());
            // The last signal alone is compared, so a refusal reported before a successful second
            // try is allowed.
            EXPECT_EQ(authed.back(), !row.credential.empty());
        }
    }
}

TEST(PlatformManager, NamesReachTheBackendAndNothingPrivateReachesTheLog) {
    OnlineFixture f("Linux");
    f.start();
    EXPECT_EQ(f.backend->player_props.at("STEAM_PERSONA_NAME"), "Cue Master");
    // The persona and the account id may go to the backend but not into any log line. The resolved
    // line therefore says has_credential=true instead of showing the credential.
    for (const std::string& line : f.log) {
        EXPECT_EQ(line.find("Cue Master"), std::string::npos) << line;
        EXPECT_EQ(line.find("76561198000000042"), std::string::npos) << line;
    }
    EXPECT_TRUE(f.logged("Platform resolved: platform=STEAM has_credential=true"));

    OnlineFixture phone("iOS");
    phone.game_center->answer =
        nlohmann::json{{"type", "authentication"}, {"result", "ok"}, {"displayName", "Ace"}};
    phone.start();
    phone.tree.advance(1.0);
    EXPECT_EQ(phone.backend->player_props.at("APPLE_DISPLAY_NAME"), "Ace");
}

TEST(PlatformManager, GameCenterSilentForTenSecondsResolvesAnonymouslyWithAWarning) {
    OnlineFixture f("iOS");
    f.start();
    // With a wait of half a second and a timeout of ten, this stops at 10.0 s, just before the
    // limit at 10.5 s. The next advance reaches 11.0 s and must resolve.
    f.tree.advance(PlatformManager::GC_AUTH_WAIT + PlatformManager::GC_AUTH_TIMEOUT - 0.5);
    EXPECT_FALSE(f.platform.is_resolved());
    // One request is made for the whole wait; silence does not cause another.
    EXPECT_EQ(f.game_center->authentications, 1);
    f.tree.advance(1.0);
    EXPECT_TRUE(f.platform.is_resolved());
    EXPECT_TRUE(f.logged("Game Center auth timed out, continuing anonymous"));
}

TEST(PlatformManager, ADebugBuildNeverResolvesNorIdentifiesButHonoursTheHandheldFlag) {
    ::setenv("SteamDeck", "1", 1);
    OnlineFixture f("Linux");
    // Set before start, since that is where the integrations are switched off.
    f.services.global->IS_DEBUG_BUILD = true;
    f.start();
    // Far longer than the Game Center wait and timeout together, so a resolve that was merely
    // delayed would show up.
    f.tree.advance(40.0);
    ::unsetenv("SteamDeck");
    EXPECT_FALSE(f.platform.is_resolved());
    // The environment variable is already gone here, so the answer was taken earlier and kept. It
    // was removed before the checks so that it does not leak into later tests.
    EXPECT_TRUE(f.platform.is_steam_deck());
    EXPECT_TRUE(f.backend->identifications.empty());
    EXPECT_EQ(f.analytics.state(), AnalyticsManager::State::DISABLED);
    EXPECT_FALSE(f.analytics.is_online());
    EXPECT_TRUE(f.logged("Platform integrations disabled (debug build)"));
}

TEST(PlatformManager, StoreAchievementsWaitForTheStatsAndSyncOnce) {
    OnlineFixture f("Linux");
    // Here the handheld is recognised through the store, not through the environment variable.
    f.store->on_hardware = true;
    f.start();
    EXPECT_TRUE(f.platform.is_steam_deck());
    // The fake leaves this request open until answer_stats is called, which lets the test unlock
    // an achievement before the stats arrive.
    ASSERT_EQ(f.store->stats_requests.size(), 1u);

    // An early unlock is still passed to the store; the warning says that it may not last.
    f.platform.unlock_steam_achievement("WIN_CLASSIC");
    EXPECT_TRUE(f.logged("Steam stats not ready; achievement 'WIN_CLASSIC' may not persist"));
    EXPECT_TRUE(f.store->achievements.at("WIN_CLASSIC"));

    f.store->answer_stats(5);
    EXPECT_FALSE(f.platform.is_stats_ready());
    EXPECT_TRUE(f.logged("Steam stats not OK (result=5)"));
    // Result 1 makes the stats ready where 5 did not, and a repeat of it leaves them ready.
    f.store->answer_stats(1);
    f.store->answer_stats(1);
    EXPECT_TRUE(f.platform.is_stats_ready());

    // Takes the call away from the fake store. The unlock must then log and leave WIN_SPOOKY
    // locked; its entry stays in the table, so the listing below counts 2.
    f.store->missing.insert(engine::StoreCall::SET_ACHIEVEMENT);
    f.platform.unlock_steam_achievement("WIN_SPOOKY");
    EXPECT_FALSE(f.store->achievements.at("WIN_SPOOKY"));
    EXPECT_TRUE(f.logged("Steam missing setAchievement(); cannot unlock 'WIN_SPOOKY'"));

    f.platform.debug_list_steam_achievements();
    EXPECT_TRUE(f.logged("Steam knows 2 achievements for this app (stats_ready=true):"));
    f.platform.debug_reset_steam_achievements();
    EXPECT_FALSE(f.store->achievements.at("WIN_CLASSIC"));

    OnlineFixture bare("Linux");
    bare.platform.set_components({});
    bare.start();
    bare.platform.unlock_steam_achievement("WIN_CLASSIC");
    EXPECT_TRUE(bare.logged("Steam achievement 'WIN_CLASSIC' skipped: no Steam"));
    bare.platform.debug_log_steam_achievement("WIN_CLASSIC");
    EXPECT_TRUE(bare.logged("Cannot read Steam achievement (no Steam)"));
}

TEST(PlatformManager, PlayersAreNamedByPersonaThenPropsThenAGeneratedName) {
    OnlineFixture f("Linux");
    f.start();
    // The alias carries the player's own credential, so the local persona is used although no
    // player record is attached.
    engine::BackendAlias own{1, f.platform.credential, std::nullopt};
    EXPECT_EQ(f.platform.get_display_name_for_alias(own), "Cue Master");
    engine::BackendAlias other{2, "someone", engine::BackendPlayer{"p2", {}}};
    other.player->props = {{"STEAM_PERSONA_NAME", ""},
                           {"META_GOOGLE_PLAY_GAMES_DISPLAY_NAME", "Phone Ace"}};
    EXPECT_EQ(f.platform.get_display_name_for_alias(other), "Phone Ace");
    // The Apple name now wins although the Play Games name is still among the props.
    other.player->props["APPLE_DISPLAY_NAME"] = "Apple Ace";
    EXPECT_EQ(f.platform.get_display_name_for_alias(other), "Apple Ace");
    // With no player record there are no props to read, so the name is made from the identifier
    // and comes out the same each time.
    engine::BackendAlias nameless{3, "someone", std::nullopt};
    EXPECT_EQ(f.platform.get_display_name_for_alias(nameless),
              AnalyticsManager::from_identifier("someone"));
}

TEST(PlatformManager, TheFloatingKeyboardReportsTheFieldAtTheWindowTop) {
    OnlineFixture f("Linux");
    f.start();
    auto& field = f.tree.root().add_child<engine::Control>("Seed");
    field.set_position({200.0f, 400.0f});
    field.set_size({300.0f, 48.0f});
    EXPECT_TRUE(f.platform.show_text_keyboard(&field));
    ASSERT_EQ(f.store->keyboards.size(), 1u);
    // After the leading 0 come x, y, width and height. The field sits at y 400 but is reported at
    // y 0, with its x and size unchanged.
    EXPECT_EQ(f.store->keyboards[0], (std::vector<int>{0, 200, 0, 300, 48}));
    int closed = 0;
    f.platform.text_keyboard_closed.connect_static([&] { ++closed; });
    f.platform.hide_text_keyboard();
    EXPECT_EQ(closed, 1);
    // Hiding a keyboard that is already hidden sends no second signal.
    f.platform.hide_text_keyboard();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(f.platform.show_text_keyboard(nullptr));
}

}  // namespace
}  // namespace game
