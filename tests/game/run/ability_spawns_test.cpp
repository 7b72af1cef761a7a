// Balls abilities add during a round: splits into part-score copies, copies and their cap,
// energy balls and the passive row.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/table/energy_ball.h"
#include "game/table/player_ball.h"
#include "game/table/table.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/wisp_support.h"

namespace game {
namespace {

using engine::Vec2;

// Starts with an empty deck, so the lists of active balls hold just what a test places or an
// ability adds.
struct SpawnsTest : ::testing::Test, test::AbilityFixture {
    SpawnsTest() {
        use_deck({});
        start_and_rack();
    }
    AbilitySpawns& spawns() { return game->spawns; }
    // Active balls with the id, in list order. Balls queued for deletion are left out, so one that
    // was just split or destroyed is not counted while it waits to be freed.
    std::vector<Ball*> with_id(const std::string& id) {
        std::vector<Ball*> out;
        for (Ball* ball : game->table_balls.get_active_balls())
            if (ball->has_id(id) && !ball->is_queued_for_deletion()) out.push_back(ball);
        return out;
    }
    /// Fills the table up to the ball cap less `room` with plain balls.
    void fill_leaving(int room) {
        // Balls already on the table count towards the cap, so place the ball under test first and
        // fill afterwards. The size is read again on each pass, and a table that is already full
        // enough gets nothing.
        while (static_cast<int>(game->table_balls.get_active_balls().size()) <
               TableBalls::MAX_ACTIVE_BALLS - room)
            place("8-BALL");
    }
};

TEST_F(SpawnsTest, ASplitLeavesTwoCopiesOfTheRoundedUpShare) {
    struct Row {
        float amount;
        int64_t each;
    };
    // Shares of a score of 7: half is 3.5, so 4 for each copy, and a fifth is 1.4, so 2.
    for (Row row : std::vector<Row>{{0.5f, 4}, {0.2f, 2}}) {
        Ball& target = place("APPLE", 2);
        target.set_score(7);
        target.set_weight(BallItem::WEIGHT_LEVEL::HEAVY);
        // The handle turns false once the ball is freed; the plain reference must not be read
        // after the split.
        engine::Handle<Ball> gone(&target);
        spawns().split_instant(target, row.amount, /*lower_size=*/true);
        frames(1);
        EXPECT_FALSE(gone);
        std::vector<Ball*> copies = with_id("APPLE");
        ASSERT_EQ(copies.size(), 2u);
        for (Ball* copy : copies) {
            EXPECT_EQ(copy->get_score(), row.each);
            EXPECT_EQ(copy->ball_item()->level, 2);
            EXPECT_EQ(copy->get_weight(), BallItem::WEIGHT_LEVEL::NORMAL) << "one class lighter";
            // The copies must go, and a frame must pass, before the next row counts its own
            // apples.
            copy->destroy();
        }
        frames(1);
    }
}

// The target itself takes one of the places on the full table. Its removal frees that place, so
// one of the two copies fits and the other is dropped.
TEST_F(SpawnsTest, ASplitAtTheCapPlacesWhatFitsAndTheTargetGoesAlways) {
    Ball& target = place("APPLE");
    target.set_score(7);
    fill_leaving(0);
    engine::Handle<Ball> gone(&target);
    spawns().split_instant(target, 0.5f);
    frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(with_id("APPLE").size(), 1u) << "the target's own place only";
}

// Tries each way of adding a ball on a full table and compares the count before and after. There
// is no bread on the table, so grow_ball would have to place a new ball too.
TEST_F(SpawnsTest, TheBallCapHoldsForEveryWayAnAbilityAddsABall) {
    Ball& apple = place("APPLE");
    fill_leaving(0);
    const size_t full = game->table_balls.get_active_balls().size();
    EXPECT_EQ(spawns().spawn_copy(apple), nullptr);
    spawns().spawn_copy_wisp(apple, {});
    spawns().spawn_fish(1, {});
    // The copy and the fish travel by wisp, so they can only meet the cap once their wisps have
    // landed.
    test::land_wisps();
    spawns().grow_ball("BREAD", 3, {});
    spawns().spawn_friend();
    frames(1);
    EXPECT_EQ(game->table_balls.get_active_balls().size(), full);
}

TEST_F(SpawnsTest, NothingIsCopiedFromABallAlreadyTakenOffTheTable) {
    Ball& ball = place("APPLE");
    // The ball is off the table from here, yet the reference is still used: a copy must come back
    // null and a split must add nothing, since either would bring a removed ball back into play.
    ball.break_for_round();
    EXPECT_EQ(spawns().spawn_copy(ball), nullptr);
    spawns().split_instant(ball, 0.5f);
    EXPECT_TRUE(with_id("APPLE").empty());
}

TEST_F(SpawnsTest, AFleetingCopyBreaksAtTheNextPocketing) {
    Ball& ball = place("APPLE", 3);
    // The level in the options replaces the source's 3, and spawn_next puts the copy close to the
    // source.
    Ball* copy = spawns().spawn_copy(ball, {.level = 1, .fleeting = true, .spawn_next = true});
    ASSERT_NE(copy, nullptr);
    engine::Handle<Ball> fleeting(copy);
    EXPECT_EQ(copy->ball_item()->level, 1);
    EXPECT_LT(copy->position().distance_to(ball.position()), 15.0f);
    EXPECT_TRUE(copy->is_temporary());
    // Another ball is pocketed here, so the copy breaks because of the event and not because it
    // was hit itself.
    pocket(place("1-BALL"));
    frames(2);
    EXPECT_FALSE(fleeting);
}

TEST_F(SpawnsTest, TenEnergyBallsFlyAtOnceAndTheyStayOutOfTheBallLists) {
    Ball& launcher = place("APPLE");
    // Launch heights run from -200 to -20 in steps of 20, so the ten do not start on top of each
    // other.
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(
            spawns().spawn_energy_ball({0.0f, -200.0f + 20.0f * i}, {100.0f, 0.0f}, &launcher),
            nullptr);
    // The eleventh is refused while ten are in flight.
    EXPECT_EQ(spawns().spawn_energy_ball({0.0f, 0.0f}, {}), nullptr);
    // The one ball listed is the launcher; energy balls are held in their own list, even apart
    // from the untargetable ones.
    EXPECT_EQ(game->table_balls.get_active_balls_include_untargetable().size(), 1u);
    EnergyBall& energy = *game->table_balls.energy_balls.front().get();
    // The launcher and the player ball are both exempt from collisions, so a fresh energy ball
    // cannot knock into either.
    EXPECT_TRUE(energy.has_collision_exception(launcher));
    EXPECT_TRUE(energy.has_collision_exception(*game->table_balls.player_ball.get()));
    seconds(3.0);
    EXPECT_TRUE(game->table_balls.energy_balls.empty()) << "each ends once slow after a second";
    // The limit is on balls in flight and not on launches, so there is room again once the ten
    // have ended.
    EXPECT_NE(spawns().spawn_energy_ball({0.0f, 0.0f}, {}), nullptr);
}

TEST_F(SpawnsTest, AnyAskForTheEnergyBallsDefinitionLaunchesARealEnergyBall) {
    // Goes through the general spawner with only the definition, not through spawn_energy_ball.
    // The result must still be the derived type and be filed in the energy ball list, or it would
    // count as a normal ball.
    Ball* made = game->spawner.spawn(
        {.data = services.ball_database->get_ball_by_id(EnergyBall::ID), .pos = engine::Vec2{}});
    EXPECT_NE(dynamic_cast<EnergyBall*>(made), nullptr);
    EXPECT_TRUE(game->table_balls.get_active_balls_include_untargetable().empty());
    EXPECT_EQ(game->table_balls.energy_balls.size(), 1u);
}

TEST_F(SpawnsTest, PassiveBallsRestOnEightSpotsAndMoveDownWhenOneLeaves) {
    std::vector<Ball*> parked;
    // The order matters: the spot is asked for while it is still free, the ball is spawned there
    // and marked passive, and passive_ball_land then takes the spot, so the next pass gets the
    // next one.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(spawns().can_add_passive_ball());
        // The spot is an optional that is empty when the row is full; the check above makes it
        // valid to read here.
        Vec2 spot = *spawns().get_passive_ball_spot();
        Ball* ball = game->spawner.spawn({.item = item("APPLE"), .pos = spot, .is_passive = true});
        ball->set_passive();
        spawns().passive_ball_land(*ball);
        EXPECT_EQ(ball->position(), spot);
        parked.push_back(ball);
    }
    EXPECT_FALSE(spawns().can_add_passive_ball());
    EXPECT_FALSE(spawns().get_passive_ball_spot());
    // Copied before the pocketing, since the first ball is leaving the row and its own position no
    // longer tells where the spot was.
    Vec2 first_spot = parked[0]->position();
    pocket(*parked[0]);
    EXPECT_EQ(spawns().get_passive_ball_count(), 7);
    EXPECT_EQ(parked[1]->position(), first_spot);
}

TEST_F(SpawnsTest, ACopyWispCarriesTheBallAsItIsAtTheLevelAsked) {
    Ball& ball = place("APPLE", 4);
    ball.set_score(9);
    spawns().spawn_copy_wisp(ball, {.override_level = 1, .extra_effect = "lock"});
    // Changed while the wisp is still flying. The copy must land with 9, so the wisp carries the
    // state from when it was sent and does not read the source on arrival.
    ball.set_score(1);
    test::land_wisps();
    std::vector<Ball*> apples = with_id("APPLE");
    ASSERT_EQ(apples.size(), 2u);
    // The newest ball is last in the list, so the back is the copy and the front the source.
    Ball& copy = *apples.back();
    EXPECT_EQ(copy.ball_item()->level, 1);
    EXPECT_EQ(copy.get_score(), 9);
    EXPECT_TRUE(copy.is_locked());
}

TEST_F(SpawnsTest, APassiveCopyParksOnTheNextSpotAndNoneIsSentWhenAllAreTaken) {
    Ball& ball = place("APPLE", 2);
    // With no options the copy keeps the source's level of 2; it is sent by wisp and only counts
    // as parked after landing.
    spawns().add_passive_from_ball(ball, {});
    test::land_wisps();
    ASSERT_EQ(spawns().get_passive_ball_count(), 1);
    Ball& parked = *game->table.passive_ball_spots.passive_balls.front().get();
    EXPECT_TRUE(parked.life().is_passive);
    EXPECT_EQ(parked.position(), game->table.passive_ball_spots.spots[0]);
    EXPECT_EQ(parked.ball_item()->level, 2);
    frames(1);
    EXPECT_EQ(with_id("APPLE").size(), 1u) << "a passive ball is never active";
    // Seven more wisps are in the air together, and each must end on its own spot to reach eight.
    for (int i = 1; i < 8; ++i) spawns().add_passive_from_ball(ball, {});
    test::land_wisps();
    EXPECT_EQ(spawns().get_passive_ball_count(), 8);
    // The refusal comes at sending: no wisp starts, so nothing arrives that would have nowhere to
    // rest.
    spawns().add_passive_from_ball(ball, {});
    EXPECT_TRUE(test::flying_wisps().empty());
}

TEST_F(SpawnsTest, ASplitWispSplitsOnArrival) {
    Ball& target = place("APPLE");
    target.set_score(6);
    // Only a wisp leaves at this point. The split happens when it lands, and the score of 6 then
    // gives 3 to each half.
    spawns().split(5, {});
    EXPECT_EQ(test::flying_wisps().size(), 1u);
    test::land_wisps();
    frames(1);
    std::vector<Ball*> halves = with_id("APPLE");
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0]->get_score(), 3);
}

// Sends each kind through its own call and checks the ball that lands. Fish and egg take one
// number that shows up as both level and score, while scrap takes the two apart, 2 and 5.
TEST_F(SpawnsTest, BallsOfAKindLandAtTheirLevelAndScore) {
    struct Row {
        const char* id;
        std::function<void(AbilitySpawns&)> send;
        int level;
        int64_t score;
        const char* look;
    };
    const std::vector<Row> rows = {
        {"FISH", [](AbilitySpawns& s) { s.spawn_fish(3, {}); }, 3, 3, "none"},
        {"EGG", [](AbilitySpawns& s) { s.spawn_egg(3, {}); }, 3, 3, "egg"},
        {"SCRAP", [](AbilitySpawns& s) { s.spawn_scrap({}, 2, 5); }, 2, 5, "tech"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        row.send(spawns());
        // One wisp must be in the air before its look is read, since the next line indexes the
        // list.
        ASSERT_EQ(test::flying_wisps().size(), 1u);
        EXPECT_EQ(test::flying_wisps()[0]->effect, row.look);
        test::land_wisps();
        std::vector<Ball*> made = with_id(row.id);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->ball_item()->level, row.level);
        EXPECT_EQ(made[0]->get_score(), row.score);
    }
}

TEST_F(SpawnsTest, GrowingBreadBuffsABreadBallOrPlacesOne) {
    // With no bread on the table a level 1 ball is placed at once, with the amount as its score.
    spawns().grow_ball("BREAD", 6, {});
    std::vector<Ball*> bread = with_id("BREAD");
    ASSERT_EQ(bread.size(), 1u);
    EXPECT_EQ(bread[0]->get_score(), 6);
    EXPECT_EQ(bread[0]->ball_item()->level, 1);
    // Now there is bread to buff, so no second ball appears. The amount travels by wisp and adds
    // up on landing, 6 + 2 = 8.
    spawns().grow_ball("BREAD", 2, {});
    EXPECT_EQ(with_id("BREAD").size(), 1u);
    test::land_wisps();
    EXPECT_EQ(bread[0]->get_score(), 8);
}

}  // namespace
}  // namespace game
