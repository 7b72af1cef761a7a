/*
 * Checks the item behind a ball: its score, level, prices, ids and up to two sides of ball data.
 * Number balls get the most care, because their face is swapped to match the score whenever data
 * or score changes through the item's methods. Tests that need this build a Global holding the
 * number balls, which the items look up without being handed it. The other tests use small
 * resources made on the spot, with just the fields that the checks read.
 */
#include "game/data/ball_item.h"
#include "game/services/global.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using game::BallItem;
using game::BallResource;
using game::BallResourcePtr;
using game::Global;
using game::RARITY;
using testing::ElementsAre;

namespace {

// Builds a bare resource. Each call gives a new object, so two balls with the same id are equal by
// id only, not by pointer.
BallResourcePtr make_ball(const std::string& id, RARITY rarity = RARITY::COMMON,
                          int64_t base_score = 1, std::vector<std::string> tags = {}) {
    auto ball = std::make_shared<BallResource>();
    ball->id = id;
    ball->rarity = rarity;
    ball->base_score = base_score;
    ball->tags = std::move(tags);
    return ball;
}

// A Global with the nine number balls, as the game has after start.
struct NumberBalls : testing::Test {
    // Added in order of score, so index n - 1 holds the ball for n, and the overflow ball, with a
    // base score of 9, comes last.
    NumberBalls() {
        std::vector<BallResourcePtr> balls;
        for (int n = 1; n <= 8; ++n)
            balls.push_back(
                make_ball(std::to_string(n) + "-BALL", RARITY::COMMON, n, {BallItem::NUMBER_TAG}));
        balls.push_back(make_ball("OVERFLOW-BALL", RARITY::COMMON, 9, {BallItem::NUMBER_TAG}));
        global.set_number_balls(std::move(balls));
    }
    // The score must be set before the data, because set_data picks the face from it: with a base
    // of 3, handing over the 1-BALL gives the 3-BALL.
    BallItem number_item(int64_t base) {
        BallItem item;
        item.base_score = base;
        item.set_data(global.number_balls()[0]);
        return item;
    }
    Global global;
};

}  // namespace

TEST_F(NumberBalls, UpgradedNumberBallByScore) {
    struct Case {
        int64_t value;
        const char* id;
    };
    // Only 1 to 8 have a face of their own; zero and negative scores go to the overflow ball just
    // as 9 and above do.
    for (auto [value, id] : std::vector<Case>{{0, "OVERFLOW-BALL"},
                                              {-3, "OVERFLOW-BALL"},
                                              {9, "OVERFLOW-BALL"},
                                              {1000000, "OVERFLOW-BALL"},
                                              {8, "8-BALL"},
                                              {1, "1-BALL"}})
        EXPECT_EQ(global.get_upgraded_number_ball(value)->id, id) << value;
}

TEST_F(NumberBalls, NumberSidesFollowTheScore) {
    BallItem fresh;
    fresh.set_data(global.number_balls()[2]);  // base score 0 still
    EXPECT_EQ(fresh.data->id, "OVERFLOW-BALL");

    BallItem item = number_item(3);
    EXPECT_EQ(item.data->id, "3-BALL");
    item.add_temp_extra_score(2);
    item.add_extra_score(1);
    // The face matches the base score of 6 here, not the full score of 8.
    EXPECT_EQ(item.data->id, "6-BALL");
    EXPECT_EQ(item.base_score, 6);
    EXPECT_EQ(item.get_score(), 8);

    BallItem levelled = number_item(3);
    // The first argument is the level and the second the score added: 3 + 2 = 5 shows the 5-BALL,
    // and the next call makes 5 + 10 = 15, past the last face.
    levelled.levelup(0, 2);
    EXPECT_EQ(levelled.level, 1);
    EXPECT_EQ(levelled.data->id, "5-BALL");
    levelled.levelup(1, 10);
    EXPECT_EQ(levelled.level, 2);
    EXPECT_EQ(levelled.data->id, "OVERFLOW-BALL");

    BallItem set = number_item(1);
    set.set_base_score(7);
    EXPECT_EQ(set.data->id, "7-BALL");
}

TEST_F(NumberBalls, NumberSidesAfterAMix) {
    auto apple = make_ball("APPLE");
    BallItem both = number_item(2);
    // The fields are written directly, since the methods would already refresh the face and leave
    // nothing for number_ball_after_mix to do.
    both.mixed_data = global.number_balls()[4];
    both.base_score = 4;
    both.temp_extra_score = 3;
    both.number_ball_after_mix();
    // Two number balls do not stay mixed: they fold into one number ball for the combined score.
    EXPECT_FALSE(both.is_mixed());
    EXPECT_EQ(both.data->id, "4-BALL");  // the base score, not the full one

    BallItem second = number_item(1);
    second.data = apple;
    second.mixed_data = global.number_balls()[0];
    second.base_score = 2;
    second.temp_extra_score = 1;
    // Only the number side changes, here the second one. The base score of 2 decides right after a
    // mix, and a later score change uses 2 + 1 = 3.
    second.number_ball_after_mix();
    EXPECT_EQ(second.mixed_data->id, "2-BALL");
    second.number_ball_after_score_change();
    EXPECT_EQ(second.mixed_data->id, "3-BALL");  // the full score

    BallItem unmixed = number_item(2);
    unmixed.temp_extra_score = 3;
    // Without a second side the full score decides even in the call made after a mix: 2 + 3 = 5.
    unmixed.number_ball_after_mix();
    EXPECT_EQ(unmixed.data->id, "5-BALL");
}

TEST(BallItemScores, CutsAndFloors) {
    BallItem item;
    item.set_data(make_ball("APPLE"));
    item.base_score = 5;
    // 5 - 100 would be -95, but the base score never drops below 1 here, while the temporary score
    // further down may go negative.
    item.add_extra_score(-100);
    EXPECT_EQ(item.base_score, 1);
    item.add_temp_extra_score(10'000'000'000'000);
    EXPECT_EQ(item.temp_extra_score, BallItem::SCORE_CAP);
    item.temp_extra_score = 0;
    item.add_temp_extra_score(-5);
    EXPECT_EQ(item.temp_extra_score, -5);
    // The base is 1, so a plain sum would overflow; the result has to be cut to the cap without
    // wrapping.
    item.add_extra_score(INT64_MAX);
    EXPECT_EQ(item.base_score, BallItem::SCORE_CAP);
    item.set_base_score(BallItem::SCORE_CAP * 3);
    EXPECT_EQ(item.base_score, BallItem::SCORE_CAP);
    item.round_end();
    EXPECT_EQ(item.temp_extra_score, 0);
}

// A level doubles the sum of the sides' base scores: 3 * 4 = 12 at level 3, and (3 + 2) * 4 = 20
// once the second side is set. At level 500 the doubling would leave 64 bits far behind, so it has
// to stop at the cap.
TEST(BallItemScores, DefaultScoreDoublesPerLevelAndSaturates) {
    BallItem item;
    item.set_data(make_ball("A", RARITY::COMMON, 3));
    item.level = 3;
    EXPECT_EQ(item.get_default_score(), 12);
    item.set_data(make_ball("B", RARITY::COMMON, 2), 1);
    EXPECT_EQ(item.get_default_score(), 20);
    EXPECT_EQ(item.get_default_score_at_level(1), 5);
    EXPECT_EQ(item.get_default_score_at_level(500), BallItem::SCORE_CAP);
}

TEST(BallItemPrices, ByRarityAndLevel) {
    // Must be alive while prices are asked for: the items are never given it, yet its creative
    // switch changes what they cost.
    Global global;
    struct Case {
        RARITY main;
        std::optional<RARITY> mixed;
        int level;
        int64_t buy, sell;
    };
    // The sides' prices are added and doubled per level, and selling gives half, rounded down.
    // Uncommon with legendary at level 2 is (4 + 9) * 2 = 26 to buy and 13 to sell. At level 200
    // the buy price stops at the cap, and the sell price is half of that.
    for (auto [main, mixed, level, buy, sell] : std::vector<Case>{
             {RARITY::COMMON, {}, 1, 3, 1},
             {RARITY::UNCOMMON, {}, 1, 4, 2},
             {RARITY::RARE, {}, 1, 6, 3},
             {RARITY::LEGENDARY, {}, 1, 9, 4},
             {RARITY::RARE, {}, 3, 24, 12},
             {RARITY::UNCOMMON, RARITY::LEGENDARY, 2, 26, 13},
             {RARITY::COMMON, {}, 200, BallItem::SCORE_CAP, BallItem::SCORE_CAP / 2}}) {
        BallItem item;
        item.set_data(make_ball("MAIN", main));
        if (mixed) item.set_data(make_ball("SECOND", *mixed), 1);
        item.level = level;
        EXPECT_EQ(item.get_buy_price(), buy) << level;
        EXPECT_EQ(item.get_sell_price(), sell) << level;
    }
    global.set_creative(true);
    BallItem item;
    item.set_data(make_ball("MAIN", RARITY::LEGENDARY));
    EXPECT_EQ(item.get_buy_price(), 0);
    EXPECT_EQ(item.get_sell_price(), 0);
}

TEST(BallItemIds, SidesMixedIdsAndCopyId) {
    BallItem item;
    item.set_data(make_ball("A", RARITY::RARE, 1, {"TAG_FOOD", "TAG_STAR"}));
    // A different object with the same id; the comparison goes by id, so the second side stays
    // empty.
    item.set_data(make_ball("A"), 1);
    EXPECT_FALSE(item.is_mixed());  // mixed with its own kind
    EXPECT_EQ(item.get_id_side(1), "");

    item.set_data(make_ball("B", RARITY::COMMON, 1, {"TAG_STAR", "TAG_TECH"}), 1);
    EXPECT_EQ(item.get_mixed_id(), "A/B");
    EXPECT_EQ(item.get_mixed_id_flipped(), "B/A");
    EXPECT_EQ(item.get_side("B"), 1);
    EXPECT_EQ(item.get_side("C"), -1);
    EXPECT_TRUE(item.has_id_on_side("B", 1));
    EXPECT_FALSE(item.has_id_on_side("B", 0));
    // There are only sides 0 and 1; asking for another one answers false.
    EXPECT_FALSE(item.has_id_on_side("A", 2));
    EXPECT_THAT(item.get_id_list(), ElementsAre("A", "B"));
    // Tags of both sides in order of first appearance, with the shared TAG_STAR listed once.
    EXPECT_THAT(item.get_tags(), ElementsAre("TAG_FOOD", "TAG_STAR", "TAG_TECH"));
    EXPECT_TRUE(item.has_tag("TAG_TECH"));
    // A mix reports its own rarity, not the rare of its first side.
    EXPECT_EQ(item.get_rarity(), RARITY::MIXED);
    EXPECT_EQ(item.get_data_side(1)->id, "B");

    // The copy id stands in for both sides when ids are read, but has_id does not match it. The
    // data underneath is kept, so clearing the copy id brings B back.
    item.set_copy_id("C");
    EXPECT_THAT(item.get_id_list(), ElementsAre("C"));
    EXPECT_EQ(item.get_id_side(0), "C");
    EXPECT_EQ(item.get_id_side(1), "C");
    EXPECT_FALSE(item.has_id("C"));
    item.clear_copy_id();
    EXPECT_EQ(item.get_id_side(1), "B");

    // Null data on the second side undoes the mix, and asking for that side's data then falls back
    // to the first.
    item.set_data(nullptr, 1);
    EXPECT_FALSE(item.is_mixed());
    EXPECT_EQ(item.get_data_side(1)->id, "A");
}

TEST(BallItemDisplay, LevelsAndColour) {
    auto ball = std::make_shared<BallResource>();
    ball->id = "A";
    ball->start_level = 3;
    ball->main_color = engine::Color(1, 0, 0);
    BallItem item;
    item.set_data(ball);
    // The start level lifts what a fresh item shows but is not added on top: at level 7 it shows
    // 7, not 9.
    EXPECT_EQ(item.get_display_level(), 3);
    item.level = 7;
    EXPECT_EQ(item.get_display_level(), 7);
    // Effects stop growing at level 5 although the item itself is at 7.
    EXPECT_EQ(item.get_effect_level(), 5);
    auto blue = std::make_shared<BallResource>();
    blue->id = "B";
    blue->main_color = engine::Color(0, 0, 1);
    item.set_data(blue, 1);
    // A mix shows the average of both sides' colours, so red and blue give half of each.
    EXPECT_EQ(item.get_color(), engine::Color(0.5f, 0, 0.5f));
}
