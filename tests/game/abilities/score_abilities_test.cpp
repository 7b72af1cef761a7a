// The abilities on score, round end, buffs, placements, transforms, droplets and the shop entry,
// a row per item: place it, raise its event through the game's own path, let the wisps land and
// look at its score, the round's score, the others, money and shots.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/effects/droplet.h"
#include "game/events/event_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/table.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;

// Each instance is a whole game with its own three-ball rack. Tests here count on those three
// balls being the only others on the table: the SNOWMAN row expects exactly 3 gone, and a later
// test expects 4 balls in all. Changing the deck means changing those numbers.
struct Sx : AbilityFixture {
    Sx() {
        use_deck({"BOXING-GLOVE", "FISH", "JACK-O-LANTERN"});
        start_and_rack();
    }
    /// Settles, then lets every wisp in flight land.
    void land() {
        // Wisps carry gains that arrive later, so a score read before this has run may lack them.
        // The second settle comes after the last landing because a landing can itself set
        // something off.
        settle();
        until([] { return !Global::get().wisps.has_active_wisp(); });
        settle();
    }
    int64_t round_score() const { return game->scoring.score; }
    // Goes through the scoring's add_score and not set_score, because the abilities under test
    // answer the adding. A negative amount is allowed, and some rows depend on it.
    void add_score(int64_t amount) { game->scoring.add_score({.amount = amount}); }
    /// The rack's balls other than `self`, still on the table.
    std::vector<Ball*> others(const Ball* self) {
        std::vector<Ball*> out = game->table_balls.get_active_balls();
        // Edits only the local list, so the table keeps `self`. If `self` is not in the list,
        // nothing is removed.
        std::erase(out, self);
        return out;
    }
};

/// What the row looks at, taken just before its trigger.
struct Before {
    int64_t own = 0;
    int64_t round = 0;
    int64_t money = 0;
    int shots = 0;
    // Handles and not plain pointers, since a trigger may destroy these balls. A handle to a
    // destroyed ball tests false, which the two sums below rely on.
    std::vector<std::pair<engine::Handle<Ball>, int64_t>> others;

    // Reads everything at the moment of construction, so it must be made after the placement's
    // wisps have landed and before the trigger runs.
    Before(Sx& f, Ball& self)
        : own(self.get_score()),
          round(f.round_score()),
          money(f.game->player_info.money),
          shots(f.game->scoring.get_shots_left()) {
        for (Ball* ball : f.others(&self)) others.emplace_back(ball, ball->get_score());
    }
    /// Summed over the other balls still on the table.
    int64_t others_gained() const {
        // A ball that has gone since the snapshot adds nothing, neither its gain nor the loss of
        // its old score. With balls at 2, 3 and 4, if the 3 goes and the 2 becomes 6, the sum is
        // 4.
        int64_t sum = 0;
        for (const auto& [ball, score] : others)
            if (ball && ball->is_alive()) sum += ball->get_score() - score;
        return sum;
    }
    int others_gone() const {
        // Counts a ball as gone either when its handle is empty or when the object still exists
        // but is no longer alive, so it holds before and after the object is freed.
        int gone = 0;
        for (const auto& [ball, score] : others) gone += !ball || !ball->is_alive();
        return gone;
    }
};

using Trigger = std::function<void(Sx&, Ball&)>;
using Check = std::function<void(Sx&, engine::Handle<Ball>, const Before&)>;

// One case of a table-driven test. `score` comes last so that rows which don't care can leave it
// out; where a row ends in a bare number after its check, that number is the starting score.
struct Row {
    const char* id;
    int level;
    Trigger trigger;
    Check check;
    /// The row's ball's score before the trigger; -1 keeps its own.
    int64_t score = -1;
};

// Builds a fresh game for every row, so no score, money or placed ball carries over. A failed
// ASSERT inside a row's check leaves only that check, while the one on `self` below leaves this
// function and skips the remaining rows.
void run_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        // Declared inside the loop so that the game is torn down before the next row starts.
        Sx f;
        Ball& placed = f.place(row.id, row.level);
        engine::Handle<Ball> self(&placed);
        if (row.score >= 0) {
            // Quietly: raising the score by an upgrade would run the item's own buff ability.
            placed.get_item()->set_base_score(row.score);
            placed.update_score_label();
        }
        // Lets whatever the placement itself caused arrive first; otherwise it would be counted as
        // the trigger's gain.
        f.land();
        ASSERT_TRUE(self);
        Before before(f, placed);
        row.trigger(f, placed);
        f.land();
        // The check gets the handle and not `placed`, because a trigger may have removed the ball
        // and left the reference dangling. BUNNY and MUFFIN do go away.
        row.check(f, self, before);
    }
}

// --- triggers ------------------------------------------------------------------------------------

Trigger score_of(int64_t amount) {
    // The amount is captured by value, since the lambda runs long after this function has
    // returned.
    return [amount](Sx& f, Ball&) { f.add_score(amount); };
}
Trigger buff_of(int64_t amount) {
    // Uses the ball's own upgrade, which runs its buff ability. A negative amount is a reduction
    // sent down the same path.
    return [amount](Sx&, Ball& self) { self.upgrade(amount); };
}
Trigger round_end() {
    return [](Sx& f, Ball&) { f.game->round_end_event(); };
}
Trigger another_placed() {
    // FISH is also in the deck, so after this trigger the table may hold two of them. Checks on
    // the new one have to pick it out.
    return [](Sx& f, Ball&) { f.place("FISH"); };
}

// --- checks --------------------------------------------------------------------------------------

Check own_gain(int64_t want) {
    // Requires the ball to have survived. The difference is signed, so a loss is written as a
    // negative wish: ANTIMATTER going from 10 to 6 matches -4.
    return [want](Sx&, engine::Handle<Ball> self, const Before& b) {
        ASSERT_TRUE(self);
        EXPECT_EQ(self->get_score() - b.own, want);
    };
}
Check others_gain(int64_t want) {
    return
        [want](Sx&, engine::Handle<Ball>, const Before& b) { EXPECT_EQ(b.others_gained(), want); };
}

// Pairs amounts that fire an ability with amounts that don't. BASKETBALL holding 3 gains 4 when 5
// is scored but nothing when 3 is, so an equal amount is not enough. FOOTBALL answers 20 and -10
// but not 15, which shows that losses count too.
TEST(ScoreAbilities, AnswerTheRoundScore) {
    // SAND passes its own gain to the round times its level: a buff of 4 at level 3 adds 12. A
    // reduction leaves the round's score as it was.
    run_rows({
        {"BASKETBALL", 2, score_of(5), own_gain(4), 3},
        {"BASKETBALL", 2, score_of(3), own_gain(0), 3},
        {"TENNIS", 3, score_of(6), own_gain(3)},
        {"TENNIS", 3, score_of(7), own_gain(0)},
        {"TENNIS", 3, score_of(-5), own_gain(3)},
        {"FOOTBALL", 1, score_of(20), own_gain(5)},
        {"FOOTBALL", 1, score_of(-10), own_gain(5)},
        {"FOOTBALL", 1, score_of(15), own_gain(0)},
        {"SAND", 3, buff_of(4),
         [](Sx& f, auto, const Before& b) { EXPECT_EQ(f.round_score() - b.round, 12); }},
        {"SAND", 3, buff_of(-2),
         [](Sx& f, auto, const Before& b) { EXPECT_EQ(f.round_score(), b.round); }},
    });
}

TEST(ScoreAbilities, TheGameballPocketsItselfAndPaysEachTimeTheTargetIsCrossed) {
    Sx f;
    Ball& first = f.place("GAMEBALL", 2);
    // Set after placing, so that the payout can be traced: a score of 4 adds 2 x 4 = 8 to the
    // round, and level 2 pays 6 money.
    first.set_score(4);
    f.land();
    // Read before scoring, since both the expected round score and the second crossing are worked
    // out from this target.
    const int64_t required = f.game->scoring.get_required_score();
    const int64_t money = f.game->player_info.money;
    // Adds exactly the target, so the score ends on it or above it, which is enough to fire.
    f.add_score(required);
    f.land();
    EXPECT_FALSE(first.is_alive());
    EXPECT_EQ(f.game->player_info.money - money, 6);
    EXPECT_EQ(f.round_score(), required + 8) << "twice its score";

    // Below the target and back over it: the next GAMEBALL fires too.
    Ball& second = f.place("GAMEBALL", 1);
    f.land();
    // The first GAMEBALL left the round at the target plus 8, from where no crossing is possible.
    // One below the target and then 1 more makes a new crossing that lands exactly on it.
    f.game->scoring.set_score(required - 1);
    f.add_score(1);
    f.land();
    EXPECT_FALSE(second.is_alive());
    // `money` was read before the first GAMEBALL, so the 3 of the level 1 ball comes on top of the
    // earlier 6.
    EXPECT_EQ(f.game->player_info.money - money, 6 + 3);
}

// The rows cover abilities that act between the call that ends the round and its settlement. Their
// starting scores decide who is highest or lowest on the table, so those numbers are part of the
// case.
TEST(ScoreAbilities, HoldTheRoundEndOpen) {
    run_rows({
        {"BUNNY", 2, round_end(),
         [](Sx& f, engine::Handle<Ball> self, const Before& b) {
             // Passes both when the object is already freed and when it still exists but is out of
             // play.
             EXPECT_FALSE(self && self->is_alive());
             // The row starts BUNNY at 5, so the round gains 3 x 5 = 15, next to the one extra
             // shot checked below.
             EXPECT_EQ(f.round_score() - b.round, 3 * b.own);
             EXPECT_EQ(f.game->scoring.get_shots_left() - b.shots, 1);
         },
         5},
        {"SNOWMAN", 3, round_end(),
         [](Sx& f, auto, const Before& b) {
             // With 50 the SNOWMAN stands above all three balls of the rack, so every one of them
             // qualifies.
             EXPECT_EQ(b.others_gone(), 3) << "every lower-scored ball";
             EXPECT_GT(f.round_score(), b.round);
         },
         50},
        {"MUFFIN", 1, round_end(),
         [](Sx&, engine::Handle<Ball> self, const Before& b) {
             EXPECT_FALSE(self && self->is_alive()) << "it held the highest score";
             // MUFFIN takes the highest ball, which is itself at 50. Checking the others as well
             // shows that it took nothing else.
             EXPECT_EQ(b.others_gone(), 0);
         },
         50},
        {"MINI-MUFFIN", 1, round_end(),
         [](Sx&, engine::Handle<Ball> self, const Before& b) {
             EXPECT_TRUE(self && self->is_alive());
             // With the same 50, MINI-MUFFIN stays and exactly one other ball goes, the opposite
             // outcome to the MUFFIN row above.
             EXPECT_EQ(b.others_gone(), 1);
         },
         50},
        {"TIGER-ROLL", 1, round_end(),
         [](Sx& f, auto, const Before&) { EXPECT_GT(f.game->round.endtimer, 0.0); }},
    });
}

TEST(ScoreAbilities, RoundEndAbilitiesPlayOutBeforeTheRoundIsSettled) {
    Sx f;
    // Placed among the three balls of the rack, so it has others to nudge. That is what delays the
    // end of the round here, in contrast to the second half of the test.
    Ball& egg_timer = f.place("EGG-TIMER", 1);
    f.land();
    f.game->round_end_event();
    // Read straight after the event, without land(): time passing would run the end timer down and
    // settle the round.
    EXPECT_FALSE(f.game->round.round_ended) << "delayed";
    EXPECT_GE(f.game->round.endtimer, 2.0);

    Sx alone;
    for (Ball* ball : alone.game->table_balls.get_active_balls()) ball->destroy();
    // Gives the destroyed balls a frame to go, so that the EGG-TIMER really is alone when the
    // round ends.
    alone.frames(1);
    alone.place("EGG-TIMER", 1);
    alone.land();
    alone.game->round_end_event();
    // With nothing to wait for, the round ends within the call itself, so no frames are needed
    // before looking.
    EXPECT_TRUE(alone.game->round.round_ended) << "alone it nudges nothing and holds nothing";
    (void)egg_timer;
}

TEST(ScoreAbilities, ASnowmanWithNothingBelowItDoesNothing) {
    Sx f;
    Ball& snowman = f.place("SNOWMAN", 2);
    snowman.set_score(1);
    // Every other ball stands at 5 against the SNOWMAN's 1, so none is lower and none may be
    // taken.
    for (Ball* ball : f.others(&snowman)) ball->set_score(5);
    f.land();
    f.game->round_end_event();
    EXPECT_TRUE(f.game->round.round_ended);
    // Three balls of the rack plus the SNOWMAN.
    EXPECT_EQ(f.game->table_balls.get_active_balls().size(), 4u);
}

// Every gain here includes the buff itself. BUSH at level 2 turns 3 into 5 but adds nothing to a
// loss of 1. BEANS, GINGERBREAD and EGG gain just what they were given, so these rows fail if
// their ability also raises their own score.
TEST(ScoreAbilities, AnswerBuffs) {
    run_rows({
        {"BUSH", 2, buff_of(3), own_gain(3 + 2)},
        {"BUSH", 2, buff_of(-1), own_gain(-1), 5},
        {"ANTIMATTER", 1, buff_of(4), own_gain(-4), 10},
        {"MOSS", 3, buff_of(5), others_gain(4)},
        {"MOSS", 5, buff_of(5), others_gain(5)},
        {"BEE", 3, buff_of(1),
         [](Sx& f, auto, const Before&) {
             auto flowers = f.game->pickups.get_flowers();
             // Has to be an ASSERT, since the next line indexes the first flower. Its power is 3
             // after a buff of only 1, so it doesn't follow the amount gained.
             ASSERT_EQ(flowers.size(), 1u);
             EXPECT_EQ(flowers[0]->flower_power, 3);
         }},
        {"BEANS", 2, buff_of(1), own_gain(1)},
        {"GINGERBREAD", 2, buff_of(1), own_gain(1)},
        {"EGG", 1, buff_of(2), own_gain(2)},
    });
}

TEST(ScoreAbilities, AGainAMossPassedOnIsNotPassedOnAgain) {
    Sx f;
    // Clears the rack so that the second MOSS is the only ball the first can pass its gain to.
    for (Ball* ball : f.game->table_balls.get_active_balls()) ball->destroy();
    f.frames(1);
    Ball& first = f.place("MOSS", 5);
    Ball& second = f.place("MOSS", 5);
    f.land();
    const int64_t one = first.get_score(), two = second.get_score();
    first.upgrade(4);
    f.land();
    // If the second MOSS passed its 4 back, the first would stand 8 higher instead of 4.
    EXPECT_EQ(first.get_score() - one, 4);
    EXPECT_EQ(second.get_score() - two, 4) << "the whole gain, once";
}

TEST(ScoreAbilities, TheCaterpillarTurnsItsOwnSideIntoAButterfly) {
    Sx f;
    Ball& caterpillar = f.place("CATERPILLAR", 5);
    f.land();
    // One roll per gain at 5 in 100: enough gains make the change near certain.
    for (int i = 0; i < 200 && caterpillar.has_id("CATERPILLAR"); ++i) caterpillar.upgrade(1);
    f.land();
    EXPECT_TRUE(caterpillar.has_id("BUTTERFLY"));
    // Checked separately because a ball can answer to two ids, so being a BUTTERFLY does not prove
    // that the CATERPILLAR is gone.
    EXPECT_FALSE(caterpillar.has_id("CATERPILLAR"));
}

TEST(ScoreAbilities, TheCookingRobotTurnsEveryThreePointsIntoANudgeAndAlwaysStops) {
    Sx f;
    Ball& robot = f.place("ROBOCOOK", 1);
    robot.set_score(3);
    f.land();
    // 3 + 7 makes 10, and the conversion takes three at a time until less than three is left. It
    // finishes inside this call, so the score can be read without waiting.
    robot.upgrade(7);
    EXPECT_EQ(robot.get_score(), 1) << "10, 7, 4, 1";
    // Must be read before land(), while the wisps are still in flight.
    EXPECT_EQ(Global::get().wisps.active_wisps.size(), 3u) << "three nudges";
    f.land();

    // A falling ball refuses reductions: the conversion ends at once instead of looping.
    robot.set_score(3);
    robot.set_falling();
    robot.upgrade(7);
    // Nothing is taken off, so the full 3 + 7 stays. The gaia term covers the bonus that gaias on
    // the table give an upgrade.
    EXPECT_EQ(robot.get_score(), 3 + 7 + f.game->table_balls.count_gaia());
}

TEST(ScoreAbilities, TheCookingRobotAloneIgnoresTheRoundStart) {
    Sx f;
    f.obtain("ROBOCOOK", 1);
    // Raises the owned item between rounds, since the ball on the table is made from the build at
    // the next round. Slots of the build can be empty, hence the null test.
    for (const BallItemPtr& owned : f.game->player_info.build)
        if (owned && owned->has_id("ROBOCOOK")) owned->set_base_score(10);
    f.next_round();
    f.land();
    Ball* robot = f.ball_with("ROBOCOOK");
    ASSERT_NE(robot, nullptr);
    // Had the conversion run on the 10, it would have gone 7, 4, 1. Any score above 3 therefore
    // shows that it did not.
    EXPECT_GT(robot->get_score(), 3) << "the round-start broadcast does not reach it";
}

TEST(ScoreAbilities, AnswerBallsPlacedDuringPlay) {
    run_rows({
        {"GRAVESTONE", 3, another_placed(),
         [](Sx& f, auto, const Before&) {
             std::vector<Ball*> fish = f.game->queries.get_active_with_id("FISH");
             ASSERT_FALSE(fish.empty());
             // The last FISH in the list is taken as the one just placed, because the rack holds
             // one as well. `Before` knows nothing of a new ball, so its gain is measured against
             // its original item.
             EXPECT_EQ(fish.back()->get_score() - fish.back()->ball_item_og()->get_score(), 3);
         }},
        {"GRAVESTONE-COOKIE", 3, another_placed(),
         [](Sx& f, auto, const Before&) {
             std::vector<Ball*> fish = f.game->queries.get_active_with_id("FISH");
             ASSERT_FALSE(fish.empty());
             EXPECT_EQ(fish.back()->get_score() - fish.back()->ball_item_og()->get_score(), 2);
         }},
        {"CALCULATOR", 4, another_placed(), own_gain(4)},
        {"ROCKET", 1, another_placed(), own_gain(0)},
    });
}

// Guards against an ability answering its own placement. Level 5 would make such a gain plain to
// see.
TEST(ScoreAbilities, PlacedItselfAGravestoneOrACalculatorDoesNothing) {
    for (const char* id : {"GRAVESTONE", "CALCULATOR"}) {
        SCOPED_TRACE(id);
        Sx f;
        Ball& placed = f.place(id, 5);
        f.land();
        EXPECT_EQ(placed.get_score(), placed.ball_item_og()->get_score());
    }
}

TEST(ScoreAbilities, TheTyrantTakesAHundredFromEveryTthBallPlaced) {
    Sx f;
    f.obtain("TYRANT", 5);
    f.next_round();
    f.land();
    std::vector<engine::Handle<Ball>> placed;
    for (int i = 0; i < 4; ++i) {
        placed.emplace_back(&f.place("FISH"));
        // The 200 has to be in place before the hundred is taken, and the expected 100 shows that
        // the cut comes later than this line.
        placed.back()->set_score(200);
    }
    f.land();
    std::vector<int64_t> scores;
    // A ball that is gone is written as -1, so it shows up as a mismatch in the list and is not
    // dereferenced.
    for (const auto& ball : placed) scores.push_back(ball ? ball->get_score() : -1);
    EXPECT_EQ(scores, (std::vector<int64_t>{200, 100, 200, 100}));

    // The count starts again each round.
    f.place("FISH");
    f.next_round();
    f.land();
    engine::Handle<Ball> first(&f.place("FISH"));
    first->set_score(200);
    f.land();
    EXPECT_EQ(first->get_score(), 200);
}

TEST(ScoreAbilities, AnswerTransformsAndDroplets) {
    auto into_fish = [](Sx& f, Ball& self) {
        f.game->transforms.transform_into_data(self, BallDatabase::get().get_ball_by_id("FISH"), 0);
    };
    run_rows({
        {"INCUBATOR", 2, into_fish,
         [](Sx&, engine::Handle<Ball> self, const Before& b) {
             ASSERT_TRUE(self);
             // The handle still points to the same ball after its id has changed to FISH. The gain
             // of 6 comes from the INCUBATOR it was before.
             EXPECT_EQ(self->get_score() - b.own, 6) << "the transformed ball gains it";
         }},
        {"SHARK_PLUSH", 3,
         [](Sx& f, Ball& self) {
             // Transforms another ball, not the SHARK_PLUSH. The 12 expected from the others in
             // sum also means that the transform by itself leaves the ball's score alone.
             f.game->transforms.transform_into_data(*f.others(&self).front(),
                                                    BallDatabase::get().get_ball_by_id("FISH"), 0);
         },
         others_gain(12)},
        {"VACUUM", 3, [](Sx& f, Ball& self) { f.game->pickups.spawn_flower(1, self.position()); },
         [](Sx&, engine::Handle<Ball> self, const Before& b) {
             ASSERT_TRUE(self);
             // A lower bound, because only the share of the VACUUM is being tested and picking up
             // the flower may add more.
             EXPECT_GE(self->get_score() - b.own, 3);
         }},
    });
}

/// A ball of the player's inventory as the shop holds it: it listens while the shop is open, and
/// its upgrades change the owned item's stored score.
struct InventoryBall : engine::Object, EventListener {
    explicit InventoryBall(BallItemPtr owned) : item(std::move(owned)) {}
    engine::Object& listener_object() override { return *this; }
    BallItem* get_item() override { return item.get(); }
    engine::Vec2 listener_position() const override { return {}; }
    bool is_shop_listener() const override { return true; }
    // Writes to the item and ignores the upgrade's details, so the score can be read back from
    // `item` once the wisps have landed.
    void upgrade(int64_t amount, const UpgradeDef&) override { item->add_extra_score(amount); }
    BallItemPtr item;
};

TEST(ScoreAbilities, AnswerTheShopEntry) {
    struct ShopRow {
        const char* id;
        int level;
        int64_t score;
        int64_t want_score;
        int want_scrap;
    };
    for (auto [id, level, score, want_score, want_scrap] : std::vector<ShopRow>{
             {"TV-DINNER", 4, 5, 5, 2},
             {"TV", 3, 5, 5, 3},
             {"BATTERY", 2, 9, 4, 0},
             {"BATTERY", 2, 3, 1, 0},  // a stored score stays at least 1
             {"INCUBATOR", 3, 5, 8, 0},
             {"AMBER", 1, 5, 5, 0},
         }) {
        SCOPED_TRACE(std::string(id) + " at level " + std::to_string(level));
        Sx f;
        f.game->debug_round_end(true);
        // The win leaves a popup open, and answering it is what leads into the shop.
        f.answer(PopupKind::ROUND_OVER, "continue");
        ASSERT_TRUE(f.game->round.in_shop);
        InventoryBall ball(f.item(id));
        // Level and score are set before the ball is registered and the event raised, since the
        // ability reads them when it answers.
        ball.item->level = level;
        ball.item->set_base_score(score);
        f.game->events.register_ball(ball);
        // Raised by hand, because the shop was already open before this ball began to listen.
        f.game->events.run_event(event::ENTER_SHOP);
        f.land();
        EXPECT_EQ(ball.item->get_score(), want_score);
        // What the shop's board holds goes back into the build as it is saved.
        f.shop().update_player_build();
        int scrap = 0;
        for (const BallItemPtr& owned : f.game->player_info.build)
            scrap += owned && owned->has_id("SCRAP");
        EXPECT_EQ(scrap, want_scrap);
        // `ball` is a local that is destroyed before `f`, so it must leave the event list first or
        // the game would keep a listener that no longer exists.
        f.game->events.unregister_ball(ball);
    }
}

}  // namespace
}  // namespace game
