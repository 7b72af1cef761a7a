// Display items: the ball pictures of screens and grids, their locked and pending looks, and
// the card each opens when pointed at.

#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/ui/display_item_ball.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec2;
using test::GameFixture;
using test::ScriptedInput;

// The members are initialized after the GameFixture base, so its tree and services are ready when
// the item is added and the ball is looked up.
struct DisplayFixture : GameFixture {
    DisplayItemBall& display = tree.root().add_child<DisplayItemBall>();
    BallResourcePtr apple = services.ball_database->get_ball_by_id("APPLE");

    DisplayFixture() {
        services.global->IS_DEBUG_BUILD = false;  // locks must hold whatever the build
        display.set_position(AT);
    }
    static constexpr Vec2 AT{200.0f, 200.0f};
    /// The item the card would show with the pointer at `p`.
    BallItemPtr hovered_with_pointer_at(Vec2 p) {
        // Two more frames run after the pointer moves, so the hover state is settled before it is
        // read.
        input.frame_of(ScriptedInput::move_to(p));
        frames(2);
        return services.global->hover.hovered_item;
    }
};

TEST(DisplayItemBall, AnUnseenBallTakesTheLockedLookOnlyWhenUnlocksCount) {
    DisplayFixture f;
    ASSERT_NE(f.apple, nullptr);
    // Without a second argument the ball shows as known even though it has not been seen.
    f.display.set_data(f.apple);  // unlocks ignored: always the ball
    EXPECT_FALSE(f.display.is_locked);
    EXPECT_EQ(f.hovered_with_pointer_at(f.AT), f.display.ball_item);
    EXPECT_EQ(f.display.ball_item->data, f.apple);
    // One unit beyond the radius to the right is outside the item, and moving there also clears
    // the card opened just before.
    EXPECT_EQ(f.hovered_with_pointer_at(f.AT + Vec2{DisplayItem::RADIUS + 1.0f, 0.0f}), nullptr);

    f.display.set_data(f.apple, false);
    EXPECT_TRUE(f.display.is_locked);
    EXPECT_EQ(f.display.outline_color, engine::Color::black());
    // A locked item still opens a card, but that of the locked ball held by `global`, which does
    // not give away the real one.
    EXPECT_EQ(f.hovered_with_pointer_at(f.AT), f.services.global->locked_ball_item());

    // The key is "SEEN_" followed by the ball's id. The look is worked out in `set_data`, so it is
    // called again after the statistic changes.
    f.services.achievement_manager->stats()["SEEN_APPLE"] = int64_t{1};
    f.display.set_data(f.apple, false);
    EXPECT_FALSE(f.display.is_locked);
    EXPECT_EQ(f.display.outline_color,
              f.apple->main_color.lerp(engine::Color::black(), DisplayItemBall::OUTLINE_DARKEN));
}

TEST(DisplayItemBall, AForcedUnlockStaysAndAPendingPictureOpensNoCard) {
    DisplayFixture f;
    // The third argument forces the unlock. The next call leaves it out, and the item must stay
    // unlocked although the ball is still unseen.
    f.display.set_data(f.apple, false, true);
    f.display.set_data(f.apple, false);
    EXPECT_FALSE(f.display.is_locked);

    f.display.set_pending();
    EXPECT_EQ(f.hovered_with_pointer_at(f.AT), nullptr);
}

TEST(DisplayItemBall, HoverIsDroppedWhileSuppressed) {
    DisplayFixture f;
    f.display.set_data(f.apple);
    // The card must be open first, or the null below would prove nothing. The pointer then stays
    // put, so the suppression alone closes it.
    ASSERT_NE(f.hovered_with_pointer_at(f.AT), nullptr);
    f.services.global->hover.IS_HOVER_SUPPRESSED = true;
    f.frames(1);
    EXPECT_FALSE(f.display.hover);
    EXPECT_EQ(f.services.global->hover.hovered_item, nullptr);
}

}  // namespace
}  // namespace game
