// The shop's looks: the ceiling lamps flickering on at each opening, and the season's colours
// and decorations the equipped bar cosmetic gives.

#include "game/services/customization_manager.h"
#include "game/shop/shop_light.h"
#include "game/shop/shop_look.h"
#include "game/shop/shop_view.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Season = ShopLook::Season;

// Steps the lamp one frame at a time and compares its step at each change of visibility with the
// step at the change before, so the flicker has to quicken strictly from one toggle to the next.
TEST(ShopLight, FlickersOnWithEverShorterStepsThenHoldsAndBreathes) {
    test::GameFixture f;
    ShopLight& light =
        f.tree.root().add_child<ShopLight>(300.0f, engine::Color::black(), engine::Color::white());
    EXPECT_FALSE(light.is_visible());
    f.seconds(1.0);
    EXPECT_FALSE(light.is_visible());  // dark until turned on
    light.turn_on();
    int toggles = 0;
    bool was = light.is_visible();
    // Read after turn_on(), so even the first toggle has to come with a step shorter than the one
    // the lamp started with.
    double last_step = light.step;
    // The bound of 300 frames ends the loop for a lamp that never settles; the check on flickering
    // below then fails instead of the test hanging.
    for (int frame = 0; frame < 60 * 5 && light.flickering; ++frame) {
        f.frames(1);
        if (light.is_visible() != was) {
            ++toggles;
            was = light.is_visible();
            EXPECT_LT(light.step, last_step);
            last_step = light.step;
        }
    }
    EXPECT_FALSE(light.flickering);
    // The step is compared only when a toggle happens, so a lamp that simply came on would pass
    // the loop without this count.
    EXPECT_GE(toggles, 2);
    EXPECT_TRUE(light.is_visible());
    // Breathing may take off at most twice dim_amount: with 0.1 the brightness would stay between
    // 0.8 and 1.
    EXPECT_GE(light.brightness(), 1.0f - 2.0f * light.dim_amount);
    EXPECT_LE(light.brightness(), 1.0f);
}

TEST(ShopLight, EveryOpeningOfTheShopTurnsItsLampsOn) {
    test::GameFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    for (ShopLight* light : f.shop().get_view().lights) EXPECT_FALSE(light->is_visible());
    f.game->debug_round_end(true);
    f.answer(PopupKind::ROUND_OVER, "continue");
    ASSERT_TRUE(f.until([&] { return f.shop().is_open(); }));
    // Asked on the first frame the shop counts as open. Visibility would be no use here, because
    // it goes on and off while a lamp flickers.
    for (ShopLight* light : f.shop().get_view().lights) EXPECT_TRUE(light->flickering);
    f.seconds(4.0);
    for (ShopLight* light : f.shop().get_view().lights) EXPECT_TRUE(light->is_visible());
}

TEST(ShopLook, TheBarCosmeticPicksTheSeasonHalloweenFirst) {
    test::GameFixture f;
    // A reference into the save itself, so each assignment below is what the next
    // equipped_season() reads.
    auto& bar = f.services.save_manager->save
                    .customization[static_cast<int64_t>(Cosmetic::COSMETIC_TYPE::BAR)];
    EXPECT_EQ(ShopLook::equipped_season(), Season::PLAIN);
    bar = CustomizationManager::CHRISTMAS_BAR;
    EXPECT_EQ(ShopLook::equipped_season(), Season::CHRISTMAS);
    bar = CustomizationManager::HALLOWEEN_BAR;
    EXPECT_EQ(ShopLook::equipped_season(), Season::HALLOWEEN);
    // An id that belongs to neither season falls back to the plain look, as the untouched save did
    // above.
    bar = "bar_default";
    EXPECT_EQ(ShopLook::equipped_season(), Season::PLAIN);

    struct Case {
        Season season;
        bool dust, snow, cobwebs;
        engine::Color posters;
    };
    for (auto [season, dust, snow, cobwebs, posters] : std::vector<Case>{
             {Season::PLAIN, true, false, false, engine::Color::white()},
             {Season::HALLOWEEN, true, false, true, *engine::Color::from_hex("#b3d2ff")},
             {Season::CHRISTMAS, false, true, false, *engine::Color::from_hex("#ffbbc2")}}) {
        ShopLook look = ShopLook::for_season(season);
        EXPECT_EQ(look.dust, dust) << static_cast<int>(season);
        EXPECT_EQ(look.snow, snow) << static_cast<int>(season);
        EXPECT_EQ(look.cobwebs, cobwebs) << static_cast<int>(season);
        EXPECT_EQ(look.poster_tint, posters) << static_cast<int>(season);
    }
}

TEST(ShopLook, TheShopTakesTheLookOfTheCosmeticEquippedWhenItsSceneStarts) {
    test::GameFixture f;
    f.use_deck({"1-BALL"});
    auto& bar = f.services.save_manager->save
                    .customization[static_cast<int64_t>(Cosmetic::COSMETIC_TYPE::BAR)];
    // Has to be set before start(), since the scene takes its look then and keeps it when the save
    // changes later.
    bar = CustomizationManager::CHRISTMAS_BAR;
    f.start();
    EXPECT_EQ(f.shop().get_view().look.season, Season::CHRISTMAS);
    bar = CustomizationManager::HALLOWEEN_BAR;
    EXPECT_EQ(f.shop().get_view().look.season, Season::CHRISTMAS);  // until the next scene
}

}  // namespace
}  // namespace game
