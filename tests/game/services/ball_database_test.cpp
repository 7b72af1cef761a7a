/*
 * Loads BallDatabase from a small content folder written as JSON and checks what it reads, which
 * records it locks and how it draws balls, snacks and sets. The fixture writes the files in its
 * constructor and builds the database at the first call of db(), so a test can add or replace
 * files before that call. Loading also registers unlocks with the achievement manager of the same
 * fixture, which the lock tests then change. The draws under test use the shared random generator,
 * so tests that pin results or measure shares seed it first.
 */
#include "game/services/ball_database.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "tests/game/support/content_folder.h"

#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace game;
using game::testing_support::ContentFolder;
using game::testing_support::LogCapture;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// `extra` lands just before the closing brace of the object, so it has to bring its own leading
// comma, as the tags of PLANET-0 do. The doubled braces are how fmt writes a literal one.
std::string ball_json(const std::string& id, const std::string& set, const char* rarity,
                      bool can_drop = true, const std::string& extra = "") {
    return fmt::format(R"({{"id": "{}", "from_set": "{}", "rarity": "{}", "can_drop": {}{}}})", id,
                       set, rarity, can_drop ? "true" : "false", extra);
}

// A small world of content: two shop sets with balls of every rarity, a locked set, a tiny set,
// cubes, snacks, decks, difficulties, cosmetics and a sticker.
struct Database : testing::Test {
    // The members are complete before this body runs, so the files go into a finished folder and
    // the flag into a finished Global. Nothing is loaded yet.
    Database() {
        global.IS_DEBUG_BUILD = false;  // locks must hold whatever the build
        const char* rarities[] = {"COMMON", "UNCOMMON", "RARE", "LEGENDARY"};
        // Two sets with four rarities of three balls each make 24 records. File A_21 holds the id
        // A-2-1: set, rarity number, running number. The counts in the tests below build on this.
        for (const char* set : {"A", "B"})
            for (int r = 0; r < 4; ++r)
                for (int n = 0; n < 3; ++n)
                    content.write("balls_data", fmt::format("{}_{}{}", set, r, n),
                                  ball_json(fmt::format("{}-{}-{}", set, r, n), set, rarities[r]));
        // Nine more balls, each for one rule: L sits in a locked set, T lacks uncommon and
        // legendary balls, X-HIDDEN cannot drop, the three of set NEGATIVE are cubes, XMAS-0 is
        // seasonal, and PLANET-0 cannot drop but carries a tag.
        content.write("balls_data", "L_0", ball_json("L-0", "L", "COMMON"));
        content.write("balls_data", "T_0", ball_json("T-0", "T", "COMMON"));
        content.write("balls_data", "T_1", ball_json("T-1", "T", "RARE"));
        content.write("balls_data", "X_HIDDEN", ball_json("X-HIDDEN", "A", "COMMON", false));
        content.write("balls_data", "C_0", ball_json("CUBE-0", "NEGATIVE", "COMMON"));
        content.write("balls_data", "C_1", ball_json("CUBE-1", "NEGATIVE", "COMMON"));
        content.write("balls_data", "C_2", ball_json("CUBE-2", "NEGATIVE", "COMMON", false));
        content.write("balls_data", "XMAS", ball_json("XMAS-0", "CHRISTMAS", "COMMON"));
        content.write("balls_data", "PLANET",
                      ball_json("PLANET-0", "A", "COMMON", false, R"(, "tags": ["TAG_PLANET?"])"));
        // The middle value of each row goes into requires_achievement, whatever its binding is
        // called. L is the set that names an achievement, and H the one the shop may not choose.
        for (const auto& [id, set, can] :
             std::vector<std::tuple<std::string, std::string, bool>>{{"A", "", true},
                                                                     {"B", "", true},
                                                                     {"L", "ach_l", true},
                                                                     {"T", "", true},
                                                                     {"H", "", false}}) {
            content.write("sets_data", id,
                          fmt::format(R"({{"id": "{}", "requires_achievement": "{}",
                                            "can_be_chosen_by_shop": {}}})",
                                      id, set, can ? "true" : "false"));
        }
        content.write("decks_data", "z", R"({"id": "Z_DECK", "ball_set": "B"})");
        content.write("decks_data", "a", R"({"id": "A_DECK", "ball_set": "A"})");
        content.write("decks_data", "l", R"({"id": "L_DECK", "ball_set": "L",
                                             "requires_achievement": "ach_l"})");
        content.write("difficulties_data", "d1", R"({"id": "diff_1", "cursedBallAmount": 2,
                                                    "requires_achievement": "ach_d",
                                                    "can_be_chosen": true})");
        // Names the same achievement as diff_1 but does not say that it can be chosen, which
        // decides whether it is registered for unlocking.
        content.write("difficulties_data", "d9", R"({"id": "diff_9",
                                                    "requires_achievement": "ach_d"})");
        // Names a deck and a difficulty but no achievement, so loading has to derive one from the
        // two ids.
        content.write("cosmetics", "walls", R"({"id": "walls_a", "type": "TABLE_WALLS",
                                              "deck_id": "A_DECK",
                                              "required_difficulty_id": "diff_1"})");
        content.write("cosmetics", "bar", R"({"id": "bar_x", "type": "BAR",
                                            "requires_achievement": "ach_bar"})");
        content.write("stickers", "s",
                      R"({"id": "Star_Sticker", "requires_achievement": "ach_s"})");
        content.write("cues_data", "basic", R"({"id": "basic_cue"})");
        // Seven plain snacks over three rarities, then three that appear under a condition: a cube
        // level, set B among those offered, or the extra sets revealed.
        for (const auto& [id, rarity, extra] :
             std::vector<std::tuple<std::string, const char*, std::string>>{
                 {"SNACK-C0", "COMMON", ""},
                 {"SNACK-C1", "COMMON", ""},
                 {"SNACK-C2", "COMMON", ""},
                 {"SNACK-C3", "COMMON", ""},
                 {"SNACK-U0", "UNCOMMON", ""},
                 {"SNACK-U1", "UNCOMMON", ""},
                 {"SNACK-R0", "RARE", ""},
                 {"HALLOWEEN-MUNCH", "COMMON", ""},
                 {"SNACK-NEEDS-B", "COMMON", R"(, "passive_requires_sets": ["B"])"},
                 {"SNACK-EXTRA", "COMMON", R"(, "passive_requires_extra_sets": true)"}})
            content.write("passives_data", id, ball_json(id, "", rarity, true, extra));
    }

    // The database is loaded once and kept, so a file written after the first call is not part of
    // it. Tests with content of their own write it first.
    BallDatabase& db() {
        if (!database) database = std::make_unique<BallDatabase>(content.path);
        return *database;
    }

    // An empty offer becomes "-", so a test can compare whole lists with the gaps in their places.
    std::vector<std::string> ids(const std::vector<BallResourcePtr>& list) {
        std::vector<std::string> out;
        for (const auto& b : list) out.push_back(b ? b->id : "-");
        return out;
    }

    // The database stands last, so it is destroyed before the folder, the globals and the
    // achievements it was used with.
    ContentFolder content;
    Global global;
    AchievementManager achievements;
    std::unique_ptr<BallDatabase> database;
};

}  // namespace

TEST_F(Database, LoadsEveryFolderInFileOrder) {
    auto& d = db();
    EXPECT_TRUE(d.inited);
    // The 24 balls of sets A and B plus the nine single ones. Cubes count here too and are listed
    // again in `cubes`.
    EXPECT_EQ(d.balls.size(), 24u + 9u);
    EXPECT_EQ(d.balls.front()->id, "A-0-0");  // listing order is by file name
    EXPECT_THAT(ids(d.cubes), ElementsAre("CUBE-0", "CUBE-1", "CUBE-2"));
    EXPECT_EQ(d.passives.size(), 10u);
    EXPECT_EQ(d.sets.size(), 5u);
    ASSERT_EQ(d.decks.size(), 3u);
    EXPECT_EQ(d.decks[0]->id, "A_DECK");  // sorted by id, not by file
    EXPECT_EQ(d.decks[2]->id, "Z_DECK");
    EXPECT_EQ(d.id_to_difficulty.size(), 2u);
    EXPECT_EQ(d.cues.size(), 1u);
    // The plain lists hold ids in lower case, Star_Sticker as star_sticker, while the lookups by
    // id further down are case-sensitive.
    EXPECT_THAT(d.plain_sticker_ids, ElementsAre("star_sticker"));
    EXPECT_EQ(d.plain_ball_ids.front(), "a-0-0");
    EXPECT_TRUE(d.get_ball_by_id("CUBE-1"));
    EXPECT_FALSE(d.get_ball_by_id("cube-1"));
    EXPECT_TRUE(d.get_passive_by_id("SNACK-R0"));
    EXPECT_FALSE(d.get_passive_by_id("A-0-0"));
}

TEST_F(Database, BrokenFilesAreSkippedWithAWarningNamingFileAndField) {
    // Three kinds of trouble with three outcomes: text that does not parse gives no record, a
    // field of the wrong type falls back to its default, and a repeated id overwrites. The name
    // Z_dupe sorts after A_00, so it is the later record.
    content.write("balls_data", "A_broken", R"({"id": "BROKEN", "rarity": )");
    content.write("balls_data", "A_wrong_type", R"({"id": "WRONG", "base_score": "lots"})");
    content.write("balls_data", "Z_dupe", ball_json("A-0-0", "B", "RARE"));
    LogCapture log;
    auto& d = db();
    EXPECT_FALSE(d.get_ball_by_id("BROKEN"));
    EXPECT_TRUE(log.any_contains("Failed to load", "A_broken.json"));
    ASSERT_TRUE(d.get_ball_by_id("WRONG"));
    EXPECT_EQ(d.get_ball_by_id("WRONG")->base_score, 1);
    EXPECT_TRUE(log.any_contains("A_wrong_type.json", "\"base_score\""));
    // The duplicate replaces the first record where it stood.
    EXPECT_EQ(d.get_ball_by_id("A-0-0")->from_set, "B");
    EXPECT_EQ(d.balls[0]->id, "A-0-0");
    EXPECT_TRUE(log.any_contains("A-0-0", "twice"));
    // Of the three added files just WRONG adds a ball: the broken one is dropped and the duplicate
    // takes over an existing place.
    EXPECT_EQ(d.balls.size(), 24u + 9u + 1u);
}

TEST_F(Database, MissingFoldersContributeNothing) {
    ContentFolder empty;
    LogCapture log;
    BallDatabase d(empty.path);
    EXPECT_TRUE(d.inited);
    EXPECT_TRUE(d.balls.empty());
    EXPECT_FALSE(d.get_mix("A", "B").item);
}

TEST_F(Database, RegistersUnlocksAndSynthesizesWinAchievements) {
    auto& d = db();
    auto walls = d.id_to_cosmetic.at("walls_a");
    // The derived id is "win_", the deck id, "_" and the difficulty id, so each pair of deck and
    // difficulty has its own achievement.
    EXPECT_EQ(walls->requires_achievement, "win_A_DECK_diff_1");
    auto& win = achievements.database.at("win_A_DECK_diff_1");
    EXPECT_TRUE(win->queues_popup);
    EXPECT_EQ(win->show_state, AchievementData::ShowState::Never);
    EXPECT_EQ(win->required_deck_id, "A_DECK");
    std::vector<std::string> keys;
    for (const auto& [key, records] : achievements.achievement_to_unlock) keys.push_back(key);
    // diff_9 cannot be chosen, so only diff_1 registers under ach_d.
    EXPECT_THAT(keys, ElementsAre("ach_bar", "ach_d", "ach_l", "ach_s", "win_A_DECK_diff_1"));
    EXPECT_EQ(achievements.achievement_to_unlock.at("ach_d").size(), 1u);
    EXPECT_EQ(d.id_to_unlockable.size(), 2u + 1u + 3u + 2u);
}

TEST_F(Database, SetsHonourLocksExceptForSeeds) {
    auto& d = db();
    // L is missing because its achievement is not reached, H because the shop may not choose it.
    EXPECT_THAT(d.get_all_sets(), ElementsAre("A", "B", "T"));
    // This list comes from the unlocked decks, so T, which no deck uses, is absent although it is
    // not locked.
    EXPECT_THAT(d.get_unlocked_sets(), ElementsAre("A", "B"));  // L_DECK's set is locked
    EXPECT_FALSE(d.is_deck_unlocked("L"));
    EXPECT_FALSE(d.is_deck_unlocked("NOPE"));
    achievements.unlocked_achievements()["ach_l"] = true;
    // The order is that of the decks by id, A_DECK, L_DECK, Z_DECK, and not that of the sets:
    // Z_DECK brings B to the end.
    EXPECT_THAT(d.get_unlocked_sets(), ElementsAre("A", "L", "B"));
    // Locks L again, as the random draws below accept nothing but B and T.
    achievements.unlocked_achievements().clear();

    for (int i = 0; i < 50; ++i) {
        auto id = d.get_random_set_id({"A"});
        EXPECT_TRUE(id == "B" || id == "T") << id;
    }
    // With every open set excluded the answer is an empty id, not an endless search.
    EXPECT_EQ(d.get_random_set_id({"A", "B", "T"}), "");

    auto first = d.get_random_sets_from_seed(1234);
    EXPECT_EQ(d.get_random_sets_from_seed(1234), first);
    std::set<std::string> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), 3u);
    // Locked sets count for seeds: over many seeds "L" turns up.
    bool saw_locked = false;
    // One seed may well miss L, so up to 40 are tried and the search ends at the first hit.
    for (int seed = 0; seed < 40 && !saw_locked; ++seed)
        for (const auto& set : d.get_random_sets_from_seed(seed)) saw_locked |= set == "L";
    EXPECT_TRUE(saw_locked);
}

TEST_F(Database, SeededDrawsRepeatAndArePinned) {
    auto& d = db();
    BallDatabase::ShopDraw shop;
    shop.amount = 3;
    shop.sets = {"A", "B"};
    shop.seasonal_sets = {"CHRISTMAS"};
    shop.level = 9;
    // The order of the calls is part of what is pinned: they take their numbers from one seeded
    // stream, so moving one call changes the results of those after it. A draw yields 3 shop
    // offers, 1 ball, 3 snacks and 3 sets, ten ids in all.
    auto draw = [&](int64_t seed) {
        engine::Random::shared().seed(seed);
        auto offers = ids(d.get_different_balls_with_rarity_prefer_first_set(shop));
        BallDatabase::RarityDraw rarity;
        rarity.level = 11;
        offers.push_back(d.get_random_ball_with_rarity(rarity)->id);
        BallDatabase::SnackDraw snacks;
        snacks.level = 11;
        for (const auto& item : d.get_three_passives(snacks)) offers.push_back(item->data->id);
        auto sets = d.get_random_sets_from_seed(seed);
        offers.insert(offers.end(), sets.begin(), sets.end());
        return offers;
    };
    auto first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
    // Pinned: a change here changes every seeded run and daily ever played.
    // The third offer is a seasonal swap (1 in 21); the lone rarity draw may take any set.
    EXPECT_THAT(first, ElementsAre("A-0-1", "A-0-2", "XMAS-0", "L-0", "SNACK-C0", "SNACK-U0",
                                   "SNACK-C3", "L", "T", "A"));
}

TEST_F(Database, RarityChancesFollowTheLevelTables) {
    struct Row {
        std::optional<int> level;
        bool exclude_rare;
        std::array<double, 4> percent;
    };
    // Levels 0 and 1 share a row, and from 11 on nothing changes, as 30 shows. Level 11 fits the
    // weights 32:8:4:1, so a common has 32 / 45 = 71.11 percent. Without a level they are 8:4:2:1,
    // and with rares excluded 4:1 at any of the levels tried.
    const std::vector<Row> rows = {{0, false, {84.51, 15.49, 0, 0}},
                                   {1, false, {84.51, 15.49, 0, 0}},
                                   {2, false, {83.42, 16.58, 0, 0}},
                                   {4, false, {81.11, 18.89, 0, 0}},
                                   {5, false, {79.88, 19.97, 0.15, 0}},
                                   {6, false, {78.59, 19.65, 1.77, 0}},
                                   {7, false, {77.23, 19.31, 3.46, 0}},
                                   {8, false, {75.81, 18.95, 5.03, 0.21}},
                                   {9, false, {74.32, 18.58, 6.25, 0.84}},
                                   {10, false, {72.76, 18.19, 7.54, 1.52}},
                                   {11, false, {71.11, 17.78, 8.89, 2.22}},
                                   {30, false, {71.11, 17.78, 8.89, 2.22}},
                                   {3, true, {80, 20, 0, 0}},
                                   {15, true, {80, 20, 0, 0}},
                                   {std::nullopt, false, {53.33, 26.67, 13.33, 6.67}}};
    for (const auto& row : rows) {
        auto chances = BallDatabase::rarity_chances(row.level, row.exclude_rare);
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(chances[r] * 100, row.percent[r], 0.01)
                << "level " << row.level.value_or(-1) << " rarity " << r;
    }

    // 100,000 seeded draws through the real draw at several levels.
    auto& d = db();
    for (const auto& row : rows) {
        // The last operand asks whether the row has a level at all. An empty optional differs from
        // each of the four numbers, so without that operand the row with no level would be skipped
        // too. Levels 0, 5, 8, 11 and the row without a level are drawn.
        if (row.level != 0 && row.level != 5 && row.level != 8 && row.level != 11 && row.level)
            continue;
        engine::Random::shared().seed(7);
        std::array<int, 4> counts{};
        BallDatabase::RarityDraw draw;
        // Set A holds droppable balls of all four rarities, so any rarity rolled can be served and
        // the counts mirror the chances.
        draw.sets = {"A"};
        draw.level = row.level;
        draw.exclude_rare = row.exclude_rare;
        const int N = 100000;
        for (int i = 0; i < N; ++i)
            ++counts[static_cast<int>(d.get_random_ball_with_rarity(draw)->rarity)];
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(counts[r] * 100.0 / N, row.percent[r], 0.4)
                << "level " << row.level.value_or(-1) << " rarity " << r;
            // The tolerance of 0.4 points would let up to 400 wrong draws in 100,000 pass, so a
            // rarity with no chance is checked for exactly zero.
            if (row.percent[r] == 0) {
                EXPECT_EQ(counts[r], 0);
            }
        }
    }
}

TEST_F(Database, ShopOffersStayInTheirSetAndNeverHang) {
    auto& d = db();
    engine::Random::shared().seed(99);
    BallDatabase::ShopDraw shop;
    shop.amount = 3;
    shop.sets = {"A"};
    shop.level = 0;
    for (int visit = 0; visit < 200; ++visit) {
        auto offers = d.get_different_balls_with_rarity_prefer_first_set(shop);
        std::set<std::string> seen;
        for (const auto& ball : offers) {
            // Set A has three commons and three uncommons to offer at level 0, so three different
            // balls can be found on each visit and an empty offer is a failure.
            ASSERT_TRUE(ball);
            EXPECT_EQ(ball->from_set, "A");
            EXPECT_LE(ball->rarity, RARITY::UNCOMMON);  // level 0 rolls no rare
            EXPECT_TRUE(seen.insert(ball->id).second);
        }
    }
    // "T" holds one common and one rare: at level 0 only the common can be rolled, so the
    // second and third offers stay empty instead of looping for ever.
    shop.sets = {"T"};
    EXPECT_THAT(ids(d.get_different_balls_with_rarity_prefer_first_set(shop)),
                ElementsAre("T-0", "-", "-"));
    // No ball belongs to this set. The list still has the length asked for, with each offer empty.
    shop.sets = {"EMPTY"};
    EXPECT_THAT(ids(d.get_different_balls_with_rarity_prefer_first_set(shop)),
                ElementsAre("-", "-", "-"));
}

TEST_F(Database, ShopSetWeightsFavourTheDeckSet) {
    auto& d = db();
    engine::Random::shared().seed(5);
    BallDatabase::ShopDraw shop;
    shop.amount = 1;
    shop.level = 11;
    struct Case {
        std::vector<std::string> sets;
        double first_share;
    };
    // The first set weighs three times as much as any other: 3 / (3 + 1) = 0.75 with two sets and
    // 3 / (3 + 1 + 1) = 0.6 with three. Over 4000 draws the share strays by about 0.008, so 0.03
    // leaves room.
    for (const auto& [sets, share] :
         std::vector<Case>{{{"A", "B"}, 0.75}, {{"A", "B", "T"}, 0.6}}) {
        shop.sets = sets;
        int first = 0, n = 4000;
        for (int i = 0; i < n; ++i) {
            auto ball = d.get_different_balls_with_rarity_prefer_first_set(shop)[0];
            first += ball && ball->from_set == "A";
        }
        EXPECT_NEAR(first / double(n), share, 0.03) << sets.size();
    }
}

TEST_F(Database, DistinctBallsAndFilters) {
    auto& d = db();
    BallDatabase::BallDraw draw;
    draw.required_sets = {"A"};
    draw.rarities = {RARITY::COMMON};
    // Five are asked for and three exist. This draw returns a shorter list, unlike the shop draw,
    // which fills up with empty offers.
    auto three = d.get_different_balls(5, draw);
    EXPECT_THAT(ids(three), UnorderedElementsAre("A-0-0", "A-0-1", "A-0-2"));  // no hidden one
    draw.include_undroppable = true;
    draw.excluded_tags = {"TAG_PLANET?"};
    // Set A has five commons once undroppable ones count, and the excluded tag takes PLANET-0 away
    // again: 5 - 1 = 4.
    EXPECT_EQ(d.get_different_balls(9, draw).size(), 4u);  // X-HIDDEN now counts, not the planet
    BallDatabase::BallDraw cubes_never;
    cubes_never.required_sets = {"NEGATIVE"};
    // Cubes stay out of ball draws even when their set is the one required.
    EXPECT_FALSE(d.get_random_ball(cubes_never));
    // CUBE-0 is excluded by the call and CUBE-2 cannot drop, which leaves one.
    EXPECT_THAT(ids(d.get_all_cubes({"CUBE-0"})), ElementsAre("CUBE-1"));
    // The whole set, droppable or not: 12 regular balls, X-HIDDEN and PLANET-0.
    EXPECT_EQ(d.get_balls_from_set("A").size(), 14u);
}

TEST_F(Database, SnackRules) {
    auto& d = db();
    auto diff = d.get_difficulty_by_id("diff_1");  // a cube level from level 2 on
    global.chosen_difficulty = diff;
    engine::Random::shared().seed(3);
    BallDatabase::SnackDraw draw;
    draw.offered_sets = {"A"};
    std::set<std::string> early, late;
    // Each turn draws once under narrow and once under wide conditions. With 300 turns a snack
    // missing from `early` was held back by a rule and not by luck.
    for (int i = 0; i < 300; ++i) {
        draw.level = 1;
        for (const auto& item : d.get_three_passives(draw))
            if (item) early.insert(item->data->id);
        draw.level = 2;
        draw.offered_sets = {"A", "B"};
        draw.extra_sets_revealed = true;
        for (const auto& item : d.get_three_passives(draw))
            if (item) late.insert(item->data->id);
        // The same draw object serves the next turn, so set B and the revealed extra sets must be
        // taken back, or they would leak into the early draws.
        draw.offered_sets = {"A"};
        draw.extra_sets_revealed = false;
    }
    EXPECT_FALSE(early.contains("HALLOWEEN-MUNCH"));
    EXPECT_FALSE(early.contains("SNACK-NEEDS-B"));
    EXPECT_FALSE(early.contains("SNACK-EXTRA"));
    EXPECT_FALSE(early.contains("SNACK-R0"));  // rares from level 7 on
    EXPECT_TRUE(late.contains("HALLOWEEN-MUNCH"));
    EXPECT_TRUE(late.contains("SNACK-NEEDS-B"));
    EXPECT_TRUE(late.contains("SNACK-EXTRA"));

    draw.level = 11;
    draw.excluded_ids = {"SNACK-C0"};
    for (int i = 0; i < 100; ++i) {
        auto offers = d.get_three_passives(draw);
        std::set<std::string> distinct;
        for (const auto& item : offers) {
            if (!item) continue;
            EXPECT_NE(item->data->id, "SNACK-C0");
            // The level of an offered snack follows its rarity: common 1, uncommon 2, rare 3.
            EXPECT_EQ(item->level, static_cast<int>(item->data->rarity) + 1);
            EXPECT_TRUE(distinct.insert(item->data->id).second);
        }
    }
    EXPECT_EQ(d.get_all_passives("B").size(), 1u);
}

TEST_F(Database, MixesAndGalleryCounts) {
    auto& d = db();
    // A failed mix has no item and names the first id that is unknown. A wrong second id is
    // reported in the same way.
    auto bad = d.get_mix("NOPE", "A-0-0");
    EXPECT_FALSE(bad.item);
    EXPECT_EQ(bad.error, "Unknown ball id [NOPE]!");
    EXPECT_EQ(d.get_mix("A-0-0", "NOPE2").error, "Unknown ball id [NOPE2]!");
    auto mix = d.get_mix("A-0-0", "B-3-1");
    ASSERT_TRUE(mix.item);
    EXPECT_EQ(mix.item->level, 3);
    // Neither file gives a base score, so both balls have the default of 1 and the mix comes to 2.
    EXPECT_EQ(mix.item->base_score, 2);
    EXPECT_EQ(mix.item->get_mixed_id(), "A-0-0/B-3-1");

    // Being droppable does not decide this: XMAS-0 can drop and does not count, PLANET-0 cannot
    // drop and does.
    EXPECT_FALSE(d.counts_for_gallery(*d.get_ball_by_id("XMAS-0")));
    EXPECT_TRUE(d.counts_for_gallery(*d.get_ball_by_id("PLANET-0")));
    EXPECT_FALSE(d.counts_for_gallery(*d.get_ball_by_id("X-HIDDEN")));
    EXPECT_TRUE(d.counts_for_gallery(*d.get_ball_by_id("A-2-2")));
}

TEST_F(Database, CosmeticNamesTakeTheirDeck) {
    auto& server = engine::TranslationServer::get();
    server.load_po("en", R"(
msgid "UI_WALLS"
msgstr "Walls"
msgid "T_DECK_A"
msgstr "Deck A"
msgid "T_BAR"
msgstr "Cosy Bar"
)",
                   "cosmetic_test.po");
    server.set_locale("en");
    // Replaces the deck file from the fixture with one that has a name, which works because db()
    // has not been called yet.
    content.write("decks_data", "a", R"({"id": "A_DECK", "ball_set": "A", "name": "T_DECK_A"})");
    content.write("cosmetics", "bar2", R"({"id": "bar_deck", "type": "BAR", "deck_id": "A_DECK",
                                         "title": "T_BAR"})");
    auto& d = db();
    auto name = [&](const char* id) {
        const auto& cosmetic = *d.id_to_cosmetic.at(id);
        return cosmetic.get_full_localized_name(d.get_deck_by_id(cosmetic.deck_id));
    };
    // Without a title the name is built from the kind of cosmetic and its deck. The bar has a
    // title, which stands alone although it belongs to a deck as well.
    EXPECT_EQ(name("walls_a"), "Walls / Deck A");
    EXPECT_EQ(name("bar_deck"), "Cosy Bar");
}
