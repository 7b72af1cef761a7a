/*
 * Loads 120 ball files and three sticker paths through one RecordBatch and checks that results
 * match their files by position. add registers a list of paths and returns a reference to its
 * results, and load then fills them, so the batch has to outlive both references. Unreadable files
 * keep their place in the list with an empty record and their own problems.
 */
#include "game/data/record_batch.h"

#include "game/data/ball_resource.h"
#include "game/data/sticker_data.h"
#include "tests/game/support/content_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace game;
using game::testing_support::ContentFolder;
using testing::HasSubstr;

// Enough files that helper threads share them: each list still comes back in the order given,
// every file with its own record and its own problems.
TEST(RecordBatch, ListsComeBackInTheirFilesOrderWithEachFilesProblems) {
    ContentFolder content;
    std::vector<std::string> ball_files, sticker_files;
    for (int i = 0; i < 120; ++i) {
        std::string name = fmt::format("B{:03}", i);
        // Two kinds of bad file are mixed in: 3, 10, 17 and so on hold cut-off JSON and give no
        // record, while 5, 12, 19 and so on give a record with one problem.
        if (i % 7 == 3)
            content.write("balls", name, R"({"id": )");
        else if (i % 7 == 5)
            content.write("balls", name, fmt::format(R"({{"id": "{}", "base_score": "x"}})", name));
        else
            content.write("balls", name, fmt::format(R"({{"id": "{}"}})", name));
        ball_files.push_back((content.path / "balls" / (name + ".json")).string());
    }
    for (const char* id : {"S1", "S2"}) {
        // Doubled braces are fmt's escape for single ones, so S1 is written as {"id": "S1"}.
        content.write("stickers", id, fmt::format(R"({{"id": "{}"}})", id));
        sticker_files.push_back((content.path / "stickers" / (std::string(id) + ".json")).string());
    }
    // This file is never written, so its path leads nowhere.
    sticker_files.push_back((content.path / "stickers" / "gone.json").string());

    RecordBatch batch;
    const auto& balls = batch.add<BallResource>(ball_files);
    // The reference to the balls is held across this second add and must stay valid.
    const auto& stickers = batch.add<StickerData>(sticker_files);
    batch.load();

    ASSERT_EQ(balls.size(), ball_files.size());
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i].file, ball_files[i]);
        if (i % 7 == 3) {
            EXPECT_FALSE(balls[i].record) << i;
            EXPECT_THAT(balls[i].problems, testing::ElementsAre(HasSubstr("not valid JSON")));
            continue;
        }
        ASSERT_TRUE(balls[i].record) << i;
        EXPECT_EQ(balls[i].record->id, fmt::format("B{:03}", i));
        EXPECT_EQ(balls[i].record->resource_path, ball_files[i]);
        EXPECT_EQ(balls[i].problems.size(), i % 7 == 5 ? 1u : 0u) << i;
    }
    ASSERT_EQ(stickers.size(), 3u);
    EXPECT_EQ(stickers[1].record->id, "S2");
    EXPECT_FALSE(stickers[2].record);
    EXPECT_THAT(stickers[2].problems, testing::ElementsAre(HasSubstr("does not exist")));
}
