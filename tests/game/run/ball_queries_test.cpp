// The queries abilities pick their targets with, on a real table: filters, ties, exclusions,
// counts and rack neighbours.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/run/ball_queries.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// A table of the test's own balls, none racked.
struct QueryTable : AbilityFixture {
    // An empty deck leaves the rack empty, so expected lists can name every ball on the table.
    QueryTable() {
        use_deck({});
        start_and_rack();
    }
    // Places a ball and then moves it. Tests keep the references and compare addresses, since many
    // of the balls share an id.
    Ball& at(const std::string& id, engine::Vec2 pos, int level = 1) {
        Ball& ball = place(id, level);
        ball.set_position(pos);
        return ball;
    }
    /// A mixed ball of two ids.
    Ball& mix(const std::string& a, const std::string& b) {
        // The second id goes on side 1 before spawning, so the ball enters the table already
        // mixed.
        BallItemPtr made = item(a);
        made->set_data(services.ball_database->get_ball_by_id(b), 1);
        return *game->spawner.spawn({.item = made});
    }
    const BallQueries& q() const { return game->queries; }
};

// With nothing to pick, queries for one ball give null, queries for several give an empty list and
// counts give 0, so callers must check before they use a result.
TEST(BallQueries, AnEmptyTableAnswersNothing) {
    QueryTable t;
    const BallQueries& q = t.q();
    EXPECT_THAT(q.get_balls_by_distance({0, 0}), IsEmpty());
    EXPECT_THAT(q.get_closest_balls({0, 0}, nullptr), IsEmpty());
    EXPECT_EQ(q.get_closest_ball({0, 0}, nullptr), nullptr);
    EXPECT_EQ(q.get_southernmost(), nullptr);
    EXPECT_EQ(q.get_highest_ball(), nullptr);
    EXPECT_EQ(q.get_lowest_ball(), nullptr);
    EXPECT_THAT(q.get_lowest_balls(3), IsEmpty());
    EXPECT_THAT(q.get_random_friends(2), IsEmpty());
    EXPECT_THAT(q.get_active_stars(), IsEmpty());
    EXPECT_EQ(q.get_random_with_id("RAT"), nullptr);
    EXPECT_EQ(t.game->table_balls.count_id("GAIA", true), 0);
    EXPECT_EQ(t.game->table_balls.count_rats(), 0);
    EXPECT_EQ(t.game->table_balls.refresh_gaia(), 0);
}

TEST(BallQueries, ByDistanceKeepsWhatPassesEveryFilterNearestFirst) {
    QueryTable t;
    Ball& near = t.at("3-BALL", {10, 0});
    Ball& star = t.at("SUN", {40, 0});
    Ball& shielded = t.at("3-BALL", {70, 0});
    shielded.set_shield(true);
    // The far ball has a negative x, so sorting by coordinate would put it first; by distance, 120
    // is last after 10, 40 and 70.
    Ball& far = t.at("RAT", {-120, 0});
    struct Case {
        const char* what;
        DistanceFilter filter;
        std::vector<Ball*> want;
    };
    // Each row changes one field of the filter and leaves the rest at their defaults. The wanted
    // balls are listed nearest first, because the vectors are compared in order.
    const std::vector<Case> cases = {
        {"no filter", {}, {&near, &star, &shielded, &far}},
        {"required id", {.required_id = "3-BALL"}, {&near, &shielded}},
        {"excluded id", {.excluded_id = "3-BALL"}, {&star, &far}},
        {"no shield", {.exclude_shielded = true}, {&near, &star, &far}},
        {"stars", {.requires_star = true}, {&star}},
        {"no stars", {.requires_non_star = true}, {&near, &shielded, &far}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.q().get_balls_by_distance({0, 0}, c.filter), c.want) << c.what;
}

TEST(BallQueries, ClosestBallsHoldEveryTieAndTheRandomPickTakesEither) {
    QueryTable t;
    Ball& left = t.at("3-BALL", {-50, 0});
    Ball& right = t.at("3-BALL", {50, 0});
    Ball& self = t.at("RAT", {0, 0});
    Ball& other_rat = t.at("RAT", {0, 200});
    // The asking ball sits at distance 0 and would win alone if it were not left out; the two at
    // distance 50 tie, and both are returned.
    EXPECT_THAT(t.q().get_closest_balls({0, 0}, &self), ElementsAre(&left, &right));
    EXPECT_THAT(t.q().get_closest_balls({0, 0}, &self, "RAT"), ElementsAre(&other_rat));
    std::set<Ball*> picked;
    // Forty draws make it all but certain that both tied balls come up; with even odds one would
    // be missed about twice in 2^40 runs.
    for (int i = 0; i < 40; ++i) picked.insert(t.q().get_closest_ball({0, 0}, &self));
    EXPECT_THAT(picked, UnorderedElementsAre(&left, &right));

    left.set_shield(true);
    right.set_shield_broken(true);
    // The flag leaves out balls with a broken shield as well as whole ones, so the pick falls to
    // the rat 200 away.
    EXPECT_EQ(t.q().get_closest_ball({0, 0}, &self, true), &other_rat);
    // The asking ball may be its own nearest when nothing leaves it out.
    EXPECT_EQ(t.q().get_closest_ball({0, 0}, nullptr), &self);
}

TEST(BallQueries, SouthernmostIsLowestOnScreenAndTheFirstSpawnedOnEqualHeight) {
    QueryTable t;
    // Y grows downwards, so 80 is lower on screen than -80. The two balls at 80 tie, and the
    // earlier spawn wins with no random pick.
    Ball& first = t.at("3-BALL", {-100, 80});
    Ball& second = t.at("3-BALL", {100, 80});
    t.at("3-BALL", {0, -80});
    EXPECT_EQ(t.q().get_southernmost(), &first);
    EXPECT_EQ(t.q().get_southernmost(&first), &second);
}

TEST(BallQueries, HighestAndLowestAreRandomAmongEqualScores) {
    QueryTable t;
    Ball& low_a = t.at("1-BALL", {-100, 0});
    Ball& low_b = t.at("1-BALL", {100, 0});
    Ball& high = t.at("7-BALL", {0, 100});
    EXPECT_EQ(t.q().get_highest_ball(), &high);
    // With the 7 left out, either of the two low balls may come back, so the score is checked and
    // not the ball.
    EXPECT_EQ(t.q().get_highest_ball(&high)->get_score(), 1);
    std::set<Ball*> lowest, lowest_first;
    for (int i = 0; i < 40; ++i) {
        lowest.insert(t.q().get_lowest_ball());
        // The list has to break ties at random too, or its first entry would be the same ball each
        // time.
        lowest_first.insert(t.q().get_lowest_balls(1).front());
    }
    EXPECT_THAT(lowest, UnorderedElementsAre(&low_a, &low_b));
    EXPECT_THAT(lowest_first, UnorderedElementsAre(&low_a, &low_b));
    // Asking for more than there are gives all three, in rising order of score, so the high ball
    // is last.
    EXPECT_THAT(t.q().get_lowest_balls(5), ::testing::SizeIs(3));
    EXPECT_EQ(t.q().get_lowest_balls(5).back(), &high);
    EXPECT_THAT(t.q().get_lowest_balls(0), IsEmpty());
}

// Repeats by hand what the query should do: shuffle the active balls, then sort by score without
// disturbing equal ones. An extra random draw in the query before its shuffle, or an unstable
// sort, would change the order a seed gives.
TEST(BallQueries, EqualScoresKeepTheShuffledOrderSoASeedGivesOneOrder) {
    QueryTable t;
    // Enough balls for an unstable sort to reorder equal scores.
    for (int i = 0; i < 24; ++i) t.place(i % 2 ? "1-BALL" : "3-BALL");
    // A copy in list order. The shuffle depends on the starting order as well as the seed, so it
    // has to begin from the same list as the query.
    std::vector<Ball*> shuffled = t.game->table_balls.get_active_balls();
    engine::Random::shared().seed(99);
    engine::Random::shared().shuffle(shuffled);
    std::vector<Ball*> want;
    // Collects the ones and then the threes, each group in shuffled order, which is what a stable
    // sort by score yields.
    for (int64_t score : {1, 3})
        for (Ball* ball : shuffled)
            if (ball->get_score() == score) want.push_back(ball);

    // Seeded again, because the shuffle above has already used up draws.
    engine::Random::shared().seed(99);
    EXPECT_EQ(t.q().get_lowest_balls(24), want);
}

TEST(BallQueries, FriendsAreTheFirstSpawnedEveryTime) {
    QueryTable t;
    Ball& goat = t.place("GOAT");
    t.place("3-BALL");
    Ball& racoon = t.place("RACOON");
    Ball& peacock = t.place("PEACOCK");
    // Repeated to show that nothing is drawn at random despite the name: the first friends in
    // spawn order come back each time, and the 3-BALL between them is passed over.
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(t.q().get_random_friends(2), ElementsAre(&goat, &racoon));
    // Leaving out the goat moves the window on by one instead of returning a shorter list.
    EXPECT_THAT(t.q().get_random_friends(2, &goat), ElementsAre(&racoon, &peacock));
}

TEST(BallQueries, AStarIsAStarByStatusOrTag) {
    QueryTable t;
    Ball& sun = t.place("SUN");
    Ball& given = t.place("3-BALL");
    t.place("3-BALL");
    // One ball is a star by its status, the sun by its tag, and the plain 3-BALL is neither.
    given.set_star(true);
    EXPECT_THAT(t.q().get_active_stars(), ElementsAre(&sun, &given));
}

// Counts add up levels and matching ids, not balls. The GAIA levels make 2 + 1 = 3 for count_id,
// while refresh_gaia gives 5 for the same two balls, one of them burning. A mix of two rat ids
// counts as 2 rats, so the total is 3, and 1 when the mix is left out.
TEST(BallQueries, CountsSumLevelsAndMatchesOverEveryActiveBall) {
    QueryTable t;
    Ball& burning = t.place("GAIA", 2);
    burning.set_flame(true);
    t.place("GAIA", 1);
    Ball& rats = t.mix("RAT", "RAT-KING");
    t.place("RAT");
    TableBalls& balls = t.game->table_balls;
    EXPECT_EQ(balls.refresh_gaia(), 5);
    EXPECT_EQ(balls.count_id("GAIA"), 3);
    EXPECT_EQ(balls.count_id("GAIA", true, &burning), 1);
    EXPECT_EQ(balls.count_rats(), 3);
    EXPECT_EQ(balls.count_rats(&rats), 1);
    EXPECT_EQ(t.q().get_active_with_id("RAT-KING").size(), 1u);
    // After a frame count_gaia must still give the refreshed number.
    t.frames(1);
    EXPECT_EQ(balls.count_gaia(), 5);
}

TEST(BallQueries, RackNeighboursAreTheBallsOnTheNextSpotsAndNoneOffTheRack) {
    AbilityFixture f;
    // Each entry fills the spot of the same index, counted from 0, and an empty id leaves its spot
    // free.
    f.use_deck({"1-BALL", "3-BALL", "3-BALL", "", "1-BALL", "1-BALL", "", "1-BALL"});
    f.start_and_rack();
    auto& racked = f.game->table_balls.balls_build;
    // Spots up to 7 are indexed below, so a shorter rack has to stop the test here.
    ASSERT_GE(racked.size(), 8u);
    // Spot 4's neighbours are spots 1, 2, 3, 5, 7 and 8; 3 is empty and 8 holds nothing.
    std::vector<Ball*> neighbours = f.game->queries.get_rack_neighbours(*racked[4].get());
    EXPECT_THAT(neighbours,
                ElementsAre(racked[1].get(), racked[2].get(), racked[5].get(), racked[7].get()));
    EXPECT_THAT(f.game->queries.get_rack_neighbours(f.place("3-BALL")), IsEmpty());
    // A ball put past the triangle's fifteen spots.
    Ball& appended = f.place("3-BALL");
    // Brings the list to exactly fifteen entries, so the ball added next sits at index 15, one
    // past the last spot of the triangle. It is in the list but has no neighbours there.
    racked.resize(15);
    racked.emplace_back(&appended);
    EXPECT_THAT(f.game->queries.get_rack_neighbours(appended), IsEmpty());
}

}  // namespace
}  // namespace game
