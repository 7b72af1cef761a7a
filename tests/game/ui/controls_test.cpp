// The game's buttons, toggles and selectors, driven by mouse, touch, keyboard and controller
// through the game's input route.

#include "tests/game/support/ui_fixture.h"

#include "engine/i18n/translation_server.h"
#include "engine/ui/box_container.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_checkbox.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/multiselect_button.h"
#include "game/ui/scroll_selector.h"
#include "game/ui/swipe_detector.h"
#include "game/ui/toggle_selector.h"
#include "game/ui/wiggle_label.h"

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

// Adds a control to the fixture's screen, forwarding the extra arguments to its constructor, then
// gives it `rect`. The screen owns the control, so the returned reference must not be used after
// the fixture is gone.
template <class T, class... A>
T& place(UiFixture& f, engine::Rect2 rect, A&&... args) {
    T& control = f.screen().add_child<T>(std::forward<A>(args)...);
    control.set_rect(rect);
    return control;
}

TEST(CustomButtons, EveryDeviceClicksAButtonAndEachClickSoundsOnce) {
    UiFixture f;
    auto& button = place<CustomButton>(f, {{100, 100}, {200, 60}}, "UI_PLAY");
    int presses = 0;
    // The counter is a local captured by reference. This works because the button is reached only
    // while the test body, and so the counter, is alive.
    button.pressed.connect(&button, [&] { ++presses; });
    const Vec2 c = button.get_global_rect().center();

    f.click(button);  // mouse
    EXPECT_EQ(presses, 1);
    f.tap(c);  // a finger: its touch and the mouse events made of it press once
    EXPECT_EQ(presses, 2);
    // Keys and controller buttons carry no position, so the focus decides which control they
    // press. The mouse and touch steps above aimed at the button instead.
    button.grab_focus();
    f.input.tap(SDLK_RETURN);  // keyboard, on the focused button
    EXPECT_EQ(presses, 3);
    f.pad(SDL_CONTROLLER_BUTTON_A);  // controller
    EXPECT_EQ(presses, 4);
    // Four presses give four sounds. A finger that pressed twice, once as touch and once as mouse,
    // would show up here as a fifth.
    EXPECT_EQ(f.sounds, std::vector<std::string>(4, "button_pos"));

    f.clear_sounds();
    // The sound is chosen when the click happens, so changing the flag on a button already in use
    // is enough.
    button.is_negative = true;
    f.click(button);
    EXPECT_THAT(f.sounds, ElementsAre("button_neg"));
}

TEST(CustomButtons, ADisabledButtonNeitherSinksNorEmitsNorSoundsAndItsCaptionStandsStill) {
    UiFixture f;
    auto& button = place<CustomButton>(f, {{100, 100}, {200, 60}}, "UI_PLAY");
    int presses = 0;
    button.pressed.connect(&button, [&] { ++presses; });
    button.set_disabled(true);
    EXPECT_EQ(button.caption().last_amp, 0.0f);

    const Vec2 c = button.get_global_rect().center();
    // The press is kept down for five more frames, long enough for an enabled face to move. A
    // `press` of exactly 0 shows that the disabled one never started to sink.
    f.input.frame_of(ScriptedInput::move_to(c), ScriptedInput::press(c));
    f.input.idle(5);
    EXPECT_EQ(button.face().press, 0.0f);
    f.input.frame_of(ScriptedInput::release(c));
    // Focus is asked for so that the controller press is aimed at the disabled button. Without it,
    // a count of 0 could just mean that the press went nowhere.
    button.grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(f.sounds.empty());

    // Enabling brings the caption's wave back at once, without a frame in between, and the same
    // button takes clicks again.
    button.set_disabled(false);
    EXPECT_EQ(button.caption().last_amp, WiggleLabel::NORMAL_AMP);
    f.click(button);
    EXPECT_EQ(presses, 1);
}

TEST(CustomButtons, HoldingEmitsHeldEveryFrameAndForAMomentAfterTheRelease) {
    UiFixture f;
    auto& button = place<CustomButton>(f, {{100, 100}, {200, 60}}, "UI_STEER");
    std::vector<double> held;
    // Each emission stores the frame time it was given, so the size of `held` counts the frames
    // and its last value tells which frame rate they ran at.
    button.held.connect(&button, [&](double delta) { held.push_back(delta); });
    const Vec2 c = button.get_global_rect().center();

    // `held` depends on how far the face has gone down, not on the mouse button: it starts once
    // `press` is past 0.5, and the first frame only reaches that value.
    f.input.frame_of(ScriptedInput::move_to(c), ScriptedInput::press(c));  // press 0.5: not yet
    EXPECT_TRUE(held.empty());
    f.input.idle(10);
    EXPECT_EQ(held.size(), 10u);
    EXPECT_DOUBLE_EQ(held.back(), 1.0 / 60.0);
    EXPECT_GT(button.face().sink(), 4.9f);

    // At a faster frame rate the face takes a few frames to ease back past half way, and
    // `held` goes on until it has.
    auto fast_frame = [&](std::vector<ScriptedInput::EventPtr> events) {
        // Feeds one frame by hand through the same input route, but steps the tree by 1/144 s. The
        // events must be pushed after the frame begins and before the tree steps, so that this
        // step sees them.
        f.input.route.begin_frame();
        for (auto& e : events) f.input.route.push(std::move(e));
        f.tree.step(1.0 / 144.0);
    };
    // The event pointers are move-only in use here, so the list is filled with push_back and moved
    // into the lambda rather than written as a braced list.
    std::vector<ScriptedInput::EventPtr> release;
    release.push_back(ScriptedInput::release(c));
    fast_frame(std::move(release));
    // Taken right after the release frame: 10 held frames plus this one make 11. The ten idle
    // frames below add one more, for 12, and then `press` is no longer past half way.
    size_t at_release = held.size();
    for (int i = 0; i < 10; ++i) fast_frame({});
    EXPECT_EQ(at_release, 11u);   // the release frame still held
    EXPECT_EQ(held.size(), 12u);  // and the one after it
    EXPECT_DOUBLE_EQ(held.back(), 1.0 / 144.0);
}

TEST(CustomButtons, NavigationMovesTheFocusBetweenButtonsAndTheFocusedOneActs) {
    UiFixture f;
    auto& left = place<CustomButton>(f, {{100, 100}, {200, 60}}, "UI_NO");
    auto& right = place<CustomButton>(f, {{400, 100}, {200, 60}}, "UI_YES");
    std::vector<std::string> pressed;
    left.pressed.connect(&left, [&] { pressed.push_back("left"); });
    right.pressed.connect(&right, [&] { pressed.push_back("right"); });

    // Navigation needs a starting point. From the left button the right arrow key moves to the
    // right one and Space presses it, then the pad's left direction moves back and A presses the
    // left one, hence the order "right", "left".
    left.grab_focus();
    f.input.tap(SDLK_RIGHT);
    EXPECT_TRUE(right.has_focus());
    EXPECT_TRUE(f.gui().is_focus_visible());
    f.input.tap(SDLK_SPACE);
    f.pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_TRUE(left.has_focus());
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_THAT(pressed, ElementsAre("right", "left"));
}

TEST(CustomButtons, ACheckboxTicksOnEachClickAndItsCaptionWavesOnlyWhileTicked) {
    UiFixture f;
    auto& box = place<CustomCheckbox>(f, {{100, 100}, {260, 60}}, "UI_SHAKE");
    std::vector<bool> states;
    // Records each report in order, so a repeated report would show as an extra entry and not only
    // as a wrong final state.
    box.toggled.connect(&box, [&](bool on) { states.push_back(on); });
    EXPECT_EQ(box.caption().last_amp, 0.0f);

    f.click(box);
    EXPECT_TRUE(box.is_on());
    EXPECT_EQ(box.caption().last_amp, WiggleLabel::NORMAL_AMP);
    // The second flip comes from the controller and turns the box off. The `set_toggle(false)`
    // after it asks for the state the box already has.
    box.grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    box.set_toggle(false);  // already off: no second report
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(box.caption().last_amp, 0.0f);
}

TEST(CustomToggles, AClickFlipsTheToggleWithTheSoundOfItsNewState) {
    UiFixture f;
    auto& toggle = place<CustomToggle>(f, {{100, 100}, {240, 60}}, "UI_MUSIC");
    std::vector<bool> states;
    toggle.toggled.connect(&toggle, [&](bool on) { states.push_back(on); });

    f.click(toggle);
    // Eight frames give the face time to settle. The click has been released by then, so a sink
    // above 4.9 comes from the active state and not from a held press.
    f.input.idle(8);
    EXPECT_TRUE(toggle.active);
    EXPECT_GT(toggle.face().sink(), 4.9f);  // an active toggle stays down
    toggle.grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(toggle.active);
    EXPECT_THAT(states, ElementsAre(true, false));
    // Turning on sounds as "button_pos" and turning off as "button_neg", one sound for each flip.
    EXPECT_THAT(f.sounds, ElementsAre("button_pos", "button_neg"));

    // Sets the state from code, as when a stored setting is shown. Neither the signal count nor
    // the sound count may grow from 2.
    toggle.update_state(true);  // silent
    EXPECT_EQ(states.size(), 2u);
    EXPECT_EQ(f.sounds.size(), 2u);
}

TEST(CustomToggles, AToggleScrolledAwayUnderTheFingerDoesNotFlip) {
    struct Case {
        float scrolled;
        bool flips;
    };
    // The limit lies between 10 and 11 units of scrolling: 10 still counts as a click and 11 does
    // not.
    for (auto [scrolled, flips] : std::vector<Case>{{4.0f, true}, {10.0f, true}, {11.0f, false}}) {
        // A new fixture for each case keeps the toggle's state and the pointer of one case out of
        // the next.
        UiFixture f;
        auto& list = f.screen().add_child<engine::Control>("List");
        list.set_rect({{0, 0}, {800, 600}});
        auto& toggle = list.add_child<CustomToggle>("UI_MUSIC");
        toggle.set_rect({{100, 100}, {240, 60}});
        const Vec2 c = toggle.get_global_rect().center();
        f.input.frame_of(ScriptedInput::move_to(c), ScriptedInput::press(c));
        // The list and the finger move by the same amount, so the release still lands on the
        // toggle's centre. With 11 units both go from y 130 to 119. Only the distance scrolled can
        // therefore stop the flip, not a release outside the control.
        list.set_position({0, -scrolled});
        f.input.frame_of(ScriptedInput::release(c - Vec2{0, scrolled}));
        EXPECT_EQ(toggle.active, flips) << scrolled;
    }
}

TEST(ToggleSelectors, OneToggleIsOnAndClickingItAgainKeepsItOnWithoutASignal) {
    UiFixture f;
    auto& group = place<ToggleSelector>(f, {{100, 100}, {600, 60}});
    auto& a = group.add_child<CustomToggle>("UI_TAB_A");
    auto& b = group.add_child<CustomToggle>("UI_TAB_B");
    auto& c = group.add_child<CustomToggle>("UI_TAB_C");
    std::vector<int> selected;
    group.selected.connect(&group, [&](int idx) { selected.push_back(idx); });
    // A silent selection turns the first toggle on without emitting, so `selected` is still empty
    // when the first click comes.
    group.select(0, /*silent=*/true);
    f.input.idle(1);  // the row is arranged
    EXPECT_TRUE(a.active);

    // The third toggle has index 2, and choosing it turns the first one off.
    f.click(c);
    EXPECT_THAT(selected, ElementsAre(2));
    EXPECT_FALSE(a.active);
    EXPECT_TRUE(c.active);

    f.clear_sounds();
    f.click(c);  // the active one: its click turned it off, the group turns it on again
    EXPECT_TRUE(c.active);
    EXPECT_THAT(selected, ElementsAre(2));
    // The sound shows the order of events: the toggle flipped off by itself and sounded so, then
    // the group put it back on without a second sound or a signal.
    EXPECT_THAT(f.sounds, ElementsAre("button_neg"));

    // A choice made by focus and controller goes through the group just as a click does: index 1
    // is reported and the third toggle goes off.
    b.grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_THAT(selected, ElementsAre(2, 1));
    EXPECT_TRUE(b.active);
    EXPECT_FALSE(c.active);
}

TEST(MultiselectButtons, TheArrowsCycleThroughTheOptionsAndWrapAtBothEnds) {
    UiFixture f;
    auto& cycler = place<MultiselectButton>(f, {{100, 100}, {420, 60}});
    cycler.options = {std::string("UI_LOW"), std::string("UI_MEDIUM"), std::string("UI_HIGH")};
    // The second argument keeps this first choice silent, so `chosen` holds just the steps made
    // with the arrows.
    cycler.set_index(0, true);
    std::vector<int> chosen;
    cycler.option_selected.connect(&cycler,
                                   [&](const MultiselectOption&) { chosen.push_back(cycler.idx); });
    f.input.idle(1);

    // From index 0 a step left wraps to 2, the last of three options. The step right after it
    // wraps from 2 back to 0. The handler reads `cycler.idx`, so the index must be updated before
    // the signal goes out.
    f.click(*cycler.button_left);
    EXPECT_EQ(cycler.idx, 2);
    cycler.button_right->grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(cycler.idx, 0);
    EXPECT_THAT(chosen, ElementsAre(2, 0));
    EXPECT_EQ(cycler.option_label->get_parsed_text(), "UI_LOW");
    f.input.idle(20);  // the slide has ended: the new text stands in place, the old one is gone
    EXPECT_FLOAT_EQ(cycler.option_label->get_modulate().a, 1.0f);
    EXPECT_FLOAT_EQ(cycler.option_label_b->get_modulate().a, 0.0f);
}

TEST(MultiselectButtons, TheOptionStaysCentredBetweenTheArrowsWhenTheRowWidens) {
    UiFixture f;
    auto& cycler = place<MultiselectButton>(f, {{100, 100}, {420, 60}});
    cycler.options = {std::string("UI_LOW")};
    cycler.set_index(0, true);
    // Lets the slide finish first, so that the label's place below depends on the layout and not
    // on an animation.
    f.input.idle(20);
    cycler.set_size({640, 60});  // a wider settings page lays the row out again
    f.input.idle(2);
    const engine::Rect2 label = cycler.option_label->get_global_rect();
    // The middle of the gap runs from the left arrow's right edge to the right arrow's left edge.
    // It is measured from the arrows after the new layout, so it holds for whatever width they
    // take.
    const float between = (cycler.button_left->get_global_rect().end().x +
                           cycler.button_right->get_global_rect().position.x) *
                          0.5f;
    EXPECT_NEAR(label.center().x, between, 1.0f);
}

TEST(MultiselectButtons, SizesShowAsWidthByHeightAndAreFoundByValue) {
    UiFixture f;
    // This cycler is not in the tree and gets no frames, so its index and text must be right as
    // soon as the call returns.
    MultiselectButton cycler;
    // The pair 1920 by 1080 stands at both index 1 and index 2, to settle which of two equal
    // options is found.
    cycler.options = {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1920, 1080}};
    int signals = 0;
    cycler.option_selected.connect(&cycler, [&](const MultiselectOption&) { ++signals; });
    cycler.set_index_by_option(std::pair{1920, 1080});
    EXPECT_EQ(cycler.idx, 2);  // the last that matches
    EXPECT_EQ(cycler.option_label->get_parsed_text(), "1920 x 1080");
    cycler.set_index_by_option(std::pair{640, 480});  // none: stays
    EXPECT_EQ(cycler.idx, 2);
    // Choosing by value is silent, both when the index moves and when nothing matches.
    EXPECT_EQ(signals, 0);
}

TEST(ScrollSelectors, ButtonsAndSwipesTurnThePagesAroundAndNothingTurnsWithoutPages) {
    UiFixture f;
    auto& left = place<CustomButton>(f, {{0, 300}, {80, 60}}, "<");
    auto& right = place<CustomButton>(f, {{1200, 300}, {80, 60}}, ">");
    auto& swipes = place<SwipeDetector>(f, {{0, 0}, {1280, 720}});
    auto& pages = f.screen().add_child<ScrollSelector>(left, right);
    // The selector uses the two buttons and the detector by reference. They sit on the screen as
    // nodes of their own, so they must stay alive while it is in use.
    pages.take_swipes(swipes);
    std::vector<std::pair<int, int>> changes;
    pages.changed.connect(&pages, [&](int idx, int dir) { changes.emplace_back(idx, dir); });

    // With no pages set, the click must be swallowed: there is no index to wrap to.
    f.click(right);
    EXPECT_TRUE(changes.empty());
    pages.set_count(3);
    // Starting at page 0 of 3, left wraps to 2 with direction -1, and right wraps back to 0 with
    // +1.
    f.click(left);
    f.click(right);
    // The finger goes 100 units left and 20 down. A swipe to the left acts as the left button
    // does, so page 0 turns to 2 with direction -1.
    f.input.frame_of(UiFixture::touch({600, 400}, true));
    f.input.frame_of(UiFixture::touch({500, 420}, false));  // a swipe to the left
    EXPECT_THAT(changes, ElementsAre(std::pair{2, -1}, std::pair{0, 1}, std::pair{2, -1}));
}

TEST(SwipeDetectors, ASwipeIsLongSidewaysAndNotTooSteep) {
    struct Case {
        Vec2 move;
        const char* want;
    };
    // Both length and slope count. Going 60 left and 30 down, a slope of 0.5, is a left swipe, and
    // 70 right and 20 up is a right one.
    for (auto [move, want] : std::vector<Case>{
             {{-60, 45}, ""}, {{-60, 30}, "left"}, {{70, -20}, "right"}, {{-49, 0}, ""}}) {
        UiFixture f;
        auto& swipes = place<SwipeDetector>(f, {{0, 0}, {1280, 720}});
        std::string got;
        swipes.swiped_left.connect(&swipes, [&] { got = "left"; });
        swipes.swiped_right.connect(&swipes, [&] { got = "right"; });
        const Vec2 from{600, 300};
        f.input.frame_of(UiFixture::touch(from, true));
        // The direction is judged from where the finger lands and where it lifts; no motion events
        // are sent in between.
        f.input.frame_of(UiFixture::touch(from + move, false));
        EXPECT_EQ(got, want) << move.x << "," << move.y;
    }
}

TEST(WiggleLabels, ACaptionKeepsItsIconAndWaveAndFollowsTheLanguage) {
    UiFixture f;
    engine::TranslationServer& tr = engine::TranslationServer::get();
    // The translation server is a single object shared by the whole process, so texts loaded here
    // outlive the fixture.
    tr.load_po("en", "msgid \"UI_PLAY\"\nmsgstr \"Play\"\n", "test.po");
    tr.load_po("fr", "msgid \"UI_PLAY\"\nmsgstr \"Jouer\"\n", "test.po");
    auto& button = place<CustomButton>(f, {{100, 100}, {200, 60}}, "UI_PLAY");
    button.set_icon("coin");
    EXPECT_EQ(button.caption().get_text(),
              "[img]ui/coin.png[/img] [b][wave amp=12 freq=7 connected=1]Play[/wave][/b]");
    // The caption is rebuilt as soon as the locale changes, with no frame run. It must put the
    // icon and the wave tags around the new text again.
    tr.set_locale("fr");
    EXPECT_EQ(button.caption().get_text(),
              "[img]ui/coin.png[/img] [b][wave amp=12 freq=7 connected=1]Jouer[/wave][/b]");
    // The locale is shared too, so it is set back for the tests that run later in the same
    // process.
    tr.set_locale("en");
}

TEST(WiggleLabels, AButtonInARowTakesTheWidthOfItsCaptionInTheNewLanguage) {
    UiFixture f;
    engine::TranslationServer& tr = engine::TranslationServer::get();
    tr.load_po("en", "msgid \"UI_SETTINGS\"\nmsgstr \"Settings\"\n", "test.po");
    tr.load_po("de", "msgid \"UI_SETTINGS\"\nmsgstr \"Einstellungen\"\n", "test.po");
    // The row is just 10 wide, less than either caption needs, so the button's width comes from
    // its text and not from spare room in the row.
    auto& row = place<engine::BoxContainer>(f, {{100, 100}, {10, 60}}, false);
    auto& button = row.add_child<CustomButton>("UI_SETTINGS");
    button.set_disabled(true);
    f.input.idle(1);
    const float english = button.get_size().x;
    tr.set_locale("de");
    // The width follows at the next layout, so a frame is needed between the change of language
    // and the reading.
    f.input.idle(1);
    EXPECT_GT(button.get_size().x, english + 20.0f);
    // A disabled caption stays still in the new language too.
    EXPECT_EQ(button.caption().get_text(),
              "[b][wave amp=0 freq=7 connected=1]Einstellungen[/wave][/b]");
    // Going back checks that the width also shrinks: it must not stay at the widest text shown so
    // far.
    tr.set_locale("en");
    f.input.idle(1);
    EXPECT_FLOAT_EQ(button.get_size().x, english);
}

}  // namespace
}  // namespace game
