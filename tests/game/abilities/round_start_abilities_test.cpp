// The round-start abilities, a row per item: obtain it, play into the next round, let the wisps
// land, and look at the pockets, the balls, the pickups, the cue ball, shots and money.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/effects/droplet.h"
#include "game/table/shots_info.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;

// Default deck for each run. Several rows lean on its contents and order: the fifth entry is the
// 5-BALL that one WITCH row looks up by index and one ROASTED-CHESTNUT row expects to burn, and
// its single 1-BALL is why a count of 2 proves that another appeared.
const std::vector<std::string> FIVE = {"1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL"};

/// A run through a round into the next, with the item among the build, cubes or snacks.
struct StartRun {
    AbilityFixture f;
    int64_t money_before_start = 0;

    // The deck is set before the game starts, and the item is obtained only after the first rack,
    // so the round whose start is examined is the second one. An empty id skips the item and gives
    // a baseline that went through the same steps.
    StartRun(const std::string& id, int level, const std::vector<std::string>& deck = FIVE) {
        f.use_deck(deck);
        f.start_and_rack();
        if (!id.empty()) f.obtain(id, level);
        GameManager& game = *f.game;
        game.debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        // Read after the round-over popup is answered and before play is pressed, so a later
        // difference covers only what the new round's start paid or charged.
        money_before_start = game.player_info.money;
        ShopManager::of(game).press_play();
        // Spawning has to finish before landing the wisps, since the rows read the state they
        // leave behind. EXPECT is used because gtest's ASSERT macros return from the function,
        // which a constructor does not allow; a timeout is therefore recorded and the run carries
        // on.
        EXPECT_TRUE(f.until([&] { return game.round.balls_spawned; }));
        f.land();
    }

    GameManager& game() { return *f.game; }
    std::vector<Ball*> balls() { return game().table_balls.get_active_balls(); }
    int count(const std::string& id) { return f.count(id); }
    int count_if(const std::function<bool(Ball*)>& pred) { return f.count_if(pred); }
    int pockets(double mult, int64_t extra) { return f.pockets(mult, extra); }
    int droplets(Droplet::DROPLET_TYPE type) { return f.droplets(type); }
    int64_t gain(const Ball* b) { return f.gain(*b); }
    int shots() { return game().shots_info.get_count(); }
    bool cue_has(const std::string& rule) {
        auto& mods = game().table_balls.player_ball->mods();
        return std::find(mods.begin(), mods.end(), rule) != mods.end();
    }
};

struct Row {
    const char* id;
    int level;
    // Gets the row's own run first and the itemless baseline second, for results that only make
    // sense as a difference, such as shots.
    std::function<void(StartRun&, StartRun& plain)> expect;
    std::vector<std::string> deck = FIVE;
};

// One baseline is built up front and shared by the whole table, so a row's check must only read
// it. Each row then gets a new game of its own, which keeps one item's effects out of the next
// row.
TEST(RoundStartAbilities, EachItemSetsTheRoundUp) {
    StartRun plain("", 1);
    const int64_t plain_money_gain = plain.game().player_info.money - plain.money_before_start;
    // The helpers return lambdas that run long after the helper has returned, so the inner
    // captures are by value; a reference to the parameter would dangle.
    auto candies = [](int n) {
        return [n](StartRun& r, StartRun&) { EXPECT_EQ(r.droplets(Droplet::CANDY), n); };
    };
    auto every_pocket = [](double mult, int64_t extra) {
        return [=](StartRun& r, StartRun&) { EXPECT_EQ(r.pockets(mult, extra), 6); };
    };
    // The two counts add up to the same six pockets that every_pocket expects: one carries the
    // item's values and the other five must still be at multiplier 2.0 with no extra. An effect
    // that spilled onto a second pocket would fail the second check.
    auto one_pocket = [](double mult, int64_t extra) {
        return [=](StartRun& r, StartRun&) {
            EXPECT_EQ(r.pockets(mult, extra), 1);
            EXPECT_EQ(r.pockets(2.0, 0), 5);
        };
    };
    auto cue_rule = [](const char* rule) {
        return [rule](StartRun& r, StartRun&) { EXPECT_TRUE(r.cue_has(rule)); };
    };
    const std::vector<Row> rows = {
        {"AFTER-EIGHT", 1, every_pocket(1.0, 0)},
        {"BAKED-YAM",
         1,
         [](StartRun& r, StartRun&) {
             // Number balls change their number with their score: these keep their ids.
             for (Ball* b : r.balls()) EXPECT_EQ(r.gain(b), b->has_id("APPLE") ? 1 : 0);
         },
         {"APPLE", "APPLE", "ORANGE"}},
        {"BAUBLE", 2,
         [](StartRun& r, StartRun&) {
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->has_id("BAUBLE") && b->ball_item()->level == 2;
             }),
                       3);
         }},
        {"BLACK-OLIVE", 1,
         [&](StartRun& r, StartRun& p) {
             // Both checks are relative to the baseline, so they survive changes to the default
             // shot count or round-start money: one shot fewer, and 5 more money than the plain
             // run gained over the same stretch.
             EXPECT_EQ(r.shots(), p.shots() - 1);
             EXPECT_EQ(r.game().player_info.money - r.money_before_start, plain_money_gain + 5);
         }},
        {"BLACKBERRY", 1, one_pocket(3.0, -5)},
        {"BLUE-CHEESE", 3, [](StartRun& r, StartRun&) { EXPECT_EQ(r.count("RAT"), 3); }},
        {"BOUNCER", 2,
         [](StartRun& r, StartRun&) {
             auto& all = r.game().spawner.base_pockets;
             EXPECT_EQ(std::count_if(all.begin(), all.end(), [](Pocket* p) { return p->closed; }),
                       2);
         }},
        {"CANDIED-APPLE", 1, candies(1)},
        {"CANDY-CORN", 1, candies(1)},
        {"CANDY-PIG", 1, candies(2)},
        {"CEO", 3,
         [](StartRun& r, StartRun&) {
             // Only the total is pinned: one pocket at -3 or three at -1 would both pass.
             double lowered = 0.0;
             for (Pocket* p : r.game().spawner.base_pockets) lowered += p->extra_multiplier;
             EXPECT_EQ(lowered, -3.0);
         }},
        {"CHOCCY-BAR", 1, candies(1)},
        {"CHOCOLATE", 1, cue_rule("BUFF_TOUCH")},
        {"CRISP-SANDWITCH", 1, every_pocket(1.0, 5)},
        {"CROISSANT", 1,
         [](StartRun& r, StartRun&) {
             for (Ball* b : r.balls()) EXPECT_EQ(r.gain(b), 1);
         }},
        // The second round: two tungsten balls, whatever the cube's level.
        {"CUBERT", 4, [](StartRun& r, StartRun&) { EXPECT_EQ(r.count("TUNGSTEN-BALL"), 2); }},
        {"DEMON", 2,
         [](StartRun& r, StartRun&) {
             EXPECT_EQ(r.count_if([](Ball* b) { return b->has_id("IMP") && b->get_score() == -4; }),
                       1);
         }},
        {"ESPRESSO", 1,
         [](StartRun& r, StartRun&) {
             Ball* south = r.game().queries.get_southernmost();
             for (Ball* b : r.balls()) EXPECT_EQ(r.gain(b), b == south ? 3 : 0);
         }},
        {"FIREBALL", 2,
         [](StartRun& r, StartRun&) {
             Ball* fireball = r.f.ball_with("FIREBALL");
             ASSERT_NE(fireball, nullptr);
             // The expected fires are capped by how many balls sit beside the fireball: with one
             // neighbour the level 2 item lights 1, with five it lights 2.
             const int neighbours =
                 static_cast<int>(r.game().queries.get_rack_neighbours(*fireball).size());
             EXPECT_EQ(r.count_if([](Ball* b) { return b->is_on_fire(); }),
                       std::min(2, neighbours));
         }},
        {"GLITCH", 2,
         [](StartRun& r, StartRun&) {
             const auto& spots = r.game().spawner.ball_positions;
             // A ball counts as displaced when it is at least 1 unit away from every rack spot, so
             // one that merely swapped spots with another would not be counted.
             EXPECT_EQ(r.count_if([&](Ball* b) {
                 return std::none_of(spots.begin(), spots.end(), [b](engine::Vec2 s) {
                     return b->position().distance_to(s) < 1.0f;
                 });
             }),
                       2);
         }},
        {"GREEN-CANDY", 1, candies(1)},
        {"HAM-SANDWITCH", 1, every_pocket(3.0, -3)},
        {"ICECUBE", 4,
         [](StartRun& r, StartRun&) {
             auto& all = r.game().spawner.base_pockets;
             // Both conditions are tested on the same pocket; a shield on one and the extra score
             // of 4 on another would count as 0.
             EXPECT_EQ(
                 std::count_if(all.begin(), all.end(),
                               [](Pocket* p) { return p->shielded && p->get_extra_score() == 4; }),
                 1);
         }},
        {"JASMINE-TEA", 1, cue_rule("PICK_UP_FLOWERS")},
        {"LOLLIPOP", 1,
         [](StartRun& r, StartRun&) {
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->has_id("1-BALL") && b->ball_item()->level == 1;
             }),
                       2);
         }},
        {"MIMIC", 1,
         [](StartRun& r, StartRun&) {
             EXPECT_EQ(r.f.ball_with("MIMIC"), nullptr);
             EXPECT_EQ(r.count("1-BALL"), 2);
         }},
        {"OLIVE", 1, [](StartRun& r, StartRun& p) { EXPECT_EQ(r.shots(), p.shots() + 1); }},
        {"PATCHWORK", 1, every_pocket(1.0, 0)},
        {"PRINTER", 3,
         [](StartRun& r, StartRun&) {
             Ball* blueprint = r.f.ball_with("BLUEPRINT");
             ASSERT_NE(blueprint, nullptr);
             EXPECT_EQ(blueprint->get_score(), 8);
             EXPECT_EQ(blueprint->ball_item()->level, 3);
         }},
        {"ROASTED-CHESTNUT", 1,
         [](StartRun& r, StartRun&) {
             EXPECT_TRUE(r.f.ball_with("5-BALL")->is_on_fire());
             EXPECT_EQ(r.count_if([](Ball* b) { return b->is_on_fire(); }), 1);
         }},
        {"ROASTED-CHESTNUT",
         1,
         [](StartRun& r, StartRun&) {
             EXPECT_EQ(r.count_if([](Ball* b) { return b->is_on_fire(); }), 0);
         },
         {"1-BALL", "2-BALL", "3-BALL", "4-BALL"}},
        {"SMALL-NACHO", 1,
         [](StartRun& r, StartRun&) {
             // Each ball is measured against its own ball_item_og, so one whose ball_item_og
             // scores 3 must now score 6.
             for (Ball* b : r.balls())
                 EXPECT_EQ(b->get_score(), 2 * b->ball_item_og()->get_score());
         }},
        {"STRAWBERRY", 1, one_pocket(2.0, 3)},
        {"SUGAR-SKULL", 1,
         [](StartRun& r, StartRun&) {
             auto& all = r.game().spawner.pockets;
             EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                     [](Pocket* p) { return p->held_balls.size() == 1; }),
                       3);
         }},
        {"THORNS", 1, [](StartRun& r, StartRun&) { EXPECT_EQ(r.droplets(Droplet::THORN), 2); }},
        {"WEIGHTS", 1,
         [](StartRun& r, StartRun&) {
             EXPECT_EQ(r.count_if([](Ball* b) {
                 return b->get_weight() == BallItem::WEIGHT_LEVEL::HEAVY;
             }),
                       1);
         }},
        {"WINGS", 1,
         [](StartRun& r, StartRun&) {
             EXPECT_TRUE(r.cue_has("IGNORE_POCKETS"));
             EXPECT_FLOAT_EQ(r.game().table_balls.player_ball->motion().linear_damp_mod, 0.8f);
         }},
        {"WITCH", 2,
         [](StartRun& r, StartRun&) {
             // Index 4 is the fifth slot, where the deck put the 5-BALL. Both the ball and its
             // ball_item_og must have lost that id; the replacement itself is left open, apart
             // from its gain not being negative.
             Ball* fifth = r.game().table_balls.balls_build[4].get();
             ASSERT_NE(fifth, nullptr);
             EXPECT_FALSE(fifth->has_id("5-BALL"));
             EXPECT_FALSE(fifth->ball_item_og()->has_id("5-BALL"));
             EXPECT_GE(r.gain(fifth), 0);
         }},
        {"WITCH",
         2,
         [](StartRun& r, StartRun&) {
             // With three deck balls plus the WITCH there is no fifth ball, so each id must still
             // be there exactly once.
             for (const char* id : {"1-BALL", "2-BALL", "3-BALL", "WITCH"})
                 EXPECT_EQ(r.count(id), 1) << id;
         },
         {"1-BALL", "2-BALL", "3-BALL"}},
        {"YELLOW-CANDY", 1, candies(1)},
    };
    for (const Row& row : rows) {
        // Two ids appear twice in the table, so for those the trace needs the failing line as well
        // to tell which row broke.
        SCOPED_TRACE(row.id);
        StartRun run(row.id, row.level, row.deck);
        row.expect(run, plain);
    }
}

TEST(RoundStartAbilities, TheCueBallsRulesLastOneRound) {
    StartRun run("WINGS", 1);
    ASSERT_TRUE(run.cue_has("IGNORE_POCKETS"));
    // Emptying the passives keeps the item from granting the rule again next round; otherwise a
    // leftover rule and a renewed one would look the same.
    run.game().player_info.passives.fill(nullptr);
    run.f.next_round();
    EXPECT_FALSE(run.cue_has("IGNORE_POCKETS"));
}

TEST(RoundStartAbilities, CubertSpawnsOneTungstenBallPerRoundNumber) {
    StartRun run("CUBERT", 1);
    run.f.next_round();
    run.f.land();
    // The run's constructor already reached round two, so this is round three. The count is 3 and
    // not 2 + 3 = 5, so the previous round's tungsten balls must not carry over.
    EXPECT_EQ(run.count("TUNGSTEN-BALL"), 3);
}

}  // namespace
}  // namespace game
