// Balls turned into others and balls handed to the player: which sides change, the events that
// follow, rerolls that never repeat an id, and seeded rolls that depend only on the seed and
// their own count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/services/global.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/wisp_support.h"

namespace game {
namespace {

// Events are recorded in `trace` as the event and the ball's id, such as "SPAWN APPLE". Placing a
// ball can leave entries too, so tests clear the trace just before the call they look at.
struct TransformsTest : ::testing::Test, test::AbilityFixture {
    TransformsTest() {
        listen(event::SPAWN, {"GACHA", "CHICKEN", "APPLE", "EGG"});
        listen(event::TRANSFORM, {"GACHA", "APPLE", "EGG", "1-BALL"});
        use_deck({});
        start_and_rack();
        ShopManager::of(*game).set_sets_offered({"1_CLASSIC", "3_TECH"});
    }
    Transforms& transforms() { return game->transforms; }
    // `a` becomes the left side, held in `data`, and `b` the right side, held in `mixed_data`; a
    // plain ball has a null `mixed_data`.
    BallItemPtr mix(const std::string& a, const std::string& b) {
        BallItemPtr made = item(a);
        made->mixed_data = services.ball_database->get_ball_by_id(b);
        return made;
    }
    Ball& place_item(BallItemPtr item) { return *game->spawner.spawn({.item = std::move(item)}); }
    // Reads the item the ball has for this round, not the owned one behind `ball_item_og()`. A mix
    // reads "EGG+FISH", a plain ball just "EGG".
    static std::string sides(const Ball& ball) {
        const BallItem& it = *ball.ball_item();
        return it.data->id + (it.mixed_data ? "+" + it.mixed_data->id : "");
    }
};

TEST_F(TransformsTest, EachSideTakesWhatTheTargetHasForIt) {
    struct Row {
        const char* what;
        BallItemPtr ball;
        BallItemPtr target;
        bool left, right;
        std::string want;
    };
    // In the first row only the left side is asked for, yet APPLE has no right side to keep, so it
    // takes over the whole mix. In the second the left side stays APPLE, and FISH, being plain,
    // gives its one side to the right. Turning both sides into the same plain ball gives a plain
    // ball, not a mix of it with itself.
    const std::vector<Row> rows = {
        {"a plain ball taking a mix's left side becomes the mix", item("APPLE"), mix("EGG", "FISH"),
         true, false, "EGG+FISH"},
        {"a mix's right side takes a plain target's only side", mix("APPLE", "EGG"), item("FISH"),
         false, true, "APPLE+FISH"},
        {"both sides of a plain ball", item("APPLE"), item("EGG"), true, true, "EGG"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Ball& ball = place_item(row.ball);
        transforms().transform_into_another(ball, *row.target, row.left, row.right);
        EXPECT_EQ(sides(ball), row.want);
        ball.destroy();
    }
}

TEST_F(TransformsTest, ChangesForTheRoundLeaveTheOwnedItemAndTheNewIdsListen) {
    Ball& ball = place("APPLE");
    // -1 stands for every side of the ball. The change touches only the round's item:
    // `ball_item_og()` keeps APPLE, so the owned ball is the same after the round.
    transforms().transform_into_data(ball, services.ball_database->get_ball_by_id("EGG"), -1);
    EXPECT_EQ(sides(ball), "EGG");
    EXPECT_EQ(ball.ball_item_og()->data->id, "APPLE");
    trace.clear();
    // The trace was cleared just before, so a SPAWN here could come only from this event or the
    // frame after it; neither may raise the spawn of the changed ball again.
    game->events.run_event(event::TRANSFORM_ANOTHER, {ball});
    frames(1);
    EXPECT_EQ(trace_of({"SPAWN"}).size(), 0u);
    trace.clear();
    transforms().transform_into_data(ball, services.ball_database->get_ball_by_id("APPLE"), 0);
    // The order matters: TRANSFORM still reaches the id being left, and SPAWN follows on the new
    // one.
    EXPECT_EQ(trace_of({"TRANSFORM", "SPAWN"}),
              (std::vector<std::string>{"TRANSFORM EGG", "SPAWN APPLE"}));
}

TEST_F(TransformsTest, AMixedDataTransformOfEverySideLeavesAPlainBall) {
    Ball& ball = place_item(mix("APPLE", "EGG"));
    // Changing each side by itself would give "FISH+FISH"; replacing all sides drops the mixed
    // data instead.
    transforms().transform_into_data(ball, services.ball_database->get_ball_by_id("FISH"), -1);
    EXPECT_EQ(sides(ball), "FISH");
}

TEST_F(TransformsTest, AnEggHatchesOnlyItsEggSide) {
    Ball& ball = place_item(mix("APPLE", "EGG"));
    trace.clear();
    transforms().hatch_egg(ball);
    // The egg is on the right side, so a hatch that looked only at `data`, or replaced the whole
    // ball, would fail here. SPAWN is then raised for both sides, the left first, though only the
    // right one changed.
    EXPECT_EQ(sides(ball), "APPLE+CHICKEN");
    EXPECT_EQ(trace_of({"SPAWN"}), (std::vector<std::string>{"SPAWN APPLE", "SPAWN CHICKEN"}));
}

TEST_F(TransformsTest, ARerollNeverGivesTheOldIdNorTheSmallNumberBalls) {
    for (int i = 0; i < 40; ++i) {
        // Seeding the shared generator with the loop count gives forty different rolls that are
        // the same on every run, so a failing seed can be repeated.
        engine::Random::shared().seed(i);
        Ball& ball = place("1-BALL");
        transforms().reroll_ball(ball, {.permanent = false, .do_left = true});
        const std::string id = ball.ball_item()->data->id;
        // 1-BALL is both the old id and one of the small number balls, so this check covers both
        // rules; 2-BALL and 4-BALL test the second rule alone.
        EXPECT_NE(id, "1-BALL");
        EXPECT_NE(id, "2-BALL");
        EXPECT_NE(id, "4-BALL");
        ball.destroy();
        frames(1);
    }
}

TEST_F(TransformsTest, AGachaRollDependsOnlyOnTheSeedAndItsCount) {
    Global::get().set_seed(777);
    auto roll = [this](int count, int noise) {
        // The extra draws move the shared generator on. A roll that took its numbers from there,
        // not from the run's seed and the roll count, would then give another ball.
        for (int i = 0; i < noise; ++i) engine::Random::shared().randi();
        game->counters.total_gacha_rolls = count;
        Ball& ball = place("GACHA");
        transforms().gacha(ball, 0);
        std::string id = ball.ball_item()->data->id;
        EXPECT_EQ(ball.ball_item_og()->data->id, id) << "a gacha roll is permanent";
        ball.destroy();
        frames(1);
        return id;
    };
    const std::string first = roll(0, 0);
    // The roll raises the count it was seeded by, which is what makes the next roll of a run
    // differ. With seed 777 the counts 0, 1 and 2 give the three balls pinned below, in that
    // order.
    EXPECT_EQ(game->counters.total_gacha_rolls, 1);
    EXPECT_EQ(roll(0, 17), first);
    // Pinned: seeded runs replay these.
    EXPECT_EQ(first, "FRIDGE");
    EXPECT_EQ(roll(1, 3), "TESLA-BALL");
    EXPECT_EQ(roll(2, 0), "BEACH-BALL");
}

TEST_F(TransformsTest, ScrapAndPlanetRollsDependOnlyOnTheSeedAndTheirOwnCounts) {
    Global::get().set_seed(777);
    auto scrap = [this](int count, int noise) {
        for (int i = 0; i < noise; ++i) engine::Random::shared().randi();
        game->counters.total_scrap_rolls = count;
        Ball& ball = place("SCRAP");
        transforms().reroll_scrap(ball, {}, 0);
        std::string id = ball.ball_item()->data->id;
        ball.destroy();
        frames(1);
        return id;
    };
    auto planet = [this](int count, int noise) {
        for (int i = 0; i < noise; ++i) engine::Random::shared().randi();
        game->counters.total_astrolabe_rolls = count;
        transforms().obtain_planet();
        // `obtain_planet` is called here without using a result, so the new ball is found as the
        // last filled slot of the build, searching from the end past the empty ones.
        BallItemPtr& last =
            *std::find_if(game->player_info.build.rbegin(), game->player_info.build.rend(),
                          [](const BallItemPtr& it) { return it != nullptr; });
        std::string id = last->data->id;
        // Emptying the slot again puts the build back as it was, so repeated calls neither fill it
        // up nor find an earlier planet.
        last.reset();
        return id;
    };
    // Each lambda sets its own count before rolling, so both calls roll with the same seed and
    // count and differ only in the noise.
    EXPECT_EQ(scrap(0, 0), scrap(0, 9));
    EXPECT_EQ(planet(4, 0), planet(4, 2));
    // Pinned: seeded runs replay these.
    EXPECT_EQ(scrap(0, 0), "TESLA-BALL");
    EXPECT_EQ(scrap(5, 0), "MACHINE");
    EXPECT_EQ(planet(0, 0), "JUPITER");
    EXPECT_EQ(planet(4, 0), "EARTH");
}

TEST(SeededRolls, TheirCountsTravelWithTheSavedRun) {
    // The saved run has to be in place before the game starts, and `TransformsTest` already starts
    // it in its constructor, so this test drives a bare fixture.
    test::AbilityFixture f;
    f.use_deck({});
    auto saved = std::make_shared<RunState>();
    saved->total_gacha_rolls = 4;
    saved->total_astrolabe_rolls = 2;
    saved->total_scrap_rolls = 7;
    f.services.global->chosen_run_state = saved;
    f.start();
    EXPECT_EQ(f.game->counters.total_gacha_rolls, 4);
    EXPECT_EQ(f.game->counters.total_astrolabe_rolls, 2);
    EXPECT_EQ(f.game->counters.total_scrap_rolls, 7);
    // Only this count is changed after loading. Writing 5 and not the loaded 4 shows that the live
    // counter is saved, while the other two must pass through untouched.
    f.game->counters.total_gacha_rolls = 5;
    RunState written = f.shop().get_run_state();
    EXPECT_EQ(written.total_gacha_rolls, 5);
    EXPECT_EQ(written.total_astrolabe_rolls, 2);
    EXPECT_EQ(written.total_scrap_rolls, 7);
}

TEST_F(TransformsTest, AGachaOnTheTableRaisesItsSpawnAndNoneInTheShop) {
    Ball& ball = place("GACHA");
    trace.clear();
    transforms().gacha(ball, 0);
    // Both run after the roll, on the ball it became.
    EXPECT_EQ(trace_of({"TRANSFORM"}).size(), 1u);
    EXPECT_EQ(trace_of({"SPAWN"}).size(), 1u);
    // Everything else stays the same, so the missing SPAWN below is due to the shop alone.
    game->round.in_shop = true;
    Ball& other = place("GACHA");
    trace.clear();
    transforms().gacha(other, 0);
    EXPECT_TRUE(trace_of({"SPAWN"}).empty());
}

TEST_F(TransformsTest, AScrapRollDrawsATechBallForTheRoundFromItsOwnSeed) {
    Ball& ball = place("SCRAP");
    transforms().reroll_scrap(ball, {}, 0);
    EXPECT_NE(ball.ball_item()->data->id, "SCRAP");
    EXPECT_TRUE(ball.has_tag("TAG_TECH")) << ball.ball_item()->data->id;
    // Unlike a gacha roll, this one lasts only for the round: the owned item is still SCRAP.
    EXPECT_EQ(ball.ball_item_og()->data->id, "SCRAP");
    EXPECT_EQ(game->counters.total_scrap_rolls, 1);
    // Two counters move together: the first picks the next roll, the second counts toward an
    // achievement.
    EXPECT_EQ(game->counters.ach_data_scrap_upgraded_count, 1);
}

TEST_F(TransformsTest, TransformWispsChangeTheirTargetOnArrival) {
    Ball& source = place("APPLE");
    source.set_position({0.0f, 0.0f});
    Ball& near = place("FISH");
    near.set_position({50.0f, 0.0f});
    place("EGG").set_position({200.0f, 200.0f});
    // FISH is 50 away from the source and EGG about 283, so FISH is the closest; it takes the
    // source's id once its wisp has landed.
    transforms().transform_closest(source, source.position(), 2);
    test::land_wisps();
    EXPECT_EQ(sides(near), "APPLE");

    Ball& rat = place_item(mix("FISH", "RAT"));
    transforms().transform_rat(source, 0);
    test::land_wisps();
    EXPECT_EQ(sides(rat), "FISH+RAT-KING") << "only the rat side is crowned";
}

TEST_F(TransformsTest, ObtainingAddsToTheBuild) {
    PlayerInfo& player = game->player_info;
    // The build keeps empty slots as null entries, so its size says nothing about how many balls
    // are owned.
    auto owned = [&] {
        return std::count_if(player.build.begin(), player.build.end(),
                             [](const BallItemPtr& it) { return it != nullptr; });
    };
    // The 2 is no number of balls: one APPLE and one scrap ball together make the two that are
    // expected.
    transforms().obtain_ball("APPLE", 2);
    transforms().obtain_scrap();
    EXPECT_EQ(owned(), 2);
    game->counters.total_astrolabe_rolls = 0;
    transforms().obtain_planet();
    EXPECT_EQ(owned(), 3);
    EXPECT_EQ(game->counters.total_astrolabe_rolls, 1);
}

TEST_F(TransformsTest, ObtainingInTheShopWithEverySlotFullAddsNothing) {
    game->round.in_shop = true;
    PlayerInfo& player = game->player_info;
    // With no null left in the build there is no free slot, and the count below may dereference
    // each entry unchecked. That count also shows that no FISH was replaced to make room.
    for (BallItemPtr& slot : player.build) slot = item("FISH");
    EXPECT_FALSE(transforms().obtain_ball("APPLE", 1));
    EXPECT_EQ(std::count_if(player.build.begin(), player.build.end(),
                            [](const BallItemPtr& it) { return it->has_id("APPLE"); }),
              0);
}

}  // namespace
}  // namespace game
