// The title screen and the run set-up as a window shows them, wide and tall: drawn headless
// through the real renderer, every button stands whole on the screen and the play buttons show
// their colour where they stand.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "engine/render/image.h"
#include "game/app/services.h"
#include "game/menus/decks_menu.h"
#include "game/menus/main_menu.h"
#include "game/ui/custom_button.h"

namespace game {
namespace {

// Runs the title and the set-up popup in a headless main loop, once for each window size. The
// services are wired to the loop's input router, the menu scene is entered without a transition,
// and frames are stepped until the layout has settled. Button rectangles are then checked against
// the window's bounds, and pixels read back from the renderer show whether the play buttons were
// drawn. The set-up is opened on top of the title, so the order of the two halves matters.
struct Size {
    int width, height;
};

class MenuPicture : public testing::TestWithParam<Size> {};

INSTANTIATE_TEST_SUITE_P(WideAndTall, MenuPicture,
                         testing::Values(Size{1280, 720}, Size{720, 1280}), [](const auto& info) {
                             // Gives names such as 1280x720; GoogleTest accepts only letters,
                             // digits and underscores in them, hence the x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

/// The button's face beside its caption is green.
bool shows_green(const engine::Image& image, const CustomButton& button) {
    engine::Rect2 r = button.get_global_rect();
    // One pixel is read, a tenth of the width in from the left and at half the height: a button
    // 200 wide at x = 100 is sampled at x = 120.
    engine::Color c = image.get_pixel(static_cast<int>(r.position.x + r.size.x * 0.1f),
                                      static_cast<int>(r.center().y));
    // Green must lead both red and blue by 0.1, so a grey or white pixel fails however bright it
    // is.
    return c.g > c.r + 0.1f && c.g > c.b + 0.1f;
}

TEST_P(MenuPicture, EveryButtonStandsWholeOnTheScreen) {
    const Size size = GetParam();
    engine::MainLoop::Settings settings;
    settings.window = {"menus", size.width, size.height, /*headless=*/true};
    std::unique_ptr<engine::MainLoop> loop = engine::MainLoop::create(settings);
    if (!loop) GTEST_SKIP() << "no offscreen window here";
    // Declared after the loop and so destroyed before it, which keeps the input router alive for
    // as long as the services point at it.
    Services services;
    services.start();
    services.input_manager->set_route(&loop->input_router());
    // The factory must be in place before the transition below asks for the menu scene.
    services.global->scenes.scene_factories[Scene::MENU] = [] {
        return std::make_unique<MainMenu>();
    };
    // A profile that has answered the consent question: the title shows bare.
    services.save_manager->save.achievement_progress["analytics"] = true;
    services.global->scenes._transition_instant(Scene::MENU);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            loop->input_router().begin_frame();
            loop->tree().step(engine::MainLoop::HEADLESS_FRAME_TIME);
        }
        // Only the last frame is drawn; the steps before it just move time on.
        loop->canvas().draw_frame();
        return loop->renderer().read_pixels();
    };
    const engine::Rect2 screen{0.0f, 0.0f, static_cast<float>(size.width),
                               static_cast<float>(size.height)};
    auto on_screen = [&](const CustomButton& button) {
        engine::Rect2 r = button.get_global_rect();
        // Touching an edge still counts as on the screen; crossing it does not.
        return r.position.x >= 0.0f && r.position.y >= 0.0f && r.end().x <= screen.size.x &&
               r.end().y <= screen.size.y;
    };

    engine::Image title = frames(30);
    MainMenu& menu = *services.global->main_menu().get();
    for (const CustomButton* button :
         {menu.play_button, menu.daily_button, menu.info_button, menu.gallery_button,
          menu.customization_button, menu.settings_button, menu.exit_button, menu.home_page_button})
        EXPECT_TRUE(on_screen(*button)) << button->get_text();
    EXPECT_TRUE(shows_green(title, *menu.play_button));

    services.ui_manager->open_decks();
    // The popup gets twice the title's frames, as it must have come to rest before its buttons are
    // measured.
    engine::Image setup = frames(60);
    auto& decks = static_cast<DecksMenu&>(services.ui_manager->popup(PopupKind::DECKS));
    for (const CustomButton* button : {decks.deck_left, decks.deck_right, decks.difficulty_left,
                                       decks.difficulty_right, decks.cue_button, decks.play_button})
        EXPECT_TRUE(on_screen(*button)) << button->get_text();
    EXPECT_TRUE(shows_green(setup, *decks.play_button));
    // The services go before the loop that owns the tree, so nodes left under the root would
    // outlive them. Taking child 0 each time works because the rest move up.
    while (loop->tree().root().child_count() > 0)
        loop->tree().root().remove_child(*loop->tree().root().child(0));
}

}  // namespace
}  // namespace game
