/*
 * Checks the shops that SeedPredictor foretells for a seed, using small folders of sets and balls
 * made for each test. A test writes its content, picks settings, and gets a loaded predictor whose
 * simulate() returns one entry per shop with its sets, its balls and the sets it gave up on. Since
 * rolls depend on the seed, most tests assert what must hold for any seed, or shape the content so
 * that only one outcome is possible. The text reports of predict() and run() are matched by their
 * exact wording.
 */
#include "game/dev/seed_predictor.h"

#include "engine/core/text_hash.h"
#include "tests/game/support/content_folder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

namespace game {
namespace {

using testing_support::ContentFolder;

/// A data folder of sets and balls: each ball is "ID:SET:RARITY".
class PredictorContent {
public:
    // A set that names an achievement counts as locked once ASSUME_ALL_UNLOCKED is off. With shop
    // false it is never picked as a further set, whatever is unlocked.
    void set(const std::string& id, bool shop = true, const std::string& achievement = "") {
        folder.write("sets_data", id,
                     fmt::format(R"({{"id": "{}", "can_be_chosen_by_shop": {}, )"
                                 R"("requires_achievement": "{}"}})",
                                 id, shop ? "true" : "false", achievement));
    }
    void ball(const std::string& id, const std::string& set, const std::string& rarity,
              bool can_drop = true) {
        folder.write("balls_data", id,
                     fmt::format(R"({{"id": "{}", "from_set": "{}", "rarity": "{}", )"
                                 R"("can_drop": {}}})",
                                 id, set, rarity, can_drop ? "true" : "false"));
    }
    // Call this after the content is written, since it loads the folder at once. The check is
    // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    SeedPredictor predictor(SeedPredictor::Settings settings) {
        SeedPredictor made(std::move(settings));
        EXPECT_TRUE(made.load(folder.path));
        return made;
    }
    ContentFolder folder;
};

// Clears the search ball and sets the start set; the other settings keep their defaults, so a test
// changes only what it is about.
SeedPredictor::Settings predicting(std::string start = "A") {
    SeedPredictor::Settings s;
    s.STARTING_SET = std::move(start);
    s.SEARCH_BALL.clear();
    return s;
}

TEST(SeedPredictor, DigitsAreTheSeedAndAnyOtherTextIsHashedWithoutOffset) {
    struct Case {
        std::string text;
        int64_t want;
    };
    // A leading sign belongs to the number. "12x" is not read as 12 but hashed whole, and so is
    // the row of twenty nines, which is too large for 64 bits. Initialising with braces makes the
    // build fail if a hash could ever lose bits on its way into int64_t.
    for (const auto& [text, want] : std::vector<Case>{
             {"42", 42},
             {"-7", -7},
             {"+9", 9},
             {"zorvel", int64_t{engine::hash_text("zorvel")}},
             {"12x", int64_t{engine::hash_text("12x")}},
             {"", int64_t{engine::hash_text("")}},
             {"99999999999999999999", int64_t{engine::hash_text("99999999999999999999")}}})
        EXPECT_EQ(SeedPredictor::seed_number(text), want) << "'" << text << "'";
}

TEST(SeedPredictor, RarityChancesFollowTheLevel) {
    struct Case {
        int level;
        std::array<double, 4> want;  // percent
    };
    // The levels are those where the table changes. Up to 4 only the first two rarities have a
    // chance, 5 brings in the third and 8 the fourth. Levels 11 and 40 are equal because the
    // chances stop moving, at about 32 to 8 to 4 to 1.
    for (const auto& [level, want] : std::vector<Case>{{1, {84.51, 15.49, 0, 0}},
                                                       {4, {81.11, 18.89, 0, 0}},
                                                       {5, {79.88, 19.97, 0.15, 0}},
                                                       {8, {75.81, 18.95, 5.03, 0.21}},
                                                       {11, {71.11, 17.78, 8.89, 2.22}},
                                                       {40, {71.11, 17.78, 8.89, 2.22}}}) {
        // The chances are fractions of 1, hence the factor of 100 against the percentages in the
        // table.
        std::array<double, 4> got = SeedPredictor::rarity_chances(level);
        for (size_t r = 0; r < 4; ++r) EXPECT_NEAR(got[r] * 100.0, want[r], 0.01) << level << r;
    }
    EXPECT_EQ(SeedPredictor::rarity_chances(7)[3], 0.0);  // legendary waits for level 8
}

TEST(SeedPredictor, SetsGrowToThreeFromTheStartSetAndLockedOnesStayOut) {
    PredictorContent content;
    for (const char* id : {"A", "B", "C", "D"}) {
        content.set(id, true, std::string(id) == "D" ? "win_something" : "");
        // Four balls per set are more than the three a shop offers, so the start set alone can
        // fill the first shop.
        for (int i = 0; i < 4; ++i) content.ball(fmt::format("{}{}", id, i), id, "COMMON");
    }
    content.set("HIDDEN", false);
    // HIDDEN gets a ball of its own, so its absence can only be due to its shop flag and not to
    // having nothing to offer.
    content.ball("H0", "HIDDEN", "COMMON");

    SeedPredictor open = content.predictor(predicting());
    auto shops = open.simulate(5, 5);
    // The first shop has the start set alone and the next two add one set each. From then on the
    // list is kept as it is, order included.
    EXPECT_EQ(shops[0].sets, std::vector<std::string>{"A"});
    EXPECT_EQ(shops[1].sets.size(), 2u);
    EXPECT_EQ(shops[2].sets.size(), 3u);
    EXPECT_EQ(shops[4].sets, shops[2].sets);
    EXPECT_EQ(std::set<std::string>(shops[2].sets.begin(), shops[2].sets.end()).count("HIDDEN"),
              0u);

    // Locked: only B and C are eligible besides the start set, so the three are always A, B, C.
    SeedPredictor::Settings locked = predicting();
    locked.ASSUME_ALL_UNLOCKED = false;
    for (int64_t seed : {1, 2, 3, 4, 5}) {
        // Compared as a set, because the seed still decides whether B or C joins first.
        auto got = content.predictor(locked).simulate(seed, 3)[2].sets;
        EXPECT_EQ(std::set<std::string>(got.begin(), got.end()),
                  (std::set<std::string>{"A", "B", "C"}))
            << seed;
    }
}

TEST(SeedPredictor, WithNoOtherEligibleSetEveryBallComesFromTheStartSet) {
    PredictorContent content;
    content.set("A");
    content.set("LOCKED", true, "win_x");
    for (int i = 0; i < 6; ++i) {
        content.ball(fmt::format("A{}", i), "A", "COMMON");
        content.ball(fmt::format("L{}", i), "LOCKED", "COMMON");
    }
    // Belongs to NEGATIVE, which has no record among the sets, so no shop may offer it.
    content.ball("CUBE", "NEGATIVE", "COMMON");
    SeedPredictor::Settings locked = predicting();
    locked.ASSUME_ALL_UNLOCKED = false;
    // Six shops give the list room to grow. It stays at A because LOCKED is the only other set and
    // needs an achievement.
    for (const auto& shop : content.predictor(locked).simulate(77, 6)) {
        EXPECT_EQ(shop.sets, std::vector<std::string>{"A"});
        for (const auto& ball : shop.balls) {
            ASSERT_NE(ball, nullptr);
            EXPECT_EQ(ball->from_set, "A");
        }
    }
}

TEST(SeedPredictor, NoRareOrLegendaryBallBeforeTheirLevels) {
    PredictorContent content;
    content.set("A");
    const char* rarities[] = {"COMMON", "UNCOMMON", "RARE", "LEGENDARY"};
    // Five balls of each rarity, more than a shop's three, so a rarity missing from the results
    // was not rolled rather than used up.
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 5; ++i)
            content.ball(fmt::format("{}{}", rarities[r], i), "A", rarities[r]);
    SeedPredictor predictor = content.predictor(predicting());
    std::set<RARITY> early, late;
    // Legendary balls have a chance of only 0.21 percent at level 8 and 2.22 from level 11, so
    // many seeds are needed before one can be expected.
    for (int64_t seed = 0; seed < 300; ++seed) {
        auto shops = predictor.simulate(seed, 12);
        // k counts from 0, so k < 4 covers the shops of levels 1 to 4, before rare balls can
        // appear. The later shops reach level 12.
        for (int k = 0; k < 12; ++k)
            for (const auto& ball : shops[k].balls) (k < 4 ? early : late).insert(ball->rarity);
    }
    EXPECT_EQ(early, (std::set<RARITY>{RARITY::COMMON, RARITY::UNCOMMON}));
    EXPECT_TRUE(late.count(RARITY::LEGENDARY));
}

TEST(SeedPredictor, ASetWithNothingLeftToRollStopsAndSaysSo) {
    PredictorContent content;
    content.set("A");
    content.ball("ONE", "A", "COMMON");
    content.ball("TWO", "A", "UNCOMMON");
    content.ball("SHINY", "A", "RARE");  // no roll gives it before level 5
    content.ball("NOT-DROPPED", "A", "COMMON", false);
    SeedPredictor::Settings s = predicting();
    s.NUM_ROLLS = 1;
    SeedPredictor predictor = content.predictor(s);
    // A level 1 shop can give only ONE and TWO: SHINY is rare and NOT-DROPPED cannot drop. The
    // third ball therefore has no candidate, and rolling on would never end.
    auto shop = predictor.simulate(3, 1)[0];
    // The list keeps its three places; a ball that could not be rolled is a null entry, so callers
    // must check before using it.
    ASSERT_EQ(shop.balls.size(), 3u);
    EXPECT_NE(shop.balls[0], nullptr);
    EXPECT_NE(shop.balls[1], nullptr);
    EXPECT_EQ(shop.balls[2], nullptr);
    // One entry is added for each ball given up, not for each set, which is why the missing start
    // set below is listed three times.
    EXPECT_EQ(shop.gave_up_in, std::vector<std::string>{"A"});
    // The report counts balls from 1, so balls[2] is "Ball 3".
    EXPECT_NE(predictor.predict().find("  Ball 3 : null  (set A has no ball left that a roll at "
                                       "level 1 could give: stopped rolling)"),
              std::string::npos)
        << predictor.predict();

    // A start set the content lacks gives up on every ball rather than rolling for ever.
    s.STARTING_SET = "MISSING";
    auto empty = content.predictor(s).simulate(3, 1)[0];
    EXPECT_EQ(empty.gave_up_in, (std::vector<std::string>{"MISSING", "MISSING", "MISSING"}));
}

TEST(SeedPredictor, SearchPrintsEveryHitAndSaysWhenThereIsNone) {
    PredictorContent content;
    content.set("A");
    for (const char* id : {"X", "Y", "Z"}) content.ball(id, "A", "COMMON");
    // The seed text is left at its default, and the hash of "zorvel" expected below depends on
    // that.
    SeedPredictor::Settings s;
    s.STARTING_SET = "A";
    s.SEARCH_BALL = "Y";
    s.SEARCH_IN_FIRST_X_SHOPS = 2;
    // With 0 only the seed itself is tried, so the report can name no offset but +0.
    s.MAX_SEED_OFFSET = 0;
    // Every shop offers all three balls of the one set, so Y is in both shops of offset 0.
    std::string out = content.predictor(s).run();
    // Finding the text at position 0 means the output starts with it. The heading is matched
    // letter for letter as run() prints it.
    EXPECT_EQ(out.rfind("SERACHING!\n", 0), 0u) << out;
    EXPECT_NE(out.find(">>> FOUND 'Y' at seed offset +0  (numeric seed: " +
                       std::to_string(engine::hash_text("zorvel")) + ")\n    Appears in shop 1\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("    Appears in shop 2\n"), std::string::npos) << out;

    s.SEARCH_BALL = "NOWHERE";
    // The 2 and the 0 in the message come from the two limits set above.
    EXPECT_NE(content.predictor(s).run().find(
                  "'NOWHERE' not found in first 2 shops within 0 seed offsets."),
              std::string::npos);
}

// load() reports failure by its result, which is what PredictorContent::predictor() checks for the
// other tests.
TEST(SeedPredictor, EmptyContentDoesNotLoad) {
    ContentFolder empty;
    SeedPredictor predictor{SeedPredictor::Settings{}};
    EXPECT_FALSE(predictor.load(empty.path));
}

}  // namespace
}  // namespace game
