/*
 * Feeds small JSON texts to parse_record and checks both the typed record that comes back and the
 * problem list filled along the way. A field that cannot be read does not cost the record: the
 * record is still returned, and a problem naming the field in quotes is reported. Calls within a
 * test often pass the same list, so a check on it speaks for the earlier calls too. The cases run
 * from plain numbers and flags through nested resources and enums to texture strings.
 */
#include "game/data/achievement_data.h"
#include "game/data/ball_set.h"
#include "game/data/cosmetic.h"
#include "game/data/cue_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/data/record_file.h"
#include "game/data/sticker_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ContentRecords, DeckDifficultyAndCueReadTheirFields) {
    std::vector<std::string> problems;
    auto deck = parse_record<DeckResource>(
        R"({"id": "1_CLASSIC", "ball_set": "1_CLASSIC", "balls": ["1-BALL", "", "2-BALL"],
            "can_be_chosen": true, "no_crowns": true, "main_color": "#45a75c"})",
        problems);
    auto diff = parse_record<DifficultyResource>(
        R"({"id": "diff_4", "numRounds": 12, "scoreRequirementModifier": 25, "maxHp": 3,
            "hasCocktailBar": true, "has_tapas_bar": true, "cursedBallAmount": 2})",
        problems);
    auto cue = parse_record<CueResource>(
        R"({"id": "gambler_cue", "shots_modifier": -1, "score_requirement_modifier": 10})",
        problems);
    ASSERT_TRUE(deck && diff && cue);
    EXPECT_TRUE(problems.empty());
    // The empty string keeps its place as an entry, so the list has three elements and "2-BALL"
    // stays at index 2.
    EXPECT_THAT(deck->balls, ElementsAre("1-BALL", "", "2-BALL"));
    EXPECT_TRUE(deck->no_crowns);
    EXPECT_EQ(diff->numRounds, 12);
    EXPECT_EQ(diff->scoreRequirementModifier, 25);
    EXPECT_EQ(diff->cursedBallAmount, 2);
    // shotsModifier is not in the JSON: a missing field reads as 0 and is no problem, since the
    // list is empty.
    EXPECT_EQ(diff->shotsModifier, 0);
    EXPECT_EQ(cue->shots_modifier, -1);
    EXPECT_EQ(cue->score_requirement_modifier, 10);
}

TEST(ContentRecords, CosmeticReadsItsTypeAndNestedPalette) {
    std::vector<std::string> problems;
    auto cosmetic = parse_record<Cosmetic>(
        R"({"id": "grad_classic", "type": "GRADIENT", "deck_id": "1_CLASSIC",
            "required_difficulty_id": "diff_2",
            "extra_resource": {"colors": ["#102030", "#405060", "nope"], "shade": 1}})",
        problems);
    ASSERT_TRUE(cosmetic);
    EXPECT_EQ(cosmetic->type, Cosmetic::COSMETIC_TYPE::GRADIENT);
    ASSERT_TRUE(cosmetic->extra_resource);
    EXPECT_THAT(cosmetic->extra_resource->get_palette_pixels(),
                ElementsAre(0xff302010u, 0xff605040u));
    ASSERT_EQ(problems.size(), 2u);
    // A problem inside a nested resource names the outer field as well as the inner one.
    EXPECT_THAT(problems[0], HasSubstr("\"extra_resource\""));
    EXPECT_THAT(problems[0], HasSubstr("\"colors\""));
    EXPECT_THAT(problems[1], HasSubstr("\"shade\""));
}

TEST(ContentRecords, EnumsReadByNameOrNumber) {
    std::vector<std::string> problems;
    auto by_name = parse_record<AchievementData>(
        R"({"id": "a", "group": "Tech_Set", "show_state": "Never", "amount": 5})", problems);
    auto by_number =
        parse_record<AchievementData>(R"({"id": "b", "group": 7, "show_state": 2})", problems);
    auto cosmetic = parse_record<Cosmetic>(R"({"id": "c", "type": 4})", problems);
    ASSERT_TRUE(by_name && by_number && cosmetic);
    // Must come before the out-of-range case below, which adds to this same list.
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(by_name->group, AchievementData::AchievementGroup::Tech_Set);
    // The number 7 and the name "Tech_Set" give the same value, so changing the enum's numbering
    // changes what numeric records mean.
    EXPECT_EQ(by_number->group, AchievementData::AchievementGroup::Tech_Set);
    EXPECT_EQ(by_number->show_state, AchievementData::ShowState::Never);
    EXPECT_EQ(cosmetic->type, Cosmetic::COSMETIC_TYPE::BAR);

    auto out_of_range = parse_record<Cosmetic>(R"({"id": "d", "type": 9})", problems);
    ASSERT_TRUE(out_of_range);
    // 9 is no valid type: the field reads as SHOP_FLOOR and the record survives.
    EXPECT_EQ(out_of_range->type, Cosmetic::COSMETIC_TYPE::SHOP_FLOOR);
    EXPECT_THAT(problems.back(), HasSubstr("\"type\""));
}

TEST(ContentRecords, ASurfaceCosmeticsTextureNamesAPatternAndItsColours) {
    struct Case {
        const char* texture;
        bool reads;
        const char* pattern;
    };
    // A texture reads as pattern:base:detail. The pattern may stand without colours, but one
    // colour alone or an unreadable one is refused, and the look is then "plain" even though
    // "checks" was named.
    for (auto [texture, reads, pattern] :
         std::vector<Case>{{"", true, "plain"},
                           {"stripes", true, "stripes"},
                           {"dots:#102030:#405060", true, "dots"},
                           {"zigzag", false, "plain"},
                           {"checks:#102030", false, "plain"},
                           {"checks:#nothex:#405060", false, "plain"}}) {
        // A fresh list per case, so one refused texture does not count against the next.
        std::vector<std::string> problems;
        auto cosmetic = parse_record<Cosmetic>(
            std::string(R"({"id": "w", "type": "TABLE_WALLS", "texture": ")") + texture + "\"}",
            problems);
        ASSERT_TRUE(cosmetic) << texture;
        EXPECT_EQ(problems.empty(), reads) << texture;
        EXPECT_EQ(cosmetic->get_surface_look().pattern, pattern) << texture;
    }
    std::vector<std::string> problems;
    auto walls = parse_record<Cosmetic>(
        R"({"id": "w", "type": "TABLE_WALLS", "texture": "dots:#102030:#405060"})", problems);
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->get_surface_look().base, engine::Color::from_hex("#102030"));
    EXPECT_EQ(walls->get_surface_look().detail, engine::Color::from_hex("#405060"));
    // A bar's texture is its picture, never a pattern.
    auto bar =
        parse_record<Cosmetic>(R"({"id": "b", "type": "BAR", "texture": "emoji:🍸"})", problems);
    ASSERT_TRUE(bar);
    // The list was also passed for the walls, so this covers their two colours as well.
    EXPECT_TRUE(problems.empty());
}
