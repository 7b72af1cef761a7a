// Store screenshots as a developer takes them: one Ctrl+P in a debug build, in the game as the
// app runs it, writes a picture of every store size, each laid out for its size.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/key_event.h"
#include "game/dev/new_debug_commands.h"
#include "game/dev/store_screenshots.h"
#include "game/services/global.h"
#include "tests/game/support/game_picture.h"

namespace game {
namespace {

std::unique_ptr<engine::KeyEvent> ctrl_p(bool pressed) {
    auto key = std::make_unique<engine::KeyEvent>();
    key->keycode = SDLK_p;
    key->scancode = SDL_SCANCODE_P;
    key->pressed = pressed;
    key->modifiers = engine::KEY_MOD_CTRL;
    return key;
}

/// The share of the picture's pixels that differ from its top-left one: what is drawn at all.
double drawn_share(const engine::Image& image) {
    const engine::Color corner = image.get_pixel(0, 0);
    int differing = 0, total = 0;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16, ++total)
            differing += image.get_pixel(x, y) != corner ? 1 : 0;
    return total ? static_cast<double>(differing) / total : 0.0;
}

TEST(StoreScreenshots, OneCtrlPWritesEveryStoreSizeLaidOutForItsSize) {
    // 13 captures of 0.3 s each, with a margin for the round to rack first.
    test::GamePicture picture(420);
    if (!picture.available()) GTEST_SKIP() << "no offscreen window here";
    bool captured = false;
    picture.play({}, [&](engine::SceneTree&, long long frame) {
        if (frame == 1) Global::get().IS_DEBUG_BUILD = true;
        if (frame == 60) {
            NewDebugCommands::get().screenshots.set_next_name("store");
            picture.loop().input_router().push(ctrl_p(true));
        }
        if (frame == 61) picture.loop().input_router().push(ctrl_p(false));
        if (frame > 61 && NewDebugCommands::get().capturing_screenshots()) captured = true;
    });
    EXPECT_TRUE(captured);
    const std::filesystem::path folder = picture.folder() / "screenshots";
    for (const auto& row : StoreScreenshots::SCREENSHOT_RESOLUTIONS) {
        const auto path = folder / row.category /
                          ("store_" + std::to_string(row.size.width) + "x" +
                           std::to_string(row.size.height) + ".png");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    // A tall phone and a wide computer screen: each at its own size, the game drawn across it
    // (a layout for another size would leave most of it bare or cut).
    for (const char* file : {"phone/store_1080x1920.png", "pc/store_1920x1080.png"}) {
        std::optional<engine::Image> image = engine::Image::load(folder / file);
        ASSERT_TRUE(image) << file;
        EXPECT_GT(drawn_share(*image), 0.3) << file;
        const bool tall = std::string(file).starts_with("phone");
        EXPECT_EQ(image->width(), tall ? 1080 : 1920) << file;
        EXPECT_EQ(image->height(), tall ? 1920 : 1080) << file;
    }
}

TEST(StoreScreenshots, TheKeyDoesNothingOutsideADebugBuild) {
    test::GamePicture picture(40);
    if (!picture.available()) GTEST_SKIP() << "no offscreen window here";
    bool captured = false;
    picture.play({}, [&](engine::SceneTree&, long long frame) {
        if (frame == 1) Global::get().IS_DEBUG_BUILD = false;
        if (frame == 10) picture.loop().input_router().push(ctrl_p(true));
        if (frame > 10 && NewDebugCommands::get().capturing_screenshots()) captured = true;
    });
    EXPECT_FALSE(captured);
    EXPECT_FALSE(std::filesystem::exists(picture.folder() / "screenshots"));
}

TEST(StoreScreenshots, NamesAreConfinedToTheirFolder) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (auto [typed, kept] : std::vector<Case>{{"shop", "shop"},
                                                {"day:1/shop", "day_1_shop"},
                                                {"..\\up", ".._up"},
                                                {"..", ""},
                                                {".", ""},
                                                {"", ""},
                                                {"bell\a", ""}})
        EXPECT_EQ(StoreScreenshots::safe_file_name(typed), kept) << typed;
}

}  // namespace
}  // namespace game
