/*
 * Checks how PlayerInfo keeps money, hearts, build, passives and the start of a run, with no game
 * manager involved. Each test gets fresh services and a player node in its own scene tree, calls
 * the player directly, then reads its fields, its signals and the list of effects that are
 * playing. Time-dependent rules are driven by advancing the tree by a chosen number of seconds.
 * The last two tests cover the two ways into a run, a new one from deck and difficulty and a
 * continued one from saved state.
 */
#include "game/run/player_info.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/customization_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"

namespace game {
namespace {

// Members are built in the order written and destroyed in reverse, so the services exist before
// the player is created and outlive it. Keep the player declared after the tree, since its
// initializer uses the tree.
struct PlayerFixture : ::testing::Test {
    Global global;
    AchievementManager achievements;
    BallDatabase database;
    SaveManager saves;
    CustomizationManager looks;
    AudioManager audio;
    engine::SceneTree tree;
    PlayerInfo& player = tree.root().add_child<PlayerInfo>();

    /// Silences every effect so the next call shows what it played.
    void hush() { audio.sfx_dict.stop_all(); }
    // The tests compare this list as a whole, so an extra effect or a different order fails just
    // as a missing one does.
    std::vector<std::string> playing() { return audio.sfx_dict.playing(); }
    // Makes a new item on each call, so two items with the same id are still different pointers.
    BallItemPtr item(const std::string& id) {
        auto made = std::make_shared<BallItem>();
        made->set_data(database.get_ball_by_id(id));
        return made;
    }
};

TEST_F(PlayerFixture, EachSourcePaysWithItsOwnCoinSound) {
    using V = std::vector<std::string>;
    struct Case {
        std::string source;
        V sounds;
    };
    int64_t earned = 0;
    player.money_gained.connect(&player, [&](int64_t amount) { earned += amount; });
    for (const auto& [source, sounds] : std::vector<Case>{{"none", V{}},
                                                          {"win", V{"coin_win"}},
                                                          {"sell", V{"coin_sell"}},
                                                          {"lose", V{"coin_lose"}},
                                                          {"extra_shots", V{"coin_extra_shots"}},
                                                          {"", V{"coin"}},
                                                          {"anything", V{"coin"}}}) {
        hush();
        // Zeroed before each gain, so a full window afterwards can come from this gain and not
        // from the previous source.
        player.money_combo_time = 0.0;
        player.gain_money(2, false, source);
        EXPECT_EQ(playing(), sounds) << source;
        // Silent or not, every gain restarts the combo window.
        EXPECT_DOUBLE_EQ(player.money_combo_time, PlayerInfo::MONEY_COMBO_TIME) << source;
    }
    // Seven sources at 2 coins each make 14. The silent source counts too, and the signal reports
    // the same total as the balance.
    EXPECT_EQ(player.money, 14);
    EXPECT_EQ(earned, 14);
}

TEST_F(PlayerFixture, RisingCoinsHaveACooldownAndAPitchThatClimbsWithinTheCombo) {
    tree.advance(1.0);  // no gain for longer than the combo window
    hush();
    player.gain_money(1, true);
    EXPECT_EQ(playing(), (std::vector<std::string>{"coin_base", "coin_uppitchable"}));
    EXPECT_FLOAT_EQ(audio.get_sfx("coin_uppitchable")->pitch(), 1.0f);

    // 0.05 s after the first coin is still inside the cooldown, which holds back the sound but not
    // the money.
    tree.advance(0.05);
    hush();
    player.gain_money(1, true);
    EXPECT_TRUE(playing().empty());  // inside the cooldown: the money comes silently
    EXPECT_EQ(player.money, 2);

    // Now 0.117 s after the first coin: the cooldown is over but the combo window is still open.
    // The pitch has risen by 0.05 in total over the two gains since, one of them silent.
    tree.advance(0.067);
    player.gain_money(1, true);
    EXPECT_NEAR(audio.get_sfx("coin_uppitchable")->pitch(), 1.05f, 1e-6);

    // A pause of 0.7 s outlasts the combo window, so the pitch starts again from 1.0.
    tree.advance(0.7);
    player.gain_money(1, true);
    EXPECT_FLOAT_EQ(audio.get_sfx("coin_uppitchable")->pitch(), 1.0f);
}

// Traces the signal as well as the count. Starting from 2, the calls give 1, 2, 3, 2, 1, 0, and
// the heal refused at four hearts adds no entry. Losing a heart returns true just for the one that
// brings the count to zero.
TEST_F(PlayerFixture, HeartsAreLostToZeroAndHealedOnlyUpToThree) {
    std::vector<int> shown;
    player.hp_changed.connect(&player, [&](int hp) { shown.push_back(hp); });
    player.hp = 4;
    player.gain_hp();  // four hearts from the difficulty are kept, but never healed to
    EXPECT_EQ(player.hp, 4);
    player.hp = 2;
    EXPECT_FALSE(player.lose_hp());
    player.gain_hp();
    player.gain_hp();
    EXPECT_EQ(player.hp, 3);
    EXPECT_FALSE(player.lose_hp());
    EXPECT_FALSE(player.lose_hp());
    EXPECT_TRUE(player.lose_hp());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 2, 1, 0}));
}

// A price equal to the balance is accepted and leaves 0; one coin more is refused and takes
// nothing.
TEST_F(PlayerFixture, BuyingNeedsTheMoney) {
    player.money = 5;
    EXPECT_FALSE(player.try_buy(6));
    EXPECT_EQ(player.money, 5);
    EXPECT_TRUE(player.try_buy(5));
    EXPECT_EQ(player.money, 0);
}

TEST_F(PlayerFixture, MoneyStaysBetweenZeroAndTheScoreCapByEveryPath) {
    struct Case {
        int64_t start;
        int64_t gain;
        int64_t expected;
    };
    // The extreme gains guard the arithmetic. INT64_MAX on top of the cap would overflow a plain
    // signed sum, and INT64_MIN has no positive counterpart to negate to, yet both must end at a
    // limit.
    const Case cases[] = {
        {BallItem::SCORE_CAP - 1, 5, BallItem::SCORE_CAP},
        {BallItem::SCORE_CAP, INT64_MAX, BallItem::SCORE_CAP},
        {3, -10, 0},
        {3, INT64_MIN, 0},
    };
    for (const Case& c : cases) {
        player.money = c.start;
        player.gain_money(c.gain, false, "none");
        EXPECT_EQ(player.money, c.expected) << c.start << " + " << c.gain;
    }
    // A negative price would pay the player: refused.
    player.money = 2;
    EXPECT_FALSE(player.try_buy(-3));
    EXPECT_EQ(player.money, 2);
}

// With slot 0 set by hand, each added item must return the next free index, up to BUILD_SIZE - 1.
// A full build answers -1. The reserve is the five slots starting at build[10], so it fills after
// slots 0 to 9.
TEST_F(PlayerFixture, TheBuildFillsFrontFirstReserveLastAndRefusesWhenFull) {
    player.set_build(0, item("APPLE"));
    EXPECT_EQ(player.add_to_build(item("APPLE")), 1);
    for (int i = 2; i < PlayerInfo::BUILD_SIZE; ++i)
        EXPECT_EQ(player.add_to_build(item("1-BALL")), i);
    EXPECT_EQ(player.add_to_build(item("APPLE")), -1);
    EXPECT_EQ(player.get_reserve().size(), 5u);
    EXPECT_EQ(player.get_reserve()[0], player.build[10]);
}

TEST_F(PlayerFixture, SnacksAreFoundByEitherSide) {
    BallItemPtr mixed = item("APPLE");
    // The second argument puts this definition on the item's other side, leaving APPLE where it
    // was.
    mixed->set_data(database.get_ball_by_id("ASTEROID"), 1);
    player.passives[2] = mixed;
    EXPECT_TRUE(player.has_passive("APPLE"));
    EXPECT_TRUE(player.has_passive("ASTEROID"));
    EXPECT_FALSE(player.has_passive("BIG-NACHO"));
}

TEST_F(PlayerFixture, ANewRunStartsFromTheDecksBallsWithTheDifficultysHearts) {
    global.chosen_deck = database.id_to_deck.begin()->second;
    global.chosen_difficulty = database.id_to_difficulty.at("diff_1");
    player.initial_setup();
    const std::vector<std::string>& ids = global.chosen_deck->balls;
    for (int i = 0; i < PlayerInfo::BUILD_SIZE; ++i) {
        // A deck may list fewer ids than the build has slots, or leave a gap with an empty id;
        // both must give a null slot.
        bool filled = i < static_cast<int>(ids.size()) && !ids[i].empty();
        // Asserted rather than expected, because the lines below dereference the slot.
        ASSERT_EQ(player.build[i] != nullptr, filled) << i;
        if (!filled) continue;
        EXPECT_EQ(player.build[i]->data->id, ids[i]);
        EXPECT_EQ(player.build[i]->level, 1);
        EXPECT_NE(player.build[i], player.start_build[i]);  // the build is a copy of the start
    }
    EXPECT_EQ(player.hp, global.chosen_difficulty->maxHp);
    for (const BallItemPtr& passive : player.passives) EXPECT_EQ(passive, nullptr);
}

TEST_F(PlayerFixture, AContinuedRunTakesTheSavedLists) {
    RunState state;
    state.current_build.assign(16, nullptr);
    state.current_build[4] = item("1-BALL");
    state.current_passives = {nullptr, item("APPLE")};
    state.current_cubes = {item("APPLE")};
    state.money = 12;
    state.hp = 2;
    state.snack_tickets = 1;
    state.is_run_creative = true;
    state.seed_text = "abc";
    player.restore_from(state);
    // Compares pointers: the player holds the very items of the saved state, not copies of them.
    // Restoring also writes the creative flag and the seed text into the global service.
    EXPECT_EQ(player.build[4], state.current_build[4]);
    EXPECT_EQ(player.passives[1], state.current_passives[1]);
    EXPECT_EQ(player.cubes.size(), 1u);
    EXPECT_EQ(player.money, 12);
    EXPECT_EQ(player.hp, 2);
    EXPECT_EQ(player.snack_tickets, 1);
    EXPECT_TRUE(global.creative_run());
    EXPECT_EQ(global.seed_text(), "abc");
}

}  // namespace
}  // namespace game
