// Where the shop's parts stand in a portrait window: the bar doors clear of the shopkeeper's
// face and of the counter's buttons, the lamps clear of the clock and seed in the corner.

#include "game/shop/shop_layout.h"
#include "game/shop/shop_light.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_view.h"
#include "game/table/camera.h"
#include "game/ui/floating_ui.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::Rect2;
using engine::Vec2;

/// The shopkeeper's head with her hair, around the point she stands at.
Rect2 head_of(const ShopLayout& layout) {
    Vec2 head = layout.shopkeeper + Vec2{0.0f, -196.0f};
    return {head - Vec2{60.0f, 60.0f}, {120.0f, 140.0f}};
}

TEST(ShopLayout, APortraitShopsBarDoorsStandClearOfTheFaceAndTheButtons) {
    for (Vec2 half : {Vec2{360, 640}, Vec2{360, 780}, Vec2{420, 640}}) {
        ShopLayout layout(half, /*portrait=*/true);
        const Rect2 view{-half, half * 2.0f};
        for (const Rect2& door : {layout.cocktail_door, layout.tapas_door}) {
            EXPECT_FALSE(door.intersects(head_of(layout))) << half.x << "x" << half.y;
            EXPECT_FALSE(door.intersects(layout.reroll_button)) << half.x << "x" << half.y;
            EXPECT_FALSE(door.intersects(layout.sell_zone)) << half.x << "x" << half.y;
            EXPECT_FALSE(door.intersects(layout.board)) << half.x << "x" << half.y;
            EXPECT_TRUE(view.has_point(door.position) && view.has_point(door.end()))
                << half.x << "x" << half.y;
        }
    }
}

TEST(ShopLayout, APortraitShopsLampsHangClearOfTheSeedInTheCorner) {
    test::GameFixture f;
    f.use_deck({"8-BALL", "2-BALL", "3-BALL"});
    f.start_and_rack();
    f.game->camera.set_window_size({720, 1280});
    f.game->debug_round_end(true);
    f.answer(PopupKind::ROUND_OVER, "continue");
    ShopManager& shop = f.shop();
    ASSERT_TRUE(f.until([&] { return shop.is_open() && shop.get_introt() <= 0.0; }));
    // The longest seed a number gives.
    f.services.global->set_seed_text("-9223372036854775807");
    f.frames(30);
    const FloatingUI& corner = f.game->floating_ui;
    Rect2 seed = corner.seed_text_label->get_global_rect();
    seed.size.x = corner.seed_text_label->get_minimum_size().x;
    ASSERT_GT(seed.size.x, 150.0f);
    for (const ShopLight* light : shop.get_view().lights) {
        // The cord and the shade, from the ceiling down.
        Vec2 top = f.game->camera.world_to_screen(light->get_global_position() + Vec2{-34, 0});
        Vec2 end = f.game->camera.world_to_screen(light->get_global_position() + Vec2{34, 72});
        EXPECT_FALSE(seed.intersects({top, end - top})) << top.x << "," << top.y;
    }
}

}  // namespace
}  // namespace game
