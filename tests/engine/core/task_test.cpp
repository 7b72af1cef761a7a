/*
 * Drives coroutines through a scene tree's clock and checks when they resume. Each coroutine
 * appends to a trace at every stage, and the tests advance or step the tree and compare the trace
 * with what should have run by then. A running task is counted by the node it belongs to, so the
 * tests also read that count and destroy the node in mid-wait to see that nothing resumes
 * afterwards.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

constexpr double FRAME = 1.0 / 60.0;

class Waiter : public Node {
public:
    std::vector<std::string> trace;

    Task<> sequence() {
        trace.push_back("start");
        co_await wait(0.2);
        trace.push_back("after wait");
        co_await next_frame();
        trace.push_back("after frame");
        co_await physics_frames(2);
        trace.push_back("after physics");
    }
    Task<> unpaused(double s) {
        co_await wait_unpaused(s);
        trace.push_back("unpaused done");
    }
    Task<> paused_wait(double s) {
        co_await wait(s);
        trace.push_back("wait done");
    }
    Task<int> compute(int x) {
        co_await wait(0.1);
        co_return x * 2;
    }
    // The awaited result arrives as an optional. The trace shows -1 if it is empty, so a missing
    // result cannot pass for the expected 21 * 2 = 42.
    Task<> awaits_child() {
        std::optional<int> v = co_await compute(21);
        trace.push_back("child gave " + std::to_string(v.value_or(-1)));
    }
    Task<> awaits_signal(Signal<int, std::string>& s) {
        auto [n, text] = co_await s;
        trace.push_back(text + std::to_string(n));
    }
};

// A free coroutine with no node of its own, which is why the test hands it to one through run().
// It keeps a bare pointer to the trace, so the trace must outlive the task.
Task<> note_later(std::vector<std::string>* trace) {
    co_await wait(0.1);
    trace->push_back("ran on");
}

}  // namespace

TEST(Task, StartsAtOnceAndResumesOnEachKindOfWait) {
    SceneTree tree;
    auto& w = tree.root().add_child<Waiter>();
    (void)w.sequence();
    EXPECT_THAT(w.trace, ElementsAre("start"));  // ran up to the first wait synchronously
    tree.advance(0.2);
    EXPECT_THAT(w.trace, ElementsAre("start", "after wait"));
    tree.step(FRAME);
    EXPECT_THAT(w.trace, ElementsAre("start", "after wait", "after frame"));
    // The step that resumed next_frame() does not count towards physics_frames(2), so two further
    // steps are needed.
    tree.step(FRAME);
    EXPECT_EQ(w.trace.size(), 3u);  // one physics step so far
    tree.step(FRAME);
    EXPECT_EQ(w.trace.back(), "after physics");
    EXPECT_EQ(w.task_count(), 0u);  // finished tasks free themselves
}

TEST(Task, WaitStandsStillWhilePausedAndUnpausedWaitRunsOn) {
    SceneTree tree;
    auto& w = tree.root().add_child<Waiter>();
    (void)w.paused_wait(0.3);
    (void)w.unpaused(0.3);
    tree.set_paused(true);
    tree.advance(1.0);
    EXPECT_THAT(w.trace, ElementsAre("unpaused done"));
    tree.set_paused(false);
    // The paused second did not count towards the 0.3 s wait, so the wait still needs its full
    // length here.
    tree.advance(0.35);
    EXPECT_THAT(w.trace, ElementsAre("unpaused done", "wait done"));
}

TEST(Task, TaskOfDestroyedScopeNeverResumes) {
    SceneTree tree;
    auto& w = tree.root().add_child<Waiter>();
    (void)w.paused_wait(0.1);
    (void)w.awaits_child();
    // The three are paused_wait, awaits_child and the compute task that awaits_child is suspended
    // on.
    EXPECT_EQ(w.task_count(), 3u);  // the awaited child task belongs to the same scope
    std::unique_ptr<Node> detached = tree.root().remove_child(w);
    EXPECT_EQ(w.task_count(), 3u);  // leaving the tree keeps them
    detached.reset();
    tree.advance(1.0);  // a resumed frame would touch freed memory (caught by the sanitizers)
    EXPECT_EQ(tree.waiting_count(), 0u);
}

TEST(Task, AwaitsAnotherTaskAndItsResult) {
    SceneTree tree;
    auto& w = tree.root().add_child<Waiter>();
    (void)w.awaits_child();
    tree.advance(0.15);
    EXPECT_THAT(w.trace, ElementsAre("child gave 42"));
}

TEST(Task, AwaitsSignalArguments) {
    SceneTree tree;
    Signal<int, std::string> s;
    auto& w = tree.root().add_child<Waiter>();
    (void)w.awaits_signal(s);
    s.emit(7, "got ");
    s.emit(8, "again ");  // the await was one-shot
    EXPECT_THAT(w.trace, ElementsAre("got 7"));
}

TEST(Task, SignalAwaitOfDestroyedTaskIsDropped) {
    SceneTree tree;
    Signal<int, std::string> s;
    {
        auto& w = tree.root().add_child<Waiter>();
        (void)w.awaits_signal(s);
        // remove_child returns the owning pointer, and resetting it destroys the node together
        // with its suspended task.
        tree.root().remove_child(w).reset();
    }
    EXPECT_EQ(s.connection_count(), 0u);
    s.emit(1, "x");  // must not resume a destroyed frame
}

TEST(Task, RunHandsATaskToAScopeThatKeepsItUntilItEndsOrTheScopeGoes) {
    SceneTree tree;
    std::vector<std::string> trace;
    auto& keeper = tree.root().add_child<Waiter>();
    keeper.run(note_later(&trace));  // its Task object is gone at once
    EXPECT_EQ(keeper.task_count(), 1u);
    tree.advance(0.2, FRAME);
    EXPECT_THAT(trace, ElementsAre("ran on"));
    EXPECT_EQ(keeper.task_count(), 0u);

    keeper.run(note_later(&trace));
    // The node goes before the 0.1 s wait ends, so the second note is never written and the trace
    // keeps its single entry.
    tree.root().remove_child(keeper).reset();
    tree.advance(0.2, FRAME);
    EXPECT_THAT(trace, ElementsAre("ran on"));
}
