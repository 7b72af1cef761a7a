/*
 * Checks how translated texts are filled in for balls, mixed balls, cues, achievements and
 * rarities. The fixture loads a small English catalogue into the shared TranslationServer, selects
 * that locale and builds two ball records whose fields hold catalogue keys. The formatted getters
 * look up the key, put in the values for a level or the extra tokens, choose singular or plural
 * and turn [br] into a line break.
 */
#include "game/data/achievement_data.h"
#include "game/data/ball_item.h"
#include "game/data/ball_resource.h"
#include "game/data/cue_resource.h"
#include "game/rules/rarity_names.h"

#include "engine/i18n/translation_server.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Texts of keys only these tests use, in English.
struct DisplayTexts : testing::Test {
    DisplayTexts() {
        auto& server = engine::TranslationServer::get();
        server.load_po("en", R"(
msgid "T_APPLE_NAME"
msgstr "Apple"
msgid "T_APPLE_DESC"
msgstr "Gain {} {p:point/points}[br]and {2} {p2:shot/shots}"
msgid "T_PEAR_NAME"
msgstr "Pear"
msgid "T_PEAR_DESC"
msgstr "Plain"
msgid "T_CUE_DESC"
msgstr "One[br]Two"
msgid "T_ACH_DESC"
msgstr "Pocket [1] with [2] {p:time/times}"
msgid "T_TOKEN_A"
msgstr "apples"
msgid "T_TOKEN_B"
msgstr "style"
)",
                       "display_text_test.po");
        server.set_locale("en");
        apple->name = "T_APPLE_NAME";
        apple->description = "T_APPLE_DESC";
        // One value per level, split at the slashes; level 3 finds " 3 " and still shows 3 without
        // the spaces.
        apple->level_modifiers = "1/2/ 3 /4/5";
        apple->level_modifiers2 = "1/1/2/2/3";
        pear->id = "PEAR";
        pear->name = "T_PEAR_NAME";
        pear->description = "T_PEAR_DESC";
    }
    std::shared_ptr<BallResource> apple = std::make_shared<BallResource>();
    std::shared_ptr<BallResource> pear = std::make_shared<BallResource>();
};

}  // namespace

TEST_F(DisplayTexts, BallDescriptionsFillLevelValues) {
    EXPECT_EQ(apple->get_formatted_name(), "Apple");
    // Level 3 takes the third entry of both lists: 3 for {} and 2 for {2}. The p choice follows
    // the first number and p2 the second.
    EXPECT_EQ(apple->get_formatted_description(3), "Gain 3 points\nand 2 shots");
    EXPECT_EQ(apple->get_formatted_description(1), "Gain 1 point\nand 1 shot");
    EXPECT_EQ(pear->get_formatted_description(4), "Plain");
}

TEST_F(DisplayTexts, MixedItemsJoinBothSides) {
    apple->id = "APPLE";
    BallItem item;
    item.set_data(apple);
    item.level = 7;  // shows the effect level, 5
    EXPECT_EQ(item.get_formatted_description(), "Gain 5 points\nand 3 shots");
    item.set_data(pear, 1);
    EXPECT_EQ(item.get_formatted_name(), "Apple + Pear");
    // The level passed in wins over the item's own 7: the second entries are 2 and 1, hence
    // "points" but "shot".
    EXPECT_EQ(item.get_formatted_description(true, 2), "Gain 2 points\nand 1 shot\n·····\nPlain");
}

TEST_F(DisplayTexts, CueAndAchievementTexts) {
    CueResource cue;
    cue.description = "T_CUE_DESC";
    EXPECT_EQ(cue.get_formatted_description(), "One\nTwo");

    AchievementData ach;
    ach.description = "T_ACH_DESC";
    ach.extra_localization_tokens = {"T_TOKEN_A", "T_TOKEN_B"};
    // [1] and [2] count from one into the tokens, which are translated themselves. Until an amount
    // is set the plural choice stays in the text as written.
    EXPECT_EQ(ach.get_formatted_description(), "Pocket apples with style {p:time/times}");
    ach.amount = 3;
    EXPECT_EQ(ach.get_formatted_description(), "Pocket apples with style times");
}

TEST_F(DisplayTexts, RarityNamesComeFromTheirKeys) {
    engine::TranslationServer::get().load_po("en", "msgid \"RARITY_RARE\"\nmsgstr \"Rare\"\n",
                                             "rarity_test.po");
    EXPECT_EQ(rules::get_rarity_name(RARITY::RARE), "Rare");
}
