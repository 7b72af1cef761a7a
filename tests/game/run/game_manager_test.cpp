/*
 * Drives whole rounds of the game through GameFixture and checks the state they leave: racking,
 * scoring, round end, payout, spawning and the on-screen displays. A test picks its deck, starts
 * the run, advances simulated time by frames or seconds, then acts through the game's own objects
 * and reads the result. Listeners and abilities are attached before the start, so that events
 * fired while the round opens are caught too. Event order is judged from the fixture's trace,
 * where "NAME *" stands for the event itself and "NAME ID" for a ball with that id hearing it.
 */
#include "game/run/game_manager.h"
#include "game/menus/game_over_card_menu.h"
#include "game/rules/round_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/services/audio_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/finish_round_button.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/shot_pip.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/custom_button.h"
#include "game/ui/floating_ui.h"
#include "game/ui/score_display.h"
#include "game/ui/stand_in_popup.h"
#include "tests/game/support/content_folder.h"
#include "tests/game/support/game_fixture.h"

namespace game {
namespace {

using test::GameFixture;
using ::testing::ElementsAre;

// Follows the rack as it fills over time, then checks where the balls ended up and that the next
// round replaces the cue ball.
TEST(GameRun, ANewRunRacksTheDecksBuildBallByBallThenAFreshCueBall) {
    GameFixture f;
    f.use_deck({"1-BALL", "", "2-BALL", "3-BALL"});
    f.start();
    // Starting the run places nothing by itself; the first ball needs frames to pass.
    EXPECT_TRUE(f.game->table_balls.balls.empty());
    // One ball every 0.05 s, an empty slot taking no time.
    std::vector<size_t> counts;
    // Three frames at 60 a second make one 0.05 s step. The deck's second slot is empty and is
    // skipped within a step, so the counts run 1, 2, 3 and the fourth step finds nothing left to
    // add.
    for (int i = 0; i < 4; ++i) {
        f.frames(3);
        counts.push_back(f.game->table_balls.balls.size());
    }
    EXPECT_THAT(counts, ElementsAre(1u, 2u, 3u, 3u));
    // The last ball is down but the rack is not yet declared finished. The cue ball arrives
    // together with that flag, within the next 0.1 s.
    EXPECT_FALSE(f.game->round.balls_spawned);
    EXPECT_FALSE(f.game->table_balls.player_ball);
    f.seconds(0.1);
    ASSERT_TRUE(f.game->round.balls_spawned);
    ASSERT_TRUE(f.game->table_balls.player_ball);

    ASSERT_EQ(f.game->table_balls.balls_build.size(),
              10u);  // one entry per rack spot up to the reserve
    EXPECT_TRUE(f.game->table_balls.balls_build[1].is_null());  // the empty slot
    Ball* front = f.game->table_balls.balls_build[0].get();
    // Fatal on purpose: the next line dereferences the pointer. The same holds for the other
    // ASSERT checks on pointers and sizes in these tests.
    ASSERT_NE(front, nullptr);
    // Build slot and rack spot share an index, and an empty slot keeps its spot. The ball in slot
    // 2 therefore stands on spot 2, not on spot 1.
    EXPECT_EQ(front->position(), f.game->spawner.ball_positions[0]);
    EXPECT_EQ(f.game->table_balls.balls_build[2].get()->position(),
              f.game->spawner.ball_positions[2]);
    // The cue ball may land a little off its mark, so the distance is bounded and not compared
    // exactly.
    EXPECT_LE(f.game->table_balls.player_ball->position().distance_to(
                  f.game->spawner.player_ball_position),
              PlayerBall::RESPAWN_MAX_OFFSET);
    // The round remembers the money it opened with.
    EXPECT_EQ(f.game->round.money_last_round, f.game->player_info.money);

    // A handle, not a raw pointer, because it can still be tested after the ball is gone: it turns
    // false when its object is destroyed.
    engine::Handle<PlayerBall> first_cue = f.game->table_balls.player_ball;
    f.next_round();
    EXPECT_FALSE(first_cue);  // every round gets a cue ball of its own
    EXPECT_TRUE(f.game->table_balls.player_ball);
    EXPECT_EQ(f.game->counters.level_number, 1);
}

// The event is sent with the count from before this run, 7, while the save ends at 8. Swapping
// those two steps would shift the reported number by one.
TEST(GameRun, ANewRunIsCountedAndReportedWithTheCountBeforeIt) {
    GameFixture f;
    f.services.save_manager->save.total_runs_played = 7;
    std::vector<AnalyticsManager::Props> sent;
    // Connected before the start, since the event goes out while the run is starting.
    f.services.analytics_manager->tracked.connect_static(
        [&](const std::string& name, const AnalyticsManager::Props& props) {
            if (name == "run_started") sent.push_back(props);
        });
    f.use_deck({"1-BALL"});
    f.start();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("total_runs"), "7");
    EXPECT_EQ(sent[0].at("deck"), "TEST_DECK");
    EXPECT_EQ(sent[0].at("diff"), "diff_1");
    EXPECT_EQ(sent[0].at("run_id").size(), 36u);
    EXPECT_EQ(f.services.save_manager->save.total_runs_played, 8);
    EXPECT_EQ(f.game->player_info.hp, f.game->counters.get_max_hp());
    EXPECT_FALSE(f.game->round.in_shop);
}

// Feeds in a saved state with several bad values and expects each to be repaired, not refused. A
// continued run opens in the shop, and is neither reported nor counted as a new one.
TEST(GameRun, AContinuedRunIsCheckedAndBeginsInTheShop) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    auto state = std::make_shared<RunState>();
    state->level_number = -4;  // out of range: clamped
    state->rounds_played = 6;
    state->winstreak = 3;
    state->game_time = 99.0;
    state->cursed_balls_rerolls = 2;
    // An id that matches no cue falls back to "basic_cue" and leaves a log line naming the bad id.
    state->cue_id = "no_such_cue";
    // Above the limit, so it is cut to the larger of the maximum hp and 3.
    state->hp = 40;
    state->money = 25;
    // Three kinds of slot: a real item, an empty slot, and an item without a definition. The last
    // must come back as an empty slot, which keeps the others at their own indexes.
    state->current_build = {f.item("APPLE"), nullptr, std::make_shared<BallItem>()};
    state->seed_text = "abc";
    // Handing over a state before the start is what makes this a continued run.
    f.services.global->chosen_run_state = state;
    int runs_before = f.services.save_manager->save.total_runs_played;
    bool run_started = false;
    f.services.analytics_manager->tracked.connect_static(
        [&](const std::string& name, const AnalyticsManager::Props&) {
            run_started |= name == "run_started";
        });

    // Must exist before the start, because the warnings are logged while the state is being read.
    testing_support::LogCapture log;
    f.start();
    EXPECT_TRUE(f.game->round.in_shop);
    EXPECT_FALSE(run_started);
    EXPECT_EQ(f.services.save_manager->save.total_runs_played, runs_before);
    EXPECT_EQ(f.game->counters.level_number, 0);
    EXPECT_EQ(f.game->counters.rounds_played, 6);
    EXPECT_EQ(f.game->counters.winstreak, 3);
    EXPECT_DOUBLE_EQ(f.game->counters.game_time, 99.0);
    EXPECT_EQ(f.game->counters.cursed_balls_rerolls, 2);
    EXPECT_EQ(f.services.global->chosen_cue->id, "basic_cue");
    EXPECT_EQ(f.game->player_info.hp, std::max(f.game->counters.get_max_hp(), 3));
    EXPECT_EQ(f.game->player_info.money, 25);
    EXPECT_EQ(f.game->player_info.build[0]->data->id, "APPLE");
    EXPECT_EQ(f.game->player_info.build[2], nullptr);  // an item with no definition is dropped
    EXPECT_EQ(f.game->counters.run_id.size(), 36u);    // an empty saved id gets a new one
    EXPECT_EQ(f.services.global->seed_text(), "abc");
    EXPECT_EQ(f.services.global->chosen_run_state, nullptr);  // the shop took its part
    EXPECT_TRUE(log.any_contains("level_number"));
    EXPECT_TRUE(log.any_contains("no_such_cue"));
}

// Gives each of the three opening events a listener of its own, so the trace shows both the order
// of the events and that an event reaches its ball before the next event begins.
TEST(GameRound, TheRoundStartsWithItsEventsInOrder) {
    GameFixture f;
    f.use_deck({"WITCH", "RAT", "SAND"});
    f.listen(event::ROUND_START, {"WITCH"});
    f.listen(event::SPAWN, {"RAT"});
    f.listen(event::SCORE_CHANGE, {"SAND"});
    f.start_and_rack();
    f.frames(1);
    // The racked ball's own "SPAWN" carries "setup", so its ability waits for the round's.
    EXPECT_THAT(f.trace_of({"ROUND-START", "SPAWN", "SCORE-CHANGE"}),
                ElementsAre("ROUND-START *", "ROUND-START WITCH", "SPAWN *", "SPAWN RAT",
                            "SCORE-CHANGE *", "SCORE-CHANGE SAND"));
}

// Other balls hear POCKET-ANOTHER first, then the pocketed ball hears POCKET. APPLE listens to
// both, which proves that it does not hear about itself as "another".
TEST(GameRound, APocketingReachesEveryListenerThenThePocketedBall) {
    GameFixture f;
    f.use_deck({"APPLE", "LADYBUG"});
    f.listen(event::POCKET_ANOTHER, {"LADYBUG", "APPLE"});
    f.listen(event::POCKET, {"APPLE"});
    f.start_and_rack();
    Ball* apple = f.ball_with("APPLE");
    ASSERT_NE(apple, nullptr);
    // Read before the pocketing, while the ball is still in play, so that the expected total rests
    // on the score it had on the table.
    int64_t apple_score = apple->get_score();
    // No frame is run before the checks, so the events, the score and the pocketed count must all
    // be settled inside this call.
    apple->pocket(f.game->spawner.pockets[0]);
    // The pocketed ball has left the lists, so it hears only its own pocketing.
    EXPECT_THAT(f.trace_of({"POCKET-ANOTHER", "POCKET"}),
                ElementsAre("POCKET-ANOTHER *", "POCKET-ANOTHER LADYBUG", "POCKET APPLE"));
    EXPECT_EQ(f.game->scoring.score, apple_score * 2);
    EXPECT_EQ(f.game->round.balls_pocketed, 1);
}

// A resting ball keeps the round open for as long as there are shots to play it with. Once the
// table is empty, a delay of about one second runs: still open at 0.9 s, closed by 1.1 s.
TEST(GameRound, WithShotsLeftTheRoundLastsWhileATargetableBallIsOnTheTable) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    f.seconds(5.0);
    EXPECT_FALSE(f.game->round.round_ended);

    f.ball_with("1-BALL")->pocket(f.game->spawner.pockets[0]);
    f.seconds(0.9);
    EXPECT_FALSE(f.game->round.round_ended);
    f.seconds(0.2);
    EXPECT_TRUE(f.game->round.round_ended);
    EXPECT_TRUE(f.game->round.round_end_event_triggered);
}

// With no shots left, balls on the table no longer hold the round open, but motion does. The
// one-second delay counts from the moment everything has come to rest.
TEST(GameRound, WithoutShotsTheRoundEndsASecondAfterEverythingStops) {
    GameFixture f;
    f.use_deck({"1-BALL", "2-BALL"});
    f.start_and_rack();
    f.game->scoring.lose_shots(f.game->scoring.get_shots_left());
    ASSERT_FALSE(f.game->has_shots());
    Ball* ball = f.ball_with("2-BALL");
    ball->set_linear_velocity({0.0f, 300.0f});
    // The moving flag is refreshed as frames run, so it cannot be read straight after the velocity
    // is set.
    f.frames(2);
    EXPECT_TRUE(f.game->round.balls_moving);
    EXPECT_TRUE(f.until([&] { return !f.game->round.balls_moving; }, 10.0));
    f.seconds(0.9);
    EXPECT_FALSE(f.game->round.round_ended);
    f.seconds(0.2);
    EXPECT_TRUE(f.game->round.round_ended);
    EXPECT_EQ(f.game->table_balls.get_active_balls().size(), 2u);  // the balls are still there
}

// The ability fires about 1 s after the shots are gone and asks for 2 s more, so the round closes
// near 3 s. The checks at 1.1 s and 2.9 s find it open, the one at 3.2 s finds it closed. The
// trace stays at one ROUND-END pair throughout.
TEST(GameRound, ADelayFromARoundEndAbilityReopensTheRoundWithoutASecondRoundEnd) {
    // Declared ahead of the fixture so that it outlives it; the ability holds a reference to it.
    bool delayed = false;
    GameFixture f;
    f.use_deck({"BUNNY"});
    f.ability(event::ROUND_END, "BUNNY", [&](Ability<NoPayload>&) {
        // Delays on the first call only, so that a second ROUND-END would show up in the trace
        // instead of putting the end off again.
        if (!delayed) f.game->delay_round_end(2.0);
        delayed = true;
    });
    f.start_and_rack();
    f.frames(1);  // the resting ball holds the round while shots are left
    f.game->scoring.lose_shots(f.game->scoring.get_shots_left());
    f.seconds(1.1);
    EXPECT_THAT(f.trace_of({"ROUND-END"}), ElementsAre("ROUND-END *", "ROUND-END BUNNY"));
    EXPECT_FALSE(f.game->round.round_ended);
    f.seconds(1.8);
    EXPECT_FALSE(f.game->round.round_ended);
    f.seconds(0.3);
    EXPECT_TRUE(f.game->round.round_ended);
    EXPECT_THAT(f.trace_of({"ROUND-END"}), ElementsAre("ROUND-END *", "ROUND-END BUNNY"));
}

// The offer needs two things at once: the required score, and ten seconds of unbroken motion. Each
// is tested without the other before both are met.
TEST(GameRound, TheEndRoundButtonComesAfterTenSecondsOfMotionOnceTheScoreIsMet) {
    GameFixture f;
    f.use_deck({"1-BALL", "2-BALL"});
    f.listen(event::SCORE, {"1-BALL"});
    f.start_and_rack();
    std::vector<bool> offers;
    f.game->end_round_button_changed.connect(f.game, [&](bool shown) {
        // Counts offers and ignores withdrawals, so the later size of 1 means that the button was
        // announced once and not again in every frame.
        if (shown) offers.push_back(shown);
    });
    Ball* ball = f.ball_with("2-BALL");
    // Sets the velocity anew in every frame, so friction cannot stop the ball. The sign follows
    // its side of the table, which sends it back and forth across the middle and away from the
    // rails.
    auto keep_rolling = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            ball->set_linear_velocity({0.0f, ball->position().y > 0 ? -200.0f : 200.0f});
            f.frames(1);
        }
    };
    keep_rolling(11.0);
    EXPECT_TRUE(offers.empty());  // below the requirement: never
    // The balls must come to rest here, so that the motion timed below starts from nothing and
    // does not build on the 11 seconds already rolled.
    ASSERT_TRUE(f.until([&] { return !f.game->round.balls_moving; }));

    f.game->scoring.add_score({.amount = f.game->scoring.get_required_score()});
    // Stops short of the ten seconds; the 1.5 s that follow bring the total to 10.5.
    keep_rolling(9.0);
    EXPECT_FALSE(f.game->round.show_end_round);
    keep_rolling(1.5);
    EXPECT_TRUE(f.game->round.show_end_round);
    EXPECT_EQ(offers.size(), 1u);

    // The button grows in; the player's click ends the round at once, and nothing reaches a
    // listener any more.
    FinishRoundButton& button = *f.game->table.finish_round_button;
    f.frames(20);
    EXPECT_GT(button.scale, 0.98f);
    // Emptied so that anything found in the trace afterwards must have come after the click.
    f.trace.clear();
    f.input.click(button.button->get_global_rect().center());
    EXPECT_TRUE(f.game->round.round_ended);
    EXPECT_FALSE(button.active);
    EXPECT_TRUE(f.game->events.are_events_blocked());
    f.game->events.run_event(event::SCORE, {1});
    EXPECT_TRUE(f.trace.empty());
}

// Locked balls cannot be played any further, so the ten-second wait is dropped. The score must
// still be met first.
TEST(GameRound, TheEndRoundButtonComesAtOnceWhenEveryTargetableBallIsLocked) {
    GameFixture f;
    f.use_deck({"1-BALL", "2-BALL"});
    f.start_and_rack();
    f.game->scoring.add_score({.amount = f.game->scoring.get_required_score()});
    for (Ball* ball : f.game->table_balls.get_active_balls()) ball->set_locked(true);
    f.frames(2);
    EXPECT_TRUE(f.game->round.show_end_round);
}

TEST(GameRound, ThePadsYAndTheTabKeyPressTheEndRoundButtonOnlyWhileItIsOffered) {
    using test::ScriptedInput;
    // A fresh game for each device, as a press that works ends the round.
    for (bool pad : {true, false}) {
        SCOPED_TRACE(pad ? "pad Y" : "Tab");
        GameFixture f;
        f.use_deck({"1-BALL", "2-BALL"});
        f.start_and_rack();
        auto press = [&] {
            if (!pad) return f.input.tap(SDLK_TAB);
            // Press and release go in as separate frames, so that the game sees a full button
            // stroke.
            f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_Y, true));
            f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_Y, false));
        };
        // Nothing is offered yet, so this press must change nothing.
        press();
        EXPECT_FALSE(f.game->round.round_ended);

        f.game->scoring.add_score({.amount = f.game->scoring.get_required_score()});
        for (Ball* ball : f.game->table_balls.get_active_balls()) ball->set_locked(true);
        // Gives the button time to become active before the press that should work.
        f.frames(20);
        ASSERT_TRUE(f.game->table.finish_round_button->active);
        press();
        EXPECT_TRUE(f.game->round.round_ended);
        EXPECT_FALSE(f.game->table.finish_round_button->active);
    }
}

// With R as the required score, the total goes to R-1 (silent), R (fires), then R+5 (silent,
// already above). Taking 6 away leaves R-1, so the last point crosses R again and adds a second
// pair of trace lines, four in all.
TEST(GameScore, ReachScoreFiresOnEachUpwardCrossingOnly) {
    GameFixture f;
    f.use_deck({"GAMEBALL"});
    f.listen(event::REACH_SCORE, {"GAMEBALL"});
    f.start_and_rack();
    int64_t required = f.game->scoring.get_required_score();
    f.game->scoring.add_score({.amount = required - 1});
    EXPECT_TRUE(f.trace_of({"REACH-SCORE"}).empty());
    f.game->scoring.add_score({.amount = 1});
    f.game->scoring.add_score({.amount = 5});
    EXPECT_THAT(f.trace_of({"REACH-SCORE"}), ElementsAre("REACH-SCORE *", "REACH-SCORE GAMEBALL"));
    // Taking more than the whole score is refused and changes nothing; the sums that follow depend
    // on that.
    EXPECT_FALSE(f.game->scoring.remove_score(f.game->scoring.score + 1));
    EXPECT_TRUE(f.game->scoring.remove_score(6));  // below the requirement again
    f.game->scoring.add_score({.amount = 1});
    EXPECT_EQ(f.trace_of({"REACH-SCORE"}).size(), 4u);
}

// Reaching the cap exactly is still normal play. One point more breaks the game: the score is held
// at the cap, 10 coins are paid, and shots and events stop.
TEST(GameScore, TheCapHoldsAtItsValueAndPaysOnceWhenPassed) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    int64_t cap = f.game->scoring.get_max_score();
    EXPECT_EQ(cap, std::max<int64_t>(10 * f.game->scoring.get_required_score(), 100));
    int64_t money = f.game->player_info.money;
    f.game->scoring.add_score({.amount = cap});
    EXPECT_FALSE(f.game->scoring.game_broken());
    EXPECT_TRUE(f.game->has_shots());

    f.game->scoring.add_score({.amount = 1});
    EXPECT_TRUE(f.game->round.game_is_broken);
    EXPECT_EQ(f.game->scoring.score, cap);
    EXPECT_EQ(f.game->player_info.money, money + 10);
    EXPECT_FALSE(f.game->has_shots());
    EXPECT_FALSE(f.game->can_shoot());
    // A second push past the cap must not pay the 10 coins again.
    f.game->scoring.add_score({.amount = 50});  // nothing more counts
    EXPECT_EQ(f.game->scoring.score, cap);
    EXPECT_EQ(f.game->player_info.money, money + 10);
    EXPECT_TRUE(f.game->events.are_events_blocked());
}

// The lower limit mirrors the upper one. It also ends the shots, but unlike the upper cap it gives
// no coins.
TEST(GameScore, AScoreDrivenBelowMinusTheCapStopsThereAndPaysNothing) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    int64_t cap = f.game->scoring.get_max_score();
    int64_t money = f.game->player_info.money;
    f.game->scoring.add_score({.amount = -(cap + 5)});
    EXPECT_EQ(f.game->scoring.score, -cap);
    EXPECT_EQ(f.game->player_info.money, money);
    EXPECT_FALSE(f.game->has_shots());
}

TEST(GameSpawn, TheBallCapRefusesTheThirtyFirstActiveBallAndShowsIt) {
    GameFixture f;
    // An empty deck leaves no racked balls, so the spawns below count from zero.
    f.use_deck({});
    f.start_and_rack();
    std::vector<std::pair<std::string, engine::Vec2>> effects;
    f.services.effect_manager->effect_played.connect(
        f.game, [&](const std::string& name, engine::Vec2 at) { effects.emplace_back(name, at); });
    BallResourcePtr one = f.services.ball_database->get_ball_by_id("1-BALL");
    // With no frame in between, the cap has to count balls spawned earlier in the same frame.
    for (int i = 0; i < GameManager::MAX_ACTIVE_BALLS; ++i)
        ASSERT_NE(f.game->spawner.spawn({.data = one}), nullptr) << i;  // all in one frame
    EXPECT_EQ(f.game->table_balls.get_active_balls().size(), 30u);

    engine::Vec2 at{10.0f, 20.0f};
    // A refused spawn returns null, so callers have to check the result. The "deny" effect is
    // shown at the place that was asked for.
    EXPECT_EQ(f.game->spawner.spawn({.data = one, .pos = at}), nullptr);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].first, "deny");
    EXPECT_EQ(effects[0].second, at);
    EXPECT_EQ(f.game->spawner.spawn({.data = one}), nullptr);
    EXPECT_EQ(effects.size(), 1u);  // no place given: no refusal shown

    // Passive balls lie outside the cap, so this one is accepted on a full table.
    Ball* passive = f.game->spawner.spawn({.item = f.item("1-BALL"), .is_passive = true});
    EXPECT_NE(passive, nullptr);
}

// A number ball's id follows its score, whichever way it was made: a 3-ball at level 2 is worth 3
// x 2 = 6 and becomes "6-BALL". The same must hold for spawned balls and for items put in the
// build.
TEST(GameSpawn, NumberBallsMadeFromADefinitionShowTheirOwnScore) {
    GameFixture f;
    f.use_deck({});
    f.start_and_rack();
    BallDatabase& database = *f.services.ball_database;
    BallResourcePtr three = database.get_ball_by_id("3-BALL");
    BallResourcePtr apple = database.get_ball_by_id("APPLE");
    struct Case {
        const char* what;
        // Returns a plain pointer that owns nothing; the item is kept alive by its ball or by the
        // build.
        std::function<const BallItem*()> make;
        std::string mixed_id;
        int64_t score;
    };
    std::vector<Case> cases = {
        {"spawned", [&] { return f.game->spawner.spawn({.data = three})->ball_item().get(); },
         "3-BALL", 3},
        {"spawned at level 2 shows the doubled score",
         [&] { return f.game->spawner.spawn({.data = three, .level = 2})->ball_item().get(); },
         "6-BALL", 6},
        {"spawned with a score",
         [&] { return f.game->spawner.spawn({.data = three, .score = 5})->ball_item().get(); },
         "5-BALL", 5},
        {"mixed with its own kind stays one 3-ball",
         [&] {
             return f.game->spawner.spawn({.data = three, .mixed_data = three})->ball_item().get();
         },
         "3-BALL", 3},
        {"mixed with another ball shows the sum on its number side",
         [&] {
             // The number side carries the sum of both balls: 3 plus APPLE's base score, which the
             // expected "4-BALL" puts at 1.
             return f.game->spawner.spawn({.data = three, .mixed_data = apple})->ball_item().get();
         },
         "4-BALL/APPLE", 3 + apple->base_score},
        {"added to the build",
         [&] {
             // The build is empty at this point, so the new item goes into slot 0.
             f.game->spawner.add_ball_data_to_build(three);
             return f.game->player_info.build[0].get();
         },
         "3-BALL", 3},
    };
    for (const Case& c : cases) {
        const BallItem* item = c.make();
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_EQ(item->get_mixed_id(), c.mixed_id) << c.what;
        EXPECT_EQ(item->get_score(), c.score) << c.what;
    }
}

// "big" and "small" change the weight level, and mass and size go with it. "lock" leaves the level
// and size normal, but raises the mass to 10000 and sets the locked flag.
TEST(GameSpawn, ASpawnsExtraEffectSetsItsWeightOrLock) {
    GameFixture f;
    f.use_deck({});
    f.start_and_rack();
    BallResourcePtr apple = f.services.ball_database->get_ball_by_id("APPLE");
    using W = BallItem::WEIGHT_LEVEL;
    struct Case {
        const char* extra;
        W weight;
        float mass, size;
        bool locked;
    };
    for (const Case& c : std::vector<Case>{{"big", W::HEAVY, 5.0f, 1.2f, false},
                                           {"small", W::LIGHT, 0.5f, 0.8f, false},
                                           {"lock", W::NORMAL, 10000.0f, 1.0f, true},
                                           {"", W::NORMAL, 1.0f, 1.0f, false}}) {
        engine::Vec2 place{0.0f, -150.0f};
        // The ball travels as a wisp first, so this call places nothing on the table yet.
        f.game->spawner.spawn_ball_from_data_wisp(
            {.data = apple, .pos = place, .extra_effect = c.extra});
        EXPECT_EQ(f.ball_with("APPLE"), nullptr) << "lands only when its wisp arrives";
        f.until([&] { return f.ball_with("APPLE") != nullptr; });
        Ball* ball = f.ball_with("APPLE");
        ASSERT_NE(ball, nullptr) << c.extra;
        EXPECT_EQ(ball->get_weight(), c.weight) << c.extra;
        EXPECT_FLOAT_EQ(ball->mass(), c.mass) << c.extra;
        EXPECT_FLOAT_EQ(ball->motion().scale_modifier, c.size) << c.extra;
        EXPECT_EQ(ball->is_locked(), c.locked) << c.extra;
        // Cleared away before the next case, whose first check expects no APPLE on the table and
        // whose lookup goes by id.
        ball->destroy();
        f.frames(1);
    }
}

// Covers both outcomes of the search: a spot that keeps the clearance when there is room, and a
// usable point on the table when no such spot exists.
TEST(GameSpawn, AFreeSpotIsClearOfBallsAndACrowdedTableStillGivesOne) {
    GameFixture f;
    f.use_deck({});
    f.start_and_rack();
    BallResourcePtr one = f.services.ball_database->get_ball_by_id("1-BALL");
    for (int i = 0; i < 12; ++i) f.game->spawner.spawn({.data = one});
    engine::Vec2 spot = f.game->spawner.get_random_free_position();
    for (Ball* ball : f.game->table_balls.get_active_balls_include_untargetable())
        EXPECT_GE(spot.distance_to(ball->position()), Spawner::FREE_POSITION_CLEARANCE);

    // Thirty balls on a grid leave no point 40 units clear: the search still ends on the cloth.
    for (Ball* ball : f.game->table_balls.get_active_balls_include_untargetable()) ball->destroy();
    f.frames(1);
    // Nine columns by thirteen rows, 30 units apart across and 42 down, so a point within the grid
    // is at most about 26 units from a ball centre. The balls are passive, since the cap on active
    // balls would refuse most of them.
    for (int x = -4; x <= 4; ++x)
        for (int y = -6; y <= 6; ++y)
            f.game->spawner.spawn({.item = f.item("1-BALL"),
                                   .pos = engine::Vec2{x * 30.0f, y * 30.0f * 1.4f},
                                   .is_passive = true});
    engine::Vec2 crowded = f.game->spawner.get_random_free_position();
    // Clamping leaves a point alone when it is already on the table, so equality here means the
    // spot lies inside.
    EXPECT_EQ(f.game->table.clamp_pos(crowded), crowded);
}

// Checks that the displays follow the run: 65 seconds read as 00:01:05, and there is one pip for
// each shot the round allows.
TEST(GameHud, TheFloatingDisplayShowsTheSeedAndTheRunClockAndThePipsTheShots) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    FloatingUI& hud = f.game->floating_ui;
    EXPECT_EQ(hud.seed_label, "12345");
    f.seconds(65.0);
    EXPECT_EQ(hud.clock_text, "00:01:05");
    int shots = f.game->scoring.get_shots_left();
    // Index 0 is the first level; the run's own modifier is added to the table value.
    EXPECT_EQ(shots, rules::SHOTS_PER_ROUND[0] + f.game->counters.get_shots_modifier());
    EXPECT_EQ(f.game->shots_info.shot_pips.size(), static_cast<size_t>(shots));
    f.game->shoot({100.0f, 0.0f});
    EXPECT_EQ(f.game->scoring.get_shots_left(), shots - 1);
    // Pips are used up from the front, so the first shot marks index 0.
    EXPECT_TRUE(f.game->shots_info.shot_pips[0]->spent);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The payout is 4 for the win, 2 for being 3 points over, and 1 for each shot left. Both the
// player's money and the round's earnings must show that sum.
TEST(GameSettlement, AWonRoundPaysTheRewardTheBonusAndTheShotsLeft) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    int64_t money = f.game->player_info.money;
    // Taken before the round ends, as the payout depends on it.
    int shots = f.game->scoring.get_shots_left();
    f.game->scoring.add_score(
        {.amount = f.game->scoring.get_required_score() + 3});  // 3 points over: two bonus coins
    f.game->force_round_end();
    // Settlement runs over several frames; the popup marks the point where the totals can be read.
    ASSERT_TRUE(f.until([&] { return f.services.ui_manager->is_open(PopupKind::ROUND_OVER); }));
    EXPECT_TRUE(f.game->round.round_won);
    EXPECT_EQ(f.game->player_info.money, money + 4 + 2 + shots);
    EXPECT_EQ(f.game->round.extra_money_earned, 4 + 2 + shots);
    EXPECT_EQ(f.game->scoring.score, 0);
    EXPECT_EQ(f.game->counters.winstreak, 1);
    // The new profile at the first start, the new run, then the round.
    EXPECT_EQ(f.services.save_manager->profile_writes, 3);
}

// Starts with two hearts, so that the first loss leads back to the shop and the second ends the
// run. The two endings are told apart by which popup opens.
TEST(GameSettlement, ALostRoundCostsAHeartAndTheLastOneEndsTheRun) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    f.game->player_info.hp = 2;
    int64_t money = f.game->player_info.money;
    f.game->debug_round_end(false);
    ASSERT_TRUE(f.until([&] { return f.services.ui_manager->is_open(PopupKind::ROUND_OVER); }));
    EXPECT_FALSE(f.game->round.round_won);
    EXPECT_EQ(f.game->player_info.hp, 1);
    // A lost round still pays, here 11 coins.
    EXPECT_EQ(f.game->player_info.money, money + 11);
    EXPECT_TRUE(f.services.achievement_manager->is_achievement_unlocked("lose_round_1"));

    f.answer(PopupKind::ROUND_OVER, "continue");
    EXPECT_EQ(f.game->counters.level_number, 0);  // a lost round is played again
    EXPECT_EQ(f.game->counters.rounds_played, 1);
    f.shop().press_play();
    // Racking takes time, so the second loss has to wait until the round has really begun.
    ASSERT_TRUE(f.until([&] { return f.game->round.balls_spawned; }));
    f.game->debug_round_end(false);
    ASSERT_TRUE(f.until([&] { return f.services.ui_manager->is_open(PopupKind::GAME_OVER); }));
    EXPECT_FALSE(
        static_cast<GameOverCardMenu&>(f.services.ui_manager->popup(PopupKind::GAME_OVER)).win);
    EXPECT_TRUE(f.game->round.game_ended);
    EXPECT_EQ(f.game->player_info.hp, 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Deals more balls than the usual rack holds, so the number of spots filled depends on the snack:
// ten without one, six with SMALL-NACHO, fifteen with BIG-NACHO.
TEST(GameSpawn, SnacksDecideWhichRackSpotsAreFilled) {
    struct Case {
        const char* snack;
        std::vector<int> racked;
    };
    std::vector<std::string> fifteen;
    for (int i = 0; i < 15; ++i) fifteen.push_back("1-BALL");
    for (const auto& [snack, racked] :
         std::vector<Case>{{"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                           {"SMALL-NACHO", {0, 1, 2, 3, 4, 5}},
                           {"BIG-NACHO", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}}) {
        GameFixture f;
        f.use_deck(fifteen);
        f.start_and_rack();
        // The snack comes with the shop; the next round racks by it.
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        if (*snack) f.shop().obtain_passive_to_inventory(f.item(snack));
        f.shop().press_play();
        ASSERT_TRUE(f.until([&] { return f.game->round.balls_spawned; })) << snack;
        std::vector<int> filled;
        // Works back from positions to rack spots, with a tolerance of 10 units. Only balls near a
        // spot are counted, so others on the table do not affect the result.
        for (Ball* ball : f.game->table_balls.get_active_balls())
            for (int spot = 0; spot < 15; ++spot)
                if (ball->position().distance_to(
                        f.game->spawner.ball_positions[static_cast<size_t>(spot)]) < 10.0f)
                    filled.push_back(spot);
        std::sort(filled.begin(), filled.end());
        EXPECT_EQ(filled, racked) << snack;
    }
}

// The draw must repeat for the same seed, level and reroll count, and change when a reroll is
// spent. The last part pins one known seed to its cube, so a change in how random numbers are
// consumed shows up here.
TEST(GameSpawn, TheRoundsCubesFollowTheSeedLevelAndRerolls) {
    // Builds a whole new game for each draw, so that equal results can come only from equal inputs
    // and not from shared state.
    auto draw = [](int rerolls, const char* seed_text) {
        GameFixture f;
        f.services.global->chosen_difficulty =
            f.services.ball_database->id_to_difficulty.at("diff_6");
        f.services.global->set_seed_text(seed_text);
        f.use_deck({"1-BALL"});
        f.start_and_rack();
        f.game->counters.level_number = 11;
        f.game->counters.cursed_balls_rerolls = rerolls;
        // Removes what the start of the round put there; otherwise those cubes would be added to
        // the level sum.
        f.game->player_info.cubes.clear();
        f.game->spawner.setup_cursed_balls();
        std::vector<std::string> ids;
        int levels = 0;
        for (const BallItemPtr& cube : f.game->player_info.cubes) {
            ids.push_back(cube->data->id + "/" + std::to_string(cube->level));
            // The amount for a level is spent in cube levels, not in cubes: one cube of level 2
            // counts as much as two of level 1.
            levels += cube->level;
        }
        int want = f.services.global->get_cursed_ball_amount_for_level(
            11, f.services.global->chosen_difficulty.get());
        // EXPECT and not ASSERT, because a fatal check returns without a value and would not
        // compile in a lambda that returns one.
        EXPECT_EQ(levels, want);
        return ids;
    };
    EXPECT_EQ(draw(0, "777"), draw(0, "777"));
    EXPECT_NE(draw(0, "777"), draw(1, "777"));

    GameFixture f;
    f.services.global->set_seed_text("zorvel");
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    ASSERT_EQ(f.game->player_info.cubes.size(), 1u);
    EXPECT_EQ(f.game->player_info.cubes[0]->data->id, "CUBERT");
    EXPECT_EQ(f.game->spawner.new_cube_added->id, "CUBERT");
}

// Scores half a second apart stay in one combo, and the pitch climbs by 0.1 each time: 1.0, 1.1,
// 1.2, 1.3. The pause after the loop adds up to 2.5 s, which starts it again at 1.0.
TEST(GameScore, TheScoreSoundClimbsWithinItsComboAndStartsAgainAfterAPause) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    f.seconds(2.5);  // past the combo window the scene started with
    std::vector<double> pitches;
    for (int i = 0; i < 4; ++i) {
        f.game->scoring.display_score(1, {});
        pitches.push_back(f.game->scoring.pitch_score);
        f.seconds(0.5);
    }
    EXPECT_NEAR(pitches[0], 1.0, 1e-9);
    EXPECT_NEAR(pitches[3], 1.3, 1e-9);
    f.seconds(2.0);
    f.game->scoring.display_score(1, {});
    EXPECT_NEAR(f.game->scoring.pitch_score, 1.0, 1e-9);

    // From 1.0, thirty steps of 0.1 reach 4.0. Forty would give 5.0, so this shows the limit at
    // work.
    for (int i = 0; i < 40; ++i) f.game->scoring.display_score(1, {});  // one long combo
    EXPECT_NEAR(f.game->scoring.pitch_score, 4.0, 1e-9);
    EXPECT_FLOAT_EQ(AudioManager::get().get_sfx("score")->pitch(), 4.0f);
}

// The limit holds back score numbers, while a money number goes through and takes the count one
// above it.
TEST(GameScore, AHundredLiveScoreNumbersHoldBackTheNextButNeverAMoneyNumber) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    for (int i = 0; i < ScoreDisplay::MAX_ACTIVE + 5; ++i) f.game->scoring.display_score(1, {});
    // The count is static, so it covers every live number in the process and not just this
    // fixture's.
    EXPECT_EQ(ScoreDisplay::active_count(), ScoreDisplay::MAX_ACTIVE);
    f.game->scoring.display_money(3, {});
    EXPECT_EQ(ScoreDisplay::active_count(), ScoreDisplay::MAX_ACTIVE + 1);
    // The numbers live for less than this, so the count drops to zero and room opens up again.
    f.seconds(1.1);
    EXPECT_EQ(ScoreDisplay::active_count(), 0);
    f.game->scoring.display_score(1, {});
    EXPECT_EQ(ScoreDisplay::active_count(), 1);
}

// Input is taken strictly between the two safe lines; a point exactly on either one is refused.
TEST(GameRun, HoverSelectionAndTheTouchBand) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    EXPECT_FALSE(f.game->is_valid_input_pos({0.0f, f.game->safe_y()}));
    EXPECT_FALSE(f.game->is_valid_input_pos({0.0f, f.game->safe_y2()}));
    EXPECT_TRUE(f.game->is_valid_input_pos({0.0f, 0.0f}));

    Ball* ball = f.ball_with("1-BALL");
    f.game->select_ball(*ball, *ball->ball_item());
    EXPECT_EQ(f.game->round.selected_ball.get(), ball);
    f.game->round.round_game_over = true;
    // Clearing must work even after the game is over, or the selection would stay set for good.
    f.game->unselect_ball(*ball, *ball->ball_item());  // still clears after the last heart
    EXPECT_FALSE(f.game->round.selected_ball);
    f.game->select_ball(*ball, *ball->ball_item());  // but selects nothing
    EXPECT_FALSE(f.game->round.selected_ball);
}

// Brings the shot maximum to 19 and then asks for 3 more: 22 is cut to 20. Healing at 3 hearts
// likewise changes nothing.
TEST(GameScore, ShotsAndHeartsAreCapped) {
    GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    while (f.game->shots_info.shots_max < 19) f.game->shots_info.gain_shot();
    f.game->scoring.gain_shots(3);
    EXPECT_EQ(f.game->shots_info.shots_max, 20);
    f.game->player_info.hp = 3;
    f.game->scoring.heal();
    EXPECT_EQ(f.game->player_info.hp, 3);
}

}  // namespace
}  // namespace game
