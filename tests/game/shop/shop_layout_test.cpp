// Where the shop's parts stand: in a portrait window the bar doors clear of the shopkeeper's
// face and of the counter's buttons, the lamps clear of the clock and seed in the corner; in a
// landscape one, however narrow, the shopkeeper whole in the window behind her counter; on the
// board at every size the rack's slots on its felt and its neighbours off it.

#include "game/shop/shop_layout.h"
#include "engine/core/scene_tree.h"
#include "game/services/global.h"
#include "game/shop/girl_body.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_light.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/shop/shop_view.h"
#include "game/table/camera.h"
#include "game/table/table_text.h"
#include "game/ui/floating_ui.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using engine::Rect2;
using engine::Vec2;

bool inside(const Rect2& outer, const Rect2& inner) {
    return outer.has_point(inner.position) && outer.has_point(inner.end());
}

/// The views the camera gives the shop in the windows a player meets.
std::vector<std::pair<Vec2, bool>> shop_views() {
    std::vector<std::pair<Vec2, bool>> out;
    for (Vec2 window : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{1000, 800}, Vec2{1080, 2400}}) {
        Global global;
        engine::SceneTree tree;
        Camera& camera = tree.root().add_child<Camera>();
        camera.set_window_size(window);
        out.emplace_back(camera.half_extent(), camera.is_portrait());
    }
    return out;
}

/// How far `p` stands inside the triangle: its distance to the nearest side, negative outside.
float depth_in(const std::array<Vec2, 3>& tri, Vec2 p) {
    const Vec2 centre = (tri[0] + tri[1] + tri[2]) * (1.0f / 3.0f);
    float depth = 1e9f;
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 a = tri[i], along = (tri[(i + 1) % 3] - a).normalized();
        Vec2 inward{-along.y, along.x};
        if (inward.dot(centre - a) < 0.0f) inward = inward * -1.0f;
        depth = std::min(depth, inward.dot(p - a));
    }
    return depth;
}

bool off_triangle(const std::array<Vec2, 3>& tri, const Rect2& box) {
    // A box beside a convex triangle: one of the triangle's sides has the whole box outside it.
    const Vec2 centre = (tri[0] + tri[1] + tri[2]) * (1.0f / 3.0f);
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 a = tri[i], along = (tri[(i + 1) % 3] - a).normalized();
        Vec2 inward{-along.y, along.x};
        if (inward.dot(centre - a) < 0.0f) inward = inward * -1.0f;
        bool all_out = true;
        for (Vec2 corner : {box.position, box.end(), Vec2{box.position.x, box.end().y},
                            Vec2{box.end().x, box.position.y}})
            all_out = all_out && inward.dot(corner - a) < 0.0f;
        if (all_out) return true;
    }
    // Or the box lies wholly above, below or beside the triangle.
    Vec2 low = tri[0], high = tri[0];
    for (Vec2 p : tri) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return !Rect2{low, high - low}.intersects(box);
}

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

TEST(ShopLayout, ALandscapeShopShowsTheShopkeeperWholeBehindHerOffers) {
    for (Vec2 window : {Vec2{1280, 720}, Vec2{1000, 800}, Vec2{1000, 1000}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        Global global;
        engine::SceneTree tree;
        Camera& camera = tree.root().add_child<Camera>();
        camera.set_window_size(window);
        ASSERT_FALSE(camera.is_portrait());
        const Vec2 half = camera.half_extent();
        const ShopLayout layout(half, /*portrait=*/false);
        const Rect2 view{-half, half * 2.0f};
        // Her hands at her sides, her hair at the top, her dress down behind the counter.
        const float reach = GirlBody::HAND_REACH;
        const Rect2 figure{layout.shopkeeper + Vec2{-reach, -256.0f}, {2.0f * reach, 296.0f}};
        EXPECT_TRUE(inside(view, figure));
        EXPECT_LE(layout.counter_top.position.x, figure.position.x);
        EXPECT_FALSE(figure.intersects(layout.board));
        for (Vec2 offer : layout.offers) {
            const float ball = 30.0f;
            EXPECT_GT(offer.x - ball, figure.end().x) << offer.x;
            EXPECT_LT(offer.x, layout.counter_top.end().x) << offer.x;  // standing on it
        }
        for (const Rect2& poster : layout.posters) {
            EXPECT_TRUE(inside(view, poster)) << poster.position.x;
            EXPECT_FALSE(poster.intersects(layout.board)) << poster.position.x;
        }
    }
}

TEST(ShopLayout, TheRacksSlotsLieOnItsFeltAndTheBoardsLabelsBesideIt) {
    const auto views = shop_views();
    test::GameFixture f;  // the fonts, to measure the labels
    for (auto [half, portrait] : views) {
        SCOPED_TRACE(std::to_string(half.x) + "x" + std::to_string(half.y));
        const ShopLayout layout(half, portrait);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_GE(depth_in(layout.rack, layout.build_slots[i]), ShopSlot::PLATE_RADIUS) << i;
        const Vec2 target = TableText::measure("Target 999,999", 20);
        EXPECT_TRUE(off_triangle(layout.rack, {layout.round_info - target * 0.5f, target}));
        const Vec2 reserve = TableText::measure("Reserve", 16);
        const Vec2 caption = layout.reserve_band.position +
                             Vec2{layout.reserve_band.size.x * 0.5f, -12.0f} - reserve * 0.5f;
        EXPECT_TRUE(off_triangle(layout.rack, {caption, reserve}));
        EXPECT_TRUE(off_triangle(layout.rack, layout.rounds_map));
        EXPECT_TRUE(off_triangle(layout.rack, layout.cubes_button));
        for (Vec2 tickets : {layout.snack_counter, layout.cocktail_counter})
            EXPECT_TRUE(off_triangle(layout.rack, {tickets - Vec2{40, 20}, {80, 40}}));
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
