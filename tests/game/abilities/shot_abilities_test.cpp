// The abilities on shots, dice rolls and candy, a row per item: the listener is placed on the
// table (a ball) or obtained and played into the next round (a snack), then the cue ball shoots,
// a dice rolls its highest or the cue ball picks up candy, and the row looks at what changed
// once the wisps have landed. Then the short guide a LUNA ball shows while the player aims.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/effects/droplet.h"
#include "game/run/cursed_balls_manager.h"
#include "game/table/camera.h"
#include "game/table/passive_item.h"
#include "game/table/player_ball.h"
#include "game/table/short_prediction.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using test::AbilityFixture;
using test::ScriptedInput;
using ::testing::ElementsAre;

// None of these is a listener under test, so what a row measures comes from the ball or snack it
// names.
const std::vector<std::string> DECK = {"1-BALL", "2-BALL", "3-BALL", "4-BALL"};
/// Up the table, away from the rack.
constexpr Vec2 SHOT{0.0f, -150.0f};

/// A round with the listener in it.
struct ShotRun {
    AbilityFixture f;
    // Stays null when the id is a snack, so only rows that name a ball may use it.
    Ball* listener = nullptr;

    ShotRun(const std::string& id, int level, int copies = 1) {
        f.use_deck(DECK);
        f.start_and_rack();
        // The database decides which kind of listener the id is. A snack goes to the player and
        // comes into play with the next round; a ball is put straight on the table. `copies`
        // counts only for snacks.
        if (f.services.ball_database->get_passive_by_id(id)) {
            for (int i = 0; i < copies; ++i) f.obtain(id, level);
            f.next_round();
        } else {
            listener = &f.place(id, level);
        }
        // Anything the arrival caused lands now, before a row takes its first reading.
        f.land();
    }

    GameManager& game() { return *f.game; }
    void shoot() {
        // Also waits for the wisps, so balls have had time to slow down. Rows that measure a speed
        // call the fixture's shoot and step a few frames themselves.
        f.shoot(SHOT);
        f.land();
    }
    void candies(int count) {
        // Picks the candies one after another with no waiting between them, so each is counted on
        // its own and only their effects arrive together.
        for (int i = 0; i < count; ++i) game().pickups.pick_candy();
        f.land();
    }
    /// The first snack's count.
    int64_t counter() {
        for (PassiveDisplay* d : game().cursed_balls.get_cursed_balls())
            if (auto* snack = dynamic_cast<PassiveItem*>(d)) return snack->get_count();
        // -1 means that there is no snack at all, which is kept apart from a snack whose count is
        // 0.
        return -1;
    }
    double extra_multipliers() {
        double sum = 0.0;
        // Summed over the base pockets, so a row needn't know which of them an ability picked.
        for (Pocket* p : game().spawner.base_pockets) sum += p->extra_multiplier;
        return sum;
    }
    int64_t extra_scores() {
        int64_t sum = 0;
        for (Pocket* p : game().spawner.base_pockets) sum += p->get_extra_score();
        return sum;
    }
    std::vector<Ball*> with_id(const std::string& id) { return f.with_id(id); }
    int count(const std::string& id) { return f.count(id); }
    int64_t gains() {
        int64_t sum = 0;
        for (Ball* b : game().table_balls.get_active_balls())
            sum += b->get_score() - b->ball_item_og()->get_score();
        // Measured against each ball's original item, so no snapshot is needed beforehand. Balls
        // no longer active are left out.
        return sum;
    }
    int traced(const std::string& line) {
        // Compares whole lines, so a line with any other text around it is not counted.
        return static_cast<int>(std::count(f.trace.begin(), f.trace.end(), line));
    }
};

using Check = std::function<void(ShotRun&)>;
struct Row {
    const char* id;
    int level;
    Check run;
    int copies = 1;
};

// Each row gets its own game, so counts and pocket bonuses start fresh.
void run_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        ShotRun r(row.id, row.level, row.copies);
        row.run(r);
    }
}

TEST(ShotAbilities, Shots) {
    run_rows({
        {"HIT-BALL", 1,
         [](ShotRun& r) {
             r.f.shoot(SHOT);
             r.f.frames(4);  // its push lands two physics steps after the shot
             EXPECT_GT(r.listener->linear_velocity().length(), 100.0f);
         }},
        {"LUNA", 2,
         [](ShotRun& r) {
             r.f.shoot(SHOT);
             r.f.frames(4);
             const Vec2 v = r.listener->linear_velocity();
             // Above 0.99 means within about 8 degrees of the shot's direction. Length is checked
             // apart from it, as a ball can go the right way at the wrong speed.
             EXPECT_GT(v.normalized().dot(SHOT.normalized()), 0.99f);
             // 600 x 1.5 at its mass of 1, less a few steps of damping.
             EXPECT_NEAR(v.length(), 900.0f, 60.0f);
         }},
        {"CHERRY", 1,
         [](ShotRun& r) {
             EXPECT_EQ(r.extra_multipliers(), 0.0);  // a round with no shot gives nothing
             r.shoot();
             // The first shot of the round gives 6 in sum and the second adds nothing, as the
             // repeated check shows. Two copies each give their own, which makes 12 in the next
             // row.
             EXPECT_EQ(r.extra_multipliers(), 6.0);
             r.shoot();
             EXPECT_EQ(r.extra_multipliers(), 6.0);
         }},
        {"CHERRY", 1,
         [](ShotRun& r) {
             r.shoot();
             EXPECT_EQ(r.extra_multipliers(), 12.0);
         },
         2},
    });
}

TEST(ShotAbilities, ABurningLunaShootsItselfTwiceAndAPocketedOneNot) {
    {
        ShotRun r("LUNA", 1);
        r.listener->set_flame(true);
        // Drops what racking and placing have logged, so the count covers this shot alone.
        r.f.trace.clear();
        r.f.shoot(SHOT);
        // Leaves time for the second shot, which does not have to come in the same frame as the
        // first.
        r.f.seconds(0.3);
        EXPECT_EQ(r.traced("SHOOT LUNA"), 2);
    }
    {
        ShotRun r("LUNA", 1);
        // Pocketed before the shot, so that it is no longer in play when the event is sent.
        r.listener->pocket(nullptr);
        r.f.trace.clear();
        r.f.shoot(SHOT);
        r.f.seconds(0.3);
        EXPECT_EQ(r.traced("SHOOT LUNA"), 0);
    }
}

TEST(ShotAbilities, AMixedLunaRunsBothSidesOnAShot) {
    ShotRun r("1-BALL", 1);
    BallDatabase& balls = *r.f.services.ball_database;
    Ball* mixed = r.game().spawner.spawn(
        {.data = balls.get_ball_by_id("LUNA"), .mixed_data = balls.get_ball_by_id("HIT-BALL")});
    ASSERT_NE(mixed, nullptr);
    r.f.trace.clear();
    r.f.shoot(SHOT);
    r.f.frames(1);
    // The order is part of the test: first the broadcast, then the main side, then the mixed one.
    EXPECT_THAT(r.f.trace_of({"SHOOT"}), ElementsAre("SHOOT *", "SHOOT LUNA", "SHOOT HIT-BALL"));
}

TEST(ShotAbilities, FortuneCookieSplitsTheDiceThatRollsItsHighest) {
    ShotRun r("FORTUNE-COOKIE", 1);
    r.f.place("DICE");
    // The dice rolls on every pocketing, its highest one time in three.
    engine::Random::shared().seed(3);
    for (int i = 0; i < 12 && r.counter() == 0; ++i) r.f.pocket(r.f.place("1-BALL"));
    r.f.land();
    EXPECT_EQ(r.counter(), 1);
    EXPECT_EQ(r.count("DICE"), 2);

    // A dice parked as a passive ball, and a ball that is not a dice, are not split.
    Ball& parked = r.f.place("DICE");
    parked.set_passive();
    // The event is raised by hand with a chosen ball, which tests the refusal without depending on
    // a roll.
    r.game().events.run_event(event::MAX_ROLL, {.dice = &parked});
    r.game().events.run_event(event::MAX_ROLL, {.dice = &r.f.place("2-BALL")});
    r.f.land();
    EXPECT_EQ(r.counter(), 1);

    // Ten splits a round at most.
    for (int i = 0; i < 12; ++i) {
        // Fetched anew at each pass, because every split adds a dice.
        std::vector<Ball*> dice_balls = r.with_id("DICE");
        // Skips the parked one, which would be refused. The two dice from the first split make
        // sure that there is one to find.
        Ball* next = *std::find_if(dice_balls.begin(), dice_balls.end(),
                                   [](Ball* b) { return !b->life().is_passive; });
        r.game().events.run_event(event::MAX_ROLL, {.dice = next});
        r.f.land();
    }
    // One split came from the loop above, so 9 of these 12 events succeed and the last 3 change
    // nothing.
    EXPECT_EQ(r.counter(), 10);
}

TEST(ShotAbilities, Candy) {
    run_rows({
        {"YELLOW-CANDY", 3,
         [](ShotRun& r) {
             r.candies(1);
             EXPECT_EQ(r.extra_scores(), 3);
             EXPECT_EQ(r.extra_multipliers(), 0.0);
         }},
        {"GREEN-CANDY", 1,
         [](ShotRun& r) {
             r.candies(1);
             ASSERT_EQ(r.game().pickups.get_flowers().size(), 1u);
             r.candies(1);
             // The second candy must make the existing flower grow from 1 to 2 and not plant
             // another.
             ASSERT_EQ(r.game().pickups.get_flowers().size(), 1u);
             EXPECT_EQ(r.game().pickups.get_biggest_flower()->flower_power, 2);
         }},
        {"CANDIED-APPLE", 1,
         [](ShotRun& r) {
             r.candies(2);
             EXPECT_EQ(r.gains(), 2);
         }},
        {"CHOCCY-BAR", 1,
         [](ShotRun& r) {
             // The picks are cumulative: after 2, 3, 5 and 6 candies the bonus is 0, 1, 1 and 2,
             // so it comes on every third.
             r.candies(2);
             EXPECT_EQ(r.extra_multipliers(), 0.0);
             r.candies(1);
             EXPECT_EQ(r.extra_multipliers(), 1.0);
             r.candies(2);
             EXPECT_EQ(r.extra_multipliers(), 1.0);
             r.candies(1);
             EXPECT_EQ(r.extra_multipliers(), 2.0);
         }},
        {"CANDY-CORN", 1,
         [](ShotRun& r) {
             r.candies(2);
             EXPECT_EQ(r.count("PUMPKIN"), 0);
             r.candies(1);
             ASSERT_EQ(r.count("PUMPKIN"), 1);
             EXPECT_EQ(r.with_id("PUMPKIN")[0]->ball_item()->level, 1);
         }},
        {"CANDY-PIG", 1,
         [](ShotRun& r) {
             const int shots = r.game().scoring.get_shots_left();
             r.candies(9);
             EXPECT_EQ(r.game().scoring.get_shots_left(), shots);
             // The tenth candy pays 2 shots and the multipliers together. The eleventh changes
             // neither, so the reward isn't repeated for each candy past ten.
             r.candies(1);
             EXPECT_EQ(r.game().scoring.get_shots_left(), shots + 2);
             EXPECT_EQ(r.extra_multipliers(), 6.0);
             r.candies(1);
             EXPECT_EQ(r.game().scoring.get_shots_left(), shots + 2);
             EXPECT_EQ(r.extra_multipliers(), 6.0);
         }},
    });
}

TEST(ShotAbilities, SnackCountsStartAgainEveryRound) {
    ShotRun r("CHOCCY-BAR", 1);
    r.candies(2);
    r.f.next_round();
    // Two candies in each of two rounds make four. If the count were kept between rounds, the
    // third would already have paid.
    r.candies(2);
    EXPECT_EQ(r.extra_multipliers(), 0.0);
}

ShortPrediction* luna_guide(Ball& ball) {
    // Finds the guide by its type among the ball's children, and gives null for a ball without
    // one. The test uses this for both answers.
    for (size_t i = 0; i < ball.child_count(); ++i)
        if (auto* guide = dynamic_cast<ShortPrediction*>(ball.child(i))) return guide;
    return nullptr;
}

TEST(ShotAbilities, ALunaShowsWhereTheShotWillSendIt) {
    ShotRun r("LUNA", 1);
    Ball& luna = *r.listener;
    ShortPrediction* guide = luna_guide(luna);
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->is_visible());
    EXPECT_EQ(luna_guide(*r.f.ball_with("1-BALL")), nullptr);

    // The player presses beside the cue ball and pulls back.
    PlayerBall& cue = *r.game().table_balls.player_ball.get();
    // Converted through the camera, because input arrives in screen coordinates while the cue
    // ball's position is in the world.
    const Vec2 press = r.game().camera.world_to_screen(cue.position() + Vec2{0.0f, 40.0f});
    const Vec2 pull = r.game().camera.world_to_screen(cue.position() + Vec2{60.0f, 160.0f});
    r.f.input.frame_of(ScriptedInput::move_to(press), ScriptedInput::press(press));
    // Drags in six even steps, the last of which ends exactly on `pull`.
    for (int i = 1; i <= 6; ++i)
        r.f.input.frame_of(ScriptedInput::move_to(press.lerp(pull, static_cast<float>(i) / 6.0f)));
    r.f.input.idle(2);
    ASSERT_TRUE(cue.get_shot());
    // Kept as a value of its own, since it is needed again after the release, when the cue ball
    // may no longer hold a shot.
    const Vec2 aim = cue.get_shot()->normalized();
    ASSERT_TRUE(guide->is_visible());
    EXPECT_TRUE(guide->line_visible);
    EXPECT_LT(guide->from.distance_to(luna.position()), 1.0f);
    // The line must point along the aim, and the LUNA must later move that way too, so the guide
    // is checked against the real result.
    EXPECT_GT((guide->to - guide->from).normalized().dot(aim), 0.999f);

    // Releases at the point where the drag ended, so the aim doesn't change at the last moment.
    r.f.input.frame_of(ScriptedInput::release(pull));
    r.f.frames(1);
    EXPECT_FALSE(guide->is_visible());
    r.f.frames(3);
    EXPECT_GT(luna.linear_velocity().normalized().dot(aim), 0.99f);

    // It goes with the id.
    r.game().transforms.transform_into_data(luna,
                                            r.f.services.ball_database->get_ball_by_id("GOAT"), 0);
    r.f.frames(1);
    // The guide has to be removed along with the id, not just hidden.
    EXPECT_EQ(luna_guide(luna), nullptr);
}

}  // namespace
}  // namespace game
