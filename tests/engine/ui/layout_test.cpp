// Anchors, offsets and the containers, on a tree with no window: layout needs no drawing.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/center_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"

using namespace engine;

namespace {

// Gui gets no Input here, since these tests send no events. Its 800x600 viewport is the area that
// controls directly under the root are anchored to.
struct UiFixture : ::testing::Test {
    SceneTree tree;
    Gui gui{tree, nullptr, {800, 600}};

    // Builds a T under the root with the given constructor arguments, such as the column count of
    // a grid. The tree owns it; the caller only borrows the reference.
    template <class T, class... A>
    T& add(A&&... args) {
        return tree.root().add_child<T>(std::forward<A>(args)...);
    }
    /// Runs the deferred step, where containers arrange.
    void settle() { tree.step(1.0 / 60.0); }
};

/// A child with a fixed minimum size.
Control& sized(Node& parent, Vec2 min) {
    // Only the minimum is set, not the size, so a container is free to stretch the child and the
    // tests can tell a filled cell from a shrunk one.
    Control& c = parent.add_child<Control>();
    c.set_custom_minimum_size(min);
    return c;
}

}  // namespace

using Layout = UiFixture;

// Each control is placed at 800x600 and the viewport is changed afterwards, so the result comes
// from the stored anchors and offsets. BOTTOM_RIGHT gives 800 - 10 - 100 = 690 across at first and
// 1280 - 10 - 100 = 1170 after the change. CENTER ignores the 10 pixels: (300 - 100) / 2 = 100.
// The wide presets stretch instead, 400 - 2 * 10 = 380.
TEST_F(Layout, AnchorsAndOffsetsFollowTheViewport) {
    struct Case {
        LayoutPreset preset;
        Vec2 viewport;
        Rect2 want;
    };
    // A 100x40 control placed by a preset 10 pixels in from the edges it touches.
    const Case cases[] = {
        {LayoutPreset::TOP_LEFT, {800, 600}, {10, 10, 100, 40}},
        {LayoutPreset::BOTTOM_RIGHT, {800, 600}, {690, 550, 100, 40}},
        {LayoutPreset::BOTTOM_RIGHT, {1280, 720}, {1170, 670, 100, 40}},
        {LayoutPreset::CENTER, {800, 600}, {350, 280, 100, 40}},
        {LayoutPreset::CENTER, {300, 200}, {100, 80, 100, 40}},
        {LayoutPreset::CENTER_BOTTOM, {1000, 500}, {450, 450, 100, 40}},
        {LayoutPreset::FULL_RECT, {800, 600}, {10, 10, 780, 580}},
        {LayoutPreset::FULL_RECT, {400, 300}, {10, 10, 380, 280}},
        {LayoutPreset::TOP_WIDE, {400, 300}, {10, 10, 380, 40}},
    };
    for (const Case& c : cases) {
        // The previous case left its own viewport behind, so the starting size is set again before
        // the new control is placed.
        gui.set_viewport_size({800, 600});
        Control& control = add<Control>();
        // The size has to be there before the preset, which turns it into offsets along the axes
        // it does not stretch.
        control.set_size({100, 40});
        control.set_anchors_and_offsets_preset(c.preset, 10);
        gui.set_viewport_size(c.viewport);
        EXPECT_EQ(control.get_rect(), c.want)
            << static_cast<int>(c.preset) << " at " << c.viewport.x << "x" << c.viewport.y;
        control.queue_free();
        settle();
    }
}

// An edge lies at anchor * parent size + offset. With the parent 200x100, left is 0 + 20 = 20,
// right is 200 - 20 = 180 and bottom is 0.5 * 100 = 50, which makes the 160x50 rectangle.
TEST_F(Layout, OffsetsKeepTheirMeaningAndMinimumSizeWins) {
    Control& parent = add<Control>();
    parent.set_size({200, 100});
    Control& child = parent.add_child<Control>();
    // With `true` the offset is kept and the edge moves to the new anchor. Without it the offset
    // is rewritten so that the edge stays in place.
    child.set_anchor(Side::RIGHT, 1.0f, true);
    child.set_anchor(Side::BOTTOM, 0.5f, true);
    child.set_offset(Side::LEFT, 20);
    child.set_offset(Side::RIGHT, -20);
    EXPECT_EQ(child.get_rect(), Rect2(20, 0, 160, 50));

    parent.set_size({400, 300});  // children follow their parent at once
    EXPECT_EQ(child.get_rect(), Rect2(20, 0, 360, 150));

    // Moving an anchor without keeping the offset leaves the control where it was.
    child.set_anchor(Side::LEFT, 0.5f);
    EXPECT_EQ(child.get_rect(), Rect2(20, 0, 360, 150));
    // The left edge stayed at 20 with its anchor at 0.5 of 400, so its offset became 20 - 200 =
    // -180. At a width of 200 that puts it at 100 - 180 = -80, while the right edge is at 200 - 20
    // = 180, hence the width of 260.
    parent.set_size({200, 300});
    EXPECT_EQ(child.get_rect(), Rect2(-80, 0, 260, 150));

    // Never smaller than the minimum: it grows to the right and down.
    child.set_custom_minimum_size({300, 200});
    EXPECT_EQ(child.get_rect(), Rect2(-80, 0, 300, 200));
}

// The pivot sits at 120,110 in the parent and does not move. The corner is 20,10 away from it,
// doubled to 40,20 by the scale, so the drawn rectangle starts at 80,90. Setting the global
// position places this scaled corner, not the unscaled one.
TEST_F(Layout, ScaleAndPivotTurnAboutThePivot) {
    Control& c = add<Control>();
    c.set_rect({100, 100, 40, 20});
    c.set_pivot_offset({20, 10});
    c.set_scale({2, 2});
    EXPECT_EQ(c.get_global_rect(), Rect2(80, 90, 80, 40));
    EXPECT_EQ(c.to_local({80, 90}), Vec2(0, 0));
    c.set_global_position({0, 0});
    EXPECT_EQ(c.get_global_rect(), Rect2(0, 0, 80, 40));
}

TEST_F(Layout, BoxesShareTheRoomByExpandFlagsAndRatios) {
    HBoxContainer& box = add<HBoxContainer>();
    box.set_separation(10);
    Control& fixed = sized(box, {50, 20});
    Control& wide = sized(box, {20, 10});
    Control& wider = sized(box, {20, 30});
    wide.set_h_size_flags(SizeFlags::EXPAND_FILL);
    wider.set_h_size_flags(SizeFlags::EXPAND_FILL);
    wider.set_stretch_ratio(2);
    wide.set_v_size_flags(SizeFlags::SHRINK_CENTER);
    box.set_size({350, 60});
    settle();

    // Along the row the minimums and gaps add up, 50 + 20 + 20 + 2 * 10 = 110; across it the
    // tallest child counts, 30.
    EXPECT_EQ(box.get_combined_minimum_size(), Vec2(110, 30));
    EXPECT_EQ(fixed.get_rect(), Rect2(0, 0, 50, 60));
    // 350 - 50 - 2 * 10 = 280 shared 1:2.
    EXPECT_EQ(wide.get_rect(), Rect2(60, 25, 93, 10));
    // Shares are whole pixels: a third of 280 is 93, and wider gets the remaining 187, so the row
    // ends at exactly 163 + 187 = 350. In the other direction wide shrinks to its 10 pixels,
    // centred at (60 - 10) / 2 = 25.
    EXPECT_EQ(wider.get_rect(), Rect2(163, 0, 187, 60));

    // A child whose share is below its minimum keeps the minimum; the others share the rest.
    wide.set_custom_minimum_size({150, 10});
    settle();
    EXPECT_EQ(wide.get_rect().size.x, 150);
    // wide is held at 150, so wider gets 280 - 150 = 130 and starts at 50 + 10 + 150 + 10 = 220.
    EXPECT_EQ(wider.get_rect(), Rect2(220, 0, 130, 60));

    // A hidden child leaves the row.
    fixed.hide();
    settle();
    // The gap after the hidden child goes too; otherwise wide would start at 10.
    EXPECT_EQ(wide.get_rect().position.x, 0);
}

// The children need 40 of the 100 pixels, which leaves 60 spare. CENTER puts half of it ahead of
// a, at 30; END puts all of it there, so b starts at 60 + 20 = 80. Across the box, a fills the
// width and b keeps its 30 pixels at the right, from 70.
TEST_F(Layout, BoxWithoutExpandingChildrenAligns) {
    VBoxContainer& box = add<VBoxContainer>();
    box.set_separation(0);
    Control& a = sized(box, {10, 20});
    Control& b = sized(box, {30, 20});
    b.set_h_size_flags(SizeFlags::SHRINK_END);
    box.set_size({100, 100});
    box.set_alignment(BoxContainer::Alignment::CENTER);
    settle();
    EXPECT_EQ(a.get_rect(), Rect2(0, 30, 100, 20));
    EXPECT_EQ(b.get_rect(), Rect2(70, 50, 30, 20));
    box.set_alignment(BoxContainer::Alignment::END);
    settle();
    EXPECT_EQ(b.get_rect().position.y, 80);
}

TEST_F(Layout, GridColumnsFitTheirWidestChild) {
    GridContainer& grid = add<GridContainer>(2);
    grid.set_separation(5, 5);
    Control& a = sized(grid, {40, 10});
    Control& b = sized(grid, {20, 30});
    Control& c = sized(grid, {60, 20});
    // Columns are 60 and 20 wide, rows 30 and 20 high: 60 + 5 + 20 = 85 and 30 + 5 + 20 = 55. The
    // minimum can be read before any step has arranged the children.
    EXPECT_EQ(grid.get_combined_minimum_size(), Vec2(85, 55));
    grid.set_size({200, 100});
    settle();
    EXPECT_EQ(a.get_rect(), Rect2(0, 0, 60, 30));
    EXPECT_EQ(b.get_rect(), Rect2(65, 0, 20, 30));
    EXPECT_EQ(c.get_rect(), Rect2(0, 35, 60, 20));

    b.set_h_size_flags(SizeFlags::EXPAND_FILL);  // the second column takes the spare width
    settle();
    // All of the spare width goes to the expanding column, 200 - 60 - 5 = 135. Before that, the
    // columns kept their minimum and the rest of the 200 stayed empty.
    EXPECT_EQ(b.get_rect(), Rect2(65, 0, 135, 30));
}

TEST_F(Layout, MarginPanelAndCenterContainersNest) {
    MarginContainer& margin = add<MarginContainer>();
    margin.set_margins(10);
    // Comes after set_margins, which sets every side and would overwrite the 20.
    margin.set_margin(Side::TOP, 20);
    PanelContainer& panel = margin.add_child<PanelContainer>();
    StyleBox style;
    style.set_content_margins(5);
    panel.set_style(style);
    CenterContainer& center = panel.add_child<CenterContainer>();
    Control& leaf = sized(center, {30, 30});

    // Built up from the leaf: 30 + 2 * 5 of panel padding + 2 * 10 of margin = 60 across, and 30 +
    // 2 * 5 + 20 + 10 = 70 down.
    EXPECT_EQ(margin.get_combined_minimum_size(), Vec2(60, 70));
    margin.set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    settle();
    EXPECT_EQ(margin.get_rect(), Rect2(0, 0, 800, 600));
    EXPECT_EQ(panel.get_rect(), Rect2(10, 20, 780, 570));
    EXPECT_EQ(center.get_rect(), Rect2(5, 5, 770, 560));
    // Each rectangle is relative to the direct parent, so the leaf is centred in center's 770x560:
    // (770 - 30) / 2 = 370 and (560 - 30) / 2 = 265.
    EXPECT_EQ(leaf.get_rect(), Rect2(370, 265, 30, 30));

    // A leaf's growth climbs to every container above it in one frame.
    leaf.set_custom_minimum_size({900, 30});
    settle();
    EXPECT_EQ(margin.get_combined_minimum_size(), Vec2(930, 70));
    // 900 + 10 + 20 = 930 is wider than the viewport. The minimum wins over the FULL_RECT anchors,
    // and the leaf then fills center exactly, from 0.
    EXPECT_EQ(margin.get_size().x, 930);
    EXPECT_EQ(leaf.get_rect(), Rect2(0, 265, 900, 30));
}

// A canvas layer is no control and has no size to anchor to, so its top controls use the viewport.
// No step is run in between: anchors follow at once, unlike the arranging done by containers.
TEST_F(Layout, TopControlsOfACanvasLayerFillTheViewport) {
    CanvasLayer& layer = add<CanvasLayer>();
    Control& full = layer.add_child<Control>();
    full.set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    EXPECT_EQ(full.get_size(), Vec2(800, 600));
    full.hide();  // hidden ones follow too, so they are right when shown again
    gui.set_viewport_size({1024, 768});
    EXPECT_EQ(full.get_size(), Vec2(1024, 768));
}
