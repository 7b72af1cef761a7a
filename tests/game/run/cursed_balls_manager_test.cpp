// The holder of the round's cubes and snacks beside the table, played through the game on the
// virtual clock.

#include "game/run/cursed_balls_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"
#include "game/ui/adaptive_list_container.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;

// Starts a real run with three balls in the deck and its first rack set up, so the holder is
// driven by the game and not called directly.
struct Holder : AbilityFixture {
    Holder() {
        use_deck({"BOXING-GLOVE", "FISH", "JACK-O-LANTERN"});
        start_and_rack();
    }
};

TEST(CubesAndSnacksHolder, EnlistsCubesFirstAndRebuildsAtEverySetUp) {
    Holder f;
    f.obtain("DEMON", 2);
    f.obtain("GLITCH", 1);
    f.obtain("CHERRY", 1);
    // Cubes and snacks are obtained in mid-round; the next set-up is what builds the displays
    // checked below.
    f.next_round();
    CursedBallsManager& holder = f.game->cursed_balls;
    std::vector<PassiveDisplay*> displays = holder.get_cursed_balls();
    // Counted from the player's state, not written as a number, so the test holds however many
    // cubes the run has.
    const size_t cubes = f.game->player_info.cubes.size();
    ASSERT_EQ(displays.size(), cubes + 1);
    for (size_t i = 0; i < cubes; ++i) EXPECT_NE(dynamic_cast<PassiveCube*>(displays[i]), nullptr);
    EXPECT_NE(dynamic_cast<PassiveItem*>(displays.back()), nullptr);
    EXPECT_EQ(holder.get_first_cube(), displays.front());
    EXPECT_EQ(holder.cube_container.item_count(), cubes);
    EXPECT_EQ(holder.passive_container.item_count(), 1u);

    // A cube reroll frees the old displays and enlists the new cubes.
    engine::Handle<PassiveDisplay> old(displays.front());
    f.game->spawner.reroll_cubes();
    // The old displays are freed as the frame runs, so the handle is only checked after it.
    f.frames(1);
    EXPECT_FALSE(old);
    const std::vector<BallItemPtr>& rerolled = f.game->player_info.cubes;
    // Fetched again, because the earlier pointers refer to freed displays. The cubes must appear
    // in the order of the player's list, with the snack still after them.
    displays = holder.get_cursed_balls();
    ASSERT_EQ(displays.size(), rerolled.size() + 1);
    for (size_t i = 0; i < rerolled.size(); ++i)
        EXPECT_EQ(displays[i]->get_item(), rerolled[i].get());
}

TEST(CubesAndSnacksHolder, StandsInColumnsOnAWideWindowAndInRowsOnATallOne) {
    Holder f;
    f.obtain("DEMON", 1);
    f.obtain("GLITCH", 1);
    f.next_round();
    CursedBallsManager& holder = f.game->cursed_balls;
    // The window changes with the displays already standing, so both containers must turn on the
    // resize itself, without waiting for another set-up. The tall size comes first, then the wide
    // one, which shows the switch in the other direction.
    f.tree.set_viewport_size({720, 1280});
    EXPECT_FALSE(holder.cube_container.vertical);
    EXPECT_FALSE(holder.passive_container.vertical);
    f.tree.set_viewport_size({1280, 720});
    EXPECT_TRUE(holder.cube_container.vertical);
    EXPECT_TRUE(holder.passive_container.vertical);
}

}  // namespace
}  // namespace game
