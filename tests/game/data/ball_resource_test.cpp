/*
 * Feeds small JSON texts to the ball record parser and checks both what it returns and what it
 * reports. The parser hands back a record, or null when the text is unusable, and fills a
 * caller-owned list of problems, so the tests look at the two together. A bad field costs that
 * field alone, while a broken text or a missing id costs the whole record. The last two tests
 * leave parsing aside and cover picking a level's value from a slash list and the order of balls.
 */
#include "game/data/ball_resource.h"
#include "game/data/record_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using game::BallResource;
using game::RARITY;
using testing::HasSubstr;

namespace {

// Each caller passes a new, empty list, so the problems found in it belong to this one parse.
std::shared_ptr<BallResource> parse(const char* text, std::vector<std::string>& problems) {
    return game::parse_record<BallResource>(text, problems);
}

}  // namespace

TEST(BallResource, ReadsEveryFieldByItsName) {
    std::vector<std::string> problems;
    auto ball = parse(R"({
        "id": "APPLE", "from_set": "2_NATURE", "name": "BALL_APPLE_NAME",
        "description": "BALL_APPLE_DESC", "level_modifiers": "2/4/6/8/10",
        "level_modifiers2": "1/1/2/2/3", "texture": "emoji:🍎", "main_color": "#d8342c",
        "rarity": "UNCOMMON", "base_score": 3, "start_level": 2, "can_drop": true,
        "has_card": false, "tags": ["TAG_FOOD"], "requires_achievement": "ach",
        "passive_has_number_in_round": true, "passive_requires_sets": ["3_TECH"],
        "passive_requires_extra_sets": true, "passive_special_section": "HALLOWEEN"})",
                      problems);
    // ASSERT stops the test on a null record, which the lines below would dereference.
    ASSERT_TRUE(ball);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(ball->id, "APPLE");
    EXPECT_EQ(ball->from_set, "2_NATURE");
    EXPECT_EQ(ball->texture, "emoji:🍎");
    EXPECT_EQ(ball->main_color.to_hex(), "#d8342c");
    EXPECT_EQ(ball->rarity, RARITY::UNCOMMON);
    EXPECT_EQ(ball->base_score, 3);
    EXPECT_EQ(ball->start_level, 2);
    EXPECT_TRUE(ball->can_drop);
    EXPECT_FALSE(ball->has_card);
    EXPECT_TRUE(ball->has_tag("TAG_FOOD"));
    EXPECT_EQ(ball->passive_requires_sets, std::vector<std::string>{"3_TECH"});
    EXPECT_TRUE(ball->passive_requires_extra_sets);
    EXPECT_EQ(ball->passive_special_section, game::SpecialSection::HALLOWEEN);
}

TEST(BallResource, ReadsTheTableTraits) {
    std::vector<std::string> problems;
    auto ball = parse(R"({
        "id": "X", "ignores_upgrades": true, "untargetable": true, "unpocketable": true,
        "unpocketable_while_on_table": "GIFT", "respawns_when_pocketed": true,
        "ignores_pocket_extra_score": true, "scores_nothing_when_pocketed": true,
        "adds_nothing_to_round": true, "shows_score_of_one": true, "draws_death_line": true,
        "weight": "VERY_HEAVY"})",
                      problems);
    ASSERT_TRUE(ball);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (bool trait : {ball->ignores_upgrades, ball->untargetable, ball->unpocketable,
                       ball->respawns_when_pocketed, ball->ignores_pocket_extra_score,
                       ball->scores_nothing_when_pocketed, ball->adds_nothing_to_round,
                       ball->shows_score_of_one, ball->draws_death_line})
        EXPECT_TRUE(trait);
    EXPECT_EQ(ball->unpocketable_while_on_table, "GIFT");
    // The weight may be unset: it tests as false when no usable value was given, as the two tests
    // below check.
    EXPECT_EQ(ball->weight, game::WEIGHT_LEVEL::VERY_HEAVY);
}

// The id alone is enough for a record, and leaving out the other fields is no problem to report.
TEST(BallResource, MissingFieldsTakeDefaults) {
    std::vector<std::string> problems;
    auto ball = parse(R"({"id": "X"})", problems);
    ASSERT_TRUE(ball);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ball->rarity, RARITY::COMMON);
    EXPECT_EQ(ball->base_score, 1);
    EXPECT_EQ(ball->start_level, 1);
    EXPECT_TRUE(ball->has_card);
    EXPECT_FALSE(ball->can_drop);
    EXPECT_FALSE(ball->ignores_upgrades || ball->untargetable || ball->unpocketable);
    EXPECT_FALSE(ball->weight);  // keeps whatever class the ball has
}

// Covers wrong types, unknown enum names, an unreadable colour and a misspelt key ("can_dorp");
// none of them costs the record.
TEST(BallResource, BadFieldsKeepDefaultsAndAreNamed) {
    std::vector<std::string> problems;
    auto ball = parse(R"({"id": "X", "base_score": "three", "rarity": "EPIC",
                          "main_color": "red", "tags": ["A", 3], "can_dorp": true,
                          "weight": "FEATHER", "untargetable": "yes"})",
                      problems);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->base_score, 1);
    EXPECT_EQ(ball->rarity, RARITY::COMMON);
    // One wrong element drops the whole list: the valid "A" goes with the 3.
    EXPECT_TRUE(ball->tags.empty());
    EXPECT_FALSE(ball->weight);
    EXPECT_FALSE(ball->untargetable);
    // Exactly one problem for each bad field, so the list with one bad tag counts once.
    ASSERT_EQ(problems.size(), 7u);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    // The quotes around the name make the match cover the whole field name, and searching the
    // joined text leaves the order of the problems free.
    for (const char* field :
         {"base_score", "rarity", "main_color", "tags", "can_dorp", "weight", "untargetable"})
        EXPECT_THAT(all, HasSubstr(std::string("\"") + field + "\""));
}

TEST(BallResource, UnusableFilesGiveNoRecord) {
    // In turn: an object cut off before its end, an array at the top level, an object without an
    // id, and an id that is not a string.
    for (const char* text : {"{\"id\": \"X\",", "[1, 2]", "{\"name\": \"N\"}", "{\"id\": 5}"}) {
        std::vector<std::string> problems;
        EXPECT_FALSE(parse(text, problems)) << text;
        EXPECT_FALSE(problems.empty()) << text;
    }
}

// Levels count from 1, so level 3 of "2/4/6/8/10" is the third part, "6". A level past the last
// part gives an empty string and does not fall back to the last one: "2/4" at level 3 is "".
TEST(BallResource, LevelValuesAreTrimmedSlashParts) {
    struct Case {
        const char* modifiers;
        int level;
        const char* want;
    };
    for (auto [mods, level, want] : std::vector<Case>{{"2/4/6/8/10", 3, "6"},
                                                      {" 2 / 4 /  6 ", 3, "6"},
                                                      {"2/4/6/8/10", 5, "10"},
                                                      {"2/4", 3, ""},
                                                      {"", 1, ""},
                                                      {"7", 1, "7"}})
        EXPECT_EQ(BallResource::level_value(mods, level), want) << mods << " @" << level;
}

TEST(BallResource, CompareBallsByRarityThenFileName) {
    BallResource common_z, uncommon_a, common_b;
    common_z.resource_path = "content/data/balls_data/z.json";
    uncommon_a.resource_path = "content/data/balls_data/a.json";
    uncommon_a.rarity = RARITY::UNCOMMON;
    common_b.resource_path = "content/data/other/b.json";
    // Rarity outweighs the name: z.json comes first although a.json sorts before it.
    EXPECT_TRUE(BallResource::compare_balls(common_z, uncommon_a));
    EXPECT_FALSE(BallResource::compare_balls(uncommon_a, common_z));
    // Both are common, so the file name decides, without its folder: b.json precedes z.json,
    // although by full path "balls_data/z.json" would come before "other/b.json".
    EXPECT_TRUE(BallResource::compare_balls(common_b, common_z));
}
