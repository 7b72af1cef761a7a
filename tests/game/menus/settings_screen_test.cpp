// The settings screen, the accessibility popup and the language choice as a player works them,
// by input events only: each control writes its setting, the setting takes effect at once and
// the next start on the same user folder has it; the run buttons, the way out of the game, the
// profile's restore and the developer export.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/main_loop.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/clipboard.h"
#include "engine/io/content_folder.h"
#include "engine/io/files.h"
#include "engine/io/os.h"
#include "engine/text/font.h"
#include "game/data/cosmetic.h"
#include "game/effects/effect_manager.h"
#include "game/menus/accessibility_popup.h"
#include "game/menus/language_list_selector.h"
#include "game/menus/language_popup.h"
#include "game/menus/language_warning_popup.h"
#include "game/menus/round_over_menu.h"
#include "game/menus/settings_popup.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_slider.h"
#include "game/ui/custom_tab_container.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/locale_sized_label.h"
#include "game/ui/multiselect_button.h"
#include "game/ui/toggle_selector.h"
#include "tests/game/support/menu_flow.h"

namespace game {
namespace {

using test::MenuFlow;
using test::ScriptedInput;

// Plays the settings screen and the popups that open over it through clicks, key taps and pad
// presses on a MenuFlow, then reads the outcome from the settings manager, the audio device, the
// shared engine services or the files in the user folder. The usual path is open_from_title, then
// open_tab, then a click on a control of that tab; from a run the escape key opens the same popup
// over the shop. Tests that check what survives a restart set keep_folder on a first flow, let it
// end with its scope, and build another with fresh_folder false on the same folder. Popups are
// held by reference across closing and opening again, so a test can see what opening sets anew.
SettingsPopup& settings_popup(MenuFlow& f) {
    return f.popup<SettingsPopup>(PopupKind::SETTINGS);
}

/// The title screen's settings button, pressed.
SettingsPopup& open_from_title(MenuFlow& f) {
    f.click(*f.menu()->settings_button);
    SettingsPopup& s = settings_popup(f);
    // A failed opening is recorded without stopping here, as ASSERT needs a function that returns
    // void; the caller gets its reference either way.
    EXPECT_TRUE(s.is_open);
    return s;
}

// One index serves both the selector's toggles and the container's current tab, so the two must
// stand in the same order. The ASSERT leaves this helper alone: after a failure the calling test
// still goes on to its next line.
void open_tab(MenuFlow& f, SettingsPopup& s, int tab) {
    f.click(*s.tab_selector->toggles()[tab]);
    ASSERT_EQ(s.tab_container->current, tab);
}

/// A press and release on the slider's track at `share` of its length, where the popup's zoom
/// puts it on the screen.
void slide(MenuFlow& f, const CustomSlider& slider, float share) {
    // The idling comes before the rectangles are read, since the click goes to the place they give
    // at this moment and would miss a slider that moved afterwards.
    f.input.idle(40);
    const engine::Rect2 area = slider.area_rect();
    const engine::Rect2 shown = slider.get_global_rect();
    const engine::Vec2 size = slider.get_size();
    // The point in the slider's own units: `share` along the track and halfway down it. With a
    // track that starts at 10 and is 200 long, a share of 0.5 gives x = 110.
    const engine::Vec2 local{area.position.x + area.size.x * share, area.center().y};
    // Scales the local point by shown size over own size. If the slider is 220 wide and shown 110
    // wide, the local x of 110 lands 55 from its shown left edge.
    f.input.click(shown.position +
                  engine::Vec2{local.x * shown.size.x / size.x, local.y * shown.size.y / size.y});
}

TEST(SettingsScreen, EveryControlWritesItsSettingAtOnceAndTheNextStartKeepsIt) {
    // Declared outside the first flow's scope, because it is compared with the second start after
    // the first settings manager has gone.
    SettingsValues chosen;
    {
        MenuFlow f;
        // The flow at the end of the test starts on what this one leaves in the user folder.
        f.keep_folder = true;
        SettingsManager& settings = *f.services.settings_manager;
        SettingsPopup& s = open_from_title(f);
        EXPECT_EQ(s.tab_container->current, 0);
        EXPECT_TRUE(s.precise_shot_toggle->is_visible_in_tree());
        // is_visible_in_tree also says no for a control on a tab that is not the current one,
        // which is how the tabs are told apart here. The is_visible checks further down ask about
        // the control's own flag.
        EXPECT_FALSE(s.fullscreen_toggle->is_visible_in_tree());

        f.click(*s.precise_shot_toggle);
        EXPECT_EQ(settings.shot_mode, SHOT_MODES::PRECISE);
        // Shake is on in a fresh profile, so a single press turns it off.
        f.click(*s.screen_shake_toggle);
        EXPECT_FALSE(settings.is_screen_shake);

        open_tab(f, s, 1);
        EXPECT_FALSE(s.precise_shot_toggle->is_visible_in_tree());
        f.click(*s.fullscreen_toggle);
        EXPECT_TRUE(settings.is_fullscreen);
        // A resolution can be picked only in a window, so the selector goes away in fullscreen.
        // The second press brings it back, and the click on its arrow below needs it there.
        EXPECT_FALSE(s.resolution_selector->is_visible());
        f.click(*s.fullscreen_toggle);
        EXPECT_FALSE(settings.is_fullscreen);
        EXPECT_TRUE(s.resolution_selector->is_visible());
        f.click(*s.resolution_selector->button_right);
        // One step to the right of a fresh profile's resolution. The extra parentheses keep the
        // comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(settings.resolution, (std::pair{1366, 768}));
        // Checked before the press as well, so that the change two lines on is known to come from
        // the toggle.
        EXPECT_TRUE(EffectManager::get().are_screen_effects_shown());
        f.click(*s.crt_toggle);
        EXPECT_FALSE(settings.use_crt);
        EXPECT_FALSE(EffectManager::get().are_screen_effects_shown());
        f.click(*s.particles_toggle);
        // The setting runs opposite to its toggle: switching particles off stores true.
        EXPECT_TRUE(settings.disable_particles);
        EXPECT_FALSE(s.battery_toggle->is_visible());  // phones only

        open_tab(f, s, SettingsPopup::SOUND_TAB);
        const engine::AudioDevice& device = f.services.audio_manager->device();
        // With pips a ninth apart, 0.99 x 9 = 8.91 is nearest to the ninth pip, so the volume
        // becomes exactly 1.0.
        slide(f, *s.music_slider, 0.99f);
        EXPECT_DOUBLE_EQ(settings.music_volume, 1.0);
        EXPECT_NEAR(device.bus_volume_db(AudioManager::MUSIC_BUS), -4.46, 0.01);  // full, for music
        // The slider snaps to its pips, a ninth apart.
        const float step = s.sfx_slider->step();
        slide(f, *s.sfx_slider, 2.0f * step);
        // Two steps are about 0.222, and the right key below adds one more for about 0.333. The
        // step is a float and the volume is compared as a double, hence the small tolerance.
        EXPECT_NEAR(settings.sfx_volume, 2.0f * step, 1e-6);
        EXPECT_NEAR(device.bus_volume_db(AudioManager::SFX_BUS),
                    AudioManager::volume_to_db(2.0f * step), 0.01);
        // The keyboard works the slider it has clicked too.
        f.input.tap(SDLK_RIGHT);
        EXPECT_NEAR(settings.sfx_volume, 3.0f * step, 1e-6);

        // Leaving by cancel saves the profile.
        int writes = f.services.save_manager->profile_writes;
        f.input.tap(SDLK_ESCAPE);
        EXPECT_FALSE(s.is_open);
        // The count was taken just before the cancel, so this one write belongs to the closing
        // alone and not to the controls pressed earlier.
        EXPECT_EQ(f.services.save_manager->profile_writes, writes + 1);
        // Copied while the flow still lives; `settings` refers to a manager that ends with it.
        chosen = settings;

        // It opens again on its first tab, with the controls as the settings stand.
        open_from_title(f);
        // The popup was left on the sound tab and is the same object, so the 0 comes from opening
        // it again.
        EXPECT_EQ(s.tab_container->current, 0);
        EXPECT_TRUE(s.precise_shot_toggle->active);
        EXPECT_FALSE(s.screen_shake_toggle->active);
    }
    // Nothing is clicked in this flow: whatever it shows was read from the profile and applied
    // during the start.
    MenuFlow again(/*fresh_folder=*/false);
    const SettingsManager& settings = *again.services.settings_manager;
    EXPECT_EQ(settings.shot_mode, SHOT_MODES::PRECISE);
    EXPECT_FALSE(settings.is_screen_shake);
    EXPECT_EQ(settings.resolution, chosen.resolution);
    EXPECT_FALSE(settings.use_crt);
    EXPECT_FALSE(EffectManager::get().are_screen_effects_shown());
    EXPECT_TRUE(settings.disable_particles);
    EXPECT_DOUBLE_EQ(settings.music_volume, 1.0);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, chosen.sfx_volume);
    // The device belongs to the new flow's audio manager and no slider has moved, so the level was
    // worked out from the loaded volume. Reading the setting alone would not show that it is
    // heard.
    EXPECT_NEAR(again.services.audio_manager->device().bus_volume_db(AudioManager::SFX_BUS),
                AudioManager::volume_to_db(chosen.sfx_volume), 0.01);
}

TEST(SettingsScreen, OnAPhoneTheBatterySaverCapsTheFrameRateAndTheWindowControlsHide) {
    // Set before the loop and the flow are built, so that the whole start takes place as on a
    // phone.
    engine::Os::set_platform_override("Android");
    {
        engine::MainLoop::Settings headless;
        headless.window = {"settings", 64, 64, /*headless=*/true};
        std::unique_ptr<engine::MainLoop> loop = engine::MainLoop::create(headless);
        if (!loop) GTEST_SKIP() << "no offscreen window here";
        MenuFlow f;
        // The frame cap lives in the main loop, so the settings manager needs one to act on. It
        // gets a plain pointer, and the test keeps ownership.
        f.services.settings_manager->set_loop(loop.get(), /*keep_window_size=*/true);
        SettingsPopup& s = open_from_title(f);
        EXPECT_FALSE(s.exit_game_button->is_visible());
        open_tab(f, s, 1);
        EXPECT_FALSE(s.fullscreen_toggle->is_visible());
        EXPECT_FALSE(s.resolution_selector->is_visible());
        // Read before the press too: the battery saver has to take the cap from 60 down to 30, at
        // once and without a restart.
        EXPECT_EQ(loop->frame_cap(), 60);
        f.click(*s.battery_toggle);
        EXPECT_TRUE(f.services.settings_manager->low_fps_mode);
        EXPECT_EQ(loop->frame_cap(), 30);
        // Takes the loop away from the manager before the scope ends and both are destroyed.
        f.services.settings_manager->set_loop(nullptr, false);
    }
    engine::Os::set_platform_override("");
}

TEST(SettingsScreen, InARunItOffersTheRunButtonsAndTheMainMenuFromTheShopSavesTheRun) {
    MenuFlow f;
    f.start_run("7");
    // The way to the shop: a lost round brings up the round over menu, and its continue button
    // leads on to the shop.
    f.lose_round();
    f.click(*f.popup<RoundOverMenu>(PopupKind::ROUND_OVER).continue_button);
    // Waits for two things, the open shop and get_introt() run down to zero, so the escape below
    // does not arrive during the countdown.
    ASSERT_TRUE(f.until([&] {
        return ShopManager::of(*f.game()).is_open() &&
               ShopManager::of(*f.game()).get_introt() <= 0.0;
    }));

    // The back request opens the settings over the shop.
    f.input.tap(SDLK_ESCAPE);
    SettingsPopup& s = settings_popup(f);
    ASSERT_TRUE(s.is_open);
    EXPECT_TRUE(s.continue_button->is_visible());
    EXPECT_TRUE(s.main_menu_button->is_visible_in_tree());
    EXPECT_FALSE(s.restart_button->disabled());
    // Leaving the game, choosing a language and restoring a profile are offered from the title;
    // during a run these three buttons stay hidden.
    EXPECT_FALSE(s.exit_game_button->is_visible());
    EXPECT_FALSE(s.language_button->is_visible());
    EXPECT_FALSE(s.restore_profile_button->is_visible());
    f.click(*s.continue_button);
    EXPECT_FALSE(s.is_open);
    // Closing has to lift the pause as well, or the run would stand still behind a closed popup.
    EXPECT_FALSE(f.tree.is_paused());

    // In a daily there is no restarting.
    f.services.global->run_mode = RunMode::DAILY;
    // The popup is the object seen a moment ago with restart allowed, so opening it has to work
    // out the button's state anew from the run mode.
    f.input.tap(SDLK_ESCAPE);
    EXPECT_TRUE(s.restart_button->disabled());
    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(s.is_open);
    // Back to a normal run, so that the save checked below is that of an ordinary one.
    f.services.global->run_mode = RunMode::NORMAL;

    // Money that came after the shop's last save goes with the run to the main menu.
    PlayerInfo& player = f.game()->player_info;
    // Seven more than the player had: a save made earlier in the shop would hold the old sum and
    // fail the last check.
    const int64_t money = player.money + 7;
    player.set_money(money);
    f.input.tap(SDLK_ESCAPE);
    f.click(*s.main_menu_button);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    // Reads the run back from storage into run_state, so the comparison is with what was saved and
    // not with the live player.
    f.services.save_manager->load_run_state();
    ASSERT_NE(f.services.save_manager->run_state, nullptr);
    EXPECT_EQ(f.services.save_manager->run_state->money, money);
}

TEST(SettingsScreen, TheRunShareButtonsCopyTheRunAndPlayItBackFromTheClipboard) {
    // The clipboard lives in the window system: an offscreen window brings one.
    engine::MainLoop::Settings headless;
    headless.window = {"share", 64, 64, /*headless=*/true};
    std::unique_ptr<engine::MainLoop> loop = engine::MainLoop::create(headless);
    // The clipboard is tried only once a loop exists, as the check stops at the first failure. The
    // loop is declared before the flow and therefore outlives it, which keeps the clipboard
    // available to the end.
    if (!loop || !engine::Clipboard::set_text("")) GTEST_SKIP() << "no clipboard here";
    MenuFlow f;
    f.start_run("7");
    f.lose_round();
    f.click(*f.popup<RoundOverMenu>(PopupKind::ROUND_OVER).continue_button);
    ASSERT_TRUE(f.until([&] { return ShopManager::of(*f.game()).is_open(); }));
    // Kept as the mark by which the run played back later is recognised, along with its seed.
    const int64_t money = f.game()->player_info.money;

    // Players never see the two buttons; a developer shows them.
    f.input.tap(SDLK_ESCAPE);
    SettingsPopup& s = settings_popup(f);
    ASSERT_TRUE(s.is_open);
    EXPECT_FALSE(s.copy_run_button->is_visible());
    EXPECT_FALSE(s.load_run_button->is_visible());
    // show() lifts the button's own hidden flag and nothing more; its tab has to be the current
    // one for a click to reach it.
    open_tab(f, s, 3);
    s.copy_run_button->show();
    f.click(*s.copy_run_button);
    const std::string code = engine::Clipboard::get_text();
    EXPECT_TRUE(SaveManager::is_valid_share_code(code));
    f.click(*s.main_menu_button);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    // Going to the main menu saved the run. With that save deleted, the clipboard is the one place
    // it can come back from.
    f.services.save_manager->delete_saved_run();

    // Something else on the clipboard plays nothing.
    engine::Clipboard::set_text("not a run");
    SettingsPopup& title_settings = open_from_title(f);
    open_tab(f, title_settings, 3);
    title_settings.load_run_button->show();
    f.click(*title_settings.load_run_button);
    // Gives a run started by mistake the time to leave the title before the check that we are
    // still there.
    f.input.idle(30);
    EXPECT_TRUE(f.at_title());

    engine::Clipboard::set_text(code);
    // The refused text left the settings open on the same tab, so the button can be pressed again
    // straight away.
    f.click(*title_settings.load_run_button);
    // There is no game on the title, so the pointer is tested first. The run resumes in the shop,
    // where it was copied.
    ASSERT_TRUE(f.until([&] { return f.game() && f.game()->round.in_shop; }));
    EXPECT_EQ(f.game()->player_info.money, money);
    EXPECT_EQ(f.services.global->seed_text(), "7");
}

TEST(SettingsScreen, QuittingFromItWritesEverySaveBeforeTheProgramEnds) {
    MenuFlow f;
    bool quit = false;
    // The title only asks for the end of the program through this signal; the test listens and
    // stays alive to look at the files.
    f.menu()->exit_requested.connect(f.menu(), [&] { quit = true; });
    SettingsPopup& s = open_from_title(f);
    f.click(*s.screen_shake_toggle);  // only in the live profile until something saves it
    f.click(*s.exit_game_button);
    EXPECT_TRUE(quit);
    // Read from the disk directly after the click, with no frames and no settling in between: by
    // the time the exit is requested the profile must already be written.
    std::optional<std::string> profile =
        engine::Files::read_text(f.folder / SaveManager::PROFILE_FILE);
    ASSERT_TRUE(profile.has_value());
    nlohmann::json saved = nlohmann::json::parse(*profile, nullptr, false);
    EXPECT_EQ(saved["settings"]["is_screen_shake"], false) << *profile;
}

TEST(SettingsScreen, RestoringTheOverwrittenProfileSwapsItOrSaysThereIsNone) {
    MenuFlow f;
    SaveManager& saves = *f.services.save_manager;
    SettingsPopup& s = open_from_title(f);
    open_tab(f, s, 3);
    EXPECT_TRUE(s.restore_profile_button->disabled());  // nothing in the slot
    f.input.tap(SDLK_ESCAPE);

    // A copy of the live profile with a cue id of its own, so that a glance at the id tells which
    // of the two is in use.
    SaveData earlier = saves.save;
    earlier.equipped_cue_id = "from_the_slot";
    ASSERT_TRUE(saves.store_overwritten_save(earlier));
    auto& confirm = f.popup<ConfirmPopup>(PopupKind::CONFIRM);

    // The slot breaks while the screen is open: nothing is swapped, and the button says so.
    open_from_title(f);
    open_tab(f, s, 3);
    ASSERT_FALSE(s.restore_profile_button->disabled());
    // The stream is a temporary that closes at the end of this statement, so the broken text is on
    // the disk before the button is pressed.
    std::ofstream(f.folder / SaveManager::OVERWRITTEN_FILE) << "{ not a profile";
    // Taken by value before the attempt, to show afterwards that a failed restore left the live
    // profile alone.
    const std::string live_cue = saves.save.equipped_cue_id;
    f.click(*s.restore_profile_button);
    ASSERT_TRUE(confirm.is_open);
    f.click(*confirm.yes_button);
    EXPECT_EQ(saves.save.equipped_cue_id, live_cue);
    // Pressing was allowed because the slot was good when the screen opened. The failure is found
    // only on reading it, and the button then changes its text and locks without a reopening.
    EXPECT_EQ(s.restore_profile_button->get_text(), "UI_RESTORE_SAVE_EMPTY");
    EXPECT_TRUE(s.restore_profile_button->disabled());
    EXPECT_TRUE(s.is_open);
    f.input.tap(SDLK_ESCAPE);

    // A slot that reads takes over, and the screen closes onto the title reloaded.
    ASSERT_TRUE(saves.store_overwritten_save(earlier));
    open_from_title(f);
    open_tab(f, s, 3);
    // Opening checks the slot again: the text for an empty slot from the failed attempt has to be
    // gone.
    EXPECT_EQ(s.restore_profile_button->get_text(), "UI_RESTORE_SAVE");
    f.click(*s.restore_profile_button);
    f.click(*confirm.yes_button);
    // Read straight after the confirmation: the profile is replaced and the popup closed at once,
    // while the title may take some frames more.
    EXPECT_EQ(saves.save.equipped_cue_id, "from_the_slot");
    EXPECT_FALSE(s.is_open);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
}

TEST(SettingsScreen, TheExportCopiesTheUserFolderInDebugBuildsOnlyAndSaysWhetherAllWent) {
    MenuFlow f;
    namespace fs = std::filesystem;
    // Beside the user folder and not inside it, so the export never copies its own output. A
    // folder named `abc` gets `abc_export`.
    const fs::path target = f.folder.parent_path() / (f.folder.filename().string() + "_export");
    // Clears what an interrupted earlier run may have left, which would otherwise satisfy the
    // exists checks.
    fs::remove_all(target);
    // A file one level down shows that the copy goes into subfolders and does not stop at the top.
    fs::create_directories(f.folder / "debug_runs");
    std::ofstream(f.folder / "debug_runs" / "one.json") << "{}";
    SettingsPopup& s = open_from_title(f);
    s.export_folder = target;
    open_tab(f, s, 3);
    EXPECT_FALSE(s.export_button->is_visible());  // a release build

    f.services.global->IS_DEBUG_BUILD = true;
    // Closed and opened again after the flag changes, so that opening shows the button for the new
    // kind of build.
    f.input.tap(SDLK_ESCAPE);
    open_from_title(f);
    open_tab(f, s, 3);
    ASSERT_TRUE(s.export_button->is_visible());
    f.click(*s.export_button);
    EXPECT_EQ(s.export_button->get_text(), "Exported");
    EXPECT_TRUE(fs::exists(target / SaveManager::PROFILE_FILE));
    EXPECT_TRUE(fs::exists(target / "debug_runs" / "one.json"));

    // A target that cannot be made: nothing claims it was exported.
    fs::remove_all(target);
    std::ofstream(target) << "a file where the folder should go";
    f.click(*s.export_button);
    EXPECT_EQ(s.export_button->get_text(), "Export failed");
    // The target lies outside the flow's own folder, so the test removes it itself. remove_all
    // takes a plain file as well as a folder.
    fs::remove_all(target);
}

TEST(SettingsScreen, AShowcaseResetStartsAFreshProfileThatKeepsTheWindow) {
    MenuFlow f;
    SaveManager& saves = *f.services.save_manager;
    SettingsManager& settings = *f.services.settings_manager;
    // Three marks to follow through the reset: the resolution has to survive it, while the shake
    // setting and the cue id have to return to their defaults.
    settings.set_resolution({1600, 900});
    settings.set_is_screen_shake(false);
    saves.save.equipped_cue_id = "played_before";
    SettingsPopup& s = open_from_title(f);
    open_tab(f, s, 3);
    EXPECT_FALSE(s.reset_button->is_visible());
    f.input.tap(SDLK_ESCAPE);

    f.services.global->IS_SHOWCASE_BUILD = true;
    open_from_title(f);
    open_tab(f, s, 3);
    ASSERT_TRUE(s.reset_button->is_visible());
    f.click(*s.reset_button);
    EXPECT_FALSE(s.is_open);
    EXPECT_TRUE(f.at_title());
    // Compared with a newly made SaveData, so the check keeps holding if the default cue changes.
    EXPECT_EQ(saves.save.equipped_cue_id, SaveData{}.equipped_cue_id);
    EXPECT_EQ(settings.resolution, (std::pair{1600, 900}));
    EXPECT_TRUE(settings.is_screen_shake);
    // The new profile is not bare: a showcase starts with the analytics and daily steps already
    // marked, the Halloween bar equipped and its achievement unlocked. Progress entries have a
    // type of their own, so the bool is wrapped for the comparison.
    EXPECT_EQ(saves.save.achievement_progress["analytics"], SaveData::Progress(true));
    EXPECT_EQ(saves.save.tutorial_progress["daily"], true);
    EXPECT_EQ(saves.save.customization[static_cast<int64_t>(Cosmetic::COSMETIC_TYPE::BAR)],
              "bar_halloween");
    EXPECT_TRUE(saves.save.unlocked_achievements["play_halloween"]);
    EXPECT_FALSE(engine::Files::exists(f.folder / SaveManager::RUN_FILE));
}

TEST(SettingsScreen, TheAccessibilityPopupOpensOverItAndWritesTheShotConfirmation) {
    MenuFlow f;
    SettingsPopup& s = open_from_title(f);
    f.click(*s.accessibility_button);
    auto& accessibility = f.popup<AccessibilityPopup>(PopupKind::ACCESSIBILITY);
    ASSERT_TRUE(accessibility.is_open);
    // Off in a fresh profile, so the press that follows turns it on.
    EXPECT_FALSE(accessibility.shoot_confirmation_toggle->active);
    f.click(*accessibility.shoot_confirmation_toggle);
    EXPECT_TRUE(f.services.settings_manager->shoot_confirmation);
    f.pad(SDL_CONTROLLER_BUTTON_B);  // a pad's cancel closes the top one only
    EXPECT_FALSE(accessibility.is_open);
    EXPECT_TRUE(s.is_open);
}

/// The real English texts with two made-up translations beside them: one that names itself in
/// Cyrillic, one in Chinese characters, and one that does not name itself.
void load_test_locales() {
    // The server is shared by the process, so these texts stay loaded through the flows the
    // language test builds one after another. It has to be called before the first of them starts.
    engine::TranslationServer& server = engine::TranslationServer::get();
    server.load_folder(engine::ContentFolder::file("translations"));
    // Holds just the entries the test looks at: the language's own name for the list, and the word
    // expected in the popup's title.
    server.load_po("ru",
                   "msgid \"UI_NATIVE_LANGUAGE\"\nmsgstr \"Русский\"\n\n"
                   "msgid \"UI_LANGUAGE\"\nmsgstr \"Язык\"\n",
                   "test.po");
    server.load_po("zh_CN", "msgid \"UI_NATIVE_LANGUAGE\"\nmsgstr \"简体中文\"\n", "test.po");
    server.load_po("eo", "msgid \"UI_PLAY\"\nmsgstr \"Ludi\"\n", "test.po");
}

TEST(LanguageChoice, ListsTheLocalesThatNameThemselvesAndSwitchesTextsAndFontsAtOnce) {
    load_test_locales();
    {
        MenuFlow f;
        f.keep_folder = true;
        SettingsPopup& s = open_from_title(f);
        f.click(*s.language_button);
        auto& languages = f.popup<LanguagePopup>(PopupKind::LANGUAGE);
        ASSERT_TRUE(languages.is_open);
        LanguageListSelector& list = *languages.lang_selector;
        const auto listed = [&](const char* code) {
            return std::ranges::find(list.codes, code) != list.codes.end();
        };
        EXPECT_TRUE(listed("en") && listed("ru") && listed("zh_CN"));
        // This translation has a text for the play button but none for its own name, and that name
        // is what puts a language on the list.
        EXPECT_FALSE(listed("eo"));
        EXPECT_TRUE(list.toggle_of("en")->active);
        EXPECT_EQ(list.toggle_of("ru")->get_text(), "Русский");

        f.click(*list.toggle_of("ru"));
        EXPECT_EQ(f.services.settings_manager->language, "ru");
        EXPECT_EQ(engine::TranslationServer::get().get_locale(), "ru");
        // Choosing does not close the popup, so its list and title have to change in place.
        EXPECT_TRUE(languages.is_open);
        EXPECT_TRUE(list.toggle_of("ru")->active);
        EXPECT_FALSE(list.toggle_of("en")->active);
        EXPECT_NE(languages.title_label->get_text().find("Язык"), std::string::npos);
        EXPECT_EQ(engine::FontLibrary::get().primary_font(),
                  engine::FontLibrary::display_font_path());
        // Russian changes the primary font but leaves this flag down; of the two translations
        // tried, the Chinese one raises it.
        EXPECT_FALSE(f.ui.using_nonjua_font);

        f.click(*list.toggle_of("zh_CN"));
        EXPECT_EQ(engine::FontLibrary::get().primary_font(), engine::FontLibrary::cjk_font_path());
        EXPECT_TRUE(f.ui.using_nonjua_font);
        // Back to Russian, both for the caption size below and because the next start has to find
        // it in the profile.
        f.click(*list.toggle_of("ru"));

        // The long-word captions take their small size in Russian.
        f.input.tap(SDLK_ESCAPE);
        EXPECT_FALSE(languages.is_open);
        open_tab(f, s, SettingsPopup::SOUND_TAB);
        // The caption is reached as the first child of the slider's parent. If the row is built in
        // another order the cast gives null, and the ASSERT stops before it is used.
        auto* caption =
            dynamic_cast<LocaleSizedLabel*>(s.music_slider->get_parent_control()->child(0));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->get_font_size(), LocaleSizedLabel::MINIFIED_SIZE);
        // Closing the settings saves the profile, and so the language reaches the next flow.
        f.input.tap(SDLK_ESCAPE);
    }
    {
        MenuFlow again(/*fresh_folder=*/false);
        // Set again for this flow, as a third start follows on the same folder.
        again.keep_folder = true;
        EXPECT_EQ(engine::TranslationServer::get().get_locale(), "ru");
        EXPECT_EQ(engine::FontLibrary::get().primary_font(),
                  engine::FontLibrary::display_font_path());
        // A language with no translation in the profile is refused: English stays.
        again.services.save_manager->save.settings["language"] = "xx";
        // The code went into the profile's data directly, past the settings manager. save_data and
        // then flush_all put it on the disk before this flow ends, so the refusal happens in the
        // next start.
        again.services.save_manager->save_data();
        again.services.save_manager->flush_all();
    }
    MenuFlow last(/*fresh_folder=*/false);
    // The setting itself is put back to English, not just the texts shown, so the list below marks
    // a language it really has.
    EXPECT_EQ(last.services.settings_manager->language, "en");
    EXPECT_EQ(engine::TranslationServer::get().get_locale(), "en");
    EXPECT_EQ(engine::FontLibrary::get().primary_font(), "");
    SettingsPopup& s = open_from_title(last);
    last.click(*s.language_button);
    auto& list = *last.popup<LanguagePopup>(PopupKind::LANGUAGE).lang_selector;
    EXPECT_TRUE(list.toggle_of("en")->active);
    EXPECT_EQ(list.toggle_of("en")->get_text(), "English");
}

}  // namespace
TEST(LanguageChoice, TheLanguageWarningClosesOnItsOneButton) {
    MenuFlow f;
    // Asked for directly, with no language switched, so the test covers the popup's own opening
    // and closing.
    f.ui.open_language_warning();
    auto& warning = f.popup<LanguageWarningPopup>(PopupKind::LANGUAGE_WARNING);
    ASSERT_TRUE(f.until([&] { return warning.is_open; }));  // it comes after a short delay
    f.click(*warning.ok_button);
    EXPECT_FALSE(warning.is_open);
}

}  // namespace game
