// The popup stack: opening, layering, pausing, closing by every way the player has, ordering,
// the queue of openers, the shared question and the back request.

#include "game/ui/ui_manager.h"

#include "tests/game/support/ui_fixture.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/canvas_layer.h"
#include "game/shop/cube_added_popup.h"
#include "game/table/camera.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/popup_underlay.h"
#include "game/ui/stand_in_popup.h"
#include "game/ui/toast_notification.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using test::ScriptedInput;
using test::UiFixture;
using testing::ElementsAre;

// A popup that must be answered (no way to dismiss it), made without the content the real ones
// show; it takes the daily result's place.
constexpr PopupKind MUST_ANSWER = PopupKind::DAILY_RESULT;
// Registers how to make the popup; the lambda builds it under the scene node it is given. Call
// this before asking the manager for MUST_ANSWER. Its single button, "main_menu", is the id that
// button_pressed reports when the player answers.
void add_must_answer(UIManager& ui) {
    ui.add_kind({MUST_ANSWER, [](engine::Node& scene) -> CustomPopupMenu& {
                     return scene.add_child<StandInPopup>(
                         "MustAnswer",
                         StandInLook{"UI_DAILY_RESULT",
                                     {{"main_menu", "UI_MAIN_MENU", Colors::PRESETS::SETTINGS}},
                                     ""});
                 }});
}

// Lists the open popups from the bottom of the stack to the top, so the last name is the one that
// cancel reaches first.
std::vector<std::string> stack(const UIManager& ui) {
    std::vector<std::string> names;
    for (const auto& h : ui.active_popups) names.push_back(h->name());
    return names;
}

TEST(PopupStack, PopupsLayerAboveEachOtherAndCancelClosesOnlyTheTop) {
    UiFixture f;
    std::vector<bool> states;
    f.ui.popup_state_changed.connect(&f.ui, [&](bool open) { states.push_back(open); });
    CustomPopupMenu& settings = f.ui.popup(PopupKind::SETTINGS);
    // Despite its name, cubes holds the patch notes popup. Asking for a popup here makes it
    // without opening it.
    CustomPopupMenu& cubes = f.ui.popup(PopupKind::PATCHNOTES);

    f.ui.open_settings();
    f.input.idle(1);
    f.ui.open_patchnotes();
    f.input.idle(1);
    // Each opening takes two layers, the underlay and then the panel: the first gets 2 and 3, the
    // second 4 and 5. The second underlay thus lies above the first panel and covers it.
    EXPECT_EQ(settings.underlay_canvas->get_layer() - CustomPopupMenu::LAYER_BASE, 2);
    EXPECT_EQ(settings.layer_number(), 3);
    EXPECT_EQ(cubes.underlay_canvas->get_layer() - CustomPopupMenu::LAYER_BASE, 4);
    EXPECT_EQ(cubes.layer_number(), 5);
    EXPECT_THAT(stack(f.ui), ElementsAre("SettingsPopup", "UI_PATCHNOTES"));
    EXPECT_TRUE(f.tree.is_paused());

    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(cubes.is_open);
    EXPECT_TRUE(settings.is_open);
    f.pad(SDL_CONTROLLER_BUTTON_B);  // a pad's cancel
    EXPECT_FALSE(settings.is_open);
    // The game goes on at once, while the panel still slides away.
    EXPECT_FALSE(f.tree.is_paused());
    EXPECT_GT(settings.underlay_bg->opacity, 0.05f);
    // The signal tells whether anything is open at all, so two openings and two closings give one
    // true and one false.
    EXPECT_THAT(states, ElementsAre(true, false));

    int closed = 0;
    // Connecting after the close is still in time, because closed is emitted when the slide-out
    // ends and not when is_open turns false.
    settings.closed.connect(&settings, [&] { ++closed; });
    f.input.idle(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(settings.canvas->is_visible());
}

TEST(PopupStack, ReopeningAnOpenPopupPutsItBackOnTopAboveTheOthers) {
    UiFixture f;
    f.ui.open_settings();
    f.input.idle(1);
    f.ui.open_patchnotes();
    f.input.idle(1);
    f.ui.open_settings();
    EXPECT_THAT(stack(f.ui), ElementsAre("UI_PATCHNOTES", "SettingsPopup"));
    // Reopening counts as a third opening, and 2 * 3 + 1 = 7. Keeping its old layer, 3, would
    // leave the panel under the patch notes at 5.
    EXPECT_EQ(f.ui.popup(PopupKind::SETTINGS).layer_number(), 7);
    f.input.idle(1);
    f.input.tap(SDLK_ESCAPE);
    EXPECT_THAT(stack(f.ui), ElementsAre("UI_PATCHNOTES"));
}

TEST(PopupStack, AnOpenAndACloseInOneFrameLeaveThePopupOpen) {
    UiFixture f;
    f.ui.toggle_settings();
    // A popup changes state at most once a frame, so one key press seen by two handlers can't open
    // and close it at once. The idle(1) below starts a new frame, and the toggle works again.
    f.ui.toggle_settings();  // the same frame: ignored
    EXPECT_TRUE(f.ui.is_settings_open());
    f.input.idle(1);
    f.ui.toggle_settings();
    EXPECT_FALSE(f.ui.is_settings_open());
    // The rule holds the other way too: open_menu() returns false in the frame in which the popup
    // was closed.
    EXPECT_FALSE(f.ui.popup(PopupKind::SETTINGS).open_menu());  // the frame of that close
}

TEST(PopupStack, ADelayedOpenKeepsThePanelBelowTheScreenUntilItsTimeIsUp) {
    UiFixture f;
    add_must_answer(f.ui);
    CustomPopupMenu& popup = f.ui.popup(MUST_ANSWER);
    // The delay is 4.5 frames long. After four frames the panel has not moved, and after six, 0.1
    // seconds, it must be on its way. The popup counts as open and pauses the game from the start,
    // so only the picture waits.
    popup.open_menu(0.075);
    EXPECT_TRUE(popup.is_open);
    EXPECT_TRUE(f.tree.is_paused());
    const float below = popup.canvas->get_offset().y;
    f.input.idle(4);  // 0.067 s
    EXPECT_EQ(popup.canvas->get_offset().y, below);
    EXPECT_EQ(popup.underlay_bg->opacity, 0.0f);
    f.input.idle(2);
    EXPECT_LT(popup.canvas->get_offset().y, below);
    EXPECT_GT(popup.underlay_bg->opacity, 0.0f);
    f.input.idle(60);
    EXPECT_EQ(popup.animation_offset, 0.0f);
    // At rest the canvas offset is the middle of the 1280 by 720 view.
    EXPECT_EQ(popup.canvas->get_offset(), Vec2(640, 360));
}

TEST(PopupStack, AnExtraOffsetHoldsOnlyWhileOpen) {
    UiFixture f;
    CustomPopupMenu& popup = f.ui.popup(PopupKind::CUBES);
    popup.extra_anim_offset = 250.0f;
    f.ui.open_cubes({});
    f.input.idle(60);
    // The resting place is 360 + 250 = 610, the middle of the view plus the extra offset.
    EXPECT_EQ(popup.canvas->get_offset(), Vec2(640, 610));
    popup.close_menu();
    f.input.idle(1);
    // One frame after the close the panel is at 360 + 216 = 576. With the extra offset still added
    // it would be at 826.
    EXPECT_FLOAT_EQ(popup.canvas->get_offset().y, 360 + 0.3f * 720);  // the plain slide-out
}

TEST(PopupStack, ABackdropClickClosesAClosablePopupButNotOneThatMustBeAnswered) {
    UiFixture f;
    f.ui.open_patchnotes();
    f.input.idle(30);
    // The point is near the corner, outside the panel, so the click lands on the backdrop.
    f.input.click({20, 20});
    EXPECT_FALSE(f.ui.is_popup_open());

    add_must_answer(f.ui);
    f.ui.open(MUST_ANSWER);
    f.input.idle(30);
    // Backdrop click, backspace and the pad's B are tried in turn with no check between them,
    // since any one of them closing the popup would show at the end.
    f.input.click({20, 20});
    f.input.tap(SDLK_BACKSPACE);
    f.pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(f.ui.is_open(MUST_ANSWER));
}

TEST(PopupStack, ThePopupThatMustBeAnsweredTakesTheControllerAndTheBackRequestOpensSettings) {
    UiFixture f;
    std::vector<std::string> answers;
    f.ui.button_pressed.connect(&f.ui,
                                [&](PopupKind, const std::string& b) { answers.push_back(b); });
    add_must_answer(f.ui);
    f.ui.open(MUST_ANSWER);
    f.input.idle(30);
    // Back over it: the settings come on top, and a second back closes them again.
    f.pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_THAT(stack(f.ui), ElementsAre("MustAnswer", "SettingsPopup"));
    f.input.tap(SDLK_ESCAPE);
    EXPECT_THAT(stack(f.ui), ElementsAre("MustAnswer"));
    // Leaving the settings by cancel is not a button press, so nothing has been reported by now.
    EXPECT_TRUE(answers.empty());

    // The focus went to its way on when it opened, and comes back to it from the settings.
    f.ui.popup(MUST_ANSWER).default_focus()->grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(f.ui.is_popup_open());
    EXPECT_THAT(answers, ElementsAre("main_menu"));
    EXPECT_FALSE(f.tree.is_paused());
    EXPECT_EQ(f.gui().get_focus_owner(), nullptr);  // the pad's stick is the table's again
}

TEST(PopupStack, AnOpenedPopupHasTheFocusOnItsFirstButton) {
    UiFixture f;
    // The mode is set before the popup opens, so that opening it both gives its button the focus
    // and shows that focus.
    f.services.input_manager.mode = InputMode::CONTROLLER;
    f.ui.open_cube_added(nullptr);
    auto& popup = static_cast<CubeAddedPopup&>(f.ui.popup(PopupKind::CUBE_ADDED));
    EXPECT_EQ(f.gui().get_focus_owner(), popup.ok_button);
    EXPECT_TRUE(f.gui().is_focus_visible());
    f.input.idle(30);
    // Return presses the focused button, which closes the popup without the mouse.
    f.input.tap(SDLK_RETURN);
    EXPECT_FALSE(popup.is_open);
}

TEST(PopupStack, ThePlayerLeavesAClosablePopupByItsCloseButtonToo) {
    UiFixture f;
    std::vector<std::string> answers;
    f.ui.button_pressed.connect(&f.ui,
                                [&](PopupKind, const std::string& b) { answers.push_back(b); });
    f.ui.open_patchnotes();
    f.input.idle(30);
    f.click(*f.ui.popup(PopupKind::PATCHNOTES).close_btn);
    EXPECT_FALSE(f.ui.is_popup_open());
    // Unlike a cancel, the close button is reported as an answer, under the id "close".
    EXPECT_THAT(answers, ElementsAre("close"));
    // The slides are the panel coming in and going out, with the button's own sound between them.
    EXPECT_THAT(f.sounds, ElementsAre("slide", "button_neg", "slide"));
}

TEST(PopupStack, APopupLeavingTheTreeWhileOpenLeavesTheStackWithoutANotice) {
    UiFixture f;
    // This popup is added straight to the root and not made by the manager, yet opening it puts it
    // on the manager's stack like the others.
    auto& own = f.tree.root().add_child<StandInPopup>("Own", StandInLook{"UI_INFO", {}, "close"});
    f.input.idle(1);
    std::vector<bool> states;
    f.ui.popup_state_changed.connect(&f.ui, [&](bool open) { states.push_back(open); });
    own.open_menu();
    f.tree.root().remove_child(own);
    EXPECT_FALSE(f.ui.is_popup_open());
    EXPECT_FALSE(f.tree.is_paused());
    // Only the opening is announced. The stack and the pause are put right when the node leaves,
    // but no false follows.
    EXPECT_THAT(states, ElementsAre(true));
}

TEST(PopupStack, APopupFirstAskedForLateTakesTheZoomAndKeepsItsKindsPlace) {
    UiFixture f;
    engine::Node& scene = *f.ui.toast().parent();
    auto& camera = f.tree.root().add_child<Camera>();
    camera.set_window_size({640, 360});  // a zoom well below one, before any popup is made
    // Without a zoom clearly below one, a popup that ignored the camera would keep a scale of 1
    // and could still pass the comparison below.
    ASSERT_LT(camera.zoom.x, 0.9f);

    f.ui.open_patchnotes();
    f.input.idle(1);
    // Here analytics is the patch notes popup, made only after the zoom was set.
    CustomPopupMenu& analytics = f.ui.popup(PopupKind::PATCHNOTES);
    EXPECT_FLOAT_EQ(analytics.main_panel->get_scale().x, camera.zoom.x);
    // One made later still stands ahead of the later kinds and of the toast.
    CustomPopupMenu& settings = f.ui.popup(PopupKind::SETTINGS);
    // The settings are made second but stand first among the children: the place comes from the
    // kind, not from the order of creation.
    EXPECT_LT(settings.index_in_parent(), analytics.index_in_parent());
    EXPECT_LT(analytics.index_in_parent(), f.ui.toast().index_in_parent());
    EXPECT_EQ(&scene, settings.parent());
}

TEST(PopupQueue, QueuedOpenersWaitUntilNothingShowsAndRunOnePerFrame) {
    UiFixture f;
    std::vector<std::string> ran;
    // Nothing is open yet, so this opener runs inside the call. The ones queued after
    // open_settings() have to wait.
    f.ui.queue_popup([&] { ran.push_back("now"); });
    f.ui.open_settings();
    f.ui.queue_popup([&] { ran.push_back("nothing"); });
    // This opener puts up a popup of its own, which must hold back the one queued behind it.
    f.ui.queue_popup([&] {
        ran.push_back("cubes");
        f.ui.open_cube_added(nullptr);
    });
    f.ui.queue_popup([&] { ran.push_back("last"); });
    EXPECT_THAT(ran, ElementsAre("now"));
    f.input.idle(2);
    // The stack empties while the settings still slide away: one opener in that frame, the
    // next one (the first opened nothing) in the frame after.
    f.input.frame_of(ScriptedInput::key(SDLK_ESCAPE, true));
    EXPECT_THAT(ran, ElementsAre("now", "nothing"));
    f.input.frame_of(ScriptedInput::key(SDLK_ESCAPE, false));
    EXPECT_THAT(ran, ElementsAre("now", "nothing", "cubes"));
    EXPECT_TRUE(f.ui.is_open(PopupKind::CUBE_ADDED));

    f.ui.instant_close_all();  // a scene change drops what still waits
    EXPECT_FALSE(f.ui.is_popup_open());
    // With nothing open, three frames would be enough for "last" to run if it were still queued.
    f.input.idle(3);
    EXPECT_THAT(ran, ElementsAre("now", "nothing", "cubes"));
}

TEST(PopupQueue, AnInstantCloseClosesEvenAPopupOpenedInThatFrame) {
    UiFixture f;
    f.ui.open_settings();
    // Closing everything is exempt from the rule that a popup opened in this frame can't be closed
    // in it, because a scene change can't wait for the next frame.
    f.ui.instant_close_all();
    EXPECT_FALSE(f.ui.is_popup_open());
    EXPECT_FALSE(f.tree.is_paused());
}

TEST(ConfirmPopups, AnAnswerReachesOnlyTheQuestionItAnswers) {
    UiFixture f;
    std::vector<std::string> heard;
    // The question ends without an answer, so this one-time handler never fires. If it stayed
    // connected, the Yes to the second question would add "run: yes" to the list as well.
    f.ui.open_confirm("UI_OVERRIDE_RUN_TITLE", "UI_OVERRIDE_RUN")
        .selected()
        .connect_once(&f.ui, [&](bool ok) { heard.push_back(ok ? "run: yes" : "run: no"); });
    f.input.idle(30);
    f.input.tap(SDLK_ESCAPE);  // dismissed without an answer
    EXPECT_FALSE(f.ui.is_popup_open());
    f.input.idle(30);

    ConfirmPopup& second = f.ui.open_confirm("UI_PUSH_SAVE", "UI_PUSH_SAVE_DESC");
    second.selected().connect_once(
        &f.ui, [&](bool ok) { heard.push_back(ok ? "save: yes" : "save: no"); });
    f.input.idle(30);
    f.click(*second.yes_button);
    EXPECT_THAT(heard, ElementsAre("save: yes"));
    EXPECT_FALSE(f.ui.is_popup_open());
}

TEST(ConfirmPopups, TheOkayFormOffersOneButtonAndLineBreaksShow) {
    UiFixture f;
    engine::TranslationServer::get().load_po(
        "en", "msgid \"UI_TWO_LINES\"\nmsgstr \"one[br]two\"\n", "test.po");
    // The text keeps its [br] tag in the translation, and the label turns it into a line break.
    // The button's text is compared as a key, not as translated words.
    ConfirmPopup& notice = f.ui.open_confirm("UI_NOTICE", "UI_TWO_LINES", /*only_confirm=*/true);
    EXPECT_FALSE(notice.no_button->is_visible());
    EXPECT_EQ(notice.yes_button->text, "UI_OKAY");
    EXPECT_EQ(notice.description_label->get_parsed_text(), "one\ntwo");
    bool answer = false;
    notice.selected().connect_once(&f.ui, [&](bool ok) { answer = ok; });
    f.input.idle(30);
    f.pad(SDL_CONTROLLER_BUTTON_A);  // the focus sits on its one button
    EXPECT_TRUE(answer);

    f.input.idle(30);
    // The same popup serves every question, so the one-button form must be undone here: No is
    // visible again and the other button goes back from UI_OKAY to UI_YES.
    ConfirmPopup& question = f.ui.open_confirm("UI_QUESTION");
    EXPECT_TRUE(question.no_button->is_visible());
    EXPECT_EQ(question.yes_button->text, "UI_YES");
}

TEST(BackRequest, OverNothingItTogglesTheSettings) {
    UiFixture f;
    f.input.tap(SDLK_ESCAPE);
    EXPECT_TRUE(f.ui.is_settings_open());
    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(f.ui.is_settings_open());
    // The flag stands in for a scene change under way. The same key that opened the settings above
    // must now do nothing.
    f.services.global.scenes.transitioning = true;  // dropped during a scene change
    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(f.ui.is_settings_open());
}

TEST(LocaleFont, ChineseAndJapaneseTakeTheirOwnFont) {
    struct Case {
        const char* locale;
        bool nonjua;
    };
    UiFixture f;
    engine::TranslationServer& tr = engine::TranslationServer::get();
    // The order matters: "uk" follows "ja", so the flag must also go back to false and not just be
    // set. No frame is run, so the change must follow set_locale() directly.
    for (auto [locale, nonjua] : std::vector<Case>{
             {"zh_CN", true}, {"ja", true}, {"uk", false}, {"be", false}, {"ko", false}}) {
        tr.set_locale(locale);
        EXPECT_EQ(f.ui.using_nonjua_font, nonjua) << locale;
    }
    // The translation server outlives this test, so the locale is put back for the tests that run
    // after it.
    tr.set_locale("en");
}

TEST(Suppression, ItRunsOnTheUnpausedClockAndEachCallReplacesIt) {
    UiFixture f;
    f.ui.suppress(0.5);
    f.tree.set_paused(true);
    EXPECT_TRUE(f.ui.is_suppressed());
    f.tree.set_paused(false);
    f.tree.advance(0.2);
    // Of the first 0.5 seconds 0.3 are left here. The new 0.1 replaces them, so 0.15 seconds later
    // the suppression is over; keeping the longer of the two would leave 0.15 still to run.
    f.ui.suppress(0.1);
    f.tree.advance(0.15);
    EXPECT_FALSE(f.ui.is_suppressed());
}

}  // namespace
}  // namespace game
