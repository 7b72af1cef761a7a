// The deck card's three sample balls: the deck's first starting balls, in the locked look
// while the deck is locked.

#include "game/menus/deck_panel.h"
#include "game/services/ball_database.h"
#include "game/ui/display_item_ball.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DeckPanel, ShowsTheFirstThreeStartingBallsAndLocksThemWithTheDeck) {
    test::GameFixture f;
    DeckResourcePtr deck = f.services.ball_database->get_deck_by_id("1_CLASSIC");
    ASSERT_NE(deck, nullptr);
    ASSERT_GE(deck->balls.size(), 3u);
    DeckPanel& panel = f.tree.root().add_child<DeckPanel>();
    panel.set_deck(deck);
    for (size_t i = 0; i < panel.samples.size(); ++i) {
        ASSERT_TRUE(panel.samples[i]->is_visible());
        EXPECT_EQ(panel.samples[i]->ball_item->get_id_side(0), deck->balls[i]);
        EXPECT_NE(panel.samples[i]->outline_color, engine::Color::black());
    }
    panel.update_unlock_state(false);
    for (const DisplayItemBall* sample : panel.samples)
        EXPECT_EQ(sample->outline_color, engine::Color::black());
}

}  // namespace
}  // namespace game
