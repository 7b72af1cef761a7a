// The interface input phase: hit testing through mouse filters, hover order, pointer capture,
// touches and focus navigation, on a tree with no window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/action_event.h"
#include "engine/input/input.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/gui.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Records what reaches it; handles the events when asked.
class Probe : public Control {
public:
    // The trace is held by reference, so the vector passed in has to outlive the probe. With STOP
    // as the default filter, a probe keeps the pointer events it gets unless a test picks another
    // filter.
    Probe(std::string name, std::vector<std::string>& trace, Rect2 rect,
          MouseFilter filter = MouseFilter::STOP)
        : Control(std::move(name)), trace_(trace) {
        set_rect(rect);
        set_mouse_filter(filter);
    }
    // Hover and focus entries put the verb first ("enter left"), while gui_input puts the name
    // first ("left motion 5,5"). The hover test tells the two kinds apart by that prefix, so keep
    // the word order.
    void enter_tree() override {
        Control::enter_tree();
        mouse_entered.connect(this, [this] { trace_.push_back("enter " + name()); });
        mouse_exited.connect(this, [this] { trace_.push_back("exit " + name()); });
        focus_entered.connect(this, [this] { trace_.push_back("focus " + name()); });
        focus_exited.connect(this, [this] { trace_.push_back("unfocus " + name()); });
    }
    // Notes the event kind and the position as this control receives it, which is local: a click
    // at 100,100 on a probe placed at 50,50 reads "press 50,50". A key carries no position, so
    // `at` keeps its default and the entry ends in "0,0".
    void gui_input(InputEvent& event) override {
        std::string what = "?";
        Vec2 at;
        if (auto* e = dynamic_cast<MouseButtonEvent*>(&event)) {
            what = e->pressed ? "press" : "release";
            at = e->position;
        } else if (auto* e = dynamic_cast<MouseMotionEvent*>(&event)) {
            what = "motion";
            at = e->position;
        } else if (auto* e = dynamic_cast<TouchEvent*>(&event)) {
            what = e->pressed ? "touch" : "untouch";
            at = e->position;
        } else if (auto* e = dynamic_cast<TouchDragEvent*>(&event)) {
            what = "drag";
            at = e->position;
        } else if (dynamic_cast<KeyEvent*>(&event)) {
            what = "key";
        }
        // The cast drops fractions towards zero, which keeps the expected strings whole numbers.
        // Negative values are possible when a captured pointer is left of or above the control.
        trace_.push_back(name() + " " + what + " " + std::to_string(static_cast<int>(at.x)) + "," +
                         std::to_string(static_cast<int>(at.y)));
        // The entry is written before the event is marked, so a probe that handles an event still
        // shows up in the trace; only those after it are missing.
        if (handles) event.set_handled();
    }
    // Off by default, so how far an event travels is decided by the mouse filters and the parent
    // chain alone until a test switches this on.
    bool handles = false;

private:
    std::vector<std::string>& trace_;
};

/// Sees what the interface left.
class World : public Node {
public:
    explicit World(std::vector<std::string>& trace) : trace_(trace) {}

private:
    // One entry for each event that gets this far, without its kind or position. A missing "world"
    // at the end of a trace therefore means that a control kept the event.
    void unhandled_input(InputEvent&) override { trace_.push_back("world"); }

    std::vector<std::string>& trace_;
};

// Member order matters here. Members are destroyed in reverse, so gui goes first, then the tree
// with its probes, then input, and last the trace that the probes and World write to. Gui is built
// from the tree and input, so both must be declared above it.
struct GuiInput : ::testing::Test {
    std::vector<std::string> trace;  // outlives the tree
    Input input;
    SceneTree tree;
    Gui gui{tree, &input, {400, 300}};

    void SetUp() override { tree.root().add_child<World>(trace); }

    // Sends one button event, a press or, with `down` false, a release. It goes straight to the
    // tree and not through `input`, so only the route through the interface is under test.
    void press(Vec2 at, bool down = true, MouseButton button = MouseButton::LEFT) {
        MouseButtonEvent e;
        e.position = at;
        e.button = button;
        e.pressed = down;
        tree.dispatch_input(e);
    }
    // `mask` names the buttons held during the motion. The helper does not remember earlier
    // presses, so a test that drags has to pass the bit itself.
    void move(Vec2 at, uint32_t mask = 0) {
        MouseMotionEvent e;
        e.position = at;
        e.button_mask = mask;
        tree.dispatch_input(e);
    }
    // Presses and lets go of a key. Input sees both halves, press first, so its state is current
    // when the tree gets the event and the key is up again for the next call. Only the press is
    // dispatched to the tree, which is why one call leaves one "key" entry per control and not
    // two.
    void key(SDL_Keycode code, uint16_t modifiers = KEY_MOD_NONE) {
        KeyEvent e;
        e.keycode = code;
        e.modifiers = modifiers;
        e.pressed = true;
        input.handle_event(e);
        tree.dispatch_input(e);
        e.pressed = false;
        input.handle_event(e);
    }
    // The new probe belongs to `parent`; the reference is good for as long as the tree holds it.
    // Siblings are added last, so call order is also tree order, which the hit and Tab tests rely
    // on.
    Probe& probe(Node& parent, std::string name, Rect2 rect,
                 MouseFilter filter = MouseFilter::STOP) {
        return parent.add_child<Probe>(std::move(name), trace, rect, filter);
    }
};

}  // namespace

// The rows show three separate rules. STOP ends the climb at that control, PASS lets the event go
// on to the parent, and IGNORE takes the control out altogether, so the next one gets the event in
// its own coordinates (100,100 for outer). Marking the event handled ends the climb even under
// PASS, as the third row shows. Only when no control stops or handles it does World see it.
TEST_F(GuiInput, MouseFiltersDecideWhoSeesAClickAndWhetherItGoesOn) {
    // outer (0..200) holds inner (50..150); a click at 100,100 lands on inner first.
    struct Case {
        MouseFilter outer, inner;
        bool inner_handles;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {MouseFilter::STOP, MouseFilter::STOP, false, {"inner press 50,50"}},
        {MouseFilter::STOP, MouseFilter::PASS, false, {"inner press 50,50", "outer press 100,100"}},
        {MouseFilter::STOP, MouseFilter::PASS, true, {"inner press 50,50"}},
        {MouseFilter::PASS,
         MouseFilter::PASS,
         false,
         {"inner press 50,50", "outer press 100,100", "world"}},
        {MouseFilter::STOP, MouseFilter::IGNORE, false, {"outer press 100,100"}},
        {MouseFilter::IGNORE, MouseFilter::PASS, false, {"inner press 50,50", "world"}},
        {MouseFilter::IGNORE, MouseFilter::IGNORE, false, {"world"}},
    };
    for (const Case& c : cases) {
        Probe& outer = probe(tree.root(), "outer", {0, 0, 200, 200}, c.outer);
        Probe& inner = probe(outer, "inner", {50, 50, 100, 100}, c.inner);
        inner.handles = c.inner_handles;
        // Cleared after the controls are built, which also drops the release entry left by the
        // previous row.
        trace.clear();
        press({100, 100});
        EXPECT_EQ(trace, c.want) << static_cast<int>(c.outer) << "/" << static_cast<int>(c.inner);
        // Lets the pointer go before the controls are removed, so a capture begun by this row's
        // press does not run on into the next row.
        press({100, 100}, false);
        // Taking outer out takes inner with it, so each row starts with World alone under the
        // root.
        tree.root().remove_child(outer);
    }
}

// At 180,180 four controls overlap: back, later, raised and covered. By tree order covered would
// win, being the last one added; the z index of 1 lifts raised over it. At 280,280 only back is
// left, since raised ends at 250 and later at 200.
TEST_F(GuiInput, TopmostByLayerThenZThenTreeOrder) {
    CanvasLayer& high = tree.root().add_child<CanvasLayer>();
    high.set_layer(2);
    probe(high, "popup", {0, 0, 100, 100});
    Probe& back = probe(tree.root(), "back", {0, 0, 300, 300});
    probe(back, "later", {0, 0, 200, 200});
    Probe& raised = probe(tree.root(), "raised", {150, 150, 100, 100});
    probe(tree.root(), "covered", {150, 150, 100, 100});
    raised.set_z_index(1);

    EXPECT_EQ(gui.get_control_at({50, 50})->name(), "popup");  // above the main canvas
    EXPECT_EQ(gui.get_control_at({120, 120})->name(), "later");
    EXPECT_EQ(gui.get_control_at({180, 180})->name(), "raised");  // z beats tree order
    EXPECT_EQ(gui.get_control_at({280, 280})->name(), "back");
    // Hiding the layer takes popup out of hit testing although popup itself was not hidden, and
    // the point falls through to the main canvas.
    high.hide();
    EXPECT_EQ(gui.get_control_at({50, 50})->name(), "later");
}

// content starts at 50 inside view and is 200 high, so it reaches down to 250 while view ends at
// 100. Without clipping a child can be hit outside its parent. With clipping, 50,150 finds
// nothing, as it is outside view as well, and 50,60 still finds content.
TEST_F(GuiInput, ClipRectanglesCutOffHits) {
    Probe& view = probe(tree.root(), "view", {0, 0, 100, 100}, MouseFilter::PASS);
    probe(view, "content", {0, 50, 100, 200});
    EXPECT_EQ(gui.get_control_at({50, 150})->name(), "content");
    view.set_clip_contents(true);
    EXPECT_EQ(gui.get_control_at({50, 150}), nullptr);
    EXPECT_EQ(gui.get_control_at({50, 60})->name(), "content");
}

TEST_F(GuiInput, HoverExitsInnermostFirstThenEntersOutermostFirst) {
    // left holds left_inner (PASS); right holds right_inner (PASS) holding right_core (STOP).
    Probe& left = probe(tree.root(), "left", {0, 0, 100, 100});
    probe(left, "left_inner", {10, 10, 50, 50}, MouseFilter::PASS);
    Probe& right = probe(tree.root(), "right", {200, 0, 100, 100});
    Probe& right_inner = probe(right, "right_inner", {10, 10, 80, 80}, MouseFilter::PASS);
    probe(right_inner, "right_core", {10, 10, 20, 20});
    // Returns the hover entries since the last call and empties the trace, so each expectation
    // covers one step. `rfind(text, 0) == 0` is a prefix test; it leaves out the "motion" entries
    // that the same moves produce.
    auto hover_only = [this] {
        std::vector<std::string> out;
        for (const std::string& t : trace)
            if (t.rfind("enter", 0) == 0 || t.rfind("exit", 0) == 0) out.push_back(t);
        trace.clear();
        return out;
    };

    move({5, 5});
    EXPECT_THAT(hover_only(), ElementsAre("enter left"));
    move({20, 20});  // into a PASS child: the parent stays hovered
    EXPECT_THAT(hover_only(), ElementsAre("enter left_inner"));
    // 215,15 is inside right_inner, which begins at 210,10, but short of right_core, which begins
    // at 220,20. Both chains change completely, so this step shows the whole order: all exits come
    // before the first enter.
    move({215, 15});
    EXPECT_THAT(hover_only(),
                ElementsAre("exit left_inner", "exit left", "enter right", "enter right_inner"));
    move({225, 25});  // a STOP child keeps its events, and so the hover, to itself
    EXPECT_THAT(hover_only(), ElementsAre("exit right_inner", "exit right", "enter right_core"));
    move({215, 15});
    EXPECT_THAT(hover_only(), ElementsAre("exit right_core", "enter right", "enter right_inner"));
    move({350, 250});
    EXPECT_THAT(hover_only(), ElementsAre("exit right_inner", "exit right"));
    EXPECT_EQ(gui.get_hovered(), nullptr);

    move({20, 20});
    EXPECT_TRUE(left.is_hovered());
    // Called only to empty the trace, so the entries from the move do not mix with those from
    // hiding.
    hover_only();
    left.hide();  // a hidden control is left at once
    EXPECT_THAT(hover_only(), ElementsAre("exit left_inner", "exit left"));

    // right_core now starts at exactly 20,20, where the pointer was last seen, so a point on the
    // top left corner counts as inside. Moving a control does not work out the hover by itself;
    // that takes a pointer event or update_hover().
    right.set_position({0, 0});  // slides under the still pointer
    EXPECT_THAT(hover_only(), IsEmpty());
    gui.update_hover();
    EXPECT_THAT(hover_only(), ElementsAre("enter right_core"));
}

// The slider goes on getting events at 300,80, far outside its 100x20 rectangle, because it took
// the first press. Releasing the left button does not end this while the right one is down. After
// the second release the next motion finds its control by position again, and other gets 50,30,
// which is 50,80 less its own origin. No hover entry appears during the capture.
TEST_F(GuiInput, APressCapturesThePointerUntilTheLastButtonIsUp) {
    probe(tree.root(), "slider", {0, 0, 100, 20});
    probe(tree.root(), "other", {0, 50, 100, 100});
    press({10, 10});
    move({300, 80}, mouse_button_bit(MouseButton::LEFT));  // off the slider, over other
    press({300, 80}, true, MouseButton::RIGHT);
    press({300, 80}, false, MouseButton::LEFT);
    press({300, 80}, false, MouseButton::RIGHT);
    move({50, 80});
    EXPECT_THAT(trace, ElementsAre("slider press 10,10", "slider motion 300,80",
                                   "slider press 300,80", "slider release 300,80",
                                   "slider release 300,80", "enter other", "other motion 50,30"));
}

// The first press hits no control, so the game owns the drag until the release, even over hud.
// Hover is separate from this: hud still reports "enter", but the motion and the release go to
// World.
TEST_F(GuiInput, ADragThatStartsOnNoControlStaysWithTheGame) {
    probe(tree.root(), "hud", {0, 0, 100, 100});
    press({200, 200});
    move({50, 50}, mouse_button_bit(MouseButton::LEFT));
    press({50, 50}, false);
    EXPECT_THAT(trace, ElementsAre("world", "enter hud", "world", "world"));
}

// Two fingers swap sides while down. Each drag and release goes to the control its index first
// touched, not to the one beneath it. Positions stay local to that control, so finger 1 at x 20
// reads as 20 - 200 = -180 for b. The trace has no enter or exit entries, as touches do not hover
// here.
TEST_F(GuiInput, TouchesAreCapturedPerFinger) {
    probe(tree.root(), "a", {0, 0, 100, 100});
    probe(tree.root(), "b", {200, 0, 100, 100});
    auto touch = [this](int index, Vec2 at, bool down) {
        TouchEvent e;
        e.index = index;
        e.position = at;
        e.pressed = down;
        tree.dispatch_input(e);
    };
    auto drag = [this](int index, Vec2 at) {
        TouchDragEvent e;
        e.index = index;
        e.position = at;
        tree.dispatch_input(e);
    };
    touch(0, {10, 10}, true);
    touch(1, {210, 10}, true);
    drag(0, {250, 50});
    drag(1, {20, 20});
    touch(0, {250, 50}, false);
    touch(1, {20, 20}, false);
    EXPECT_THAT(trace, ElementsAre("a touch 10,10", "b touch 10,10", "a drag 250,50",
                                   "b drag -180,20", "a untouch 250,50", "b untouch -180,20"));
}

TEST_F(GuiInput, NavigationFindsTheNearestFocusableControlInEachDirection) {
    // A 3x3 grid of 40x40 cells 60 apart; the middle of the top row cannot take focus.
    std::vector<Probe*> cells;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The name is row then column, and the index in `cells` is row * 3 + col, so cells[4]
            // is "11", the middle of the grid.
            Probe& p = probe(tree.root(), std::to_string(row) + std::to_string(col),
                             {col * 60.0f, row * 60.0f, 40, 40});
            p.set_focus_mode(row == 0 && col == 1 ? FocusMode::CLICK : FocusMode::ALL);
            cells.push_back(&p);
        }
    // Gives an empty name when nothing has the focus, so a lost focus fails a comparison and does
    // not dereference null.
    auto focused = [this] { return gui.get_focus_owner() ? gui.get_focus_owner()->name() : ""; };

    cells[4]->grab_focus();
    EXPECT_TRUE(cells[4]->has_focus());
    // Focus taken from code leaves the indicator off; it comes on with the first navigation key
    // below.
    EXPECT_FALSE(gui.is_focus_visible());
    key(SDLK_RIGHT);
    EXPECT_EQ(focused(), "12");
    EXPECT_TRUE(gui.is_focus_visible());
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "22");
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    EXPECT_EQ(focused(), "20");
    key(SDLK_LEFT);  // nothing further: focus stays
    EXPECT_EQ(focused(), "20");
    key(SDLK_UP);
    EXPECT_EQ(focused(), "10");
    key(SDLK_RIGHT);
    key(SDLK_UP);  // "01" takes clicks only: navigation skips to the nearest other above
    // "00" and "02" are equally far from "11", so the test accepts either and checks only that the
    // top row was reached.
    EXPECT_NE(focused(), "01");
    EXPECT_EQ(focused()[0], '0');

    // An explicit neighbour wins over geometry; the controller's actions move focus too.
    cells[4]->grab_focus();
    // By geometry the control below "11" is "21". Pointing the neighbour at "00", up and to the
    // left, makes the two answers differ.
    cells[4]->set_focus_neighbor(Side::BOTTOM, cells[0]);
    ActionEvent down;
    down.action = "ui_down";
    down.pressed = true;
    tree.dispatch_input(down);
    EXPECT_EQ(focused(), "00");

    // A click moves focus to the control that takes it and hides the indicator.
    trace.clear();
    press({130, 130});
    press({130, 130}, false);
    EXPECT_EQ(focused(), "22");
    EXPECT_FALSE(gui.is_focus_visible());
    // The order is part of the check. The old owner loses the focus before the new one gets it,
    // both happen before the press is delivered, and the hover comes last, once the release has
    // ended the capture.
    EXPECT_THAT(trace, ElementsAre("unfocus 00", "focus 22", "22 press 10,10", "22 release 10,10",
                                   "enter 22"));
}

TEST_F(GuiInput, TabWalksTheFocusableControlsOfItsLayerInOrderAndWrapsRound) {
    // Out of reading order on screen, so Tab follows the order they stand in, not geometry.
    Probe& a = probe(tree.root(), "a", {200, 0, 40, 40});
    Probe& b = probe(tree.root(), "b", {0, 100, 40, 40});
    Probe& clicks_only = probe(tree.root(), "clicks_only", {100, 0, 40, 40});
    Probe& c = probe(tree.root(), "c", {100, 200, 40, 40});
    auto& layer = tree.root().add_child<CanvasLayer>();
    Probe& other_layer = probe(layer, "other_layer", {0, 0, 40, 40});
    // clicks_only stands between b and c, and other_layer is the only one outside the main canvas,
    // so each would show up in the walk if Tab did not pass over it.
    for (Probe* p : {&a, &b, &c, &other_layer}) p->set_focus_mode(FocusMode::ALL);
    clicks_only.set_focus_mode(FocusMode::CLICK);
    auto focused = [this] { return gui.get_focus_owner() ? gui.get_focus_owner()->name() : ""; };

    key(SDLK_TAB);
    EXPECT_THAT(trace, ElementsAre("world"));  // nothing focused: the end-round key is the game's
    a.grab_focus();
    std::vector<std::string> walk;
    for (int i = 0; i < 4; ++i) {
        key(SDLK_TAB);
        walk.push_back(focused());
    }
    // The third step goes round from c to a, and the fourth shows that the walk carries on from
    // there.
    EXPECT_THAT(walk, ElementsAre("b", "c", "a", "b"));
    EXPECT_TRUE(gui.is_focus_visible());
    // The walk ended on b, so the first step back gives a and the second wraps from the first
    // control to the last, c.
    key(SDLK_TAB, KEY_MOD_SHIFT);
    key(SDLK_TAB, KEY_MOD_SHIFT);
    EXPECT_EQ(focused(), "c");
}

// Both probes have the STOP filter, yet the key climbs from button through panel to World: mouse
// filters do not hold keys back. Only a handled event ends the climb.
TEST_F(GuiInput, KeysGoToTheFocusedControlAndClimbItsParents) {
    Probe& panel = probe(tree.root(), "panel", {0, 0, 200, 200});
    Probe& button = probe(panel, "button", {0, 0, 50, 50});
    button.set_focus_mode(FocusMode::ALL);
    key(SDLK_a);
    EXPECT_THAT(trace, ElementsAre("world"));  // nothing focused: the game has it
    button.grab_focus();
    trace.clear();
    key(SDLK_a);
    EXPECT_THAT(trace, ElementsAre("button key 0,0", "panel key 0,0", "world"));
    panel.handles = true;
    trace.clear();
    key(SDLK_a);
    EXPECT_THAT(trace, ElementsAre("button key 0,0", "panel key 0,0"));

    // Leaving the tree drops the focus.
    trace.clear();
    // The focused button is not removed itself but goes along with its parent, and that is enough
    // to clear the owner and send one "unfocus".
    auto owned = tree.root().remove_child(panel);
    EXPECT_EQ(gui.get_focus_owner(), nullptr);
    EXPECT_THAT(trace, ElementsAre("unfocus button"));
}
