// Pocket buffs by pocket wisp, haunted pockets, the pockets' ring and the doors abilities
// open and close at once.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/effects/pocket_wisp.h"

#include "game/table/pocket.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/wisp_support.h"

namespace game {
namespace {

// The base fixture is complete before this constructor body runs, so the game can be started here.
// The deck is empty, so the pockets and wisps are not disturbed by balls of a deck.
struct PocketBuffsTest : ::testing::Test, test::AbilityFixture {
    PocketBuffsTest() {
        use_deck({});
        start_and_rack();
    }
    // Indexes the six fixed pockets, in ring order. Spawned holes are not among them.
    Pocket* pocket_at(int i) { return game->spawner.base_pockets[static_cast<size_t>(i)]; }
    /// The pockets the flying pocket wisps go to, in sending order.
    static std::vector<Pocket*> targets() {
        // The pointers are borrowed from the wisps' targets and keep nothing alive.
        std::vector<Pocket*> out;
        for (Wisp* wisp : test::flying_wisps()) out.push_back(wisp->target.pocket.get());
        return out;
    }
};

// The six fixed pockets plus two holes make 8 targets for -1. Asking for 10 is cut to the 6
// available instead of sending twice to one pocket.
TEST_F(PocketBuffsTest, RandomPocketBuffsGoToDistinctPocketsAndNeverMoreThanThereAre) {
    struct Row {
        const char* what;
        int holes;
        int asked;
        size_t sent;
    };
    const std::vector<Row> rows = {
        {"-1 is every pocket", 0, -1, 6},
        {"holes count among them", 2, -1, 8},
        {"more than there are gives each once", 0, 10, 6},
        {"a few", 0, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (int i = 0; i < row.holes; ++i) game->pickups.spawn_hole(1);
        game->pocket_buffs.give_random_pockets_extra_mult_and_score(row.asked, 1.0, 2, {});
        std::vector<Pocket*> sent = targets();
        EXPECT_EQ(sent.size(), row.sent);
        // A set drops duplicates, so an equal size proves that no pocket was picked twice.
        EXPECT_EQ(std::set<Pocket*>(sent.begin(), sent.end()).size(), row.sent);
        // Wisps in flight and holes left in the pocket list would be counted by the next row, so
        // both are removed.
        services.global->wisps.clear_wisps();
        game->spawner.pockets = game->spawner.base_pockets;
    }
}

TEST_F(PocketBuffsTest, AnExcludedPocketIsNeverChosen) {
    // The draw is random, hence the repeats. If the excluded pocket could be drawn like the other
    // five, twenty draws would still miss it about 3 times in 100.
    for (int i = 0; i < 20; ++i) {
        game->pocket_buffs.give_random_pockets_extra_mult_and_score(1, 1.0, 0, {}, "",
                                                                    pocket_at(2));
        // Earlier wisps are still flying, so the last entry is the one just sent.
        EXPECT_NE(targets().back(), pocket_at(2));
    }
}

TEST_F(PocketBuffsTest, MultiplierWispsLeaveATenthOfASecondApartAndLandOnThePocket) {
    game->pocket_buffs.give_random_pockets_extra_mult(4, 0.5, {});
    EXPECT_EQ(targets().size(), 1u);
    seconds(0.1);
    EXPECT_EQ(targets().size(), 2u);
    // 0.35 s in total, past the departures at 0.2 and 0.3 s, so all four wisps are up.
    seconds(0.25);
    EXPECT_EQ(targets().size(), 4u);
    double raised = 0.0;
    test::land_wisps();
    // The targets are random, so the sum over all six pockets is checked: 4 wisps of 0.5 give 2.0.
    for (int i = 0; i < 6; ++i) raised += pocket_at(i)->extra_multiplier;
    EXPECT_DOUBLE_EQ(raised, 2.0);
}

// One of six pockets is closed, so five wisps leave. The wider area, the shield and its score are
// read after landing, because the wisp delivers them.
TEST_F(PocketBuffsTest, AWormholeSkipsClosedPocketsAndAShieldLandsWithItsScore) {
    pocket_at(0)->close_pocket();
    game->pocket_buffs.wormhole(2, {});
    std::vector<Pocket*> sucking = targets();
    EXPECT_EQ(sucking.size(), 5u);
    EXPECT_EQ(std::count(sucking.begin(), sucking.end(), pocket_at(0)), 0);
    test::land_wisps();
    EXPECT_FLOAT_EQ(pocket_at(1)->area_scale, 5.0f);
    game->pocket_buffs.shield_pocket(*pocket_at(3), {}, 4);
    test::land_wisps();
    EXPECT_TRUE(pocket_at(3)->shielded);
    EXPECT_EQ(pocket_at(3)->extra_score, 4);
}

// With a score of 7, level 1 gives 7 * 1 / 5 = 1.4, rounded up to 2, and level 5 gives the full 7.
TEST_F(PocketBuffsTest, AHauntedPocketHoldsACopyAtLevelFifthsOfTheScore) {
    struct Row {
        int level;
        int64_t held;
    };
    Ball& ball = place("APPLE");
    ball.set_score(7);
    for (Row row : std::vector<Row>{{1, 2}, {5, 7}}) {
        // Emptied for each row, so that index 0 is the copy this row made.
        pocket_at(0)->held_balls.clear();
        game->pocket_buffs.haunt_pocket(ball, *pocket_at(0), {}, row.level);
        test::land_wisps();
        ASSERT_EQ(pocket_at(0)->held_balls.size(), 1u);
        EXPECT_EQ(pocket_at(0)->held_balls[0].get_score(), row.held) << row.level;
    }
}

// The same ball is given three times, which shows that pockets are kept distinct per entry and not
// per ball.
TEST_F(PocketBuffsTest, SugarSkullsHauntADifferentPocketForEachBallGiven) {
    const Ball& ball = place("APPLE");
    game->pocket_buffs.sugar_skull_effect({&ball, &ball, &ball}, {});
    std::vector<Pocket*> haunted = targets();
    EXPECT_EQ(std::set<Pocket*>(haunted.begin(), haunted.end()).size(), 3u);
}

TEST_F(PocketBuffsTest, TheRingOfSixWrapsAround) {
    PocketBuffs& buffs = game->pocket_buffs;
    EXPECT_EQ(buffs.get_adjacent_pockets(*pocket_at(0)),
              (std::array<Pocket*, 2>{pocket_at(5), pocket_at(1)}));
    EXPECT_EQ(buffs.get_adjacent_pockets(*pocket_at(5)),
              (std::array<Pocket*, 2>{pocket_at(4), pocket_at(0)}));
    EXPECT_EQ(buffs.get_next_pocket(*pocket_at(5)), pocket_at(0));
    // A hole has no place in the ring, so the test asks only for some pocket from the spawner's
    // list, which also rules out null.
    Pocket* hole = game->pickups.spawn_hole(1);
    Pocket* next = buffs.get_next_pocket(*hole);
    EXPECT_NE(std::find(game->spawner.pockets.begin(), game->spawner.pockets.end(), next),
              game->spawner.pockets.end());
}

TEST_F(PocketBuffsTest, DoorsCloseOnlyOpenCloseablePocketsAndOpenOnlyClosedOnes) {
    PocketBuffs& buffs = game->pocket_buffs;
    Pocket* hole = game->pickups.spawn_hole(1);
    for (int i = 0; i < 6; ++i) buffs.give_random_pocket_lock();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(pocket_at(i)->closed);
    // A seventh lock finds only the hole open and has to leave it so.
    buffs.give_random_pocket_lock();
    EXPECT_FALSE(hole->closed) << "a hole never closes";
    // With all six pockets closed the hole must be the answer, however far it lies from this
    // point.
    EXPECT_EQ(game->spawner.get_closest_pocket({0.0f, 0.0f}), hole);
    buffs.give_random_pocket_unlock();
    int open = 0;
    for (int i = 0; i < 6; ++i) open += pocket_at(i)->closed ? 0 : 1;
    EXPECT_EQ(open, 1);
}

}  // namespace
}  // namespace game
