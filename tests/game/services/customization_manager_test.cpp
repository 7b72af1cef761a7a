// The equipped cosmetics as the profile holds them: the defaults of a new profile, the fallbacks
// for an id that is gone or names a cosmetic of another type, a type the content has none of,
// and the seasonal bars.

#include "game/services/customization_manager.h"

#include <gtest/gtest.h>

#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/table/sticker_layout.h"
#include "tests/game/support/content_folder.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;

// Writes a small content folder and builds the managers over it, so each test starts with a fresh
// profile and known cosmetics. The files have to be written before achievements and database
// exist. Plain members would be built before the constructor body runs, so these two are pointers
// filled in at its end.
struct Looks : testing::Test {
    Looks() {
        // Two floors (the default second), one wall look, no cloth at all, two bars.
        content.write("cosmetics", "f1", R"({"id": "FLOOR_OTHER", "type": "SHOP_FLOOR"})");
        content.write("cosmetics", "f2",
                      R"({"id": "FLOOR_BASIC", "type": "SHOP_FLOOR", "texture": "planks"})");
        content.write("cosmetics", "w", R"({"id": "WALLS_X", "type": "TABLE_WALLS",
                                            "texture": "dots:#102030:#405060"})");
        content.write("cosmetics", "b1", R"({"id": "bar_default", "type": "BAR"})");
        content.write("cosmetics", "b2", R"({"id": "bar_halloween", "type": "BAR"})");
        content.write("stickers", "s", R"({"id": "S"})");
        achievements = std::make_unique<AchievementManager>(content.path);
        database = std::make_unique<BallDatabase>(content.path);
    }
    // Gives the profile's own entry for the type, by reference. Writing through it changes the
    // saved id directly and goes round set_cosmetic, which lets a test store an id that no
    // cosmetic has.
    std::string& equipped(COSMETIC_TYPE type) {
        return saves.save.customization[static_cast<int64_t>(type)];
    }
    // Asks get_cosmetic, which leaves a preview out of account. A null answer becomes "(none)", so
    // a type without cosmetics fails or passes as a string comparison and is not dereferenced.
    std::string shown(COSMETIC_TYPE type) {
        CosmeticPtr c = looks.get_cosmetic(type);
        return c ? c->id : "(none)";
    }

    // Declared first, so it is destroyed last and the folder outlives the managers built from its
    // path.
    testing_support::ContentFolder content;
    Global global;
    std::unique_ptr<AchievementManager> achievements;
    std::unique_ptr<BallDatabase> database;
    SaveManager saves;
    CustomizationManager looks;
};

TEST_F(Looks, AnIdGoneOrOfAnotherTypeFallsBackAndATypeWithNoneHasNothing) {
    // A new profile: the defaults, the default floor though it is not the first.
    EXPECT_EQ(shown(COSMETIC_TYPE::SHOP_FLOOR), "FLOOR_BASIC");
    EXPECT_EQ(shown(COSMETIC_TYPE::BAR), "bar_default");
    // No default of the type: its first.
    EXPECT_EQ(shown(COSMETIC_TYPE::TABLE_WALLS), "WALLS_X");
    EXPECT_EQ(shown(COSMETIC_TYPE::TABLE_MAIN), "(none)");
    EXPECT_EQ(shown(COSMETIC_TYPE::GRADIENT), "(none)");
    struct Case {
        const char* saved;
        const char* want;
    };
    // Each round overwrites the same entry. FLOOR_OTHER is a floor and is kept; GONE is in no
    // content file; WALLS_X exists but is a TABLE_WALLS, so finding the id is not enough and its
    // type has to match too.
    for (auto [saved, want] : std::vector<Case>{{"FLOOR_OTHER", "FLOOR_OTHER"},
                                                {"GONE", "FLOOR_BASIC"},
                                                {"WALLS_X", "FLOOR_BASIC"},
                                                {"", "FLOOR_BASIC"}}) {
        equipped(COSMETIC_TYPE::SHOP_FLOOR) = saved;
        EXPECT_EQ(shown(COSMETIC_TYPE::SHOP_FLOOR), want) << saved;
    }
}

TEST_F(Looks, OnlyTheSavedBarEntryMakesASeason) {
    EXPECT_FALSE(looks.is_halloween_applied());
    EXPECT_FALSE(looks.is_christmas_applied());
    looks.overwrite_cosmetic = database->id_to_cosmetic.at("bar_halloween");
    EXPECT_FALSE(looks.is_halloween_applied());  // a preview is no season
    int told = 0;
    // Connected after the preview was assigned, so the count of one belongs to set_cosmetic alone.
    looks.cosmetics_changed.connect_static([&] { ++told; });
    looks.set_cosmetic(*database->id_to_cosmetic.at("bar_halloween"));
    EXPECT_TRUE(looks.is_halloween_applied());
    EXPECT_EQ(told, 1);
    // The entry is changed behind the manager's back and the answers follow at once, so the season
    // is read from the profile at each call. One entry holds one id, so the two seasons exclude
    // each other.
    equipped(COSMETIC_TYPE::BAR) = CustomizationManager::CHRISTMAS_BAR;
    EXPECT_TRUE(looks.is_christmas_applied());
    EXPECT_FALSE(looks.is_halloween_applied());
}

TEST_F(Looks, APreviewShowsOnlyForItsOwnType) {
    // get_shown_cosmetic lets the preview stand in for the equipped cosmetic when the types match.
    // The bar is asked for while a floor is previewed and keeps its own, and get_cosmetic still
    // answers with the saved floor.
    looks.overwrite_cosmetic = database->id_to_cosmetic.at("FLOOR_OTHER");
    EXPECT_EQ(looks.get_shown_cosmetic(COSMETIC_TYPE::SHOP_FLOOR)->id, "FLOOR_OTHER");
    EXPECT_EQ(looks.get_shown_cosmetic(COSMETIC_TYPE::BAR)->id, "bar_default");
    EXPECT_EQ(shown(COSMETIC_TYPE::SHOP_FLOOR), "FLOOR_BASIC");
}

TEST_F(Looks, ALayoutFromTheProfileIsHeldToTheTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // Each entry is an id, x, y and a rotation. The third and fourth lie far outside or at
    // infinity, and 100.0 is more than fifteen full turns.
    std::vector<SaveData::PlacedSticker> placed = {{"S", 10.0, 20.0, 0.5},
                                                   {"GONE", 0.0, 0.0, 0.0},
                                                   {"S", 5000.0, -5000.0, 0.0},
                                                   {"S", -inf, inf, 100.0},
                                                   {"S", 249.999, 399.999, 0.0}};
    std::vector<StickerLayout::Entry> read = StickerLayout::read(placed);
    ASSERT_EQ(read.size(), 4u);  // the unknown id is skipped
    EXPECT_EQ(read[0].pos, engine::Vec2(10.0f, 20.0f));
    EXPECT_FLOAT_EQ(read[0].rot, 0.5f);
    // The far edges are exclusive: a position equal to end() fails. The checks ask for what must
    // be true, so a NaN, for which each comparison is false, would fail them as well.
    const engine::Rect2 bounds = StickerLayout::BOUNDS;
    for (const auto& entry : read) {
        EXPECT_TRUE(entry.pos.x >= bounds.position.x && entry.pos.x < bounds.end().x)
            << entry.pos.x;
        EXPECT_TRUE(entry.pos.y >= bounds.position.y && entry.pos.y < bounds.end().y)
            << entry.pos.y;
        EXPECT_TRUE(std::abs(entry.rot) < engine::TAU);
    }
    // Fifty entries too many: the surplus is dropped and the layout is still read, not refused as
    // a whole.
    placed.assign(StickerLayout::MAX_ENTRIES + 50, {"S", 0.0, 0.0, 0.0});
    EXPECT_EQ(StickerLayout::read(placed).size(), StickerLayout::MAX_ENTRIES);
}

}  // namespace
}  // namespace game
