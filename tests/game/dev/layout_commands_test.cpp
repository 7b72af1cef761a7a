// The console's sticker and layout commands on the customization screen and the title: a layout
// saved and loaded back, the names that would leave its folder, files that are no layout, and a
// sticker dropped at the pointer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "game/dev/new_debug_commands.h"
#include "game/progression/customization_screen.h"
#include "game/progression/customization_tab.h"
#include "game/progression/sticker_manager.h"
#include "game/table/table.h"
#include "tests/game/support/menu_flow.h"

namespace game {
namespace {

using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;
using engine::ConsoleLevel;
using engine::ConsoleLine;
using ::testing::ElementsAre;

struct Layouts : test::MenuFlow {
    // Clears the console first, so the result holds only what this command printed. The lines are
    // copied out and stay valid when the next command clears them again.
    std::vector<ConsoleLine> type(const std::string& line) {
        engine::DeveloperConsole& console = services.debug_commands->console;
        console.clear_lines();
        console.execute(line);
        return {console.lines().begin(), console.lines().end()};
    }
    // A reference to the live save, so tests change the profile in place.
    SaveData& profile() { return services.save_manager->save; }
    CustomizationScreen* open_screen() {
        services.global->scenes.go_to_customization();
        // The scene change takes several frames, and the current scene is read only once it has
        // finished. The cast gives null if another scene is showing, so callers check the result
        // before using it.
        until([&] { return !services.global->scenes.transitioning; });
        input.idle(2);
        return dynamic_cast<CustomizationScreen*>(services.global->scenes.current_scene_node.get());
    }
    std::filesystem::path layouts() { return folder / NewDebugCommands::LAYOUTS_FOLDER; }
};

TEST(LayoutCommands, ALayoutSavedComesBackWholeAndItsNameStaysInItsFolder) {
    Layouts f;
    CustomizationScreen* screen = f.open_screen();
    ASSERT_NE(screen, nullptr);
    f.profile().customization[static_cast<int64_t>(COSMETIC_TYPE::TABLE_WALLS)] = "WALLS_IVORY";
    f.profile().placed_stickers = {{"STICKER_STAR", 10.0, -20.0, 0.25}};
    StickerManager& editor = *screen->customization_tab->sticker_manager;
    // The profile was edited directly, so the editor is told to build its stickers from it.
    editor.spawn_saved();
    // Holds a step to the parent folder, a slash and a colon. Slashes and the colon each become
    // "_" in the file name while the dots stay, and the reply still shows the name as typed.
    const std::string name = "../up/and:away";
    EXPECT_THAT(f.type("savelayout " + name),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Layout saved as '" + name + "'"}));
    EXPECT_TRUE(std::filesystem::exists(f.layouts() / ".._up_and_away.txt"));
    // The default-constructed iterator marks the end, so this counts the entries of the folder:
    // the one file and no subfolder made from the slashes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.layouts()), {}), 1);

    // Emptied so that whatever is found after loading can only have come from the file.
    f.profile().customization.clear();
    f.profile().placed_stickers.clear();
    editor.spawn_saved();
    EXPECT_THAT(f.type("loadlayout " + name),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Layout '" + name + "' loaded"}));
    EXPECT_EQ(f.profile().customization[static_cast<int64_t>(COSMETIC_TYPE::TABLE_WALLS)],
              "WALLS_IVORY");
    ASSERT_EQ(f.profile().placed_stickers.size(), 1u);
    EXPECT_EQ(f.profile().placed_stickers[0],
              (SaveData::PlacedSticker{"STICKER_STAR", 10.0, -20.0, 0.25}));
    // The screen rebuilt its stickers and dressed its table again.
    EXPECT_EQ(editor.get_sticker_count(), 1);
    EXPECT_EQ(screen->table->looks.wood(), *engine::Color::from_hex("#d8cbb0"));
}

TEST(LayoutCommands, WhatIsNoLayoutChangesNothingAndAMissingListClearsTheStickers) {
    Layouts f;
    // One sticker as a witness: each refused command below must leave it in place.
    f.profile().placed_stickers = {{"STICKER_STAR", 0.0, 0.0, 0.0}};
    std::filesystem::create_directories(f.layouts());
    // Valid JSON, but an array and not an object. The next file is not JSON at all, and both get
    // the same reply.
    ASSERT_TRUE(engine::Files::write_atomic(f.layouts() / "list.txt", std::string("[1, 2]")));
    ASSERT_TRUE(engine::Files::write_atomic(f.layouts() / "junk.txt", std::string("{oops")));
    ASSERT_TRUE(engine::Files::write_atomic(
        f.layouts() / "bare.txt", std::string(R"({"customization": {"4": "bar_christmas"}})")));
    for (auto [line, error] : std::vector<std::pair<std::string, std::string>>{
             {"loadlayout list", "Layout 'list' is invalid"},
             {"loadlayout junk", "Layout 'junk' is invalid"},
             {"loadlayout nope", "No layout found with name 'nope'"},
             {"savelayout \"\"", "A layout needs a name"}}) {
        EXPECT_THAT(f.type(line), ElementsAre(ConsoleLine{ConsoleLevel::ERROR, error})) << line;
        EXPECT_EQ(f.profile().placed_stickers.size(), 1u) << line;
    }
    // This file has a customization but no sticker list. It loads, and the absent list counts as
    // an empty one, so the witness sticker goes.
    f.type("loadlayout bare");
    EXPECT_TRUE(f.profile().placed_stickers.empty());
    EXPECT_TRUE(f.services.customization_manager->is_christmas_applied());
}

TEST(LayoutCommands, AStickerDropsAtThePointerWhereATableIsAndNowhereElse) {
    Layouts f;
    f.type("sticker STICKER_STAR");  // the title screen has no table
    EXPECT_TRUE(f.profile().placed_stickers.empty());
    CustomizationScreen* screen = f.open_screen();
    ASSERT_NE(screen, nullptr);
    const engine::Vec2 at{60.0f, 80.0f};
    // The spot is chosen in world coordinates while the pointer moves in screen coordinates, so it
    // goes through the camera, after the screen with the table has opened.
    f.input.frame_of(
        test::ScriptedInput::move_to(f.services.global->camera()->world_to_screen(at)));
    f.type("sticker sticker_star");  // as the completion offers it
    f.type("sticker NO_SUCH_STICKER");
    // The lower-case id is accepted and the unknown one adds nothing, so two commands leave one
    // sticker.
    ASSERT_EQ(f.profile().placed_stickers.size(), 1u);
    // Within one unit, as the position has been to screen coordinates and back.
    EXPECT_NEAR(f.profile().placed_stickers[0].x, at.x, 1.0);
    EXPECT_NEAR(f.profile().placed_stickers[0].y, at.y, 1.0);
    EXPECT_EQ(screen->customization_tab->sticker_manager->get_sticker_count(), 1);
}

}  // namespace
}  // namespace game
