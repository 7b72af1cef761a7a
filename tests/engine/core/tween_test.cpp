/*
 * Checks the easing curves against worked values, then runs tweens on a scene tree. A tween is a
 * list of steps that play one after another unless marked parallel, and its setters write into
 * local variables that the tests read after advancing the tree. The tests also cover what stops a
 * tween: a paused tree, a kill, or the freeing of the node that created it.
 */
#include "engine/core/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"

using namespace engine;

TEST(Easing, CurvesAtChosenPoints) {
    struct Case {
        Transition trans;
        Ease ease;
        double t, want;
    };
    const double pi = std::acos(-1.0);
    // The wanted values follow from the curve formulas. CUBIC IN_OUT at 0.25 is half the IN curve
    // at 0.5, so 0.125 / 2 = 0.0625. QUAD OUT_IN at 0.25 is half the OUT curve at 0.5, so 0.75 / 2
    // = 0.375.
    for (auto [trans, e, t, want] : std::vector<Case>{
             {Transition::LINEAR, Ease::IN, 0.3, 0.3},
             {Transition::QUAD, Ease::IN, 0.5, 0.25},
             {Transition::QUAD, Ease::OUT, 0.5, 0.75},
             {Transition::CUBIC, Ease::IN_OUT, 0.25, 0.0625},
             {Transition::CUBIC, Ease::IN_OUT, 0.5, 0.5},
             {Transition::QUART, Ease::IN, 0.5, 0.0625},
             {Transition::QUINT, Ease::OUT, 0.5, 1 - 0.03125},
             {Transition::SINE, Ease::IN, 0.5, 1 - std::cos(pi / 4)},
             {Transition::EXPO, Ease::IN, 0.5, std::pow(2.0, -5.0)},
             {Transition::CIRC, Ease::OUT, 0.5, std::sqrt(0.75)},
             {Transition::BACK, Ease::IN, 0.5, 0.125 * (2.70158) - 0.25 * 1.70158},
             {Transition::BOUNCE, Ease::OUT, 0.5, 0.765625},
             {Transition::QUAD, Ease::OUT_IN, 0.25, 0.375},
             {Transition::ELASTIC, Ease::OUT, 1.0, 1.0},
             {Transition::BACK, Ease::OUT, 0.0, 0.0},
         }) {
        EXPECT_NEAR(ease(trans, e, t), want, 1e-6)
            << static_cast<int>(trans) << "/" << static_cast<int>(e) << " at " << t;
    }
    EXPECT_GT(ease(Transition::BACK, Ease::OUT, 0.7), 1.0);  // overshoots
}

TEST(Tween, SequenceParallelDelayAndCallback) {
    SceneTree tree;
    double a = 0, b = 0;
    std::vector<std::string> trace;
    Tween& t = tree.create_tween();
    t.tween_method<double>([&](double v) { a = v; }, 0.0, 10.0, 0.5);
    // Shares the first tweener's step instead of following it. With its delay it ends at 0.25 +
    // 0.5 = 0.75 s, so the step lasts until then and the callback waits for it, although the first
    // tweener is done at 0.5 s.
    t.parallel().tween_method<double>([&](double v) { b = v; }, 0.0, 1.0, 0.5).set_delay(0.25);
    t.tween_callback([&] { trace.push_back("done step"); });
    t.finished.connect_static([&] { trace.push_back("finished"); });
    tree.advance(0.25);
    EXPECT_NEAR(a, 5.0, 0.2);
    EXPECT_EQ(b, 0.0);
    // Brings the total to 0.75 s, the end of the parallel step, so the callback and the finished
    // signal both come within this advance, in that order.
    tree.advance(0.5);
    EXPECT_EQ(a, 10.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(trace, (std::vector<std::string>{"done step", "finished"}));
}

TEST(Tween, StandsStillWhilePausedUnlessProcess) {
    SceneTree tree;
    float stop = 0, run = 0;
    tree.create_tween().tween_method<float>([&](float v) { stop = v; }, 0, 1, 0.5);
    tree.create_tween()
        .set_pause_mode(TweenPauseMode::PROCESS)
        .tween_method<float>([&](float v) { run = v; }, 0, 1, 0.5);
    tree.set_paused(true);
    tree.advance(1.0);
    EXPECT_EQ(stop, 0.0f);
    EXPECT_EQ(run, 1.0f);
}

TEST(Tween, KilledOrNodeFreedTweenRunsNoMore) {
    SceneTree tree;
    int calls = 0;
    Node& n = tree.root().add_child<Node>();
    n.create_tween().tween_interval(0.1);
    n.create_tween().tween_callback([&] { ++calls; }).set_delay(0.2);
    Tween& killed = tree.create_tween();
    killed.tween_callback([&] { ++calls; }).set_delay(0.1);
    killed.kill();
    // The node goes before the 0.2 s delay runs out, and the tweens it created go with it.
    n.queue_free();
    tree.advance(0.5);
    EXPECT_EQ(calls, 0);
}

TEST(Tween, PropertyStartsFromValueAtStepStart) {
    SceneTree tree;
    Vec2 pos{0, 0};
    Tween& t = tree.create_tween();
    t.tween_interval(0.1);
    t.tween_property<Vec2>([&] { return pos; }, [&](Vec2 p) { pos = p; }, Vec2{100, 0}, 0.2);
    pos = {50, 0};  // changed before the property step begins
    // The property step began at 0.1 s and is now about halfway from 50 to 100, near 75. Had it
    // taken its start value when it was created, it would be near 50.
    tree.advance(0.2);
    EXPECT_GT(pos.x, 50.0f);
    EXPECT_LT(pos.x, 100.0f);
    tree.advance(0.2);
    EXPECT_EQ(pos, (Vec2{100, 0}));
}

TEST(Tween, ColorsInterpolate) {
    SceneTree tree;
    Color c;
    tree.create_tween().tween_method<Color>([&](Color v) { c = v; }, Color(0, 0, 0, 0),
                                            Color(1, 1, 1, 1), 1.0);
    tree.advance(0.5);
    EXPECT_NEAR(c.r, 0.5, 0.03);
    EXPECT_NEAR(c.a, 0.5, 0.03);
}
