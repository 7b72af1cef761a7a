// The pockets' ring and the doors abilities open and close at once.

#include <gtest/gtest.h>

#include "game/table/pocket.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

struct PocketBuffsTest : ::testing::Test, test::AbilityFixture {
    PocketBuffsTest() {
        use_deck({});
        start_and_rack();
    }
    Pocket* pocket_at(int i) { return game->spawner.base_pockets[static_cast<size_t>(i)]; }
};

TEST_F(PocketBuffsTest, TheRingOfSixWrapsAround) {
    PocketBuffs& buffs = game->pocket_buffs;
    EXPECT_EQ(buffs.get_adjacent_pockets(*pocket_at(0)),
              (std::array<Pocket*, 2>{pocket_at(5), pocket_at(1)}));
    EXPECT_EQ(buffs.get_adjacent_pockets(*pocket_at(5)),
              (std::array<Pocket*, 2>{pocket_at(4), pocket_at(0)}));
    EXPECT_EQ(buffs.get_next_pocket(*pocket_at(5)), pocket_at(0));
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
    buffs.give_random_pocket_lock();
    EXPECT_FALSE(hole->closed) << "a hole never closes";
    EXPECT_EQ(game->spawner.get_closest_pocket({0.0f, 0.0f}), hole);
    buffs.give_random_pocket_unlock();
    int open = 0;
    for (int i = 0; i < 6; ++i) open += pocket_at(i)->closed ? 0 : 1;
    EXPECT_EQ(open, 1);
}

}  // namespace
}  // namespace game
