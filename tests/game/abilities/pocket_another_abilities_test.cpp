// The abilities on another ball's pocketing, a row per item: the listener is placed on the table
// (a ball) or obtained and played into the next round (a cube or a snack), balls are pocketed
// through the pockets, and the row looks at what changed once the wisps have landed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/effects/droplet.h"
#include "game/effects/effect_manager.h"
#include "game/effects/wisp.h"
#include "game/effects/zap_line.h"
#include "game/run/cursed_balls_manager.h"
#include "game/run/player_info.h"
#include "game/services/ball_database.h"
#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"
#include "game/table/player_ball.h"
#include "game/table/shots_info.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using test::AbilityFixture;

// Four number balls with different scores. Rows lean on that: the 4-BALL is the one VAMPIRE can
// drain, and GUMMYBEAR looks for each id again.
const std::vector<std::string> DECK = {"1-BALL", "2-BALL", "3-BALL", "4-BALL"};

/// A round with the listener in it, and the means to pocket balls and look at the table.
struct PocketRun {
    AbilityFixture f;
    // Set only when the item is placed as a ball. It stays null for cubes and snacks, whose rows
    // must use counter() and the table instead.
    Ball* listener = nullptr;

    PocketRun(const std::string& id, int level, const std::vector<std::string>& deck = DECK) {
        f.use_deck(deck);
        f.start_and_rack();
        BallDatabase& database = *f.services.ball_database;
        BallResourcePtr ball = database.get_ball_by_id(id);
        // The item's kind decides the route. An id may have no ball at all, so the pointer is
        // tested before the cube question is put to it.
        if (database.get_passive_by_id(id) || (ball && ball->is_cube())) {
            f.obtain(id, level);
            // An obtained item takes part from the following round, so the run moves on before the
            // row starts.
            f.next_round();
        } else {
            listener = &f.place(id, level);
        }
        // Ends the effects of the placement itself, so a row begins with the table at rest.
        f.land();
    }

    GameManager& game() { return *f.game; }
    // Returned by value, so GUMMYBEAR and GUMMYWORM can pocket the balls while walking this list
    // without the loop following the table's changes.
    std::vector<Ball*> balls() { return game().table_balls.get_active_balls(); }
    /// A ball placed now and pocketed at once, into table pocket `pocket`.
    void drop(const std::string& id = "1-BALL", int level = 1, int pocket = 0) {
        // Does not wait for the wisps. A row that looks at gains or new balls has to land first,
        // while one that looks at a counter or the trace can do so at once.
        Ball& ball = f.place(id, level);
        f.pocket(ball, pocket);
    }
    void drops(int count) {
        for (int i = 0; i < count; ++i) drop();
    }
    int count(const std::string& id) { return f.count(id); }
    int count_if(const std::function<bool(Ball*)>& pred) { return f.count_if(pred); }
    int64_t gain(const Ball* b) { return f.gain(*b); }
    // Passing nullptr leaves no ball out and gives the gain of the whole table.
    int64_t gains_but(const Ball* skip) { return f.gains_but(skip); }
    int pockets(double mult, int64_t extra) { return f.pockets(mult, extra); }
    int droplets(Droplet::DROPLET_TYPE type) { return f.droplets(type); }
    /// Wisps in flight that will set off an explosion.
    int booms_flying() {
        int count = 0;
        // Looks through the game's direct children only. The cast gives null for anything that is
        // not a wisp, so the cargo is read on wisps alone.
        for (size_t i = 0; i < game().child_count(); ++i)
            if (auto* wisp = dynamic_cast<Wisp*>(game().child(i)); wisp && wisp->cargo.do_boom)
                ++count;
        return count;
    }
    /// The line effects still showing run from the listener to each of `targets`.
    void expect_lines_to(const std::vector<Vec2>& targets) {
        // Has to be called while the lines still show, which is why the rows run a single frame
        // first. It also needs a listener that is a ball and has not moved yet.
        std::vector<Vec2> ends;
        engine::Node2D* layer = EffectManager::get().layer();
        // With no effect layer nothing is collected, and the size check below fails for a row that
        // expects lines.
        for (size_t i = 0; layer && i < layer->child_count(); ++i)
            if (auto* line = dynamic_cast<ZapLine*>(layer->child(i)); line && !line->is_done()) {
                EXPECT_LT(line->get_global_position().distance_to(listener->position()), 0.5f);
                ends.push_back(line->end());
            }
        // Equal numbers rule out extra lines, so below it is enough that each target finds an end.
        // The half unit allows for float rounding.
        ASSERT_EQ(ends.size(), targets.size());
        for (Vec2 target : targets)
            EXPECT_TRUE(std::any_of(ends.begin(), ends.end(),
                                    [&](Vec2 end) { return end.distance_to(target) < 0.5f; }))
                << "no line to the ball at " << target.x << ", " << target.y;
    }
    int traced(const std::string& line) {
        // Compares whole lines, so "POCKET APPLE" does not also count "POCKET RED-APPLE".
        return static_cast<int>(std::count(f.trace.begin(), f.trace.end(), line));
    }
    /// The count a cube or snack keeps.
    int64_t counter() {
        // Returns the value of the first cube or snack found. A result of 0 can mean a count of
        // zero or no such item.
        for (PassiveDisplay* d : game().cursed_balls.get_cursed_balls()) {
            if (auto* cube = dynamic_cast<PassiveCube*>(d)) return cube->get_value();
            if (auto* snack = dynamic_cast<PassiveItem*>(d)) return snack->get_count();
        }
        return 0;
    }
};

/// What a row does once the listener is in the round, and what it expects.
using Check = std::function<void(PocketRun&)>;
// The deck comes last with a default, so only a row that needs other balls on the table names one.
struct Row {
    const char* id;
    int level;
    Check run;
    std::vector<std::string> deck = DECK;
};

/// The listener moved off the spot it stood on before the pocketing.
Check moves_itself() {
    return [](PocketRun& r) {
        // Read inside the check, after the listener has come to rest. The 5 units asked for keep a
        // slight shift from passing as a move.
        const Vec2 from = r.listener->position();
        r.drop();
        r.f.land();
        EXPECT_GT(r.listener->position().distance_to(from), 5.0f);
    };
}

TEST(PocketAnotherAbilities, ImmediateReactionsActOnEveryPocketing) {
    const std::vector<Row> rows = {
        {"8-BAGEL", 1,
         [](PocketRun& r) {
             // The same item is tried on a ball it ignores and then on one it answers to, so the 8
             // points can only come from the second pocketing.
             r.drop("4-BALL");
             r.f.land();
             EXPECT_EQ(r.gains_but(nullptr), 0);
             r.drop("8-BALL");
             r.f.land();
             EXPECT_EQ(r.gains_but(nullptr), 8);
         }},
        {"BEANS", 2,
         [](PocketRun& r) {
             r.drop();
             r.f.seconds(0.2);  // the second explosion follows a tenth of a second later
             EXPECT_EQ(r.booms_flying(), 2);
         }},
        {"CATERPILLAR", 5,
         [](PocketRun& r) {
             // One chance in twenty a pocketing: new draws until one comes up.
             for (int64_t seed = 1; seed < 200 && !r.listener->has_id("BUTTERFLY"); ++seed) {
                 // Each try gets its own seed, so the run is repeatable, and the loop ends at the
                 // first change or after 199 tries.
                 engine::Random::shared().seed(seed);
                 r.drop();
             }
             EXPECT_TRUE(r.listener->has_id("BUTTERFLY"));
             // The change is on the table only: the item kept as the ball's original is still not
             // a BUTTERFLY.
             EXPECT_FALSE(r.listener->ball_item_og()->has_id("BUTTERFLY"));
         }},
        {"CHEF-HAT", 3,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             // The reward is random, either points or a status, so both kinds are added up and one
             // of them is enough.
             EXPECT_GE(r.gains_but(nullptr) +
                           r.count_if([](Ball* b) { return b->is_shielded() || b->is_on_fire(); }),
                       1);
         }},
        {"COFFIN", 2,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->has_id("SPIRIT") && b->ball_item()->level == 2;
             }),
                       1);
             // A pocketed SPIRIT must not bring another. The one from the first pocketing may
             // still be there or may have gone down itself, hence at most one.
             r.drop("SPIRIT");
             r.f.land();
             EXPECT_LE(r.count("SPIRIT"), 1);
         }},
        {"COOLGUY", 3,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.gain(r.listener), 3);
         }},
        {"DAISY-CUPCAKE", 1,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.droplets(Droplet::FLOWER), 1);
         }},
        {"DICE", 1,
         [](PocketRun& r) {
             for (int i = 0; i < 5; ++i) {
                 // The score is read without landing, because the roll acts on the listener during
                 // the pocketing.
                 r.drop();
                 EXPECT_GE(r.listener->get_score(), 1);
                 EXPECT_LE(r.listener->get_score(), 6);
             }
         }},
        {"DOG", 1, moves_itself()},
        {"DONUT", 1,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             // The 2 points go to the other balls together, and the next line shows that none of
             // them went to the listener.
             EXPECT_EQ(r.gains_but(r.listener), 2);
             EXPECT_EQ(r.gain(r.listener), 0);
         }},
        {"FISH_FINGER", 1,
         [](PocketRun& r) {
             Ball& fish = r.f.place("FISH");
             r.drop();
             r.f.land();
             EXPECT_EQ(r.gain(&fish), 1);
         }},
        {"FRIDGE", 2,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             // Lock and points are tested on the same ball, so a lock on one and 6 points on
             // another would not pass.
             EXPECT_EQ(r.count_if([&](Ball* b) { return b->is_locked() && r.gain(b) == 6; }), 1);
             EXPECT_FALSE(r.listener->is_locked());
         }},
        {"FRUIT-SALAD", 1,
         [](PocketRun& r) {
             r.f.place("APPLE");
             r.drop("2-BALL");
             // The APPLE stays on the table, so a trace line for it can only come from its ability
             // being set off. The 2-BALL does not do that, the ORANGE does.
             EXPECT_EQ(r.traced("POCKET APPLE"), 0);
             r.drop("ORANGE");
             EXPECT_EQ(r.traced("POCKET APPLE"), 1);
         }},
        {"JELLYFISH", 3,
         [](PocketRun& r) {
             r.drop("2-BALL");
             r.f.land();
             // The 2-BALL's 2 points go through a pocket of multiplier 2, and the level 3 listener
             // adds 3: 7.
             EXPECT_EQ(r.game().scoring.score, 2 * 2 + 3);
         }},
        {"LADYBUG", 2, moves_itself()},
        {"NEST", 2,
         [](PocketRun& r) {
             Ball& egg = r.f.place("EGG");
             r.drop();
             r.f.land();
             EXPECT_EQ(r.gain(&egg), 2);
         }},
        {"OBSERVATORY", 5,
         [](PocketRun& r) {
             Ball& apple = r.f.place("APPLE");
             apple.upgrade(2);
             r.f.pocket(apple);
             r.f.land();
             // Another APPLE could only be told from the copy by its fleeting mark, so both are
             // looked for.
             Ball* copy = nullptr;
             for (Ball* b : r.balls())
                 if (b->has_id("APPLE") && b->is_fleeting()) copy = b;
             ASSERT_NE(copy, nullptr);
             // In doubles 3 x 0.2 is slightly more than 0.6, and times 5 slightly more than 3, so
             // rounding up gives 4. Multiplying 0.2 by 5 first would give 3.
             EXPECT_EQ(copy->get_score(), 4);  // ceil(3 x 0.2 x 5), left to right
             EXPECT_EQ(copy->ball_item()->level, 1);
             r.f.pocket(*copy);  // a fleeting ball is not copied
             r.f.land();
             EXPECT_EQ(r.count_if([](Ball* b) { return b->is_fleeting(); }), 0);
         }},
        {"OVEN", 5,
         [](PocketRun& r) {
             r.drop("3-BALL");
             r.f.land();
             // ceil(3 x 0.2 x 5) in floating arithmetic, left to right, is 4.
             EXPECT_EQ(
                 r.count_if([](Ball* b) { return b->has_id("BREAD") && b->get_score() == 4; }), 1);
         }},
        {"PANELLET", 2,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.gain(r.listener), 2);
             const Ball& p = *r.listener;
             // The status is picked at random. The three flags added as numbers must make exactly
             // 1, so two at once would fail as well.
             EXPECT_EQ(int{p.is_locked()} + int{p.is_on_fire()} + int{p.is_shielded()}, 1);
         }},
        {"PEACOCK", 1,
         [](PocketRun& r) {
             // The list runs from near to far, so its last ball is the target. It is picked before
             // the drop, because the push changes the distances.
             Ball* far = r.game().queries.get_balls_by_distance(r.listener->position()).back();
             const Vec2 from = far->position();
             r.drop();
             r.f.frames(1);
             r.expect_lines_to({from});
             r.f.land();
             EXPECT_GT(far->position().distance_to(from), 5.0f);
         }},
        {"PLUSHIE", 1, moves_itself()},
        {"POKER-CHIP", 1,
         [](PocketRun& r) {
             r.drop("1-BALL", 1, 2);
             r.f.land();
             EXPECT_EQ(r.game().spawner.pockets[2]->get_extra_score(), 1);
             Ball& scored = r.f.place("1-BALL");
             scored.pocket(nullptr);  // an ability's pocketing has no pocket to raise
             r.f.land();
             // Of the six pockets only the one from the first drop was raised; the other five
             // still have multiplier 2 and no extra.
             EXPECT_EQ(r.pockets(2.0, 0), 5);
         }},
        {"POT", 5,
         [](PocketRun& r) {
             r.drop("3-BALL");
             r.f.land();
             EXPECT_EQ(r.gain(r.listener), 3);
         }},
        {"PUMPKIN_PIE", 1,
         [](PocketRun& r) {
             r.f.place("RED-APPLE");
             r.drop();
             EXPECT_EQ(r.traced("POCKET RED-APPLE"), 0);
             r.drop("JACK-O-LANTERN");
             EXPECT_EQ(r.traced("POCKET RED-APPLE"), 1);
         }},
        {"PUZZLEBALL", 1,
         [](PocketRun& r) {
             Ball* locked = r.f.ball_with("1-BALL");
             locked->set_locked(true);
             r.drop("2-BALL");
             r.f.land();
             EXPECT_FALSE(locked->is_locked());
             EXPECT_EQ(r.gain(locked), 2);
             // The old lock is gone and a ball that is locked now has 2 points as well, so the
             // lock moved on and both balls were paid.
             EXPECT_EQ(r.count_if([&](Ball* b) { return b->is_locked() && r.gain(b) == 2; }), 1);
         }},
        {"RAT-KING", 2,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.gain(r.listener), 2);
         }},
        {"RECYCLER", 2,
         [](PocketRun& r) {
             Ball& scrap = r.f.place("SCRAP");
             r.drop();
             r.f.land();
             EXPECT_EQ(scrap.ball_item()->level, 2);
         }},
        {"ROBOT", 3, moves_itself()},
        {"ROCKET", 3, moves_itself()},
        {"ROULETTE", 3,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.pockets(2.0, 3), 1);
         }},
        {"SAUSAGE_ROLL", 1,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(
                 r.count_if([](Ball* b) { return b->has_id("SCREW") && b->get_score() == 2; }), 1);
         }},
        {"SCRAMBLED-EGGS", 1,
         [](PocketRun& r) {
             Ball& egg = r.f.place("EGG");
             egg.upgrade(4);
             r.f.pocket(egg);
             r.f.land();
             EXPECT_EQ(r.gains_but(nullptr), 5);
         }},
        {"SNAKE", 2, moves_itself()},
        {"SPIRIT", 5,
         [](PocketRun& r) {
             const Vec2 from = r.listener->position();
             // The SPIRIT need not move at each pocketing, so the loop keeps dropping balls, up to
             // twenty, until it has gone 5 units.
             for (int i = 0; i < 20 && r.listener->position().distance_to(from) < 5.0f; ++i) {
                 r.drop();
                 r.f.frames(10);
             }
             EXPECT_GT(r.listener->position().distance_to(from), 5.0f);
         }},
        {"SUNFLOWER-CUPCAKE", 1,
         [](PocketRun& r) {
             r.game().pickups.spawn_flower(2);
             r.drop();
             r.f.land();
             EXPECT_EQ(r.droplets(Droplet::FLOWER), 0);
             EXPECT_EQ(r.gains_but(nullptr), 2);
         }},
        {"TESLA-BALL", 2,
         [](PocketRun& r) {
             auto nearest = r.game().queries.get_balls_by_distance(r.listener->position());
             std::vector<Vec2> from;
             // The places are copied before the drop, because the lines point to where the balls
             // stood and the balls are then pushed away.
             for (Ball* b : nearest) from.push_back(b->position());
             r.drop();
             r.f.frames(1);
             // The listener is at distance 0 from itself and so comes first in the list; the two
             // nearest others are at 1 and 2.
             r.expect_lines_to({from[1], from[2]});
             r.f.land();
             EXPECT_GT(nearest[1]->position().distance_to(from[1]), 5.0f);
             EXPECT_GT(nearest[2]->position().distance_to(from[2]), 5.0f);
         }},
        {"TIME_MACHINE", 2,
         [](PocketRun& r) {
             r.drop("APPLE", 2);
             r.f.land();
             // A level 2 APPLE brings nothing back to this level 2 listener, while a level 3 one
             // returns at level 1 with its score of 2.
             EXPECT_EQ(r.count("APPLE"), 0);
             r.drop("APPLE", 3);
             r.f.land();
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->has_id("APPLE") && b->ball_item()->level == 1 && b->get_score() == 2;
             }),
                       1);
         }},
        {"TOAST", 1,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.count("BREAD"), 1);
             r.drop("BREAD");
             r.f.land();
             // Still one: the BREAD dropped here went down, and its pocketing did not bake
             // another.
             EXPECT_EQ(r.count("BREAD"), 1);
         }},
        {"TURBINE", 3,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             EXPECT_EQ(r.gains_but(r.listener), 3);
         }},
        {"UFO", 1,
         [](PocketRun& r) {
             r.drop();
             EXPECT_EQ(r.game().table_balls.energy_balls.size(), 1u);
         }},
        {"VAMPIRE", 2,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             // The 4-BALL lost two (a number ball takes its new score's number).
             EXPECT_EQ(r.count("4-BALL"), 0);
             // The 2 points taken from the others come to the listener as 4.
             EXPECT_EQ(r.gains_but(r.listener), -2);
             EXPECT_EQ(r.gain(r.listener), 4);
         }},
        {"VAMPIRE",
         2,
         [](PocketRun& r) {
             r.drop();
             r.f.land();
             // With only balls of score 1 around there is nothing to take, and the listener gains
             // nothing either.
             EXPECT_EQ(r.gains_but(nullptr), 0);
         },
         {"1-BALL", "1-BALL"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // A new run for each row, so the pocketings of one row do not count towards the next.
        PocketRun run(row.id, row.level, row.deck);
        row.run(run);
    }
}

TEST(PocketAnotherAbilities, CountedReactionsActOnTheirCount) {
    // Plays a real but weak shot, for an item whose count depends on the shot, and waits for the
    // table to rest.
    auto shoot_softly = [](PocketRun& r) {
        r.game().table_balls.player_ball->shoot({0.0f, -5.0f});
        r.f.settle();
    };
    const std::vector<Row> rows = {
        {"AFTER-EIGHT", 1,
         [](PocketRun& r) {
             r.drops(7);
             r.f.land();
             // All six pockets drop from their usual 2 to 1 while the count is low. The two
             // further drops, nine in all, turn that into 3.
             EXPECT_EQ(r.pockets(1.0, 0), 6);
             r.drops(2);
             r.f.land();
             EXPECT_EQ(r.pockets(3.0, 0), 6);
         }},
        {"BOUNCER", 1,
         [](PocketRun& r) {
             r.drops(3);
             // The third pocketing sets the counter back to 0 and closes one pocket.
             EXPECT_EQ(r.counter(), 0);
             auto& all = r.game().spawner.base_pockets;
             EXPECT_EQ(std::count_if(all.begin(), all.end(), [](Pocket* p) { return p->closed; }),
                       1);
         }},
        {"BRAVAS", 1,
         [](PocketRun& r) {
             r.drops(3);
             r.f.land();
             EXPECT_EQ(r.gains_but(nullptr), 1);
             EXPECT_EQ(r.counter(), 1);
         }},
        {"CEREAL", 1,
         [](PocketRun& r) {
             r.drop();  // a ball placed during play is no build ball
             Ball* racked = r.f.ball_with("2-BALL");
             // The original item is fetched before the pocketing, because the ball that leads to
             // it is about to go down.
             const BallItemPtr owned = racked->ball_item_og();
             const int64_t before = owned->get_score();
             r.f.pocket(*racked);
             r.f.pocket(*r.f.ball_with("3-BALL"));
             EXPECT_EQ(owned->get_score(), before + 1);
             EXPECT_EQ(r.counter(), -1);
         }},
        {"CLASSIC_TACO", 1,
         [shoot_softly](PocketRun& r) {
             r.drops(2);
             shoot_softly(r);
             r.drop();
             r.f.land();
             // Three balls have gone down, but two of them before the shot, and nothing has
             // changed. Two more make three within the same shot, and each pocket gets 2.
             EXPECT_EQ(r.pockets(2.0, 0), 6);
             r.drops(2);
             r.f.land();
             EXPECT_EQ(r.pockets(2.0, 2), 6);
         }},
        {"CLOCKTOWER", 1,
         [](PocketRun& r) {
             // Its placement has put -5 on some pocket already: every amount moves together.
             const std::vector<Pocket*>& ring = r.game().spawner.base_pockets;
             // Makes the amounts around the ring unequal, so that a turn of the ring can be seen.
             ring[2]->add_extra_score(3);
             auto extras = [&] {
                 std::vector<int64_t> out;
                 for (Pocket* p : ring) out.push_back(p->get_extra_score());
                 return out;
             };
             const std::vector<int64_t> before = extras();
             r.drops(3);
             r.f.land();
             // Three pocketings leave everything in place; the fourth makes the move.
             EXPECT_EQ(extras(), before);
             r.drop();
             r.f.land();
             std::vector<int64_t> moved = before;
             // Rotating through reverse iterators shifts each amount one pocket on and brings the
             // last to the front: {a, b, c, d, e, f} becomes {f, a, b, c, d, e}.
             std::rotate(moved.rbegin(), moved.rbegin() + 1, moved.rend());
             EXPECT_EQ(extras(), moved);
         }},
        {"CRISPS", 1,
         [](PocketRun& r) {
             // The ball waits in the first reserve slot, so finding it on the table means that the
             // item fetched it.
             r.game().player_info.build[PlayerInfo::RESERVE_START] = r.f.item("5-BALL");
             r.drops(5);
             r.f.land();
             EXPECT_EQ(r.count("5-BALL"), 1);
         }},
        {"CRUNCHY_TACO", 1,
         [](PocketRun& r) {
             r.drops(3);
             r.f.land();
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->has_id("SCRAP") && b->ball_item()->level == 3 && b->get_score() == 8;
             }),
                       1);
         }},
        {"DEMON", 5,
         [](PocketRun& r) {
             // One IMP is there from the placement. The three pocketings add a second, and both
             // hold -10.
             EXPECT_EQ(r.count("IMP"), 1);
             r.drops(3);
             r.f.land();
             EXPECT_EQ(
                 r.count_if([](Ball* b) { return b->has_id("IMP") && b->get_score() == -10; }), 2);
         }},
        {"EDAMAME", 1,
         [](PocketRun& r) {
             r.drops(3);
             r.f.land();
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->get_weight() == BallItem::WEIGHT_LEVEL::LIGHT;
             }),
                       1);
         }},
        {"GLITCH", 1,
         [](PocketRun& r) {
             r.drops(3);
             // The count stays at 3 after three drops; the fourth sets it off and starts it again
             // from 0.
             EXPECT_EQ(r.counter(), 3);
             r.drop();
             EXPECT_EQ(r.counter(), 0);
         }},
        {"GUMMYBEAR", 1,
         [](PocketRun& r) {
             // All four go down and come back once. The second time around none returns, so the
             // table ends empty.
             for (Ball* b : r.balls()) r.f.pocket(*b);
             r.f.land();
             for (const std::string& id : DECK) EXPECT_EQ(r.count(id), 1) << id;
             for (Ball* b : r.balls()) r.f.pocket(*b);
             r.f.land();
             EXPECT_TRUE(r.balls().empty());
         }},
        {"GUMMYWORM", 1,
         [](PocketRun& r) {
             for (Ball* b : r.balls()) r.f.pocket(*b);
             r.f.land();
             // One fewer than went down: three of the four deck balls come back.
             EXPECT_EQ(r.balls().size(), 3u);
         }},
        {"KEY-LIME", 1,
         [](PocketRun& r) {
             Ball* locked = r.f.ball_with("4-BALL");
             locked->set_locked(true);
             r.drops(3);
             r.f.land();
             EXPECT_FALSE(locked->is_locked());
             EXPECT_EQ(r.gain(locked), 2);
         }},
        {"MOONCAKE", 1,
         [](PocketRun& r) {
             r.f.place("RED-APPLE");
             r.drops(7);
             // Seven pocketings do not set off the RED-APPLE, nine do, and then only once.
             EXPECT_EQ(r.traced("POCKET RED-APPLE"), 0);
             r.drops(2);
             EXPECT_EQ(r.traced("POCKET RED-APPLE"), 1);
         }},
        {"NUTS", 1,
         [](PocketRun& r) {
             r.drops(3);
             r.f.land();
             EXPECT_EQ(r.count("SCRAP"), 1);
         }},
        {"PAPERWORK", 1,
         [](PocketRun& r) {
             // Pocketed with no pocket, as an ability would do it. These three do not count: with
             // the two drops that makes five and no change, and the third real drop takes 2 from
             // one pocket.
             for (int i = 0; i < 3; ++i) r.f.place("1-BALL").pocket(nullptr);
             r.drops(2);
             r.f.land();
             EXPECT_EQ(r.pockets(2.0, 0), 6);
             r.drop();
             r.f.land();
             EXPECT_EQ(r.pockets(2.0, -2), 1);
         }},
        {"PARROT", 2,
         [](PocketRun& r) {
             r.drop("RED-APPLE");
             r.drop("RED-APPLE");
             r.f.land();
             EXPECT_EQ(r.traced("POCKET RED-APPLE"), 3);  // two of its own, one copied
         }},
        {"PATCHWORK", 2,
         [](PocketRun& r) {
             r.drops(5);
             r.f.land();
             // After five drops the pockets are one below their usual 2; after twelve they are
             // back at it.
             EXPECT_EQ(r.pockets(1.0, 0), 6);
             r.drops(7);
             r.f.land();
             EXPECT_EQ(r.pockets(2.0, 0), 6);
         }},
        {"QUAIL_EGG", 1,
         [](PocketRun& r) {
             r.drops(3);
             r.f.land();
             EXPECT_EQ(r.count("EGG"), 1);
         }},
        {"RAINBOW_TACO", 1,
         [](PocketRun& r) {
             r.drops(10);
             r.f.land();
             EXPECT_EQ(r.pockets(3.0, 0), 6);
         }},
        {"RED_DWARF", 5,
         [](PocketRun& r) {
             r.drops(2);
             // Nothing on the first two, one point on the third and no more on the fourth, all
             // read without landing.
             EXPECT_EQ(r.gain(r.listener), 0);
             r.drop();
             EXPECT_EQ(r.gain(r.listener), 1);
             r.drop();
             EXPECT_EQ(r.gain(r.listener), 1);
         }},
        {"SOUR-BRICK", 1,
         [](PocketRun& r) {
             Ball* far = r.f.ball_with("4-BALL");
             const Vec2 from = far->position();
             r.drops(3);
             r.f.land();
             EXPECT_GT(far->position().distance_to(from), 5.0f);
         }},
        {"SOYSAUCE", 1,
         [](PocketRun& r) {
             r.drops(3);
             EXPECT_EQ(r.droplets(Droplet::OIL), 1);
         }},
        {"STAR_COOKIE", 1,
         [](PocketRun& r) {
             r.drops(5);
             r.f.land();
             EXPECT_EQ(r.count_if(
                           [](Ball* b) { return b->has_id("STAR") && b->ball_item()->level == 2; }),
                       1);
         }},
        {"THORNS", 3,
         [](PocketRun& r) {
             // The placement has left two thorns already, so after three pocketings two more make
             // four.
             EXPECT_EQ(r.droplets(Droplet::THORN), 2);
             r.drops(3);
             EXPECT_EQ(r.droplets(Droplet::THORN), 4);
         }},
        {"VEGGIE_TACO", 1,
         [](PocketRun& r) {
             r.drops(3);
             EXPECT_EQ(r.droplets(Droplet::FLOWER), 5);
         }},
        {"WEIGHTS", 5,
         [](PocketRun& r) {
             r.drops(3);
             r.f.land();
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->get_weight() == BallItem::WEIGHT_LEVEL::HEAVY;
             }),
                       2);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        PocketRun run(row.id, row.level, row.deck);
        row.run(run);
    }
}

TEST(PocketAnotherAbilities, AParrotCopiesOnceAtItsLevelEvenBurningAndThroughAPause) {
    PocketRun burning("PARROT", 3);
    // A burning listener must not copy more than once. A second copy at level 3 would bring 6 more
    // and make the total 14 instead of 8.
    burning.listener->set_flame(true);
    burning.drop("APPLE", 1);
    burning.f.land();
    EXPECT_EQ(burning.gains_but(nullptr), 2 + 6) << "the apple's own two, one copy of six";

    PocketRun paused("PARROT", 1);
    paused.drop("RED-APPLE");
    // Read right after the drop, this is the RED-APPLE's own line only; the copy follows after a
    // delay.
    EXPECT_EQ(paused.traced("POCKET RED-APPLE"), 1);
    // Paused after the copy was set off but before it ran, so the second line can only appear if
    // the delay ignores the pause.
    paused.f.tree.set_paused(true);
    paused.f.seconds(0.3);
    EXPECT_EQ(paused.traced("POCKET RED-APPLE"), 2) << "the copy's delay runs on while paused";
}

TEST(PocketAnotherAbilities, TheBallThatWentDownDoesNotReact) {
    PocketRun run("COOLGUY", 2);
    Ball& other = run.f.place("COOLGUY", 2);
    // The listener itself goes down while a second COOLGUY watches. A single trace line and 2
    // points on the other show that only the one left on the table reacted.
    run.f.pocket(*run.listener);
    run.f.land();
    EXPECT_EQ(run.gain(&other), 2);
    EXPECT_EQ(run.traced("POCKET-ANOTHER COOLGUY"), 1);
}

}  // namespace
}  // namespace game
