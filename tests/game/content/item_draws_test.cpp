// The shipped item records as the database sees them: they load without a warning, and the
// draws the shop, the snack bar and the abilities make find real records of every set.

#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "tests/game/support/content_folder.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace game;
using game::testing_support::LogCapture;

namespace {

const std::vector<std::string> BALL_SETS = {"1_CLASSIC", "2_NATURE", "3_TECH", "4_SPOOKY",
                                            "5_FRIENDS", "6_FOOD",   "7_SPACE"};

// Member order matters: the log capture, Global and AchievementManager exist before the
// constructor body builds the database, so warnings raised while it loads are caught. On
// destruction the database goes first.
struct ShippedDatabase : testing::Test {
    ShippedDatabase() { database = std::make_unique<BallDatabase>(); }

    LogCapture log;
    Global global;
    AchievementManager achievements;
    std::unique_ptr<BallDatabase> database;
};

}  // namespace

TEST_F(ShippedDatabase, LoadsEveryItemRecordWithoutAWarning) {
    EXPECT_TRUE(database->inited);
    // Other kinds of records have folders of their own; only the item folders are judged here.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find(BallDatabase::BALLS_FOLDER), std::string::npos) << line;
        EXPECT_EQ(line.find(BallDatabase::PASSIVES_FOLDER), std::string::npos) << line;
    }
    // The balls table holds the cubes too, so they are taken off to count the plain balls: 201
    // entries with 11 cubes would leave 190.
    EXPECT_GE(database->balls.size() - database->cubes.size(), 190u);
    EXPECT_GE(database->cubes.size(), 11u);
    EXPECT_GE(database->passives.size(), 60u);
    EXPECT_TRUE(database->get_ball_by_id("APPLE"));
    EXPECT_TRUE(database->get_passive_by_id("SMALL-NACHO"));
}

TEST_F(ShippedDatabase, SeededDrawsOfEveryRarityAndSetFindRecords) {
    std::vector<std::string> sets = BALL_SETS;
    sets.push_back("CHRISTMAS");
    for (const auto& set : sets) {
        // Eight sets and three rarities give 24 draws, so a single combination without a droppable
        // ball fails the test.
        for (RARITY rarity : {RARITY::COMMON, RARITY::UNCOMMON, RARITY::RARE}) {
            BallDatabase::BallDraw draw;
            draw.rarities = {rarity};
            draw.required_sets = {set};
            engine::Random::shared().seed(42);
            auto first = database->get_random_ball(draw);
            ASSERT_TRUE(first) << set << " " << static_cast<int>(rarity);
            EXPECT_EQ(first->from_set, set);
            EXPECT_EQ(first->rarity, rarity);
            EXPECT_TRUE(first->can_drop);
            // Seeding again puts the shared generator back to the same start. The comparison is
            // between pointers, so the second draw must return the very same record.
            engine::Random::shared().seed(42);
            EXPECT_EQ(database->get_random_ball(draw), first) << "a seed repeats its draw";
        }
    }
}

TEST_F(ShippedDatabase, ShopOffersAreAlwaysDroppableBallsOfTheOfferedSets) {
    for (const auto& set : BALL_SETS) {
        // Levels 0, 3, 6, 9 and 12 with 20 seeds each make 100 shop draws for every set.
        for (int level = 0; level <= 12; level += 3) {
            for (int64_t seed = 0; seed < 20; ++seed) {
                engine::Random::shared().seed(seed);
                BallDatabase::ShopDraw draw;
                draw.amount = 3;
                draw.sets = {set};
                draw.seasonal_sets = {"CHRISTMAS"};
                draw.level = level;
                // Starts empty for each draw: a ball may come back under another seed, but not
                // twice in one shop.
                std::set<std::string> seen;
                for (const auto& offer :
                     database->get_different_balls_with_rarity_prefer_first_set(draw)) {
                    ASSERT_TRUE(offer) << set << " level " << level << " seed " << seed;
                    EXPECT_TRUE(offer->can_drop) << offer->id;
                    EXPECT_FALSE(offer->is_cube()) << offer->id;
                    // The seasonal set may stand in for the set that was asked for, and no other
                    // set may.
                    EXPECT_TRUE(offer->from_set == set || offer->from_set == "CHRISTMAS")
                        << offer->id;
                    EXPECT_TRUE(seen.insert(offer->id).second) << offer->id << " offered twice";
                }
            }
        }
    }
}

TEST_F(ShippedDatabase, SnackBarAndCubeDrawsFindRecords) {
    BallDatabase::SnackDraw draw;
    draw.offered_sets = BALL_SETS;
    draw.level = 10;
    engine::Random::shared().seed(7);
    std::set<std::string> ids;
    for (const auto& offer : database->get_three_passives(draw)) {
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_TRUE(offer);
        ids.insert(offer->data->id);
    }
    // The ids go into a set, so it holds three only if the offers all differ.
    EXPECT_EQ(ids.size(), 3u);
    for (const auto& cube : database->get_all_cubes()) EXPECT_TRUE(cube->is_cube()) << cube->id;
    EXPECT_GE(database->get_all_cubes().size(), 10u);
}
