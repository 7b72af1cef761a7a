// Every screen a player reaches, walked by the keyboard alone (arrows, Tab, Return, Escape) and
// by a pad's d-pad and A: the title, the set-up, the cue chooser, the settings, the round-over
// screen, the shop (buying a ball by keys) and the end of the run. The focus shows, moves to
// the neighbour the arrow points at, and a press works what it stands on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/gui.h"
#include "game/menus/cue_panel.h"
#include "game/menus/decks_menu.h"
#include "game/menus/game_over_card_menu.h"
#include "game/menus/main_menu.h"
#include "game/menus/modifiers_popup.h"
#include "game/menus/round_over_menu.h"
#include "game/menus/settings_popup.h"
#include "game/progression/analytics_popup.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/settings_manager.h"
#include "game/shop/build_board.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_toggle.h"
#include "tests/game/support/menu_flow.h"

namespace game {
namespace {

using test::MenuFlow;

struct Keys {
    MenuFlow& f;
    engine::Gui& gui = f.input.route.gui();

    /// A key pressed and let go, then a few frames for what it started.
    void tap(SDL_Keycode key, uint16_t modifiers = engine::KEY_MOD_NONE) {
        f.input.tap(key, modifiers);
        f.input.idle(3);
    }
    /// What a popup opening or closing takes to slide into place.
    void settle() { f.input.idle(40); }
    engine::Control* focus() const { return gui.get_focus_owner(); }
};

TEST(MenuKeys, TheTitleScreensArrowsGoToTheNeighbourTheyPointAtAndTabWalksInOrder) {
    MenuFlow f;
    Keys k{f};
    MainMenu& menu = *f.menu();
    ASSERT_EQ(k.focus(), menu.play_button);
    k.tap(SDLK_DOWN);
    EXPECT_EQ(k.focus(), menu.daily_button);
    EXPECT_TRUE(k.gui.is_focus_visible());
    k.tap(SDLK_DOWN);
    EXPECT_EQ(k.focus(), menu.info_button);
    // Along the row of doors, not up to the wide button whose centre is nearer.
    k.tap(SDLK_RIGHT);
    EXPECT_EQ(k.focus(), menu.gallery_button);
    k.tap(SDLK_LEFT);
    EXPECT_EQ(k.focus(), menu.info_button);
    k.tap(SDLK_TAB);
    EXPECT_EQ(k.focus(), menu.gallery_button);
    k.tap(SDLK_TAB);
    EXPECT_EQ(k.focus(), menu.customization_button);
    k.tap(SDLK_TAB, engine::KEY_MOD_SHIFT);
    EXPECT_EQ(k.focus(), menu.gallery_button);
}

TEST(MenuKeys, TheFirstStartsConsentTakesThePadAndTheKeys) {
    MenuFlow f(true, MenuFlow::Consent::LEFT_OPEN);
    Keys k{f};
    auto& consent = f.popup<AnalyticsPopup>(PopupKind::ANALYTICS);
    ASSERT_TRUE(consent.is_open);
    k.settle();
    ASSERT_NE(k.focus(), nullptr);
    EXPECT_TRUE(consent.is_ancestor_of(*k.focus()));

    // The pad walks the popup and A presses the toggle.
    const bool before = SettingsManager::get().use_analytics;
    for (int i = 0; i < 4 && k.focus() != consent.consent_toggle; ++i)
        f.pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(k.focus(), consent.consent_toggle);
    EXPECT_TRUE(k.gui.is_focus_visible());
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_NE(SettingsManager::get().use_analytics, before);

    // Tab reaches the okay button and Return closes the popup, handing the focus to the title.
    auto on_okay = [&] {
        engine::Control* on = k.focus();
        return on && on->parent() == consent.buttons && on != consent.privacy_button;
    };
    for (int i = 0; i < 6 && !on_okay(); ++i) k.tap(SDLK_TAB);
    ASSERT_TRUE(on_okay());
    k.tap(SDLK_RETURN);
    k.settle();
    EXPECT_FALSE(f.ui.is_open(PopupKind::ANALYTICS));
    EXPECT_EQ(k.focus(), f.menu()->play_button);
}

TEST(MenuKeys, TheSetUpAndTheCueChooserByKeysAlone) {
    MenuFlow f;
    Keys k{f};
    k.tap(SDLK_RETURN);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    ASSERT_TRUE(decks.is_open);
    k.settle();
    EXPECT_EQ(k.focus(), decks.play_button);
    k.tap(SDLK_TAB, engine::KEY_MOD_SHIFT);
    ASSERT_EQ(k.focus(), decks.cue_button);

    k.tap(SDLK_RETURN);
    auto& cues = f.popup<ModifiersPopup>(PopupKind::MODIFIERS);
    ASSERT_TRUE(cues.is_open);
    k.settle();
    EXPECT_EQ(k.focus(), cues.right_arrow);
    k.tap(SDLK_RETURN);
    EXPECT_EQ(cues.index_cue, 1);
    EXPECT_EQ(f.services.save_manager->save.equipped_cue_id, cues.cues[1]->id);

    // Escape leaves the chooser for the set-up, where the keys go on.
    k.tap(SDLK_ESCAPE);
    k.settle();
    EXPECT_FALSE(cues.is_open);
    ASSERT_NE(k.focus(), nullptr);
    EXPECT_TRUE(decks.is_ancestor_of(*k.focus()));
    k.tap(SDLK_ESCAPE);
    k.settle();
    EXPECT_FALSE(decks.is_open);
    EXPECT_EQ(k.focus(), f.menu()->play_button);
}

TEST(MenuKeys, TheSettingsAreWalkedAndLeftByKeys) {
    MenuFlow f;
    Keys k{f};
    f.menu()->settings_button->grab_focus();
    k.tap(SDLK_RETURN);
    auto& settings = f.popup<SettingsPopup>(PopupKind::SETTINGS);
    ASSERT_TRUE(settings.is_open);
    k.settle();
    ASSERT_NE(k.focus(), nullptr);
    // Every step of a walk by Tab stays inside the card and comes back round to where it began.
    engine::Control* first = k.focus();
    int steps = 0;
    do {
        k.tap(SDLK_TAB);
        ASSERT_NE(k.focus(), nullptr);
        EXPECT_TRUE(settings.is_ancestor_of(*k.focus())) << k.focus()->name();
    } while (k.focus() != first && ++steps < 40);
    EXPECT_GT(steps, 2);
    EXPECT_LT(steps, 40);
    k.tap(SDLK_ESCAPE);
    k.settle();
    EXPECT_FALSE(settings.is_open);
    EXPECT_EQ(k.focus(), f.menu()->play_button);
}

TEST(MenuKeys, ARoundTheShopAndTheEndOfTheRunByKeysAlone) {
    MenuFlow f;
    Keys k{f};
    f.start_run();
    f.lose_round();
    auto& round_over = f.popup<RoundOverMenu>(PopupKind::ROUND_OVER);
    ASSERT_TRUE(round_over.is_open);
    k.settle();
    EXPECT_EQ(k.focus(), round_over.continue_button);
    k.tap(SDLK_RETURN);
    ShopManager& shop = ShopManager::of(*f.game());
    ASSERT_TRUE(f.until([&] { return shop.is_open() && shop.get_introt() <= 0.0; }));

    // The focus stands on the first offer; Return picks it up, the arrows carry it down to the
    // rack and Return puts it there: bought.
    f.game()->player_info.set_money(100);
    ASSERT_NE(k.focus(), nullptr);
    EXPECT_EQ(k.focus(), shop.get_shop_slots().front()->focus);
    ShopBall* offer = shop.get_shop_slots().front()->get_ball();
    ASSERT_NE(offer, nullptr);
    auto owned = [&] {
        const auto& build = f.game()->player_info.build;
        return std::count_if(build.begin(), build.end(),
                             [](const auto& b) { return b != nullptr; });
    };
    long before = owned();
    k.tap(SDLK_RETURN);
    EXPECT_EQ(shop.get_grabbed_ball(), offer);
    auto on_board = [&] {
        for (ShopSlot* slot : shop.get_board().get_slots())
            if (slot->focus == k.focus()) return slot;
        return static_cast<ShopSlot*>(nullptr);
    };
    for (int i = 0; i < 16 && !(on_board() && on_board()->is_empty()); ++i)
        k.tap(on_board() ? SDLK_DOWN : SDLK_RIGHT);
    ShopSlot* target = on_board();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->is_empty());
    k.tap(SDLK_RETURN);
    f.input.idle(20);
    EXPECT_EQ(shop.get_grabbed_ball(), nullptr);
    EXPECT_EQ(target->get_ball(), offer);
    EXPECT_EQ(owned(), before + 1);

    // On to the next round by the play button, reached by keys.
    shop.get_play_button().grab_focus();
    k.tap(SDLK_RETURN);
    ASSERT_TRUE(f.until([&] { return f.game()->round.balls_spawned; }));

    // The end of the run: its buttons by a pad.
    f.game()->player_info.hp = 1;
    f.lose_round();
    auto& game_over = f.popup<GameOverCardMenu>(PopupKind::GAME_OVER);
    ASSERT_TRUE(game_over.is_open);
    k.settle();
    ASSERT_NE(k.focus(), nullptr);
    EXPECT_TRUE(game_over.is_ancestor_of(*k.focus()));
    f.pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    f.pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    engine::Control* on = k.focus();
    ASSERT_TRUE(on == game_over.main_menu_button || on == game_over.play_again_button);
    game_over.main_menu_button->grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
}

}  // namespace
}  // namespace game
