// Settling rounds in a headless game: what a won or lost round pays, hearts, and the run's end.

#include <gtest/gtest.h>

#include "game/menus/game_over_card_menu.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/run/round_settlement.h"
#include "game/table/ball.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/heart.h"
#include "game/ui/hp_info.h"
#include "game/ui/score_display.h"
#include "game/ui/stand_in_popup.h"
#include "tests/game/support/game_fixture.h"

#include <algorithm>

namespace game {
namespace {

using test::GameFixture;

// Differences across one settlement, except score_left, which is the score still on the board once
// the bonus has been paid out.
struct Settled {
    int64_t money_gained = 0;
    int64_t score_left = 0;
    int hearts_lost = 0;
};

/// Ends the round with `score` on the board and waits for the driver to act on the settlement.
Settled settle_with(GameFixture& f, int64_t score) {
    GameManager& g = *f.game;
    // Both are read before the round ends, since the settlement changes them.
    int64_t money = g.player_info.money;
    int hearts = g.player_info.hp;
    g.scoring.set_score(score);
    g.force_round_end();
    f.until([&] {
        return g.round.round_end_done || g.round.game_ended ||
               f.services.ui_manager->is_popup_open();
    });
    // The first wait can stop as soon as the round end is done. Coins are paid over time, so the
    // money is read only once the popup is open.
    f.until([&] { return f.services.ui_manager->is_popup_open(); });
    return {g.player_info.money - money, g.scoring.score, hearts - g.player_info.hp};
}

// Returns the fixture it was given, so a test can rack and reach the game in one expression. The
// caller keeps ownership.
GameFixture& racked(GameFixture& f) {
    f.use_deck({"1-BALL", "2-BALL", "3-BALL"});
    f.start_and_rack();
    return f;
}

/// The floating numbers alive with this caption.
std::vector<ScoreDisplay*> numbers(GameManager& g, const std::string& caption) {
    // Looks at direct children only, and the cast skips nodes of other types. The pointers are
    // borrowed and hold only until the game removes the number.
    std::vector<ScoreDisplay*> out;
    for (const auto& child : g.children())
        if (auto* number = dynamic_cast<ScoreDisplay*>(child.get());
            number && number->caption == caption)
            out.push_back(number);
    return out;
}

// Hearts that are hidden or already broken do not count, so the result is the number the player
// sees as full.
int full_hearts(const HpInfo& row) {
    return static_cast<int>(std::count_if(row.hearts.begin(), row.hearts.end(),
                                          [](Heart* h) { return h->is_visible() && !h->broken; }));
}

// The bonus coins cost 1, 2, 3 and so on in points. An excess of 100 pays 13 coins for 91 points
// and leaves 9 on the board; an excess of 3 pays 2 coins and leaves none.
TEST(RoundSettlementScene, AWinPaysTheRewardBonusCoinsAndUnusedShots) {
    struct Case {
        int64_t excess, bonus, left;
    };
    for (auto [excess, bonus, left] :
         std::vector<Case>{{0, 0, 0}, {1, 1, 0}, {3, 2, 0}, {100, 13, 9}}) {
        // A new game for each case, because a settlement changes money, round and board.
        GameFixture f;
        racked(f);
        // Taken before the round ends: no shot is played, so each of these pays as unused.
        int shots = f.game->scoring.get_shots_left();
        Settled s = settle_with(f, f.game->scoring.get_required_score() + excess);
        EXPECT_EQ(s.money_gained, RoundSettlement::ROUND_WIN_REWARD + bonus + shots) << excess;
        EXPECT_EQ(s.score_left, left) << excess;
        EXPECT_EQ(s.hearts_lost, 0) << excess;
        EXPECT_TRUE(f.game->round.round_won) << excess;
        EXPECT_TRUE(f.services.ui_manager->is_open(PopupKind::ROUND_OVER)) << excess;
    }
}

TEST(RoundSettlementScene, ALossCostsAHeartAndPaysTenPlusTheRound) {
    for (int level : {0, 4}) {
        GameFixture f;
        racked(f);
        f.game->counters.level_number = level;
        // A score of 0 misses the requirement, so the round is lost. Level 0 pays 11 and level 4
        // pays 15.
        Settled s = settle_with(f, 0);
        EXPECT_EQ(s.money_gained, RoundSettlement::loss_payment(level)) << level;
        EXPECT_EQ(s.hearts_lost, 1) << level;
        EXPECT_FALSE(f.game->round.round_won);
        // The lost round is played again at the same level.
        f.answer(PopupKind::ROUND_OVER, "continue");
        EXPECT_EQ(f.game->counters.level_number, level);
        EXPECT_EQ(f.game->counters.rounds_played, 1);
    }
}

// The wait's condition runs again and again until the popup opens, so it doubles as a sampler. A
// peak of one number per caption means a single display counts up, instead of a new one appearing
// for each coin.
TEST(RoundSettlementScene, TheBonusAndTheShotsLeftCountOnOneNumberEach) {
    GameFixture f;
    GameManager& g = *racked(f).game;
    const int shots = g.scoring.get_shots_left();
    g.scoring.set_score(g.scoring.get_required_score() +
                        100);  // thirteen bonus coins, one at a time
    g.force_round_end();
    struct Seen {
        size_t most = 0;
        std::string last;
    };
    std::map<std::string, Seen> seen;
    f.until([&] {
        for (const char* caption : {"UI_POPUP_BONUS", "UI_POPUP_EXTRA_SHOTS"}) {
            std::vector<ScoreDisplay*> shown = numbers(g, caption);
            seen[caption].most = std::max(seen[caption].most, shown.size());
            // Updated only while a number is alive, so the final text survives after the display
            // has gone.
            if (!shown.empty()) seen[caption].last = shown.back()->text;
        }
        return f.services.ui_manager->is_popup_open();
    });
    EXPECT_EQ(seen["UI_POPUP_BONUS"].most, 1u);
    EXPECT_EQ(seen["UI_POPUP_BONUS"].last, "13€");
    EXPECT_EQ(seen["UI_POPUP_EXTRA_SHOTS"].most, 1u);
    EXPECT_EQ(seen["UI_POPUP_EXTRA_SHOTS"].last, std::to_string(shots) + "€");
}

TEST(RoundSettlementScene, EveryHeartOfTheDifficultyShowsAndTheConsolationRisesFromTheOneLost) {
    GameFixture f;
    GameManager& g = *racked(f).game;
    const int max_hp = g.counters.get_max_hp();
    ASSERT_GT(max_hp, 3);  // the first difficulty gives more hearts than the usual three
    const HpInfo& row = *g.table.get_hp_info();
    EXPECT_EQ(full_hearts(row), max_hp);
    // The heart to break is the last one, at index max_hp - 1. Its position is noted before the
    // round ends, so the number is compared with where the heart stood at rest.
    const engine::Vec2 breaking =
        row.hearts[static_cast<size_t>(max_hp - 1)]->get_global_position();

    // No score was set, so the round is lost and the consolation at level 0 is 11.
    g.force_round_end();
    ScoreDisplay* consolation = nullptr;
    // The wait stops at the first sight of the number, so the pointer is still good for the checks
    // below.
    ASSERT_TRUE(f.until([&] {
        std::vector<ScoreDisplay*> shown = numbers(g, "UI_POPUP_LOSE");
        consolation = shown.empty() ? nullptr : shown.front();
        return consolation != nullptr;
    }));
    EXPECT_EQ(consolation->text, std::to_string(RoundSettlement::loss_payment(0)) + "€");
    EXPECT_FLOAT_EQ(consolation->get_position().x, breaking.x);
    // Smaller y is higher on screen. The number is already moving when it is caught, hence the
    // wide tolerance around 20 above the heart.
    EXPECT_NEAR(consolation->get_position().y, breaking.y - 20.0f, 10.0f);
    EXPECT_EQ(full_hearts(row), max_hp - 1);
    EXPECT_TRUE(row.hearts[static_cast<size_t>(max_hp - 1)]->broken);
}

TEST(RoundSettlementScene, WinningTheTargetRoundWinsTheRun) {
    GameFixture f;
    racked(f);
    // Levels count from 0, so the target round is played at one less than its number.
    f.game->counters.level_number = f.game->counters.get_target_round() - 1;
    settle_with(f, f.game->scoring.get_required_score());
    EXPECT_TRUE(f.game->round.game_ended);
    EXPECT_FALSE(f.services.ui_manager->is_open(PopupKind::ROUND_OVER));
    // Must be an assertion: the cast below relies on the popup being the game over menu.
    ASSERT_TRUE(f.services.ui_manager->is_open(PopupKind::GAME_OVER));
    EXPECT_TRUE(
        static_cast<GameOverCardMenu&>(f.services.ui_manager->popup(PopupKind::GAME_OVER)).win);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(RoundSettlementScene, TheEndRoundCueScoresTheBallsLeftFirstAndRaisesNoScore) {
    GameFixture f;
    // The cue is chosen before the game starts, so that the run begins with it.
    f.services.global->chosen_cue = f.services.ball_database->get_cue_by_id("cue_end_round");
    ASSERT_TRUE(f.services.global->chosen_cue);
    f.use_deck({"1-BALL", "2-BALL", "3-BALL"});
    // The three balls listen for the score event, so an empty trace at the end shows that none was
    // raised and not that nobody was listening.
    f.listen(event::SCORE, {"1-BALL", "2-BALL", "3-BALL"});
    f.start_and_rack();
    // Summed before the round is ended, with untargetable balls included, since their points must
    // reach the round's score too.
    int64_t on_table = 0;
    for (Ball* ball : f.game->table_balls.get_active_balls_include_untargetable())
        on_table += ball->get_score();
    ASSERT_GT(on_table, 0);
    f.game->force_round_end();
    f.until([&] { return f.services.ui_manager->is_popup_open(); });
    EXPECT_EQ(f.game->round.score_this_round, on_table);
    EXPECT_TRUE(f.trace_of({"SCORE"}).empty());
}

}  // namespace
}  // namespace game
