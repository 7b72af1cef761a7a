// The bot on a headless game: it plays rounds through the cue ball's own shot, the same way for
// the same seed.

#include "game/app/auto_player.h"
#include "game/app/auto_shopper.h"

#include <gtest/gtest.h>

#include "game/app/run_report.h"
#include "game/run/between_rounds.h"
#include "game/run/game_manager.h"
#include "game/table/ball.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "tests/game/support/game_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using test::GameFixture;

// Builds a new fixture on each call with the same seed text and the same five balls, so the two
// JSON strings can be compared whole. The checks inside are EXPECTs because GoogleTest's ASSERT
// macros cannot be used in a function that returns a value.
std::string play_rounds(int rounds) {
    GameFixture f;
    f.services.global->set_seed_text("7");
    f.use_deck({"1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL"});
    GameManager& game = f.start();
    RunReport& report = f.tree.root().add_child<RunReport>(game);
    f.tree.root().add_child<BetweenRounds>(0.0, true);
    AutoPlayer& bot = f.tree.root().add_child<AutoPlayer>(game);
    f.tree.root().add_child<AutoShopper>(game);
    EXPECT_TRUE(f.until([&] { return static_cast<int>(report.rounds.size()) >= rounds; }, 240.0));
    EXPECT_GT(bot.shots, 0);
    // The bot and the report each keep a count, so a shot that one of them missed or counted twice
    // shows up here.
    EXPECT_EQ(report.shots, bot.shots);
    EXPECT_GT(report.balls_pocketed, 0);
    return report.to_json();
}

TEST(AutoPlayer, PlaysRoundsTheSameWayForTheSameSeed) {
    std::string first = play_rounds(2);
    EXPECT_NE(first.find("\"rounds_played\":2"), std::string::npos) << first;
    // The second game runs in the same process, so state that leaks out of the first breaks the
    // match too.
    EXPECT_EQ(first, play_rounds(2));
}

TEST(AutoPlayer, PassesTheDailyResultAndTheRunEnds) {
    GameFixture f;
    f.services.global->set_seed_text("7");
    f.use_deck({"1-BALL", "2-BALL", "3-BALL"});
    // The chosen deck is held by pointer to const, hence the cast. It is renamed before start() so
    // that the run begins with this id.
    std::const_pointer_cast<DeckResource>(f.services.global->chosen_deck)->id = "DAILY";
    GameManager& game = f.start();
    RunReport& report = f.tree.root().add_child<RunReport>(game);
    f.tree.root().add_child<BetweenRounds>(0.0, true);
    f.tree.root().add_child<AutoPlayer>(game);
    f.tree.root().add_child<AutoShopper>(game);
    EXPECT_TRUE(f.until([&] { return report.result() != "playing"; }, 240.0));
    EXPECT_EQ(report.result(), "daily");
    EXPECT_EQ(report.rounds.size(), 1u);
    EXPECT_FALSE(f.services.ui_manager->is_popup_open());
}

TEST(AutoPlayer, AimsAtTheGhostBallOfAnOpenPot) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    GameManager& game = f.start_and_rack();
    f.until([&] {
        return game.table_balls.player_ball && game.table_balls.player_ball->life().spawned;
    });
    // One ball straight between the cue ball and the top-left pocket.
    Ball* ball = f.ball_with("1-BALL");
    ASSERT_NE(ball, nullptr);
    Vec2 pocket = game.spawner.pockets[0]->position;
    // Offsets of (120, 120) and (300, 300) put pocket, ball and cue ball on one diagonal, so the
    // aim at the ghost ball has the same direction as the line to the pocket.
    ball->set_position(pocket + Vec2{120.0f, 120.0f});
    game.table_balls.player_ball->set_position(pocket + Vec2{300.0f, 300.0f});
    AutoPlayer bot(game);
    std::optional<Vec2> shot = bot.best_pot(game.table_balls.player_ball->position());
    ASSERT_TRUE(shot);
    Vec2 toward_pocket = (pocket - game.table_balls.player_ball->position()).normalized();
    // A dot product of unit vectors above 0.999 allows an error of about 2.6 degrees.
    EXPECT_GT(shot->normalized().dot(toward_pocket), 0.999f);
    EXPECT_LE(shot->length(), PlayerBall::MAX_SHOT_LENGTH);
}

}  // namespace
}  // namespace game
