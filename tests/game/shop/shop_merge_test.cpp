// Which balls of the shop merge into which, and what a merge makes.

#include "game/services/ball_database.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_slot.h"
#include "game/table/camera.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using test::GameFixture;

// Brings a game to the open shop with its opening pause over, so that the tests can put balls of
// their own on the board and merge them there.
struct MergeFixture : GameFixture {
    MergeFixture() {
        use_deck({"1-BALL"});
        start_and_rack();
        game->camera.set_window_size({1280, 720});
        game->debug_round_end(true);
        answer(PopupKind::ROUND_OVER, "continue");
        EXPECT_TRUE(until([this] {
            return ShopManager::of(*game).is_open() && ShopManager::of(*game).get_introt() <= 0.0;
        }));
        // The deck's single ball is cleared away, which leaves the board to the balls that ball()
        // makes.
        ShopManager::of(*game).get_inventory_slots()[0]->empty();
    }
    /// A ball on the board: "A" or "A/B" for a mix, at a level.
    ShopBall& ball(const std::string& ids, int level) {
        // For "APPLE/BANANA" the slash is at 5, giving "APPLE" and, from 6 on, "BANANA". Without a
        // slash the position is npos and the first substr takes the whole text.
        size_t slash = ids.find('/');
        BallItemPtr made = item(ids.substr(0, slash));
        if (slash != std::string::npos)
            made->set_data(services.ball_database->get_ball_by_id(ids.substr(slash + 1)), 1);
        made->level = level;
        // Comes last, so the default score is asked of the ball with its second side and its level
        // already in place.
        made->base_score = made->get_default_score();
        EXPECT_TRUE(ShopManager::of(*game).obtain_ball_to_inventory(made));
        // Finds the ball by the identity of its item, not by id, so two equal balls on the board
        // are still told apart.
        for (ShopSlot* slot : ShopManager::of(*game).get_inventory_slots())
            if (slot->get_ball() && slot->get_ball()->ball_item == made) return *slot->get_ball();
        // A reference must be returned and there is no ball to refer to, so the whole test program
        // ends here.
        std::abort();
    }
};

// Each row asks the target whether it takes the dragged ball. The order matters: the mix
// APPLE/BANANA takes an APPLE, while an APPLE does not take the mix.
TEST(ShopMerge, TheRulesDecideWhichBallTakesWhich) {
    struct Row {
        const char* target;
        int target_level;
        const char* dragged;
        int dragged_level;
        bool merges;
    };
    // Equal fruits need equal levels below 5, number balls merge across levels, and the two sides
    // of a mix may come in either order.
    const Row rows[] = {
        {"APPLE", 2, "APPLE", 2, true},
        {"APPLE", 2, "APPLE", 1, false},
        {"APPLE", 1, "BANANA", 1, false},
        {"APPLE", 5, "APPLE", 5, false},
        {"1-BALL", 5, "2-BALL", 1, true},
        {"1-BALL", 3, "2-BALL", 1, true},
        {"APPLE", 2, "UPGRADE-BALL", 2, true},
        {"BANANA", 1, "UPGRADE-BALL", 2, true},
        {"APPLE", 3, "UPGRADE-BALL", 2, false},
        {"APPLE", 5, "UPGRADE-BALL", 5, false},
        {"APPLE/BANANA", 2, "BANANA/APPLE", 2, true},
        {"APPLE/BANANA", 2, "BANANA/APPLE", 1, false},
        {"APPLE/BANANA", 1, "APPLE", 1, true},
        {"APPLE", 1, "APPLE/BANANA", 1, false},
        {"APPLE", 4, "CREATIVE-UPGRADE-BALL", 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.dragged) + " onto " + row.target);
        // A new game for each row, so no ball of an earlier row is left on the board.
        MergeFixture f;
        ShopBall& target = f.ball(row.target, row.target_level);
        ShopBall& dragged = f.ball(row.dragged, row.dragged_level);
        EXPECT_EQ(target.can_combine(dragged), row.merges);
        // A ball matches itself in id and level, so it has to be refused by identity.
        EXPECT_FALSE(target.can_combine(target));
    }
}

TEST(ShopMerge, AMergeRaisesTheLevelAndAddsTheScoresButNumbersOnlyAdd) {
    MergeFixture f;
    ShopBall& apple = f.ball("APPLE", 2);
    ShopBall& other = f.ball("APPLE", 2);
    // Taken before the drop, because the merge writes the new score into the target's own item.
    int64_t sum = apple.ball_item->base_score + other.ball_item->base_score;
    ShopSlot* apple_slot = apple.get_slot();
    other.drop_onto(apple_slot, false);
    f.frames(2);
    EXPECT_EQ(apple.ball_item->level, 3);
    EXPECT_EQ(apple.ball_item->base_score, sum);
    // The target survives in its slot and takes on the result; the dragged ball is not touched
    // again after the drop.
    EXPECT_EQ(apple_slot->get_ball(), &apple);

    ShopBall& one = f.ball("1-BALL", 2);
    ShopBall& two = f.ball("2-BALL", 1);
    two.drop_onto(one.get_slot(), false);
    f.frames(2);
    // The level stays at 2 where the apples rose by one, and the id follows the score: 4 points
    // make it a 4-BALL.
    EXPECT_EQ(one.ball_item->level, 2);
    EXPECT_EQ(one.ball_item->base_score, 4);
    EXPECT_EQ(one.ball_item->get_id_side(0), "4-BALL");
}

}  // namespace
}  // namespace game
