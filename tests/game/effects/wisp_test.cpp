// Wisps on a real table: they pop up, home in on their target at any frame rate, arrive with
// their actions in order, retarget or give up, and the registry's cap holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/effects/pocket_wisp.h"
#include "game/effects/wisp.h"
#include "game/run/buff_wisps.h"
#include "game/services/global.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;
using ::testing::ElementsAre;

// A running table for wisps with an empty deck, so the balls in play beside the cue ball are the
// ones a test places. Wisps are sent through the game's own buff code, and the global registry
// tells how many still fly.
struct WispTable : AbilityFixture {
    /// Without `start`, the test gives its abilities and starts the game itself.
    explicit WispTable(bool start = true) {
        use_deck({});
        if (start) start_and_rack();
    }
    Ball& at(const std::string& id, engine::Vec2 pos) {
        Ball& ball = place(id);
        ball.set_position(pos);
        return ball;
    }
    Wisp& send(WispTarget target, engine::Vec2 from, WispCargo cargo = {},
               const std::string& look = "") {
        Wisp* wisp = game->buffs.send_wisp(target, from, cargo, look);
        // The registry refuses a wisp when it is full and the result is then null. The helper
        // returns a reference, so it stops the run here instead.
        if (!wisp) std::abort();
        return *wisp;
    }
    size_t flying() const { return services.global->wisps.active_wisps.size(); }
    /// Steps at `fps` until no wisp flies; the seconds that took.
    double fly(double fps = 60.0, double limit = 10.0) {
        double t = 0.0;
        // The limit keeps a wisp that never arrives from hanging the test. The returned time alone
        // doesn't tell an arrival from a timeout, so check `flying()` too.
        while (flying() > 0 && t < limit) {
            tree.step_frames(1, 1.0 / fps);
            t += 1.0 / fps;
        }
        return t;
    }
};

TEST(Wisp, HomingStartsAfterItsLooksDriftTime) {
    struct Case {
        const char* look;
        double homes_after;
    };
    for (const Case& c : std::vector<Case>{
             {"", 1.2}, {"negative_fast", 0.75}, {"negative_slow", 1.667}, {"drill", 0.0}}) {
        WispTable t;
        Ball& ball = t.at("3-BALL", {0, 300});
        Wisp& wisp = t.send({.ball = &ball}, {0, -300}, {}, c.look);
        // A wisp may arrive and be freed inside the loop, so it is watched through a handle and
        // not through the reference.
        engine::Handle<Wisp> handle(&wisp);
        double t_homing = -1.0;
        for (int frame = 1; frame < 200 && handle; ++frame) {
            t.frames(1);
            if (handle && handle->current_state == Wisp::STATE::HOMING) {
                t_homing = frame / 60.0;
                break;
            }
        }
        // The state is seen only once per frame, so the measured time may be off by one sixtieth.
        // If homing never starts, the time stays -1 and fails.
        EXPECT_NEAR(t_homing, c.homes_after, 1.0 / 60.0 + 1e-6) << c.look;
    }
}

TEST(Wisp, CrossesTheTableInAboutASecondOfHomingAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 144.0}) {
        WispTable t;
        // End to end along the cloth's length.
        Ball& ball = t.at("3-BALL", {0, 380});
        t.send({.ball = &ball}, {0, -380}, {.buff_size = 2});
        double took = t.fly(fps);
        EXPECT_EQ(t.flying(), 0u) << fps;
        // 1.2 s of drift, then the homing run.
        EXPECT_LT(took, 1.2 + 1.6) << fps;
        // The ball has 3 of its own and the wisp brings 2. The total must be the same at 30, 60
        // and 144 frames a second.
        EXPECT_EQ(ball.get_score(), 5) << fps;
    }
}

TEST(Wisp, ArrivesWithEachActionAndTheBuffLast) {
    WispTable t(/*start=*/false);
    // Whether the statuses were already on when the buff's event ran.
    std::optional<bool> statuses_at_buff;
    // Registered before the game starts, which is why the fixture was told not to start it. The
    // optional stays empty if the event never runs, so that case fails the later comparison with
    // true as well.
    t.ability(event::BUFF, "3-BALL", [&](Ability<Buff>& a) {
        statuses_at_buff = a.item.star_power && a.item.shielded && a.item.locked;
    });
    t.start_and_rack();
    Ball& ball = t.at("3-BALL", {0, 0});
    t.send({.ball = &ball}, {200, 200},
           {.buff_size = 4,
            .do_flame = true,
            .do_make_heavy = true,
            .do_give_star = true,
            .do_give_shield = true,
            .do_lock = true});
    t.fly();
    EXPECT_TRUE(ball.is_on_fire());
    EXPECT_EQ(ball.get_weight(), BallItem::WEIGHT_LEVEL::HEAVY);
    EXPECT_TRUE(ball.is_a_star());
    EXPECT_TRUE(ball.is_shielded());
    EXPECT_TRUE(ball.is_locked());
    EXPECT_EQ(statuses_at_buff, true);
    // 3 + 4 = 7: the buff comes last, but it is added only once.
    EXPECT_EQ(ball.get_score(), 7);
}

TEST(Wisp, ALostTargetEndsTheFlightUnlessItMayRetarget) {
    struct Case {
        const char* what;
        bool retarget;
        bool another_ball;
        int64_t other_score;
    };
    // The other ball keeps its 3 when the wisp may not retarget and gets 3 + 2 = 5 when it may.
    // With no other ball there is no score to check, only that the wisp is gone.
    for (const Case& c : std::vector<Case>{{"no retarget", false, true, 3},
                                           {"retarget", true, true, 5},
                                           {"retarget, nothing left", true, false, 0}}) {
        WispTable t;
        Ball& target = t.at("3-BALL", {0, 0});
        Ball* other = c.another_ball ? &t.at("3-BALL", {200, 0}) : nullptr;
        t.send({.ball = &target}, {-300, 0}, {.buff_size = 2, .allow_random_retarget = c.retarget});
        // Ten frames are well inside the drift, so the target is lost before the wisp can reach
        // it.
        t.frames(10);
        t.pocket(target);
        t.fly();
        EXPECT_EQ(t.flying(), 0u) << c.what;
        if (other) {
            EXPECT_EQ(other->get_score(), c.other_score) << c.what;
        }
    }
}

TEST(Wisp, GivesUpAfterFiveSecondsOfHoming) {
    WispTable t;
    Ball& ball = t.at("3-BALL", {0, 0});
    Wisp& wisp = t.send({.ball = &ball}, {-300, 0});
    // Without acceleration the wisp can't home in on the ball, so only the time limit can end the
    // flight. Drift and limit add up to 1.2 + 5 = 6.2 seconds: at 6.1 it still flies, at 6.3 it is
    // gone.
    wisp.homing_acceleration = 0.0f;
    t.seconds(1.2 + 4.9);
    EXPECT_EQ(t.flying(), 1u);
    t.seconds(0.2);
    EXPECT_EQ(t.flying(), 0u);
    EXPECT_EQ(ball.get_score(), 3);
}

TEST(Wisp, ASpawnLandsThenTakesItsScoreAfterItsOwnSpawnEvent) {
    AbilityFixture f;
    int64_t score_at_spawn = -1;
    f.ability(event::SPAWN, "APPLE",
              [&](Ability<Placement>& a) { score_at_spawn = a.item.get_score(); });
    f.use_deck({});
    f.start_and_rack();
    f.game->buffs.send_wisp({.point = engine::Vec2{100, 50}}, {-200, 0},
                            {.buff_size = 0,
                             .do_spawn = true,
                             .spawn_data = f.services.ball_database->get_ball_by_id("APPLE"),
                             .spawn_score = 8});
    EXPECT_EQ(f.ball_with("APPLE"), nullptr);
    f.until([&] { return f.services.global->wisps.active_wisps.empty(); });
    Ball* apple = f.ball_with("APPLE");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(score_at_spawn, 1);
    // The spawn event saw the apple's own score of 1. The wisp's 8 then replaces it; added to it,
    // the result would be 9.
    EXPECT_EQ(apple->get_score(), 8);
    EXPECT_LT(apple->position().distance_to({100, 50}), 1.0f);
}

TEST(Wisp, TerminatingDeliversAtTheTargetAtOnce) {
    WispTable t;
    Ball& ball = t.at("3-BALL", {0, 0});
    t.send({.ball = &ball}, {-300, 0}, {.buff_size = 2});
    t.send({.point = engine::Vec2{150, 20}}, {-300, 0},
           {.buff_size = 0,
            .do_spawn = true,
            .spawn_data = t.services.ball_database->get_ball_by_id("APPLE")});
    t.frames(5);
    // No frame is stepped between this call and the checks, so the buff and the spawn must both
    // happen within the call, far from where the wisps were.
    t.services.global->wisps.terminate_wisps();
    EXPECT_EQ(ball.get_score(), 5);
    Ball* apple = t.ball_with("APPLE");
    ASSERT_NE(apple, nullptr);
    EXPECT_LT(apple->position().distance_to({150, 20}), 1.0f);
}

TEST(Wisp, APocketWispChangesItsPocket) {
    WispTable t;
    Pocket& pocket = *t.game->spawner.pockets[2];
    const double before = pocket.get_multiplier();
    t.game->buffs.send_pocket_wisp(pocket, {0, 0}, {.multiplier_buff = 0.5, .score_buff = 3});
    t.fly();
    EXPECT_DOUBLE_EQ(pocket.get_multiplier(), before + 0.5);
    EXPECT_EQ(pocket.get_extra_score(), 3);
}

TEST(Wisp, TheRegistryHoldsFewerThanFiveHundredAndTailsAreCapped) {
    WispTable t;
    Ball& ball = t.at("3-BALL", {0, 0});
    int refused = 0;
    // 499 wisps are taken and the other 21 of the 520 are refused with a null result. None has
    // landed yet, since no frame runs during the loop.
    for (int i = 0; i < 520; ++i)
        if (!t.game->buffs.send_wisp({.ball = &ball}, {-300, 0}, {.buff_size = 0})) ++refused;
    EXPECT_EQ(t.flying(), 499u);
    EXPECT_EQ(refused, 21);
    EXPECT_EQ(Wisp::trailed_count, Wisp::TRAIL_CAP);
    t.fly();
    // The trail count is shared by all wisps and may still be above zero when the last one lands.
    // The extra time lets the remaining tails end; a count that stayed up would use up the cap for
    // later wisps.
    t.seconds(1.5);
    EXPECT_EQ(Wisp::trailed_count, 0);
}

TEST(Wisp, AnEggHatchesOnceItsBuffLiftsItToTenAndARatSideIsCrowned) {
    WispTable t;
    Ball& egg = t.at("EGG", {0, 100});
    t.game->buffs.upgrade_eggs(3, 20, {0, -200});
    BallItemPtr mix = t.item("APPLE");
    // Puts the rat on side 1 of the apple's item, which makes a ball with two sides.
    mix->set_data(t.services.ball_database->get_ball_by_id("RAT"), 1);
    Ball& rats = *t.game->spawner.spawn({.item = mix, .pos = engine::Vec2{100, -100}});
    t.send({.ball = &rats}, {0, -200},
           {.buff_size = 0, .do_transform_rat = true, .transform_target = t.item("RAT-KING")});
    t.fly();
    EXPECT_TRUE(egg.has_id("CHICKEN"));
    // Only the rat's side is replaced by the king. The apple on side 0 must come through
    // unchanged.
    EXPECT_TRUE(rats.ball_item()->has_id_on_side("APPLE", 0));
    EXPECT_TRUE(rats.ball_item()->has_id_on_side("RAT-KING", 1));
}

}  // namespace
}  // namespace game
