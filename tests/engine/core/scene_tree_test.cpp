/*
 * Drives SceneTree by hand with step() and advance() and checks the order in which it calls its
 * nodes. Many tests put Probe nodes under the root, let them write their callbacks into one shared
 * trace and compare that trace with the expected order, often clearing it after the setup so that
 * ready lines do not mix in. In one step the physics walk comes first, then process, timers,
 * tweens, deferred calls and queued frees. Trees own their nodes, so a trace is declared before
 * the tree whose nodes write to it.
 */
#include "engine/core/scene_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/tween.h"
#include "engine/core/wait.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

/// Records its callbacks into a shared trace.
class Probe : public Node {
public:
    // Keeps a reference to the trace, so the vector must live longer than the node: exit_tree()
    // still writes to it when the node leaves.
    Probe(std::string name, std::vector<std::string>& trace)
        : Node(std::move(name)), trace_(trace) {}
    void ready() override { trace_.push_back("ready " + name()); }
    void exit_tree() override { trace_.push_back("exit " + name()); }

private:
    void process(double) override { trace_.push_back("process " + name()); }
    void physics_process(double) override { trace_.push_back("physics " + name()); }

    std::vector<std::string>& trace_;
};

}  // namespace

TEST(SceneTree, ReadyRunsChildrenFirstThenProcessInTreeOrder) {
    std::vector<std::string> trace;  // outlives the tree: nodes write to it as they leave
    SceneTree tree;
    auto parent = std::make_unique<Probe>("a", trace);
    // The parent is not in a tree yet, so nothing is ready until the whole branch is attached
    // below.
    parent->add_child<Probe>("b", trace);
    tree.root().add_child(std::move(parent));
    EXPECT_THAT(trace, ElementsAre("ready b", "ready a"));
    trace.clear();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("physics a", "physics b", "process a", "process b"));
}

// The frame walks only the nodes that have the callback: among plain nodes, and with nodes
// coming and going, those that have one still run each step in tree order.
TEST(SceneTree, FrameCallbacksRunInTreeOrderAmongNodesWithout) {
    std::vector<std::string> trace;
    SceneTree tree;
    Node& plain = tree.root().add_child<Node>("plain");
    plain.add_child<Probe>("a", trace);
    Node& other = tree.root().add_child<Node>("other");
    tree.step(1.0 / 60.0);
    trace.clear();
    // c is added before b, so it is ready first, but plain comes before other in the tree and b is
    // walked ahead of c.
    other.add_child<Probe>("c", trace);
    plain.add_child<Node>("more");
    Probe& b = plain.add_child<Probe>("b", trace);
    for (int i = 0; i < 2; ++i) tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("ready c", "ready b", "physics a", "physics b", "physics c",
                                   "process a", "process b", "process c", "physics a", "physics b",
                                   "physics c", "process a", "process b", "process c"));
    trace.clear();
    // A queued node lives through the coming step, which still calls both callbacks of b; "exit b"
    // follows at its end, and the second step runs without it.
    b.queue_free();
    for (int i = 0; i < 2; ++i) tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("physics a", "physics b", "physics c", "process a", "process b",
                                   "process c", "exit b", "physics a", "physics c", "process a",
                                   "process c"));
}

// The lists of nodes to call are not made again when a node leaves: one taken out between frames
// and kept is passed over, and called again in its place once it is back.
TEST(SceneTree, ANodeTakenOutBetweenFramesIsPassedOverUntilPutBack) {
    std::vector<std::string> trace;
    SceneTree tree;
    Node& shelf = tree.root().add_child<Node>("shelf");
    Probe& a = shelf.add_child<Probe>("a", trace);
    tree.root().add_child<Probe>("b", trace);
    tree.step(1.0 / 60.0);
    trace.clear();
    std::unique_ptr<Node> held = shelf.remove_child(a);
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("exit a", "physics b", "process b"));
    trace.clear();
    // Coming back does not make the node ready a second time, so the trace holds no "ready a".
    shelf.add_child(std::move(held));
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("physics a", "physics b", "process a", "process b"));
}

// A walk calls the nodes that were there when it began and are still in the tree: not one freed
// by an earlier callback, but one taken out and put back. A node moved to another tree is called
// by that tree, and one kept after its tree is gone goes quietly.
TEST(SceneTree, AWalkCallsTheNodesStillInItsTree) {
    std::vector<std::string> trace;
    struct Remover : Node {
        std::function<void()> act;
        void process(double) override {
            // Empties act before running it, so the removal happens once and later steps do not
            // touch the references it captured.
            if (act) std::exchange(act, nullptr)();
        }
    };
    // Declared outside the block so that kept outlives its tree, yet after trace, which the node
    // refers to until it is destroyed.
    std::unique_ptr<Node> held;
    {
        SceneTree tree;
        Remover& first = tree.root().add_child<Remover>();
        Probe& freed = tree.root().add_child<Probe>("freed", trace);
        Probe& moved = tree.root().add_child<Probe>("moved", trace);
        Probe& kept = tree.root().add_child<Probe>("kept", trace);
        tree.step(1.0 / 60.0);
        trace.clear();
        // This runs from process(), so the physics walk of the same step has already called all
        // three probes.
        first.act = [&] {
            tree.root().remove_child(freed);  // dropped at once
            // Goes to the end of the children, behind kept, but the walk under way still calls
            // moved first, in the order it began with.
            tree.root().add_child(tree.root().remove_child(moved));
        };
        tree.step(1.0 / 60.0);
        EXPECT_THAT(trace,
                    ElementsAre("physics freed", "physics moved", "physics kept", "exit freed",
                                "exit moved", "process moved", "process kept"));
        trace.clear();
        SceneTree other;
        Node& moved_on = other.root().add_child(tree.root().remove_child(moved));
        tree.step(1.0 / 60.0);
        other.step(1.0 / 60.0);
        EXPECT_EQ(&moved_on, &moved);
        EXPECT_THAT(trace, ElementsAre("exit moved", "physics kept", "process kept",
                                       "physics moved", "process moved"));
        // This writes "exit kept" while the tree still stands; the trace is then cleared, so any
        // line from the later destruction would show.
        held = tree.root().remove_child(kept);
    }
    trace.clear();
    held.reset();
    EXPECT_THAT(trace, ElementsAre());
}

TEST(SceneTree, FrameOrderPhysicsProcessTimersTweensDeferredFrees) {
    std::vector<std::string> trace;  // outlives the tree: nodes write to it as they leave
    SceneTree tree;
    auto& node = tree.root().add_child<Probe>("n", trace);
    trace.clear();
    // A wait of 0.0 is due within the first step, so one step shows the timer beside everything
    // else.
    auto timer = tree.create_timer(0.0);
    timer->timeout.connect_static([&] { trace.push_back("timer"); });
    tree.create_tween().tween_callback([&] { trace.push_back("tween"); });
    tree.call_deferred([&] { trace.push_back("deferred"); });
    // Queued before the step starts, yet the node gets both of its walks, since frees are held
    // back to the end of the frame.
    node.queue_free();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace,
                ElementsAre("physics n", "process n", "timer", "tween", "deferred", "exit n"));
}

TEST(SceneTree, HandleReadsNullOnlyAfterEndOfFrameFree) {
    SceneTree tree;
    Node& n = tree.root().add_child<Node>("n");
    Handle<Node> h = n.handle();
    n.queue_free();
    EXPECT_EQ(h.get(), &n);  // still exists until the frame ends
    EXPECT_TRUE(n.is_queued_for_deletion());
    tree.step(1.0 / 60.0);
    EXPECT_EQ(h.get(), nullptr);
}

TEST(SceneTree, PhysicsRateSetsStepsPerSecond) {
    for (int rate : {60, 140}) {
        SceneTree tree;
        tree.set_physics_rate(rate);
        tree.advance(1.0);
        // Adding up frame times can round just past or short of the last step, hence the tolerance
        // of one.
        EXPECT_NEAR(static_cast<double>(tree.physics_step_count()), rate, 1) << rate;
    }
}

TEST(SceneTree, ProcessModesFollowPause) {
    std::vector<std::string> trace;  // outlives the tree: nodes write to it as they leave
    SceneTree tree;
    auto& pausable = tree.root().add_child<Probe>("pausable", trace);
    auto& always = tree.root().add_child<Probe>("always", trace);
    auto& when_paused = tree.root().add_child<Probe>("paused_only", trace);
    // Keeps the default mode, so it takes ALWAYS from its parent, while pausable with the same
    // default stops with the tree.
    auto& inherit = always.add_child<Probe>("inherits_always", trace);
    always.set_process_mode(ProcessMode::ALWAYS);
    when_paused.set_process_mode(ProcessMode::WHEN_PAUSED);
    (void)pausable;
    (void)inherit;
    tree.set_paused(true);
    trace.clear();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace,
                ElementsAre("physics always", "physics inherits_always", "physics paused_only",
                            "process always", "process inherits_always", "process paused_only"));
}

TEST(SceneTree, AMovedNodeTakesTheModeOfItsNewParents) {
    std::vector<std::string> trace;
    SceneTree tree;
    auto& always = tree.root().add_child<Probe>("always", trace);
    auto& pausable = tree.root().add_child<Probe>("pausable", trace);
    always.set_process_mode(ProcessMode::ALWAYS);
    auto& child = pausable.add_child<Probe>("child", trace);
    auto& grandchild = child.add_child<Probe>("grandchild", trace);
    // grandchild moves along and must follow ALWAYS through two levels, without a call made on it
    // directly.
    child.reparent(always);
    tree.set_paused(true);
    trace.clear();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, Contains("process grandchild"));
    // The roles are swapped: grandchild now runs with pausable, while child stays under always and
    // is switched off with it.
    grandchild.reparent(pausable);
    always.set_process_mode(ProcessMode::DISABLED);
    tree.set_paused(false);
    trace.clear();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("physics pausable", "physics grandchild", "process pausable",
                                   "process grandchild"));
}

// A disabled branch is left out of the walks, and takes its place in tree order again once
// enabled.
TEST(SceneTree, ADisabledBranchEnabledAgainIsWalkedInItsPlace) {
    std::vector<std::string> trace;
    SceneTree tree;
    tree.root().add_child<Probe>("a", trace);
    auto& branch = tree.root().add_child<Probe>("branch", trace);
    branch.add_child<Probe>("leaf", trace);
    tree.root().add_child<Probe>("z", trace);
    tree.step(1.0 / 60.0);
    branch.set_process_mode(ProcessMode::DISABLED);
    trace.clear();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("physics a", "physics z", "process a", "process z"));
    // INHERIT falls back to the mode of the parents; both nodes return between a and z rather than
    // at the end.
    branch.set_process_mode(ProcessMode::INHERIT);
    trace.clear();
    tree.step(1.0 / 60.0);
    EXPECT_THAT(trace, ElementsAre("physics a", "physics branch", "physics leaf", "physics z",
                                   "process a", "process branch", "process leaf", "process z"));
}

TEST(SceneTree, GroupsCallEveryLiveMemberInJoinOrder) {
    SceneTree tree;
    std::vector<std::string> seen;
    Node& a = tree.root().add_child<Node>("a");
    Node& b = tree.root().add_child<Node>("b");
    Node& c = tree.root().add_child<Node>("c");
    // Joined as c, a, b, unlike the tree order a, b, c, so the result shows which of the two
    // counts.
    c.add_to_group("balls");
    a.add_to_group("balls");
    b.add_to_group("balls");
    b.queue_free();
    tree.step(1.0 / 60.0);
    tree.call_group("balls", [&](Node& n) { seen.push_back(n.name()); });
    EXPECT_THAT(seen, ElementsAre("c", "a"));
    a.remove_from_group("balls");
    EXPECT_EQ(tree.get_nodes_in_group("balls").size(), 1u);
}

TEST(SceneTree, PausableTimerStandsStillWhileUnpausedOneFires) {
    SceneTree tree;
    int pausable_fired = 0, unpaused_fired = 0;
    tree.create_timer(0.5, true)->timeout.connect_static([&] { ++pausable_fired; });
    tree.create_timer(0.5, false)->timeout.connect_static([&] { ++unpaused_fired; });
    tree.set_paused(true);
    tree.advance(1.0);
    EXPECT_EQ(pausable_fired, 0);
    EXPECT_EQ(unpaused_fired, 1);
    tree.set_paused(false);
    // Paused time does not count: 0.6 passes the 0.5 wait that is still whole. The other timer has
    // fired once and does not repeat.
    tree.advance(0.6);
    EXPECT_EQ(pausable_fired, 1);
    EXPECT_EQ(unpaused_fired, 1);
}

TEST(SceneTree, DeferredCallOfFreedNodeIsDropped) {
    SceneTree tree;
    int calls = 0;
    auto& n = tree.root().add_child<Node>("n");
    // Called on the node, not on the tree, which ties the queued function to the life of n.
    n.call_deferred([&] { ++calls; });
    // Held and reset rather than freed with queue_free(), so n is gone before the step reaches its
    // deferred calls.
    std::unique_ptr<Node> gone = tree.root().remove_child(n);
    gone.reset();
    tree.step(1.0 / 60.0);
    EXPECT_EQ(calls, 0);
}

TEST(SceneTree, InputPhasesStopAtTheConsumer) {
    struct Consumer : Node {
        std::vector<std::string>* trace;
        bool consume_unhandled = false;

    private:
        void input(InputEvent&) override { trace->push_back("input " + name()); }
        void unhandled_input(InputEvent& e) override {
            trace->push_back("unhandled " + name());
            if (consume_unhandled) e.set_handled();
        }
    };
    std::vector<std::string> trace;  // outlives the tree: nodes write to it as they leave
    SceneTree tree;
    auto& below = tree.root().add_child<Consumer>();
    auto& above = tree.root().add_child<Consumer>();
    below.set_name("below");
    above.set_name("above");
    below.trace = above.trace = &trace;
    // Marking the event as handled ends the delivery, so below gets no unhandled_input().
    above.consume_unhandled = true;
    tree.gui_input = [&](InputEvent&) { trace.push_back("gui"); };
    tree.push_input(std::make_unique<InputEvent>());
    tree.step(1.0 / 60.0);
    // Later siblings are asked first, so above comes ahead of below; the gui hook runs between the
    // two phases.
    EXPECT_THAT(trace, ElementsAre("input above", "input below", "gui", "unhandled above"));
}
