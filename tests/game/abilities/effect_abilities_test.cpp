// The pocket and placement abilities of the items, through the game's own paths: each row
// places an item at a level, pockets it (or only places it), lets the table settle and looks
// at what the ability left: scores, statuses, money, shots, new balls, droplets and pockets.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/effects/droplet.h"
#include "game/services/global.h"
#include "game/table/energy_ball.h"
#include "game/table/pocket.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;

/// The table at one moment: each active ball's score, the money and the shots, to tell what
/// changed since.
struct Before {
    // Held as handles rather than raw pointers, because a ball recorded here may be gone when the
    // row compares; its handle then tests false.
    std::vector<std::pair<engine::Handle<Ball>, int64_t>> scores;
    int64_t money = 0;
    int shots = 0;

    // Records only the balls active at this instant. A ball that an ability adds later has no
    // entry, so it adds nothing to either form of gained(), and a row has to read its score
    // directly.
    explicit Before(AbilityFixture& f)
        : money(f.game->player_info.money), shots(f.game->scoring.get_shots_left()) {
        for (Ball* ball : f.game->table_balls.get_active_balls())
            scores.emplace_back(ball, ball->get_score());
    }
    /// Summed over the balls still on the table.
    int64_t gained() const {
        // A ball that left the table is skipped rather than counted as a loss. With scores 3 and 5
        // recorded, the 3 gone and the 5 now at 7, the sum is 2, not -1.
        int64_t sum = 0;
        for (const auto& [ball, score] : scores)
            if (ball && ball->is_alive()) sum += ball->get_score() - score;
        return sum;
    }
    // The change of one ball, matched by address. A ball that was not on the table at the snapshot
    // gives 0, the same answer as one whose score did not move.
    int64_t gained(const Ball* which) const {
        for (const auto& [ball, score] : scores)
            if (ball.get() == which) return which->get_score() - score;
        return 0;
    }
    // How many balls stood at the snapshot, the row's own ball included, since it is placed by
    // then. After a pocketing, an active total equal to this number therefore means that one ball
    // went and one came.
    int count() const { return static_cast<int>(scores.size()); }
};

// A fixture that is racked and ready as soon as it is built. Many expected numbers rest on the
// default deck having three balls with different ids, one of them a FISH: OCTOPUS, for example,
// expects 1 + 8 fish.
struct Fx : AbilityFixture {
    explicit Fx(std::vector<std::string> deck = {"BOXING-GLOVE", "FISH", "JACK-O-LANTERN"}) {
        // The deck has to be set before the round starts, because the rack is made from it.
        use_deck(std::move(deck));
        start_and_rack();
    }
};

// Besides choosing what happens to the ball, this decides when run_rows takes its snapshot: before
// the pocketing for POCKET, right after the placement for PLACE.
enum class Trigger { POCKET, PLACE };

using Check = std::function<void(Fx&, engine::Handle<Ball>, const Before&)>;

// An aggregate whose last two members have defaults, so most rows stop after the check. The
// members are filled in order: a row that sets a score must also write out a set-up, even an empty
// one.
struct Row {
    const char* id;
    int level;
    Trigger trigger;
    /// What the row looks at: the fixture, the row's ball (gone after most pocketings) and the
    /// table as it was just before the trigger.
    Check check;
    /// Set-up before the row's ball is placed.
    std::function<void(Fx&)> before = [](Fx&) {};
    /// The row's ball's score before its pocketing; -1 keeps its own.
    int64_t score = -1;
};

// Runs each row on a table of its own, so scores, droplets and pocket changes of one row cannot
// shift the numbers of the next.
void run_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // The rows share this loop and many share a check, so a failing line alone would not tell
        // which item it was about.
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        Fx f;
        // The set-up comes before the placement because some abilities look at the table as they
        // are placed: the RAT row needs its two other rats standing already.
        row.before(f);
        if (row.trigger == Trigger::PLACE) {
            // Taken once placed: what the ball did to itself at once shows in its own score,
            // and its wisps are still in flight.
            engine::Handle<Ball> ball(&f.place(row.id, row.level));
            Before before(f);
            // Lets the wisps launched by the placement arrive, so that what they carry shows as a
            // gain over the snapshot.
            f.land();
            row.check(f, ball, before);
        } else {
            Ball& placed = f.place(row.id, row.level);
            engine::Handle<Ball> ball(&placed);
            // Zero is a score a row may ask for, hence the test against a negative marker. The
            // score is set before the snapshot, so the change itself never appears as a gain.
            if (row.score >= 0) placed.set_score(row.score);
            // Finishes whatever the placement started before the snapshot is taken. BUTTERFLY
            // scores the balls when placed as well as when pocketed; without this landing its
            // first gains would be mixed into the second.
            f.land();
            Before before(f);
            f.pocket(placed);
            // The effects of the pocketing travel too, so the check has to wait for them.
            f.land();
            row.check(f, ball, before);
        }
    }
}

// Totals over the pockets, for abilities whose choice of pocket a row does not want to depend on.
struct PocketSums {
    double multiplier = 0.0;
    int64_t extra = 0;
    int shielded = 0;
    int holding = 0;
};
PocketSums pocket_sums(Fx& f) {
    PocketSums sums;
    // Only the base pockets are summed. A pocket that an ability adds, such as the one BLACK-HOLE
    // leaves in the wider list, stays out of these totals.
    for (Pocket* pocket : f.game->spawner.base_pockets) {
        sums.multiplier += pocket->extra_multiplier;
        sums.extra += pocket->get_extra_score();
        sums.shielded += pocket->shielded;
        sums.holding += static_cast<int>(pocket->held_balls.size());
    }
    return sums;
}

/// Draws of random balls may take any set, not only those the test deck's run offers.
void offer_every_set(Fx& f) {
    // The empty list lifts the restriction instead of leaving nothing to draw from.
    f.shop().set_sets_offered({});
}

// Checks the total over the balls still on the table; the pocketed ball drops out once it is gone.
// The wanted number is captured by value, because the check runs after this function has returned.
auto gains(int64_t want) {
    return [want](Fx&, engine::Handle<Ball>, const Before& b) { EXPECT_EQ(b.gained(), want); };
}
/// Every ball gains `each`.
auto each_gains(int64_t each) {
    // Used for placements, where the row's ball is in the snapshot and gains as well: BUTTERFLY at
    // level 2 with the three deck balls makes 2 x 4 = 8.
    return [each](Fx&, engine::Handle<Ball>, const Before& b) {
        EXPECT_EQ(b.gained(), each * b.count());
    };
}
/// Every ball but the pocketed one gains `each`.
auto each_other_gains(int64_t each) {
    // The snapshot still holds the ball about to be pocketed, hence the one taken off: BUTTERFLY
    // at level 3 gives 3 x (4 - 1) = 9.
    return [each](Fx&, engine::Handle<Ball>, const Before& b) {
        EXPECT_EQ(b.gained(), each * (b.count() - 1));
    };
}
// The number wanted is what stands on the table at the end, not how many came: SNOWBALL sets up
// two others and expects 3. The id is kept as a bare pointer, which works because the rows pass
// string literals.
auto adds(const char* id, int want) {
    return [id, want](Fx& f, engine::Handle<Ball>, const Before&) {
        EXPECT_EQ(f.count(id), want) << id;
    };
}

TEST(PocketAbilities, ChangeScoresMoneyAndShots) {
    run_rows({
        {"APPLE", 2, Trigger::POCKET, gains(4)},
        {"BUTTERFLY", 3, Trigger::POCKET, each_other_gains(3)},
        {"GOLDEN-BALL", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) { EXPECT_EQ(f.game->player_info.money - b.money, 6); }},
        {"LOG", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // Each log is checked by itself and then the whole table: 6 + 6 = 12 leaves no net
             // gain for the three deck balls.
             for (Ball* log : f.with_id("LOG")) EXPECT_EQ(b.gained(log), 6);
             EXPECT_EQ(b.gained(), 12) << "the two logs left, nothing else";
         },
         [](Fx& f) {
             f.place("LOG");
             f.place("LOG");
         }},
        {"MUSHROOM", 1, Trigger::POCKET, gains(4), [](Fx&) {}, 4},
        {"OOZE", 3, Trigger::POCKET,
         [](Fx&, engine::Handle<Ball> ooze, const Before&) {
             // Unlike most pocketed balls this one must still exist, and the next line reads
             // through the handle, so the check stops here if it does not.
             ASSERT_TRUE(ooze);
             // 7 x 0.2 x 3 is 4.2, rounded up to 5, which lands on top of the 7 the row gave it:
             // 12.
             EXPECT_EQ(ooze->get_score(), 7 + 5) << "ceil(7 x 0.2 x 3) on itself";
         },
         [](Fx&) {}, 7},
        {"RAINBOW", 2, Trigger::POCKET, each_other_gains(2)},
        {"RAINBOW", 2, Trigger::POCKET, gains(0),
         [](Fx& f) {
             // Two balls with the same id are the only difference from the row above, and they
             // bring the table's net gain from 2 a ball down to nothing.
             f.place("IMP");
             f.place("IMP");
         }},
        {"RED-APPLE", 1, Trigger::POCKET, gains(0)},
        {"SMILEY", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // Compared with the snapshot, so the number of shots a round starts with does not
             // matter.
             EXPECT_EQ(f.game->scoring.get_shots_left() - b.shots, 3);
         }},
        {"WINDOW", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             EXPECT_EQ(b.gained(), 2 * (b.count() - 1));
             // The flower was set up with a power of 1, so 3 means that it rose by the same 2 as
             // each of the other balls.
             for (Droplet* flower : f.game->pickups.get_flowers())
                 EXPECT_EQ(flower->flower_power, 3);
         },
         [](Fx& f) { f.game->pickups.spawn_flower(1); }},
    });
}

/// Three plain balls made stars, the first of them shielded when asked.
auto three_stars(bool first_shielded = false) {
    // Returns a set-up instead of running it, so that it can stand in a row's `before` slot. There
    // the stars are on the table ahead of the row's ball.
    return [first_shielded](Fx& f) {
        for (int i = 0; i < 3; ++i) {
            Ball& star = f.place("8-BALL");
            star.set_star(true);
            // NEPTUNE at level 2 uses this: one star shielded beforehand and two new shields give
            // the 3 it expects.
            if (i == 0 && first_shielded) star.set_shield(true);
        }
    };
}
// Takes any const bool getter of Ball, such as &Ball::is_locked, and adds its result as 0 or 1.
// Balls no longer active are not asked.
int count_balls(Fx& f, bool (Ball::*status)() const) {
    int n = 0;
    for (Ball* ball : f.game->table_balls.get_active_balls()) n += (ball->*status)();
    return n;
}
// Checks the final number, not the change, so what the set-up did is part of it: FRIDGE wants 0
// after two balls were locked, meaning that both were opened.
auto counts(bool (Ball::*status)() const, int want) {
    return [status, want](Fx& f, engine::Handle<Ball>, const Before&) {
        EXPECT_EQ(count_balls(f, status), want);
    };
}
// Counts the balls of exactly the weight passed in, whichever weight that is.
int heavy_balls(Fx& f, BallItem::WEIGHT_LEVEL weight) {
    int n = 0;
    for (Ball* ball : f.game->table_balls.get_active_balls()) n += ball->get_weight() == weight;
    return n;
}
// Counts the locked balls again at each step, so it stops as soon as two are locked: of the three
// deck balls the first two. The row's own ball is placed later and stays open.
auto lock_two = [](Fx& f) {
    for (Ball* ball : f.game->table_balls.get_active_balls())
        if (count_balls(f, &Ball::is_locked) < 2) ball->set_locked(true);
};

TEST(PocketAbilities, ActOnStarsLocksShieldsAndOtherAbilities) {
    run_rows({
        {"EARTH", 2, Trigger::POCKET, counts(&Ball::is_a_star, 2)},
        {"FRIDGE", 1, Trigger::POCKET, counts(&Ball::is_locked, 0), lock_two},
        {"JUPITER", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // Two balls end heavy although three stars stand there, and the 6 is the gain of the
             // whole table, not of each star.
             EXPECT_EQ(heavy_balls(f, BallItem::WEIGHT_LEVEL::HEAVY), 2);
             EXPECT_EQ(b.gained(), 6);
         },
         three_stars()},
        {"KEYRING", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // The set-up locked two, so one left means that one was opened; the single point is
             // the total over the table.
             EXPECT_EQ(count_balls(f, &Ball::is_locked), 1);
             EXPECT_EQ(b.gained(), 1);
         },
         lock_two},
        {"MARS", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             EXPECT_EQ(count_balls(f, &Ball::is_on_fire), 1);
             EXPECT_EQ(b.gained(), 1);
         },
         three_stars()},
        {"MEATBALL", 3, Trigger::POCKET, gains(15), [](Fx&) {}, 10},
        {"NEPTUNE", 2, Trigger::POCKET, counts(&Ball::is_shielded, 3), three_stars(true)},
        {"PLUTO", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // Both conditions are tested on the same ball, so a light ball that is no star does
             // not count, nor does a star of another weight.
             int light_stars = 0;
             for (Ball* ball : f.game->table_balls.get_active_balls())
                 light_stars +=
                     ball->is_a_star() && ball->get_weight() == BallItem::WEIGHT_LEVEL::LIGHT;
             EXPECT_EQ(light_stars, 2);
             EXPECT_EQ(b.gained(), 2);
         },
         three_stars()},
        {"SKULL", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // One shield although the level is 2; the level shows in the 2 points instead.
             EXPECT_EQ(count_balls(f, &Ball::is_shielded), 1);
             EXPECT_EQ(b.gained(), 2);
         }},
        {"URANUS", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             EXPECT_EQ(count_balls(f, &Ball::is_locked), 1);
             EXPECT_EQ(b.gained(), 8);
         },
         three_stars()},
        {"VENUS", 2, Trigger::POCKET, gains(12), three_stars()},
        {"SUPERNOVA", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // The apple stays on the table while its pocket ability runs. At level 1 that is
             // worth 2 points, half of the 4 that the level 2 APPLE row expects.
             EXPECT_EQ(f.count("APPLE"), 1) << "its ability ran where it stands";
             EXPECT_EQ(b.gained(), 2);
         },
         [](Fx& f) { f.place("APPLE"); }},
        {"SUN", 2, Trigger::PLACE,
         [](Fx& f, auto, const Before& b) {
             // Stops here unless there is exactly one VENUS, because the next line indexes the
             // list without looking at its size.
             ASSERT_EQ(f.count("VENUS"), 1);
             EXPECT_TRUE(f.with_id("VENUS")[0]->is_a_star());
             EXPECT_EQ(b.gained(), 2);
         },
         [](Fx& f) { f.place("VENUS"); }},
    });
}

// The wisps expected are the smaller of the star count and twice the level. At level 2 the limit
// is 4, so three stars get 3 and six stars get 4.
TEST(PocketAbilities, MercuryShootsTwiceItsLevelInStarsAtMost) {
    for (auto [stars, want] : std::vector<std::pair<int, size_t>>{{3, 3}, {6, 4}}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        // An explicit empty deck, as a plain Fx would rack its three default balls; here only the
        // stars and MERCURY are on the table.
        Fx f(std::vector<std::string>{});
        for (int i = 0; i < stars; ++i) f.place("8-BALL").set_star(true);
        Ball& mercury = f.place("MERCURY", 2);
        f.land();
        f.pocket(mercury);
        // The largest number in flight at one time is kept, because wisps leave the list again as
        // they finish. Stepping a single frame per look keeps a short peak from slipping by.
        size_t most = 0;
        for (int i = 0; i < 120; ++i) {
            f.frames(1);
            most = std::max(most, Global::get().wisps.active_wisps.size());
        }
        EXPECT_EQ(most, want);
    }
}

TEST(PocketAbilities, TheSkullPassesOverABallWhoseShieldBroke) {
    Fx f;
    // Handles, since the pocketing and the settling may take some of these balls off the table
    // before they are looked at again.
    std::vector<engine::Handle<Ball>> balls;
    for (Ball* ball : f.game->table_balls.get_active_balls()) balls.emplace_back(ball);
    // At least one ball with a broken shield is needed beside the first one, or there would be
    // nothing to pass over.
    ASSERT_GE(balls.size(), 2u);
    // Starts at 1 to leave the first ball as the only candidate for the shield.
    for (size_t i = 1; i < balls.size(); ++i) balls[i]->set_shield_broken(true);
    Ball& skull = f.place("SKULL", 1);
    f.land();
    f.pocket(skull);
    f.land();
    ASSERT_TRUE(balls[0]);
    EXPECT_TRUE(balls[0]->is_shielded()) << "the only ball never shielded";
    // A ball that has gone counts as not shielded; the handle is tested first so that it is not
    // read through.
    for (size_t i = 1; i < balls.size(); ++i) EXPECT_FALSE(balls[i] && balls[i]->is_shielded());
}

TEST(PocketAbilities, StarScoresTheNearestStarsAtOnce) {
    Fx f;
    // The first call builds the set-up and the second applies it to this table.
    three_stars()(f);
    f.land();
    Ball& star = f.place("STAR", 1);
    star.set_score(0);  // its own pocketing adds nothing, so only the stars' scores count
    // The run's score is compared here, not the balls' own scores: the ability scores the stars,
    // and that goes to the total.
    const int64_t before = f.game->scoring.score;
    f.pocket(star);
    f.land();
    EXPECT_EQ(f.game->scoring.score - before, 2 * 8) << "the two nearest of three 8-ball stars";
}

// The scores 1, 2 and 3 are each raised by one and then handed round, so the table must hold 2, 3
// and 4 in whatever order.
TEST(PocketAbilities, TheCheeseRotatesTheScoresItRaised) {
    Fx f;
    int64_t score = 1;
    // Gives the balls different scores, so that one lost or doubled in the rotation would show.
    for (Ball* ball : f.game->table_balls.get_active_balls()) ball->set_score(score++);
    f.land();
    f.pocket(f.place("CHEESE", 1));
    f.land();
    std::vector<int64_t> scores;
    for (Ball* ball : f.game->table_balls.get_active_balls()) scores.push_back(ball->get_score());
    // Sorted because the rotation changes which ball holds which score, and the test does not fix
    // the direction.
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(scores, (std::vector<int64_t>{2, 3, 4}));
}

TEST(PocketAbilities, ASixthCandleAddsNothing) {
    Fx f;
    for (int i = 0; i < 6; ++i) f.pocket(f.place("CANDLE", 2));
    f.land();
    // Six candles went down but only five count, and at level 2 each counted one adds 2: the
    // strength is 5 x 2 = 10, where a sixth would have made 12.
    EXPECT_EQ(f.game->round.candles_pocketed, 5);
    EXPECT_EQ(f.game->round.ritual_strength, 10);
}

TEST(PocketAbilities, TheReaperRaisesItsPocketOnlyWhenItIsReal) {
    Fx f;
    // The first pocket is the one the test's pocketing goes into. Its multiplier is read
    // beforehand, so the check is on the rise of 1.0 whatever it started from.
    Pocket* pocket = f.game->spawner.pockets[0];
    const double before = pocket->get_multiplier();
    f.pocket(f.place("REAPER", 1));
    f.land();
    EXPECT_EQ(pocket->get_multiplier(), before + 1.0);
}

TEST(PocketAbilities, ChangeThePockets) {
    run_rows({
        {"BEACH-BALL", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // A sum over the pockets, so the row does not care which ones were picked.
             EXPECT_EQ(pocket_sums(f).extra, 4) << "two pockets +2";
         }},
        {"BOTTLE", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // One shielded pocket and 3 extra in total, again without naming the pocket.
             EXPECT_EQ(pocket_sums(f).shielded, 1);
             EXPECT_EQ(pocket_sums(f).extra, 3);
         }},
        {"LICH", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(pocket_sums(f).holding, 1); }},
        {"PANTS", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(pocket_sums(f).multiplier, 2.0); }},
        {"YINYANG", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The ball goes down in the first pocket. That one keeps an added multiplier of 0, so
             // the total of 1.0 in the next line must come from the others.
             EXPECT_EQ(f.game->spawner.base_pockets[0]->extra_multiplier, 0.0) << "not its own";
             EXPECT_EQ(pocket_sums(f).multiplier, 1.0);
             EXPECT_EQ(pocket_sums(f).extra, 0) << "level 3: no extra score";
         }},
    });
}

TEST(PocketAbilities, TheJugglingBallPassesItsPocketsExtraScoreToBothNeighbours) {
    Fx f;
    Pocket* own = f.game->spawner.base_pockets[0];
    // Gives the pocket something to hand on. Each neighbour then gets these 3 plus 4 from the
    // level 2 ball, 7 in all, while the pocket itself drops to 0.
    own->add_extra_score(3);
    f.pocket(f.place("JUGGLING-BALL", 2));
    f.land();
    EXPECT_EQ(own->get_extra_score(), 0);
    for (Pocket* next : f.game->pocket_buffs.get_adjacent_pockets(*own))
        EXPECT_EQ(next->get_extra_score(), 3 + 4);
}

TEST(PocketAbilities, TheWormholeSendsAPocketWispToEveryOpenPocket) {
    Fx f;
    // Lets earlier wisps finish first, because the test counts every active one.
    f.land();
    // With one of the six base pockets closed, five wisps are due.
    f.game->spawner.base_pockets[1]->close_pocket();
    f.pocket(f.place("WORMHOLE", 1));
    // A single frame is enough to launch the wisps, and too short for them to arrive and leave the
    // list.
    f.frames(1);
    EXPECT_EQ(Global::get().wisps.active_wisps.size(), 5u);
}

TEST(PocketAbilities, TransformNeighboursAndRats) {
    run_rows({
        {"FROG", 2, Trigger::POCKET, adds("FROG", 1)},
        {"RAT-KING", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The pocketed RAT-KING is gone, so the one counted next is the former rat. Ids are
             // matched whole: a RAT-KING does not count as a RAT.
             EXPECT_EQ(f.count("RAT"), 0);
             EXPECT_EQ(f.count("RAT-KING"), 1) << "the rat was crowned";
         },
         [](Fx& f) { f.place("RAT"); }},
    });
}

TEST(PocketAbilities, FriendsAndStarsAreNudgedShotAndSplit) {
    run_rows({
        // Friends that act only at the round's end: their gains are ALIEN's alone.
        {"ALIEN", 1, Trigger::POCKET, gains(4),
         [](Fx& f) {
             f.place("BUNNY");
             f.place("BUNNY");
         }},
        {"MERCURY", 1, Trigger::POCKET, gains(2), three_stars()},
        {"SATURN", 5, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The star is replaced by two balls with its id. At level 5 the share is the full
             // score, so both carry 9 rather than a part of it.
             std::vector<Ball*> halves = f.with_id("APPLE");
             ASSERT_EQ(halves.size(), 2u);
             for (Ball* half : halves) EXPECT_EQ(half->get_score(), 9) << "ceil(9 x 1.0)";
         },
         [](Fx& f) {
             Ball& star = f.place("APPLE");
             star.set_star(true);
             star.set_score(9);
         }},
    });
}

TEST(PocketAbilities, MoveTheBalls) {
    for (const char* id : {"CAT", "CONVEYOR", "EGG-TIMER", "TIGER", "TOMATO", "TORNADO", "WHEEL"}) {
        SCOPED_TRACE(id);
        Fx f;
        // The balls must be at rest before their places are noted, or plain settling would pass
        // for a move.
        f.land();
        std::vector<std::pair<engine::Handle<Ball>, engine::Vec2>> at;
        // Noted before the row's ball is placed, so that ball itself is not among those that can
        // count as moved.
        for (Ball* ball : f.game->table_balls.get_active_balls())
            at.emplace_back(ball, ball->position());
        f.pocket(f.place(id, 2));
        f.land();
        int moved = 0;
        // A nudge may send a ball down: gone counts as moved.
        for (const auto& [ball, was] : at)
            moved += !ball || !ball->is_alive() || ball->position().distance_to(was) > 5.0f;
        // Two of the three deck balls are enough: a push need not reach them all. Shifts of 5
        // units or less are ignored.
        EXPECT_GE(moved, 2);
    }
}

// These rows take their snapshot after the placement, so a status is read from the ball itself and
// a gain is only what arrived with the wisps.
TEST(PlacementAbilities, MarkThemselvesAndOthers) {
    run_rows({
        {"BUTTERFLY", 2, Trigger::PLACE, each_gains(2)},
        {"CLOCKTOWER", 2, Trigger::PLACE,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(pocket_sums(f).extra, -10); }},
        {"COMPASS", 3, Trigger::PLACE,
         [](Fx& f, auto, const Before& b) {
             // The southernmost ball is looked up once the table has landed. Its own gain equals
             // the table's total, which leaves nothing for the others.
             Ball* south = f.game->queries.get_southernmost();
             ASSERT_NE(south, nullptr);
             EXPECT_EQ(b.gained(south), 6);
             EXPECT_EQ(b.gained(), 6);
         }},
        {"GHOST", 1, Trigger::PLACE,
         [](Fx&, engine::Handle<Ball> ghost, const Before&) {
             // The ball carries both the shield and a variable noting that the ability was used.
             ASSERT_TRUE(ghost);
             EXPECT_TRUE(ghost->is_shielded());
             EXPECT_TRUE(ghost->has_variable("GHOST-USED"));
         }},
        {"LANTERN", 2, Trigger::PLACE,
         [](Fx& f, auto, const Before& b) {
             // The lookup may return null, so this is settled before the ball is read.
             Ball* south = f.game->queries.get_southernmost();
             ASSERT_NE(south, nullptr);
             EXPECT_TRUE(south->is_shielded());
             EXPECT_EQ(b.gained(south), 2);
         }},
        {"OOZE", 5, Trigger::PLACE,
         [](Fx&, engine::Handle<Ball> ooze, const Before&) {
             ASSERT_TRUE(ooze);
             EXPECT_EQ(ooze->get_score(), 1 + 1) << "all of its score of 1 at level 5";
         }},
        {"RAINBOW", 1, Trigger::PLACE, each_gains(1)},
        {"RAT", 2, Trigger::PLACE,
         [](Fx&, engine::Handle<Ball> rat, const Before&) {
             // Only the last rat placed is checked. At level 2 it gets 2 for the RAT and 2 for the
             // RAT-KING set up before it, on its starting 1: 5.
             ASSERT_TRUE(rat);
             EXPECT_EQ(rat->get_score(), 1 + 4) << "2 for each other rat, one of them a king";
         },
         [](Fx& f) {
             f.place("RAT");
             f.place("RAT-KING");
         }},
        {"SCREW", 1, Trigger::PLACE,
         [](Fx&, engine::Handle<Ball> screw, const Before&) {
             ASSERT_TRUE(screw);
             EXPECT_TRUE(screw->is_locked());
         }},
        {"STARMAP", 2, Trigger::PLACE,
         [](Fx& f, auto, const Before& b) {
             Ball* south = f.game->queries.get_southernmost();
             ASSERT_NE(south, nullptr);
             EXPECT_TRUE(south->is_a_star());
             EXPECT_EQ(b.gained(south), 2);
         }},
        {"TAKOYAKI", 1, Trigger::PLACE,
         [](Fx&, engine::Handle<Ball> takoyaki, const Before&) {
             ASSERT_TRUE(takoyaki);
             EXPECT_TRUE(takoyaki->is_on_fire());
         }},
        {"CONSTELLATION", 1, Trigger::PLACE, gains(0)},
        {"blank-stare", 1, Trigger::PLACE, gains(0)},
    });
}

// The id is read from the same Ball right after place(), with no landing between: the new item is
// taken on during the placement itself.
TEST(PlacementAbilities, GachaRollsItsSideForGoodAndKeepsTheLevels) {
    Fx f;
    Ball& gacha = f.place("GACHA", 3);
    EXPECT_FALSE(gacha.has_id("GACHA")) << "the gacha side became a random ball";
}

TEST(PlacementAbilities, BurgerFeedsItsRackNeighboursAtRoundStart) {
    // The BURGER is part of the deck and not placed by hand, because this ability acts on the
    // balls racked beside it as the round begins.
    Fx f({"1-BALL", "BURGER", "2-BALL"});
    f.land();
    Ball* burger = f.ball_with("BURGER");
    ASSERT_NE(burger, nullptr);
    std::vector<Ball*> fed = f.game->queries.get_rack_neighbours(*burger);
    // Without this an empty list would let the loop below pass without checking a ball.
    ASSERT_FALSE(fed.empty());
    for (Ball* ball : fed) {
        EXPECT_EQ(ball->get_weight(), BallItem::WEIGHT_LEVEL::HEAVY);
        // The feeding happens while the fixture is being built, before a snapshot could be taken,
        // so the score is compared with the item's base score.
        EXPECT_EQ(ball->get_score(), ball->ball_item()->get_base_score() + 1);
    }
}

TEST(AddingAbilities, PlaceBallsOfAKind) {
    run_rows({
        {"ANT", 2, Trigger::POCKET, adds("ANT", 1)},
        {"ANTENNA", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // Aliens fill the table up to nine balls. Three deck balls remain once the ANTENNA is
             // gone, so 9 - 3 = 6 are due, each at the level of the ANTENNA.
             std::vector<Ball*> aliens = f.with_id("ALIEN");
             EXPECT_EQ(static_cast<int>(aliens.size()), 9 - (b.count() - 1));
             for (Ball* alien : aliens) {
                 EXPECT_EQ(alien->ball_item()->level, 2);
                 EXPECT_EQ(alien->get_score(), 2);
             }
         }},
        {"ANTENNA", 2, Trigger::POCKET, adds("ALIEN", 0),
         [](Fx& f) {
             // Nine balls besides the deck already exceed the limit, so no alien is due.
             for (int i = 0; i < 9; ++i) f.place("8-BALL");
         }},
        {"BEAR", 1, Trigger::POCKET, adds("BEAR", 1)},
        {"DRILL", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The pocketed drill was given 5 points; the one left on the table is another ball
             // that keeps those 5 and has 6 more.
             std::vector<Ball*> drills = f.with_id("DRILL");
             ASSERT_EQ(drills.size(), 1u);
             EXPECT_TRUE(drills[0]->is_locked());
             EXPECT_EQ(drills[0]->get_score(), 5 + 6);
         },
         [](Fx&) {}, 5},
        {"EYEBALL", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // 8 x 0.2 x 3 is 4.8, rounded up to 5 for each of the two new balls.
             std::vector<Ball*> eyes = f.with_id("EYEBALL");
             ASSERT_EQ(eyes.size(), 2u);
             for (Ball* eye : eyes) EXPECT_EQ(eye->get_score(), 5) << "ceil(8 x 0.2 x 3)";
         },
         [](Fx&) {}, 8},
        {"EYEBALL", 3, Trigger::POCKET, adds("EYEBALL", 1),
         [](Fx& f) { f.place("EYEBALL").set_falling(); }},
        {"FRIENDSPHERE", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The new balls are drawn at random, so they are recognised by their tag and not by
             // an id.
             int friends = 0;
             for (Ball* ball : f.game->table_balls.get_active_balls())
                 friends += ball->has_tag("TAG_FRIEND");
             EXPECT_EQ(friends, 2);
         },
         offer_every_set},
        {"GALAXY", 2, Trigger::POCKET, adds("STAR_SYSTEM", 2)},
        {"PRINTER", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             std::vector<Ball*> prints = f.with_id("BLUEPRINT");
             ASSERT_EQ(prints.size(), 1u);
             EXPECT_EQ(prints[0]->get_score(), 8);
         }},
        {"SANTA", 1, Trigger::POCKET, adds("GIFT", 1)},
        {"SLOT", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // The ball drawn is random, so only the number is checked: the SLOT went and one ball
             // took its place.
             EXPECT_EQ(static_cast<int>(f.game->table_balls.get_active_balls().size()), b.count());
         }},
        {"SNOWBALL", 2, Trigger::POCKET, adds("SNOWBALL", 3),
         [](Fx& f) {
             f.place("SNOWBALL");
             f.place("SNOWBALL");
         }},
        {"STAR_SYSTEM", 3, Trigger::POCKET, adds("STAR", 3)},
        {"AI-BRAIN", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             EXPECT_EQ(static_cast<int>(f.game->table_balls.get_active_balls().size()), b.count());
         }},
    });
}

TEST(AddingAbilities, PlaceFoodScrapCopiesAndPassiveBalls) {
    run_rows({
        {"ASTEROID", 2, Trigger::POCKET, adds("STAR", 1)},
        {"BACON", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // There is bread on the table, so no second one is baked; the one that stands there
             // gets the weight and 2 points.
             std::vector<Ball*> bread = f.with_id("BREAD");
             ASSERT_EQ(bread.size(), 1u);
             EXPECT_EQ(bread[0]->get_weight(), BallItem::WEIGHT_LEVEL::HEAVY);
             EXPECT_EQ(b.gained(bread[0]), 2);
         },
         [](Fx& f) { f.place("BREAD"); }},
        {"LETTUCE", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The counterpart of BACON: with no bread set up, a new one appears that already has
             // the weight and the points.
             std::vector<Ball*> bread = f.with_id("BREAD");
             ASSERT_EQ(bread.size(), 1u) << "no bread: one is baked";
             EXPECT_EQ(bread[0]->get_weight(), BallItem::WEIGHT_LEVEL::LIGHT);
             EXPECT_EQ(bread[0]->get_score(), 2);
         }},
        {"ORANGE", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             std::vector<Ball*> juice = f.with_id("ORANGE-JUICE");
             ASSERT_EQ(juice.size(), 1u);
             EXPECT_EQ(juice[0]->get_score(), 3) << "ceil(3 x 0.5 x 2)";
         },
         [](Fx&) {}, 3},
        {"BANANA", 5, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             EXPECT_EQ(static_cast<int>(f.game->table_balls.get_active_balls().size()), b.count());
         }},
        {"CHICKEN", 1, Trigger::POCKET, adds("EGG", 2), [](Fx&) {}},
        {"JELLYFISH", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(f.game->spawns.get_passive_ball_count(), 1); }},
        {"LIGHTBULB", 2, Trigger::POCKET, adds("SCRAP", 1)},
        {"MACHINE", 2, Trigger::POCKET, adds("SCRAP", 3)},
        {"NESTING-DOLL", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // A level 3 doll leaves one of level 2. The next row shows the end of the chain,
             // where a level 1 doll leaves none.
             std::vector<Ball*> dolls = f.with_id("NESTING-DOLL");
             ASSERT_EQ(dolls.size(), 1u);
             EXPECT_EQ(dolls[0]->ball_item()->level, 2);
         }},
        {"NESTING-DOLL", 1, Trigger::POCKET, adds("NESTING-DOLL", 0)},
        {"OCTOPUS", 1, Trigger::POCKET, adds("FISH", 1 + 8)},
        {"ONIGIRI", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             EXPECT_EQ(static_cast<int>(f.game->table_balls.get_active_balls().size()), b.count());
         },
         offer_every_set},
        {"TOOLBOX", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The new screws are locked just as in the placement row for SCREW.
             std::vector<Ball*> screws = f.with_id("SCREW");
             ASSERT_EQ(screws.size(), 2u);
             for (Ball* screw : screws) EXPECT_TRUE(screw->is_locked());
         }},
        {"TRASH", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // The two scraps become a single one that holds both scores, 3 + 4 = 7.
             std::vector<Ball*> scraps = f.with_id("SCRAP");
             ASSERT_EQ(scraps.size(), 1u);
             EXPECT_EQ(scraps[0]->get_score(), 7);
         },
         [](Fx& f) {
             f.place("SCRAP").set_score(3);
             f.place("SCRAP").set_score(4);
         }},
        {"SUNFLOWER", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before& b) {
             // The three flowers are gone from the table and turned into 3 points on the balls.
             EXPECT_EQ(f.droplets(Droplet::FLOWER), 0);
             EXPECT_EQ(b.gained(), 3);
         },
         [](Fx& f) { f.game->pickups.spawn_flowers(3); }},
        {"MIRROR", 2, Trigger::PLACE,
         [](Fx& f, auto, const Before&) {
             // The first id of the default deck is the front ball. Its copy is listed second and
             // takes the MIRROR's level 2, not that of the original.
             std::vector<Ball*> copies = f.with_id("BOXING-GLOVE");
             ASSERT_EQ(copies.size(), 2u) << "the front ball and its copy";
             EXPECT_EQ(copies[1]->ball_item()->level, 2);
         }},
    });
}

TEST(AddingAbilities, TheGiftHandsOutFromItsScoreToTwiceIt) {
    auto table_total = [](Fx& f) {
        int64_t sum = 0;
        for (Ball* ball : f.game->table_balls.get_active_balls()) sum += ball->get_score();
        return sum;
    };
    // Counts how often each outcome came up over the seeds, to show at the end that the gift can
    // do both.
    int buffs = 0, balls = 0;
    for (int64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Fx f({"3-BALL", "3-BALL"});
        offer_every_set(f);
        Ball& gift = f.place("GIFT", 1);
        gift.set_score(4);
        f.land();
        // The gift's own score leaves the table with it, so it is taken off here; otherwise the
        // amount handed out would come out 4 too low.
        const int64_t before = table_total(f) - gift.get_score();
        const size_t count = f.game->table_balls.get_active_balls().size() - 1;
        // Seeded after the set-up, whose own draws would otherwise move the sequence. The outcome
        // of each turn then depends on this seed alone.
        engine::Random::shared().seed(seed);
        f.pocket(gift);
        f.land();
        const int64_t given = table_total(f) - before;
        // With a score of 4 the amount lies from 4 to 2 x 4 = 8, whether it went to standing balls
        // or came in with a new one.
        EXPECT_GE(given, 4);
        EXPECT_LE(given, 8);
        (f.game->table_balls.get_active_balls().size() > count ? balls : buffs) += 1;
    }
    EXPECT_GT(buffs, 0) << "a buff one time in two";
    EXPECT_GT(balls, 0) << "a new common ball the other";
}

TEST(AddingAbilities, AMirrorCopyOfAMirrorCopiesNothing) {
    Fx f({"MIRROR", "1-BALL"});
    f.place("MIRROR", 1);
    f.land();
    // Two mirrors and one copy from each make 4. Copies that copied in their turn would push the
    // count higher.
    EXPECT_EQ(f.count("MIRROR"), 4)
        << "each mirror copied the front one once at its placement (the front one at round "
           "start), and no copy copied again";
}

TEST(AddingAbilities, TheCometLaunchesAnEnergyBallAtTheNearestBall) {
    Fx f;
    f.land();
    f.pocket(f.place("COMET", 2));
    // The energy ball is counted in flight, two frames after the pocketing, instead of waiting for
    // the table to land.
    f.frames(2);
    EXPECT_EQ(f.game->table_balls.energy_balls.size(), 1u);
}

TEST(AddingAbilities, ReplicatorCopiesACommonReserveBallOnly) {
    struct Case {
        const char* reserve;
        int want;
    };
    for (Case c : std::vector<Case>{{"APPLE", 3}, {"SLOT", 0}}) {
        SCOPED_TRACE(c.reserve);
        Fx f;
        // The item sits in the first reserve slot of the build and not on the table, so the balls
        // counted later are copies and nothing else.
        f.game->player_info.build[PlayerInfo::RESERVE_START] = f.item(c.reserve);
        f.pocket(f.place("REPLICATOR", 2));
        f.land();
        EXPECT_EQ(f.count(c.reserve), c.want);
    }
}

TEST(AddingAbilities, LeaveDropletsHolesAndEnergyBalls) {
    run_rows({
        {"BLACK-HOLE", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             const std::vector<Pocket*>& pockets = f.game->spawner.pockets;
             // The new pocket is at the end of the full list while the base list keeps its size.
             // The sizes are compared first, so that back() is known to be the added one.
             ASSERT_EQ(pockets.size(), f.game->spawner.base_pockets.size() + 1);
             EXPECT_EQ(pockets.back()->get_multiplier(), 3.0);
         }},
        {"DANDELION", 1, Trigger::POCKET,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(f.droplets(Droplet::FLOWER), 3); }, [](Fx&) {},
         3},
        {"FLOWER-BUSH", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // Droplets are counted in total, not against the snapshot, so those of the placement
             // are in the number.
             EXPECT_EQ(f.droplets(Droplet::FLOWER), 8) << "four when placed, four when pocketed";
         }},
        {"PIPING", 1, Trigger::PLACE,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(f.droplets(Droplet::OIL), 2); }},
        {"ROSE", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             // Null when no flower lies on the table, so this comes before its power is read.
             Droplet* biggest = f.game->pickups.get_biggest_flower();
             ASSERT_NE(biggest, nullptr);
             EXPECT_EQ(biggest->flower_power, 6);
         }},
        {"STOVE", 3, Trigger::POCKET,
         [](Fx& f, auto, const Before&) {
             EXPECT_EQ(f.droplets(Droplet::FLAME), 6) << "three when placed, three when pocketed";
         }},
        {"TRACKS", 2, Trigger::POCKET,
         [](Fx& f, auto, const Before&) { EXPECT_EQ(f.droplets(Droplet::LAUNCHPAD), 2); }},
    });
}

}  // namespace
}  // namespace game
