// The composite abilities of single items through the game's own senders: how many targets the
// planets reach, whom the skull shields, and what the gift hands out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/services/global.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;

// Starts and racks a game on construction, so each test or loop pass that makes one begins with a
// fresh table.
struct Specials : AbilityFixture {
    Specials() {
        use_deck({"BOXING-GLOVE", "FISH", "JACK-O-LANTERN"});
        start_and_rack();
    }
    // Settles before the wait so that pending sends get into the air, and again after it so that
    // the effects of the landings are finished before a test reads the table.
    void land() {
        settle();
        until([] { return !Global::get().wisps.has_active_wisp(); });
        settle();
    }
    size_t wisps() const { return Global::get().wisps.active_wisps.size(); }
    int64_t table_total() {
        int64_t sum = 0;
        for (Ball* ball : game->table_balls.get_active_balls()) sum += ball->get_score();
        return sum;
    }
};

// At level 2 the limit is 4 wisps: three stars get 3, five stars get 4.
TEST(SpecialEffects, MercuryShootsTwiceItsLevelInStarsAtMost) {
    for (auto [stars, want] : std::vector<std::pair<int, size_t>>{{3, 3}, {5, 4}}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        Specials f;
        for (int i = 0; i < stars; ++i) f.place("APPLE").set_star(true);
        // Clears the air first, because the wisps are counted straight after the effect.
        f.land();
        f.game->specials.mercury_effect(2, {});
        EXPECT_EQ(f.wisps(), want);
    }
}

TEST(SpecialEffects, TheSkullPassesOverABallWhoseShieldBroke) {
    Specials f;
    std::vector<Ball*> balls = f.game->table_balls.get_active_balls();
    ASSERT_GE(balls.size(), 2u);
    // Every ball but the first is marked as having lost its shield, which leaves exactly one ball
    // the skull may pick.
    for (size_t i = 1; i < balls.size(); ++i) balls[i]->set_shield_broken(true);
    f.game->specials.skull_effect(nullptr, 1, balls[1]->position());
    f.land();
    EXPECT_TRUE(balls[0]->is_shielded()) << "the only ball never shielded";
    for (size_t i = 1; i < balls.size(); ++i) EXPECT_FALSE(balls[i]->is_shielded());
}

TEST(SpecialEffects, TheGiftHandsOutFromItsScoreToTwiceIt) {
    int buffs = 0, balls = 0;
    for (int64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Specials f;
        f.shop().sets_offered.clear();
        f.land();
        const int64_t before = f.table_total();
        const size_t count = f.game->table_balls.get_active_balls().size();
        // Seeded right before the effect, so random draws made during setup cannot change which
        // gift comes out.
        engine::Random::shared().seed(seed);
        f.game->specials.gift_effect(4, {});
        f.land();
        // The total covers both kinds of gift: points added to balls already there and the score
        // of a new ball. A gift of 4 must give 4 to 8, and twelve seeds let both kinds turn up.
        const int64_t given = f.table_total() - before;
        EXPECT_GE(given, 4);
        EXPECT_LE(given, 8);
        (f.game->table_balls.get_active_balls().size() > count ? balls : buffs) += 1;
    }
    EXPECT_GT(buffs, 0) << "a buff one time in two";
    EXPECT_GT(balls, 0) << "a new common ball the other";
}

}  // namespace
}  // namespace game
