// The hints as a player meets them on a small stage: a hint on screen pauses the game, a click
// before its ring is full only nudges, one after it closes the hint and brings up what follows,
// and no hint, chain or cancel leaves the game paused behind it. The speech box stands clear of
// what its highlight points at, in either orientation.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/rich_text_label.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/tutorial_box.h"
#include "game/ui/tutorial_circle.h"
#include "game/ui/tutorial_hints.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/tutorial_popup.h"
#include "tests/game/support/scene_services.h"
#include "tests/game/support/scripted_input.h"

namespace game {
namespace {

// Holds one test's whole world. Member order matters: tree comes first because input and layer are
// built from it, and services is declared after tree, so it is destroyed before tree.
struct Stage {
    explicit Stage(engine::Vec2 size = {1280.0f, 720.0f}) : input(tree, size), view(size) {
        services.input_manager.set_route(&input.route);
        services.tutorials.enabled = true;
        layer.set_layer(1);
    }
    // Takes the nodes out while services still exists. Left to the member destructors, they would
    // go with the tree, after the services had gone.
    ~Stage() {
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }

    TutorialPopup& place(TutorialHint hint) {
        return layer.add_child<TutorialPopup>(std::move(hint));
    }
    // Clicks at the middle of the top edge, 20 points down, well away from the centre where hint()
    // places its hints.
    void click() { input.click({view.x * 0.5f, 20.0f}); }
    /// Clicks until no hint is active, chains included; how many hints showed.
    int skip_all() {
        // A hint counts when its id differs from the last one seen, so one hint on screen for many
        // frames counts once. The loop gives up after 1800 frames, 30 seconds at 60 a second, so a
        // hint that never closes ends in a failed check by the caller and not in a hang.
        int shown = 0;
        std::string last;
        for (int i = 0; i < 60 * 30 && !tutorials().is_free(); ++i) {
            if (tutorials().popup_shown && tutorials().active_popup->hint.id != last) {
                last = tutorials().active_popup->hint.id;
                ++shown;
            }
            // The click waits for the hint's full duration, since an earlier one would only nudge.
            // While a hint is still in its delay popup_shown is false and the loop just runs
            // frames.
            if (tutorials().popup_shown &&
                tutorials().popup_timer >= tutorials().active_popup->hint.duration)
                click();
            else
                input.frame();
        }
        return shown;
    }
    TutorialManager& tutorials() { return services.tutorials; }

    engine::SceneTree tree;
    test::SceneServices services;
    test::ScriptedInput input;
    engine::Vec2 view;
    engine::CanvasLayer& layer = tree.root().add_child<engine::CanvasLayer>("Scene");
};

// Builds a hint whose id, group and condition are the same string, so hints with different ids
// stay independent until a test links them. The default duration of 0.5 is about 30 frames.
TutorialHint hint(std::string id, double duration = 0.5) {
    TutorialHint h;
    h.id = id;
    h.group = id;
    h.condition = id;  // asked for by code only
    h.text = "TUT_" + id;
    h.duration = duration;
    h.position = {640.0f, 360.0f};
    return h;
}

TEST(Tutorials, EveryHintOfTheContentCanBeSkippedAndNoneLeavesTheGamePaused) {
    for (const char* scene : {"game", "shop", "main_menu", "run_setup"}) {
        std::vector<TutorialHint> hints = TutorialHints::load(scene);
        ASSERT_FALSE(hints.empty()) << scene;
        for (const TutorialHint& asked : hints) {
            // Each hint gets a fresh stage, so what an earlier one recorded as seen or done can't
            // keep this one from showing.
            Stage s;
            TutorialHints::place(s.layer, scene);
            s.input.frame();
            TutorialPopup* popup = s.tutorials().find(asked.id);
            ASSERT_NE(popup, nullptr) << asked.id;
            // Shows the popup directly and doesn't go through check_specific, so the hint's own
            // condition need not be met.
            s.tutorials().show_popup(*popup);
            // Leaves up to 90 frames, 1.5 seconds, for a delay before the hint. A content hint
            // with a longer delay fails the next check.
            for (int i = 0; i < 90 && !s.tutorials().popup_shown; ++i) s.input.frame();
            EXPECT_TRUE(s.tutorials().popup_shown) << asked.id;
            EXPECT_TRUE(s.tree.is_paused()) << asked.id << ": a hint on screen pauses the game";
            EXPECT_GE(s.skip_all(), 1) << asked.id;
            EXPECT_TRUE(s.tutorials().is_free()) << asked.id;
            EXPECT_FALSE(s.tree.is_paused()) << asked.id << ": the chain left the game paused";
        }
    }
}

TEST(Tutorials, AClickBeforeTheRingIsFullOnlyNudgesAndOneAfterItClosesTheHint) {
    struct Case {
        double duration;
        int frames_before_click;
        bool closes;
    };
    // At 60 frames a second, 20 frames are 0.33 of the 1.0 second wait, too early, and 70 are
    // 1.17, past it. A duration of zero must accept a click after a single frame.
    for (auto [duration, frames, closes] :
         std::vector<Case>{{1.0, 20, false}, {1.0, 70, true}, {0.0, 1, true}}) {
        Stage s;
        s.place(hint("a", duration));
        s.input.frame();
        ASSERT_TRUE(s.tutorials().check_specific("a"));
        s.input.idle(frames);
        TutorialBox* box = s.tutorials().active_text_box.get();
        ASSERT_NE(box, nullptr);
        if (duration == 0.0) {
            EXPECT_FLOAT_EQ(box->progress, 1.0f) << "no wait: the ring is full";
        }
        s.click();
        s.input.frame();
        EXPECT_EQ(s.tutorials().is_free(), closes) << duration << " after " << frames;
        EXPECT_EQ(s.tree.is_paused(), !closes);
        // A hint is recorded when it closes, not when it appears, so the early click must leave no
        // entry.
        EXPECT_EQ(s.tutorials().state.count("a") > 0, closes);
    }
}

TEST(Tutorials, AnAutomaticHintShowsOnceAndItsFollowerComesByItsCondition) {
    Stage s;
    TutorialHint second = hint("b");
    // The id of the first hint is the condition of the second, so closing "a" brings up "b". Both
    // are in group "a", and completes_group on "b" is what gets that group written to the profile.
    second.condition = "a";
    second.completes_group = true;
    second.group = "a";
    s.place(hint("a"));
    s.place(second);
    s.input.frame();
    ASSERT_TRUE(s.tutorials().check_specific("a"));
    EXPECT_EQ(s.skip_all(), 2);
    EXPECT_FALSE(s.tutorials().check_specific("a")) << "closed since start-up";
    EXPECT_TRUE(s.services.saves.save.tutorial_progress.count("a")) << "the group is done";
    // Drops the record kept since start-up, so that only the finished group in the save can refuse
    // the hint now.
    s.tutorials().state.clear();
    EXPECT_FALSE(s.tutorials().check_specific("a")) << "its group is done in the profile";
}

TEST(Tutorials, AManualHintShowsEachTimeItIsAskedAndItsChainFollowsEachTime) {
    Stage s;
    TutorialHint first = hint("m1"), second = hint("m2");
    first.manual = second.manual = true;
    // Without a condition "m1" is found by its id alone, while the same string is the condition
    // that brings "m2" after it.
    first.condition = "";
    second.condition = "m1";
    s.place(first);
    s.place(second);
    s.input.frame();
    // The second round is the real test: had either hint been recorded in the first, the request
    // would be refused or fewer than two hints would show.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.tutorials().check_specific("m1")) << round;
        EXPECT_EQ(s.skip_all(), 2) << round;
    }
    EXPECT_TRUE(s.tutorials().state.empty()) << "manual hints are never recorded";
}

TEST(Tutorials, AHintAskedWhileAPopupIsOpenIsRefusedUnlessItSkipsTheChecks) {
    Stage s;
    s.place(hint("a"));
    s.input.frame();
    s.services.ui.open_confirm("UI_QUIT");
    s.input.idle(5);
    ASSERT_TRUE(s.services.ui.is_popup_open());
    EXPECT_FALSE(s.tutorials().check_specific("a"));
    EXPECT_TRUE(s.tutorials().check_specific("a", {}, nullptr, /*skip_checks=*/true));
    EXPECT_EQ(s.skip_all(), 1);
    // Closing the hint must not simply unpause the tree, because the open question needs the pause
    // too.
    EXPECT_TRUE(s.tree.is_paused()) << "the popup still holds the game";
}

TEST(Tutorials, APopupOpeningDuringTheDelayMakesTheHintWaitBehindIt) {
    Stage s;
    TutorialHint later = hint("a");
    later.delay_before = 0.5;
    s.place(later);
    s.input.frame();
    ASSERT_TRUE(s.tutorials().check_specific("a"));
    EXPECT_FALSE(s.tutorials().is_free()) << "waiting out its delay";
    EXPECT_FALSE(s.tree.is_paused()) << "the game runs on during the delay";
    ConfirmPopup& popup = s.services.ui.open_confirm("UI_QUIT");
    // 40 frames are 0.67 seconds, past the 0.5 second delay, so the hint has come due while the
    // question is open.
    s.input.idle(40);
    EXPECT_TRUE(s.tutorials().is_free()) << "withdrawn behind the popup";
    popup.close_menu();
    // Allows two seconds for the popup to go and the hint to return by itself; nothing asks for it
    // again here.
    for (int i = 0; i < 120 && !s.tutorials().popup_shown; ++i) s.input.frame();
    EXPECT_TRUE(s.tutorials().popup_shown) << "it shows once the popup has gone";
    EXPECT_EQ(s.skip_all(), 1);
    EXPECT_FALSE(s.tree.is_paused());
}

TEST(Tutorials, ACancelledHintIsNotRecordedAndLeavesTheGameRunning) {
    // After the ten frames below, 0.17 seconds, the hint with no delay is on screen and the other
    // is still waiting, so cancel() is tried in both phases.
    for (double delay : {0.0, 0.5}) {
        Stage s;
        TutorialHint h = hint("a");
        h.delay_before = delay;
        s.place(h);
        s.input.frame();
        ASSERT_TRUE(s.tutorials().check_specific("a"));
        s.input.idle(10);
        s.tutorials().cancel();
        // Runs past the end of the 0.5 second delay, so a timer that survived the cancel would
        // show its hint here.
        s.input.idle(60);
        EXPECT_TRUE(s.tutorials().is_free()) << delay;
        EXPECT_FALSE(s.tutorials().popup_shown) << delay << ": a cancelled delay shows nothing";
        EXPECT_FALSE(s.tree.is_paused()) << delay;
        EXPECT_TRUE(s.tutorials().state.empty()) << delay;
        EXPECT_TRUE(s.tutorials().check_specific("a")) << delay << ": it may show again";
    }
}

TEST(Tutorials, ATextOfTwoVariantsShowsOneOfThemNeverBoth) {
    Stage s;
    // The bar in the text separates the variants. The translation server is shared by the whole
    // process, so the key is one that no other test here uses.
    engine::TranslationServer::get().load_po(engine::TranslationServer::get().get_locale(),
                                             "msgid \"TUT_V\"\nmsgstr \"First line|Second line\"\n",
                                             "variants.po");
    TutorialHint h = hint("v");
    h.text = "TUT_V";
    s.place(h);
    s.input.frame();
    ASSERT_TRUE(s.tutorials().check_specific("v"));
    const std::string shown = s.tutorials().active_text_box->label().get_parsed_text();
    EXPECT_TRUE(shown == "First line" || shown == "Second line") << shown;
}

TEST(Tutorials, TheSpeechBoxStandsClearOfWhatItsHighlightPointsAt) {
    for (engine::Vec2 size : {engine::Vec2{1280.0f, 720.0f}, engine::Vec2{720.0f, 1280.0f}}) {
        for (engine::Vec2 share : {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.1f, 0.9f},
                                   engine::Vec2{0.9f, 0.1f}, engine::Vec2{0.5f, 0.15f}}) {
            Stage s(size);
            TutorialHint h = hint("a");
            h.do_highlight = true;
            // Only the share with x = 0.9 passes this test, so one case in four has a box-shaped
            // highlight.
            h.is_box = share.x > 0.8f;
            h.box_bounds = {200.0f, 120.0f};
            h.position = {size.x * share.x, size.y * share.y};
            s.place(h);
            s.input.frame();
            ASSERT_TRUE(s.tutorials().check_specific("a"));
            s.input.idle(30);
            const TutorialBox& box = *s.tutorials().active_text_box.get();
            // The panel bobs a few points about its place.
            const engine::Rect2 panel{
                box.get_position() - box.panel_size() * 0.5f - engine::Vec2{0.0f, 13.0f},
                box.panel_size() + engine::Vec2{0.0f, 16.0f}};
            const engine::Rect2 hole =
                static_cast<TutorialCircle*>(s.tree.root().find_child("TutorialCircle"))->opening();
            // An empty opening would overlap nothing, and the next check would then pass without
            // proving anything.
            EXPECT_GT(hole.size.x, 0.0f);
            EXPECT_FALSE(panel.intersects(hole))
                << size.x << "x" << size.y << " at " << share.x << "," << share.y;
            EXPECT_GE(panel.position.x, 0.0f);
            EXPECT_GE(panel.position.y, 0.0f);
            EXPECT_LE(panel.end().x, size.x);
            EXPECT_LE(panel.end().y, size.y);
            EXPECT_LE(box.label().get_content_height(), box.panel_size().y) << "its text fits";
        }
    }
}

}  // namespace
}  // namespace game
