// The game's own content folder loads whole and clean, whatever number of records it holds.

#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "tests/game/support/content_folder.h"

#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace game;

namespace {

// Subfolders are walked too, and only regular files ending in .json count. A folder that doesn't
// exist gives 0 instead of the exception the directory iterator would throw, so a kind of record
// without a folder matches an empty index.
size_t count_files(const char* folder) {
    auto path = BallDatabase::default_data_folder() / folder;
    if (!std::filesystem::exists(path)) return 0;
    size_t n = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        n += entry.is_regular_file() && entry.path().extension() == ".json";
    return n;
}

// Members are built in the order of declaration, so global exists before achievements and outlives
// it. The constructor body runs before the test body, so a database or manager made inside a test
// comes after IS_DEBUG_BUILD is turned off.
struct GameContent : testing::Test {
    GameContent() { global.IS_DEBUG_BUILD = false; }
    Global global;
    AchievementManager achievements;
};

}  // namespace

TEST_F(GameContent, EveryFileLoadsIntoItsIndexWithoutWarnings) {
    // The capture has to exist before the database: loading happens in the database's constructor,
    // and lines logged before the capture starts would be missed.
    testing_support::LogCapture log;
    BallDatabase db;
    // Any captured line fails the test, whatever its level. The achievements test further down is
    // milder and fails only on lines that contain WARN.
    for (const auto& line : log.lines) ADD_FAILURE() << line;
    // Comparing index size with file count catches a skipped file and also a repeated id, since
    // two records with one id share a map entry. With 10 files of which two use the same id, the
    // index holds 9.
    EXPECT_EQ(db.id_to_ball.size(), count_files(BallDatabase::BALLS_FOLDER));
    EXPECT_EQ(db.id_to_passive.size(), count_files(BallDatabase::PASSIVES_FOLDER));
    EXPECT_EQ(db.id_to_cosmetic.size(), count_files(BallDatabase::COSMETICS_FOLDER));
    EXPECT_EQ(db.id_to_set.size(), count_files(BallDatabase::SETS_FOLDER));
    EXPECT_EQ(db.id_to_deck.size(), count_files(BallDatabase::DECKS_FOLDER));
    EXPECT_EQ(db.id_to_difficulty.size(), count_files(BallDatabase::DIFFICULTIES_FOLDER));
    EXPECT_EQ(db.id_to_sticker.size(), count_files(BallDatabase::STICKERS_FOLDER));
    EXPECT_EQ(db.id_to_cue.size(), count_files(BallDatabase::CUES_FOLDER));
}

TEST_F(GameContent, RecordsTheRulesNameExistAndReferToEachOther) {
    BallDatabase db;
    // The ids are literals, so renaming a record in the content folder fails here even when the
    // renamed file still loads.
    for (const char* id :
         {"1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL", "6-BALL", "7-BALL", "8-BALL",
          "OVERFLOW-BALL", "LOCKED", "LOCKED-CUBE", "LOCKED-PASSIVE", "PENDING", "PLAYER"})
        EXPECT_TRUE(db.get_ball_by_id(id)) << id;
    for (const char* id : {"1_CLASSIC", "2_NATURE", "3_TECH", "4_SPOOKY", "5_FRIENDS", "6_FOOD",
                           "7_SPACE", "NEGATIVE", "CHRISTMAS"})
        EXPECT_TRUE(db.get_set_by_id(id)) << id;
    for (const char* id : {"1_CLASSIC", "GACHA", "DAILY", "Z_CREATIVE"})
        EXPECT_TRUE(db.get_deck_by_id(id)) << id;
    for (const char* id : {"diff_1", "diff_2", "diff_3", "diff_4", "diff_5", "diff_6"})
        EXPECT_TRUE(db.get_difficulty_by_id(id)) << id;
    for (const char* id : {"basic_cue", "cue_end_round", "gambler_cue"})
        EXPECT_TRUE(db.get_cue_by_id(id)) << id;

    for (const auto& deck : db.decks) {
        // ALL_SETS is a marker in the ball_set field and not the id of a set, so there is nothing
        // to look up for it.
        if (deck->ball_set != DeckResource::ALL_SETS) {
            EXPECT_TRUE(db.get_set_by_id(deck->ball_set)) << deck->id;
        }
        for (const auto& ball : deck->balls) {
            // An empty entry in a deck's list names no ball and is skipped; anything else must be
            // the id of a loaded ball.
            if (!ball.empty()) {
                EXPECT_TRUE(db.get_ball_by_id(ball)) << deck->id << " " << ball;
            }
        }
    }
    // The difficulties rise steadily: never shorter, never easier to score, never more hearts.
    for (size_t i = 1; i < db.difficulties.size(); ++i) {
        // Neighbours are compared by position, so db.difficulties must be in rising order. Equal
        // values pass: maxHp of 5, 5, 4 is accepted, while 4, 5 is not. Starting at 1 keeps i - 1
        // valid, and an empty list runs no pass.
        const auto& easier = *db.difficulties[i - 1];
        const auto& harder = *db.difficulties[i];
        EXPECT_GE(harder.numRounds, easier.numRounds) << harder.id;
        EXPECT_GE(harder.scoreRequirementModifier, easier.scoreRequirementModifier) << harder.id;
        EXPECT_LE(harder.maxHp, easier.maxHp) << harder.id;
    }
    // Every shop set can fill a level-0 shop: commons to draw from.
    for (const auto& set : db.sets)
        if (set->can_be_chosen_by_shop) {
            // The draw is narrowed to this one set and to commons, and the three balls must
            // differ. A set with two commons could return at most 2 and would fail.
            BallDatabase::BallDraw draw;
            draw.required_sets = {set->id};
            draw.rarities = {RARITY::COMMON};
            EXPECT_GE(db.get_different_balls(3, draw).size(), 3u) << set->id;
        }
}

TEST_F(GameContent, CoreRecordsHaveEnglishTexts) {
    auto& server = engine::TranslationServer::get();
    // ASSERT stops the test here if the translations don't load; otherwise each text check below
    // would fail for that one reason.
    ASSERT_TRUE(server.load_folder(engine::ContentFolder::file("translations")));
    server.set_locale("en");
    BallDatabase db;
    // A key without a translation is expected to come back unchanged, so getting the key itself
    // counts as having no text. The empty key is refused first, which makes a record with a blank
    // name fail as well.
    auto has_text = [&](const std::string& key) {
        return !key.empty() && server.translate(key) != key;
    };
    for (const auto& set : db.sets) {
        EXPECT_TRUE(has_text(set->name)) << set->id;
        EXPECT_TRUE(has_text(set->description)) << set->id;
    }
    for (const auto& deck : db.decks) EXPECT_TRUE(has_text(deck->name)) << deck->id;
    for (const auto& diff : db.difficulties) EXPECT_TRUE(has_text(diff->name)) << diff->id;
    for (const auto& cue : db.cues) EXPECT_TRUE(has_text(cue->description)) << cue->id;
    for (const char* rarity : RARITY_NAMES) EXPECT_TRUE(has_text(std::string("RARITY_") + rarity));
    for (const auto& ball : db.balls) EXPECT_TRUE(has_text(ball->name)) << ball->id;
}

TEST_F(GameContent, AchievementsLoadCleanWithEnglishTextsWhoseNumbersAreTheirAmounts) {
    auto& server = engine::TranslationServer::get();
    ASSERT_TRUE(server.load_folder(engine::ContentFolder::file("translations")));
    server.set_locale("en");
    // Capturing starts after the translations are loaded, so the lines checked below come from
    // building the manager.
    testing_support::LogCapture log;
    AchievementManager loaded(BallDatabase::default_data_folder());
    for (const auto& line : log.lines) {
        if (line.find("WARN") != std::string::npos) ADD_FAILURE() << line;
    }
    // Both folders feed the one database, keyed by id. An id used in both would leave the database
    // one entry short of the sum.
    EXPECT_EQ(loaded.database.size(), count_files(AchievementManager::ACHIEVEMENTS_FOLDER) +
                                          count_files(AchievementManager::MIX_ACHIEVEMENTS_FOLDER));
    auto has_text = [&](const std::string& key) {
        return !key.empty() && server.translate(key) != key;
    };
    for (const auto& [id, achievement] : loaded.database) {
        EXPECT_TRUE(has_text(achievement->title)) << id;
        EXPECT_TRUE(has_text(achievement->description)) << id;
        for (const std::string& token : achievement->extra_localization_tokens)
            EXPECT_TRUE(has_text(token)) << id << " " << token;
        const std::string text = achievement->get_formatted_description();
        // A brace left in the finished text means that a placeholder was not filled in.
        EXPECT_EQ(text.find('{'), std::string::npos) << id << ": " << text;
        if (achievement->amount > 1) {
            // This is a plain search for the digits, so an amount of 1000 must appear as 1000; a
            // text saying 1,000 would fail. An amount of 1 or less needs no number in the text.
            EXPECT_NE(text.find(std::to_string(achievement->amount)), std::string::npos)
                << id << ": " << text;
        }
    }
}

TEST_F(GameContent, AFreshProfilePlaysTheClassicDeckOnTheFirstDifficultyAndEarnsTheRest) {
    AchievementManager loaded(BallDatabase::default_data_folder());
    BallDatabase db;
    EXPECT_TRUE(loaded.is_resource_unlocked(*db.get_deck_by_id("1_CLASSIC")));
    EXPECT_TRUE(loaded.is_resource_unlocked(*db.get_difficulty_by_id("diff_1")));
    // Everything else a player picks waits for an achievement met by a win or a statistic, so
    // ordinary play reaches it; each difficulty waits for a win on the one before it.
    auto reachable = [&](const std::string& id) {
        // An unknown id counts as unreachable, so a misspelt requires_achievement fails the checks
        // that use this. A required deck or difficulty is enough by itself; without one, a
        // condition with a positive amount that isn't counted per round is needed. A condition
        // with amount 10 and is_per_round set gives false.
        auto found = loaded.database.find(id);
        if (found == loaded.database.end()) return false;
        const AchievementData& a = *found->second;
        return !a.required_deck_id.empty() || !a.required_difficulty_id.empty() ||
               (!a.condition.empty() && a.amount > 0 && !a.is_per_round);
    };
    for (const auto& deck : db.decks) {
        if (!deck->can_be_chosen || deck->id == "1_CLASSIC") continue;
        EXPECT_FALSE(loaded.is_resource_unlocked(*deck)) << deck->id;
        EXPECT_TRUE(reachable(deck->requires_achievement)) << deck->id;
        // at() throws on an unknown id and so ends the test, but the check above has by then
        // recorded which deck is at fault.
        EXPECT_TRUE(loaded.database.at(deck->requires_achievement)->queues_popup) << deck->id;
    }
    // A fresh shop draws from the first sets only; the later ones come with the same progress.
    std::vector<std::string> locked_sets;
    for (const auto& [id, set] : db.id_to_set) {
        if (set->requires_achievement.empty()) continue;
        locked_sets.push_back(id);
        EXPECT_TRUE(reachable(set->requires_achievement)) << id;
    }
    // The order in which the map yields its ids doesn't matter here, but the list must be exact:
    // locking a third set behind an achievement means extending it.
    EXPECT_THAT(locked_sets, testing::UnorderedElementsAre("6_FOOD", "7_SPACE"));
    // get_all_sets must leave out the sets that still wait for an achievement, here with nothing
    // earned yet.
    for (const std::string& set : db.get_all_sets())
        EXPECT_TRUE(db.id_to_set.at(set)->requires_achievement.empty()) << set;
    for (size_t i = 1; i < db.difficulties.size(); ++i) {
        const auto& diff = *db.difficulties[i];
        // The chain goes by position: the achievement that opens entry i must require a win on
        // entry i - 1. The first entry has no predecessor, and its own unlocked state is checked
        // at the top of the test.
        const auto& win = loaded.database.at(diff.requires_achievement);
        EXPECT_EQ(win->required_difficulty_id, db.difficulties[i - 1]->id) << diff.id;
        EXPECT_TRUE(win->queues_popup) << diff.id;
    }
}
