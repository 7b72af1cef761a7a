// Scrolling, sliders, tabs and the item rows, driven through the game's input route.

#include "tests/game/support/ui_fixture.h"

#include "engine/input/mouse_motion_event.h"
#include "game/ui/adaptive_list_container.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_slider.h"
#include "game/ui/custom_tab_container.h"
#include "game/ui/tab_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using test::ScriptedInput;
using test::UiFixture;
using testing::ElementsAre;
using testing::FloatEq;

// A view 300 units high, spanning y 100 to 400 on screen, over a list of the given height. The
// scene owns both nodes, and the pointers here only borrow them.
struct ScrollFixture : UiFixture {
    CustomScrollView* view = nullptr;
    engine::Control* list = nullptr;

    explicit ScrollFixture(float content_height) {
        view = &screen().add_child<CustomScrollView>();
        view->set_rect({{100, 100}, {400, 300}});
        list = &view->add_child<engine::Control>("List");
        list->set_custom_minimum_size({400, content_height});
        view->set_content(list);
        input.idle(1);
    }
    // Leaves the button held, so the caller must send the release. Each step takes one frame,
    // which makes the pointer's speed (to_y - from_y) / steps units a frame.
    void drag(float from_y, float to_y, int steps) {
        Vec2 p{300, from_y};
        input.frame_of(ScriptedInput::move_to(p), ScriptedInput::press(p));
        for (int i = 1; i <= steps; ++i)
            input.frame_of(ScriptedInput::move_to({300, from_y + (to_y - from_y) * i / steps}));
    }
};

TEST(ScrollViews, ShortContentCannotScrollButStretchesWithResistanceAndSpringsBack) {
    ScrollFixture f(100.0f);
    EXPECT_EQ(f.view->min_scroll, 0.0f);
    EXPECT_EQ(f.view->max_scroll, 0.0f);
    // The pointer travels 300 units and ends at 450, below the view's lower edge, and the drag
    // must still follow it.
    f.drag(150, 450, 10);
    EXPECT_GT(f.view->scroll_pos, 20.0f);
    EXPECT_LE(f.view->scroll_pos, 80.0f);   // the overscroll distance
    EXPECT_LT(f.view->scroll_pos, 150.0f);  // far less than the pointer went
    f.input.frame_of(ScriptedInput::release({300, 450}));
    f.input.idle(60);
    EXPECT_NEAR(f.view->scroll_pos, 0.0f, 0.5f);
    // The scroll position is the list's own y offset: zero at the top, negative once scrolled
    // down.
    EXPECT_EQ(f.list->get_position().y, f.view->scroll_pos);
}

TEST(ScrollViews, AFlingCoastsAndSlowsByItsFrictionEachFrame) {
    ScrollFixture f(2000.0f);
    // The lowest position is the view's height less the content's 2000 units and 50 more, which
    // comes to -1750.
    EXPECT_FLOAT_EQ(f.view->min_scroll, 300.0f - 2050.0f);
    // Sixty units upward in three frames is 20 a frame, or 1200 a second. One frame of friction at
    // 0.7 leaves -840.
    f.drag(380, 320, 3);
    f.input.frame_of(ScriptedInput::release({300, 320}));
    const float v = f.view->velocity;
    EXPECT_NEAR(v, -20.0f * 60.0f * 0.7f, 1.0f);  // one coasting frame since the release
    const float before = f.view->scroll_pos;
    f.input.idle(1);
    // The frame moves by the old speed and then slows it: at -840 the list goes 14 units up and
    // the speed drops to -588.
    EXPECT_NEAR(f.view->scroll_pos, before + v / 60.0f, 1e-3f);
    EXPECT_NEAR(f.view->velocity, v * 0.7f, 1e-3f);
    f.input.idle(40);
    // Friction alone would only shrink the speed toward zero, so the exact zero means the view
    // cuts off a tiny remainder and comes to rest.
    EXPECT_EQ(f.view->velocity, 0.0f);

    // A wheel step scrolls 80 units, within the limits; back to the top at once when asked.
    const float rest = f.view->scroll_pos;
    f.input.frame_of(ScriptedInput::mouse(engine::MouseButton::WHEEL_DOWN, true, {300, 200}));
    EXPECT_FLOAT_EQ(f.view->scroll_pos, rest - 80.0f);
    f.view->scroll_to_top();
    f.input.idle(1);
    EXPECT_EQ(f.view->scroll_pos, 0.0f);
}

TEST(Sliders, ValuesSnapToThePipsAndTheIconMutesAndUnmutes) {
    UiFixture f;
    auto& slider = f.screen().add_child<CustomSlider>();
    slider.set_rect({{100, 100}, {400, 44}});
    std::vector<float> changes;
    slider.value_changed.connect(&slider, [&](float v) { changes.push_back(v); });
    // Setting the value from code waits for the next frame and sends no change signal, unlike the
    // player's own actions below.
    slider.set_value(0.5f);
    EXPECT_EQ(slider.val, 0.0f);  // from the next frame on
    f.input.idle(1);
    // Ten pips leave nine gaps, so values are ninths: 0.5 * 9 = 4.5 goes up to pip 5.
    EXPECT_FLOAT_EQ(slider.val, 5.0f / 9.0f);
    EXPECT_TRUE(changes.empty());

    const Vec2 icon = slider.to_screen(slider.icon_rect().center());
    f.input.click(icon);
    EXPECT_EQ(slider.val, 0.0f);
    // The second click brings back the value from before muting, so the slider has to remember it.
    f.input.click(icon);
    EXPECT_FLOAT_EQ(slider.val, 5.0f / 9.0f);

    // Pressing a quarter along, dragging to the far end, then a step back with the pad.
    const engine::Rect2 area = slider.area_rect();
    // A quarter along is 0.25 * 9 = 2.25, which snaps to pip 2. The 22 is half the slider's
    // height.
    const Vec2 start = slider.to_screen({area.position.x + area.size.x * 0.25f, 22});
    f.input.frame_of(ScriptedInput::move_to(start), ScriptedInput::press(start));
    auto drag = std::make_unique<engine::MouseMotionEvent>();
    // The motion runs past the end of the track, and the value must stop at 1.
    drag->position = start + Vec2{400, 0};
    drag->button_mask = engine::mouse_button_bit(engine::MouseButton::LEFT);
    f.input.frame_of(std::move(drag));
    EXPECT_TRUE(slider.held);
    f.input.frame_of(ScriptedInput::release(start + Vec2{400, 0}));
    EXPECT_FALSE(slider.held);
    // The pad's direction goes to the focused control, so the slider needs the focus first.
    slider.grab_focus();
    f.pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // In order: mute, unmute, press, drag, and one pip back from the end. The release adds no
    // entry.
    EXPECT_THAT(changes, ElementsAre(FloatEq(0.0f), FloatEq(5.0f / 9.0f), FloatEq(2.0f / 9.0f),
                                     FloatEq(1.0f), FloatEq(8.0f / 9.0f)));
}

// With one pip there would be no gap to divide the track by, so two is the least: 0.7 snaps to 1
// and 0.2 to 0.
TEST(Sliders, ASliderOfFewerThanTwoPipsMovesAsOneOfTwo) {
    for (int pips : {0, 1}) {
        CustomSlider slider(pips);
        slider.set_from_player(0.7f);
        EXPECT_EQ(slider.val, 1.0f) << pips;
        slider.set_from_player(0.2f);
        EXPECT_EQ(slider.val, 0.0f) << pips;
        EXPECT_EQ(slider.pip_count(), 2) << pips;
    }
}

TEST(Tabs, OnePageShowsAtATimeAndSlidingPagesComeFromTheSideTheyAreTurnedTo) {
    UiFixture f;
    auto& tabs = f.screen().add_child<CustomTabContainer>();
    auto& a = tabs.add_child<engine::Control>("A");
    auto& b = tabs.add_child<engine::Control>("B");
    std::vector<int> opened;
    tabs.tab_opened.connect(&tabs, [&](int idx) { opened.push_back(idx); });
    tabs.set_tab(1);
    EXPECT_FALSE(a.is_visible());
    EXPECT_TRUE(b.is_visible());
    EXPECT_THAT(opened, ElementsAre(1));

    // The pages are added before the manager enters the scene, and a frame passes before its state
    // is read.
    auto made = std::make_unique<TabManager>();
    auto& first = made->add_child<engine::Control>("First");
    auto& second = made->add_child<engine::Control>("Second");
    TabManager& pages = f.screen().add_child(std::move(made));
    f.input.idle(1);
    EXPECT_FALSE(second.is_visible());
    pages.switch_to(0, 1);  // the current page: nothing moves
    EXPECT_EQ(first.get_position().x, 0.0f);
    // The second argument gives the side: 1 brings the new page in from the right. It stands a
    // full page distance away at once and slides from there.
    pages.switch_to(1, 1);
    EXPECT_EQ(pages.cur, 1);
    EXPECT_TRUE(second.is_visible());
    EXPECT_EQ(second.get_position().x, pages.dist);  // in from the right
    f.input.idle(3);
    EXPECT_GT(second.get_position().x, 0.0f);
    EXPECT_LT(first.get_position().x, 0.0f);  // out to the left
    f.input.idle(5);
    EXPECT_EQ(second.get_position().x, 0.0f);
    EXPECT_FALSE(first.is_visible());
    // The page that left is hidden and put back at zero, so no offset remains from the slide.
    EXPECT_EQ(first.get_position().x, 0.0f);
}

TEST(ItemRows, RowsOfFourStepDownOrColumnsOfFourStepLeft) {
    UiFixture f;
    auto& row = f.screen().add_child<AdaptiveListContainer>(100.0f);
    EXPECT_EQ(row.get_first_item(), nullptr);
    // Six items fill one line of four and leave two, enough to show where the second line starts.
    for (int i = 0; i < 6; ++i) row.add_item(std::make_unique<engine::Node2D>());
    auto at = [&](int i) {
        return dynamic_cast<engine::Node2D*>(row.items->child(i))->get_position();
    };
    row.align_items(false);
    EXPECT_EQ(at(3), Vec2(300, 0));
    EXPECT_EQ(at(4), Vec2(0, 75));
    EXPECT_EQ(at(5), Vec2(100, 75));
    // Columns build upward, so y is negative. Item 5 is the second of the second column: 75 to the
    // left and one spacing of 100 up.
    row.align_items(true);
    EXPECT_EQ(at(3), Vec2(0, -300));
    EXPECT_EQ(at(5), Vec2(-75, -100));
    EXPECT_EQ(row.get_first_item(), row.items->child(0));
    row.clear();
    EXPECT_EQ(row.item_count(), 0u);
}

}  // namespace
}  // namespace game
