// The table's cosmetics in the picture a player sees: the default looks are the table's own,
// three sets of a palette, a frame and a cloth each change the cloth's colour, the frame's and the
// cloth's pattern where they should, and the floor cosmetic lies round the customization table.

#include "tests/game/support/game_picture.h"

#include "game/services/customization_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace game {
namespace {

using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;

struct Region {
    engine::Color mean;
};

/// The table's last frame with these cosmetics equipped from its first.
std::optional<engine::Image> table_with(const std::map<COSMETIC_TYPE, std::string>& looks) {
    test::GamePicture game(90);
    if (!game.available()) return std::nullopt;
    return game.play([looks](engine::SceneTree&) {
        for (const auto& [type, id] : looks)
            SaveManager::get().save.customization[static_cast<int64_t>(type)] = id;
        CustomizationManager::get().cosmetics_changed.emit();
    });
}

/// World units of the table at 1280 x 720 (zoom 0.774, centre (640, 360)).
engine::Color pixel(const engine::Image& image, float x, float y) {
    return image.get_pixel(static_cast<int>(640 + x * 0.7742f),
                           static_cast<int>(360 + y * 0.7742f));
}

Region region(const engine::Image& image, engine::Rect2 world) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (float y = world.position.y; y < world.end().y; y += 2.0f) {
        for (float x = world.position.x; x < world.end().x; x += 2.0f) {
            const engine::Color c = pixel(image, x, y);
            r += c.r, g += c.g, b += c.b;
            ++n;
        }
    }
    return {engine::Color(static_cast<float>(r / n), static_cast<float>(g / n),
                          static_cast<float>(b / n))};
}

/// The share of samples of the region where the two pictures differ.
float changed(const engine::Image& a, const engine::Image& b, engine::Rect2 world) {
    int n = 0, differ = 0;
    for (float y = world.position.y; y < world.end().y; y += 2.0f) {
        for (float x = world.position.x; x < world.end().x; x += 2.0f, ++n) {
            if (pixel(a, x, y).to_rgba8() != pixel(b, x, y).to_rgba8()) ++differ;
        }
    }
    return static_cast<float>(differ) / static_cast<float>(n);
}

// The frame under the cloth between its bevel and its diamonds, and a corner of the cloth no
// ball of the opening rack reaches.
constexpr engine::Rect2 FRAME{-120.0f, 441.0f, 100.0f, 6.0f};
constexpr engine::Rect2 CLOTH{-250.0f, 270.0f, 100.0f, 100.0f};

TEST(TableLooksPicture, TheDefaultLooksAreTheTablesOwn) {
    auto image = table_with({});
    if (!image) GTEST_SKIP() << "no offscreen window here";
    const Region frame = region(*image, FRAME);
    const engine::Color wood = engine::Color::from_rgba8(92, 52, 30);
    for (auto [v, want] : {std::pair{frame.mean.r, wood.r}, std::pair{frame.mean.g, wood.g},
                           std::pair{frame.mean.b, wood.b}})
        EXPECT_NEAR(v, want, 3.0f / 255.0f) << frame.mean.to_hex();
    const Region cloth = region(*image, CLOTH);
    EXPECT_GT(cloth.mean.g, cloth.mean.r + 0.2f) << cloth.mean.to_hex();
}

TEST(TableLooksPicture, APaletteAFrameAndAClothEachShowWhereTheyBelong) {
    struct Set {
        const char* palette;
        const char* walls;
        const char* cloth;
        /// The cloth's main channel and the frame's colours.
        int cloth_channel;
        const char* wood;
        const char* wood_detail;
    };
    for (const Set& set : std::vector<Set>{
             {"COLORS_TECH", "WALLS_IVORY", "TEXTURE_STRIPES", 2, "#d8cbb0", "#f3ead6"},
             {"COLORS_FOOD", "WALLS_GOLD", "TEXTURE_CHECKS", 0, "#6b4a1a", "#e0b34a"},
             {"COLORS_SPOOKY", "WALLS_NIGHT", "TEXTURE_DOTS", 2, "#2a2d44", "#6b71a8"}}) {
        auto image = table_with({{COSMETIC_TYPE::GRADIENT, set.palette},
                                 {COSMETIC_TYPE::TABLE_WALLS, set.walls},
                                 {COSMETIC_TYPE::TABLE_MAIN, set.cloth}});
        if (!image) GTEST_SKIP() << "no offscreen window here";
        // The same without the cloth's pattern.
        auto plain = table_with(
            {{COSMETIC_TYPE::GRADIENT, set.palette}, {COSMETIC_TYPE::TABLE_WALLS, set.walls}});
        ASSERT_TRUE(plain);
        const Region cloth = region(*image, CLOTH);
        const float channels[3] = {cloth.mean.r, cloth.mean.g, cloth.mean.b};
        for (int c = 0; c < 3; ++c) {
            if (c == set.cloth_channel) continue;
            EXPECT_GT(channels[set.cloth_channel], channels[c]) << set.palette << " " << c;
        }
        EXPECT_GT(changed(*image, *plain, CLOTH), 0.15f) << set.cloth;
        EXPECT_EQ(changed(*image, *plain, FRAME), 0.0f) << set.cloth;
        // The frame lies between its base and its pattern's colour, channel by channel.
        const Region frame = region(*image, FRAME);
        const engine::Color lo = *engine::Color::from_hex(set.wood);
        const engine::Color hi = *engine::Color::from_hex(set.wood_detail);
        for (auto [v, a, b] :
             {std::tuple{frame.mean.r, lo.r, hi.r}, std::tuple{frame.mean.g, lo.g, hi.g},
              std::tuple{frame.mean.b, lo.b, hi.b}}) {
            EXPECT_GE(v, std::min(a, b) - 0.02f) << set.walls << " " << frame.mean.to_hex();
            EXPECT_LE(v, std::max(a, b) + 0.02f) << set.walls << " " << frame.mean.to_hex();
        }
    }
}

TEST(TableLooksPicture, TheFloorCosmeticLiesRoundTheCustomizationTable) {
    // The mean colour of the floor beside the table on the customization screen.
    auto floor_with = [](const char* floor) -> std::optional<engine::Color> {
        test::GamePicture game(60);
        if (!game.available()) return std::nullopt;
        auto image = game.play({}, [floor](engine::SceneTree&, long long frame) {
            if (frame != 5) return;
            SaveManager::get().save.customization[static_cast<int64_t>(COSMETIC_TYPE::SHOP_FLOOR)] =
                floor;
            Global::get().scenes._transition_instant(Scene::CUSTOMIZATION);
        });
        if (!image) return std::nullopt;
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 300; y < 700; y += 3)
            for (int x = 1100; x < 1260; x += 3, ++n) {
                const engine::Color c = image->get_pixel(x, y);
                r += c.r, g += c.g, b += c.b;
            }
        return engine::Color(static_cast<float>(r / n), static_cast<float>(g / n),
                             static_cast<float>(b / n));
    };
    auto planks = floor_with("FLOOR_BASIC");
    if (!planks) GTEST_SKIP() << "no offscreen window here";
    auto tiles = floor_with("FLOOR_TILES");
    ASSERT_TRUE(tiles);
    // Dark brown planks; pale tiles, their two greys between #a39683 and #cfc6b8.
    EXPECT_GT(planks->r, planks->b + 0.1f) << planks->to_hex();
    EXPECT_LT(planks->r, 0.4f) << planks->to_hex();
    for (float v : {tiles->r, tiles->g, tiles->b}) {
        EXPECT_GT(v, 0.5f) << tiles->to_hex();
        EXPECT_LT(v, 0.85f) << tiles->to_hex();
    }
}

}  // namespace
}  // namespace game
