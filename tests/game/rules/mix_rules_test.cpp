/*
 * Checks which two balls may be mixed and what comes out. The rules turn two items into a recipe,
 * and the ball database turns the recipe into a new item, so most tests run both steps and look at
 * the finished ball. The fixture builds its balls from the game's default data folder, which means
 * the expected ids and scores depend on that data as well as on the rules.
 */
#include "game/rules/mix_rules.h"

#include "game/app/services.h"
#include "game/services/ball_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rules = game::rules;
using game::BallDatabase;
using game::BallItem;
using game::BallItemPtr;
using game::Services;

namespace {

// A fresh fixture is made for each test, and its constructor starts the services before the test
// body looks up a ball.
struct MixRules : testing::Test {
    Services services{BallDatabase::default_data_folder(), {}};
    MixRules() { services.start(); }

    // A negative base takes the score from the database; 0 or more replaces it. The id must be a
    // known one, since the default path reads through the lookup result.
    BallItemPtr item(const std::string& id, int level = 1, int64_t base = -1, int64_t temp = 0) {
        auto made = std::make_shared<BallItem>();
        made->level = level;
        made->base_score =
            base >= 0 ? base : services.ball_database->get_ball_by_id(id)->base_score;
        made->set_data(services.ball_database->get_ball_by_id(id));
        made->temp_extra_score = temp;
        return made;
    }
    BallItemPtr mixed(const std::string& first, const std::string& second) {
        return services.ball_database->make_mixed_item(
            rules::get_mix_recipe(*item(first), *item(second)));
    }
};

TEST_F(MixRules, WhichPairsMix) {
    // The table below holds raw pointers, so these shared pointers must stay alive until the loop
    // ends.
    BallItemPtr ladybug = item("LADYBUG"), dice = item("DICE"), other_ladybug = item("LADYBUG");
    BallItemPtr done = mixed("LADYBUG", "DICE");
    struct Case {
        const char* what;
        BallItem *left, *right;
        bool can, illegal;
    };
    for (const Case& c : std::vector<Case>{
             {"two different balls", ladybug.get(), dice.get(), true, false},
             {"the same id twice", ladybug.get(), other_ladybug.get(), false, true},
             {"a mixed ball on the left", done.get(), dice.get(), false, true},
             {"a mixed ball on the right", dice.get(), done.get(), false, true},
             {"one ball alone", ladybug.get(), nullptr, false, false},
             {"one ball alone, on the right", nullptr, dice.get(), false, false},
             {"nothing", nullptr, nullptr, false, false},
         }) {
        // The two answers are not opposites. With fewer than two balls both are false: there is
        // nothing to mix, but nothing forbidden either.
        EXPECT_EQ(rules::can_mix(c.left, c.right), c.can) << c.what;
        EXPECT_EQ(rules::is_mix_illegal(c.left, c.right), c.illegal) << c.what;
    }
}

TEST_F(MixRules, LevelIsTheMeanRoundedUp) {
    struct Case {
        int left, right, level;
    };
    // 2 and 3 average 2.5 and give 3, while 1 and 5 average exactly 3. The order of the sides
    // makes no difference to the rounding: 5 and 4 give 5.
    for (auto [left, right, level] :
         std::vector<Case>{{1, 1, 1}, {1, 2, 2}, {2, 3, 3}, {5, 4, 5}, {4, 4, 4}, {1, 5, 3}})
        EXPECT_EQ(rules::get_mix_level(left, right), level) << left << "+" << right;
}

TEST_F(MixRules, TheMixedItemCarriesBothSidesAndBothScores) {
    // Permanent buffs count in the base score, temporary ones stay temporary.
    BallItemPtr made = services.ball_database->make_mixed_item(
        rules::get_mix_recipe(*item("LADYBUG", 2, 7, 3), *item("DICE", 3, 5, 4)));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->data->id, "LADYBUG");
    ASSERT_TRUE(made->mixed_data);
    EXPECT_EQ(made->mixed_data->id, "DICE");
    // Levels 2 and 3 average 2.5, rounded up to 3. Base scores add as 7 + 5 = 12, temporary ones
    // as 3 + 4 = 7, and the full score is 12 + 7 = 19.
    EXPECT_EQ(made->level, 3);
    EXPECT_EQ(made->base_score, 12);
    EXPECT_EQ(made->temp_extra_score, 7);
    EXPECT_EQ(made->get_score(), 19);
    EXPECT_EQ(made->get_id_list(), (std::vector<std::string>{"LADYBUG", "DICE"}));
}

TEST_F(MixRules, NumberBallsFollowTheSummedScore) {
    // Two number balls become one unmixed number ball; one number side becomes the number of
    // the sum and keeps the other side.
    BallItemPtr two_numbers = mixed("2-BALL", "3-BALL");
    ASSERT_TRUE(two_numbers);
    EXPECT_FALSE(two_numbers->is_mixed());
    EXPECT_EQ(two_numbers->data->id, "5-BALL");
    EXPECT_EQ(two_numbers->base_score, 5);

    BallItemPtr one_number = mixed("2-BALL", "LADYBUG");
    ASSERT_TRUE(one_number);
    // The ladybug adds 1 to the 2, so the number side turns into the 3-BALL.
    EXPECT_EQ(one_number->data->id, "3-BALL");
    ASSERT_TRUE(one_number->mixed_data);
    EXPECT_EQ(one_number->mixed_data->id, "LADYBUG");
}

TEST_F(MixRules, AnUnknownIdMakesNothing) {
    // One unknown id is enough for a null result, so callers have to check before using the item.
    EXPECT_EQ(services.ball_database->make_mixed_item({"LADYBUG", "NO-SUCH-BALL", 1, 2, 0}),
              nullptr);
}

}  // namespace
