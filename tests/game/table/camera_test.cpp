/*
 * Checks how the camera turns a window size into a zoom, and what follows from that zoom: the
 * anchors for displays, the insets around a notch and the length of cue that fits the window. Most
 * tests set a window size first, since this computes the zoom, and then compare positions in world
 * units or screen pixels. The motion tests step the scene tree instead and watch the camera glide,
 * shake or be pushed. Settings reach the camera through services that need only be constructed,
 * not passed in.
 */
#include "game/table/camera.h"

#include "game/table/cue_view.h"

#include "engine/core/scene_tree.h"
#include "game/services/save_manager.h"
#include "game/services/settings_manager.h"

#include <gtest/gtest.h>

using engine::Vec2;
using game::Camera;
using game::CueView;

namespace {

// The member order counts: the camera is added to the tree as it is initialized and registers with
// the global, so both must exist before it. Destruction runs the other way, and the tree goes
// before the global.
struct CameraScene {
    game::Global global;
    engine::SceneTree tree;
    Camera& camera = tree.root().add_child<Camera>();
};

}  // namespace

TEST(CameraFit, ZoomForWindowSizes) {
    struct Case {
        Vec2 window;
        bool portrait;
        float zoom;
        Vec2 view;  // world units seen
    };
    // The view is the window divided by the zoom: 720 / 0.7742 = 930 units high, and 1080 / 1.6744
    // = 645 units wide. A square window counts as landscape.
    for (const Case& c : std::vector<Case>{
             {{1280, 720}, false, 0.7742f, {1653.3f, 930.0f}},
             {{720, 1280}, true, 0.9624f, {748.1f, 1330.0f}},
             {{1000, 1000}, false, 0.8734f, {1145.0f, 1145.0f}},
             {{1080, 2400}, true, 1.6744f, {645.0f, 1433.3f}},
         }) {
        CameraScene s;
        s.camera.set_window_size(c.window);
        EXPECT_EQ(s.camera.is_portrait(), c.portrait) << c.window.x;
        EXPECT_NEAR(s.camera.zoom.x, c.zoom, 0.0001f) << c.window.x;
        EXPECT_EQ(s.camera.zoom.x, s.camera.zoom.y);
        Vec2 view = s.camera.half_extent() * 2.0f;
        EXPECT_NEAR(view.x, c.view.x, 0.2f) << c.window.x;
        EXPECT_NEAR(view.y, c.view.y, 0.2f) << c.window.x;
    }
}

TEST(CameraFit, AnnouncesZoomAndRegisters) {
    CameraScene s;
    EXPECT_EQ(s.global.camera().get(), &s.camera);
    Vec2 announced;
    // Connected before the window size is set, because the zoom is announced during that call.
    s.global.zoom_changed.connect_static([&](const Vec2& z) { announced = z; });
    s.camera.set_window_size({1280, 720});
    EXPECT_EQ(announced, s.camera.zoom);
}

TEST(CameraAnchors, WorldAndScreen) {
    CameraScene s;
    s.camera.set_window_size({1280, 720});
    Vec2 half = s.camera.half_extent();
    Vec2 tl = s.camera.get_top_left();
    EXPECT_NEAR(tl.x, -half.x + 30, 0.001f);
    EXPECT_NEAR(tl.y, -half.y + 30, 0.001f);
    EXPECT_NEAR(s.camera.get_top_center().y, -half.y + 60, 0.001f);
    EXPECT_NEAR(s.camera.get_bottom_left().y, half.y - 30, 0.001f);
    EXPECT_NEAR(s.camera.get_top_right().x, half.x - 30, 0.001f);

    // The zoom is set by hand for round numbers. A margin of 10 units becomes 10 x 0.5 = 5 px at
    // the top left; TopCenter takes half of 1280 and no margin.
    s.camera.zoom = {0.5f, 0.5f};
    EXPECT_EQ(s.camera.get_screen_ui_position(game::UIAlign::TopLeft, 10), (Vec2{5, 5}));
    EXPECT_EQ(s.camera.get_screen_ui_position(game::UIAlign::TopRight, 10), (Vec2{1180, 5}));
    EXPECT_EQ(s.camera.get_screen_ui_position(game::UIAlign::TopCenter, 10), (Vec2{640, 0}));
    EXPECT_EQ(s.camera.get_screen_ui_position(game::UIAlign::BottomLeft, 10), (Vec2{0, 0}));
}

TEST(CameraAnchors, SafeInsetsInWorldUnits) {
    CameraScene s;
    // A phone notch of 100 px at the top and 50 at the bottom of a 1080 x 2400 screen.
    s.camera.set_safe_area({0, 100, 1080, 2250}, {1080, 2400});
    s.camera.set_window_size({1080, 2400});
    float z = s.camera.zoom.x;
    EXPECT_NEAR(s.camera.safe_insets.top, 100 / z, 0.01f);
    EXPECT_NEAR(s.camera.safe_insets.bottom, 50 / z, 0.01f);
    EXPECT_EQ(s.camera.safe_insets.left, 0);
    Vec2 half = s.camera.half_extent();
    EXPECT_NEAR(s.camera.get_top_left().y, -half.y + 30 + 100 / z, 0.01f);
    EXPECT_NEAR(s.camera.get_bottom_center().y, half.y - 60 - 25 / z, 0.01f);

    // Without a screen size there is nothing to measure the area against, so the insets fall back
    // to zero. They are worked out anew when the size change is handled, hence the call after it.
    s.camera.set_safe_area({0, 100, 1080, 2250}, {0, 0});
    s.camera._on_size_changed();
    EXPECT_EQ(s.camera.safe_insets, game::SafeInsets{});
}

TEST(CameraGlide, ArrivesAndWakesWaiters) {
    CameraScene s;
    int completed = 0;
    s.camera.move_completed.connect(&s.camera, [&] { ++completed; });
    // A step leaves 0.8 of the way, yet this one-unit move ends in a single step: a rest that
    // small is closed at once, which also fires move_completed.
    s.camera.move({1, 0});
    s.tree.step(1.0 / 60);
    EXPECT_EQ(s.camera.logic_position(), (Vec2{1, 0}));
    EXPECT_EQ(completed, 1);

    s.camera.move({0, -500});
    bool woke = false;
    // The camera and the flag are parameters, so the coroutine's own frame keeps the references
    // across the wait. The body starts running at the call, as the last waiter shows by finishing
    // without a step.
    auto waiter = [](Camera& cam, bool& flag) -> engine::Task<> {
        co_await cam.wait_for_move();
        flag = true;
    };
    engine::Task<> task = waiter(s.camera, woke);
    s.tree.advance(0.2);  // 500 x 0.8^12 is still 34 units away
    EXPECT_FALSE(woke);
    s.tree.advance(2.0);
    EXPECT_TRUE(woke);
    EXPECT_EQ(s.camera.position(), (Vec2{0, -500}));
    EXPECT_EQ(completed, 2);

    // Already there: waiting returns at once and nothing is announced.
    bool at_once = false;
    engine::Task<> again = waiter(s.camera, at_once);
    EXPECT_TRUE(at_once);
    s.tree.step(1.0 / 60);
    EXPECT_EQ(completed, 2);
}

TEST(CameraShake, FollowsTheSettingAndStaysSmall) {
    CameraScene s;
    game::SaveManager saves;
    game::SettingsManager settings;
    settings.is_screen_shake = false;
    s.camera.shake(0.3);
    s.tree.step(1.0 / 60);
    EXPECT_EQ(s.camera.position(), (Vec2{}));

    settings.is_screen_shake = true;
    s.camera.shake(0.3);
    bool moved = false;
    // Seventeen steps take about 0.283 s and stay within the shake's 0.3 s. The 0.1 s after them
    // carries it past the end, where the offset must be exactly zero again.
    for (int i = 0; i < 17; ++i) {
        s.tree.step(1.0 / 60);
        EXPECT_LE(s.camera.position().length(), 1.0f);
        moved |= s.camera.position() != Vec2{};
    }
    EXPECT_TRUE(moved);
    s.tree.advance(0.1);
    EXPECT_EQ(s.camera.position(), (Vec2{}));

    // A push shows at once and eases away.
    s.camera.push(5, {0, 1});
    EXPECT_EQ(s.camera.position(), (Vec2{0, 5}));
    s.tree.advance(1.0);
    EXPECT_LT(s.camera.position().length(), 0.1f);
}

TEST(CameraFit, TheCueDrawnBackStaysInTheWindowWhereverItIsAimed) {
    // The camera's picture of the table, in the windows whose narrow side the cue outreaches:
    // from the cloth's middle the whole cue shows at every angle.
    for (Vec2 window : {Vec2{720, 1280}, Vec2{1080, 2400}, Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        CameraScene s;
        s.camera.set_window_size(window);
        const Vec2 origin = s.camera.world_to_screen({0, 0});
        const engine::Transform2D to_screen{{s.camera.zoom.x, 0}, {0, s.camera.zoom.y}, origin};
        const engine::Rect2 inside{{}, window};
        int shortened = 0;
        for (Vec2 ball : {Vec2{0, 0}, Vec2{-150, 250}, Vec2{200, -300}}) {
            for (int degree = 0; degree < 360; degree += 10) {
                const Vec2 back = Vec2::from_angle(degree * engine::PI / 180.0f);
                const Vec2 tip = ball + back * 20.0f;
                // The tip and the direction are in world units and the window in pixels, so the
                // transform is needed to find where the cue would cross the edge. The length comes
                // back in world units.
                const float length = CueView::shown_length(tip, back, to_screen, window);
                EXPECT_GE(length, CueView::MIN_SHOWN_LENGTH);
                shortened += length < CueView::CUE_LENGTH;
                // Only a ball by the window's edge, aimed away from it, leaves no room.
                const bool at_least = length == CueView::MIN_SHOWN_LENGTH;
                EXPECT_TRUE(inside.has_point(to_screen.xform(tip + back * length)) ||
                            (at_least && ball != Vec2{0, 0}))
                    << ball.x << ", " << ball.y << " at " << degree;
            }
        }
        // Guards the check itself: if the full cue fitted at every angle, the loop would pass
        // without testing any shortening.
        EXPECT_GT(shortened, 0);  // the whole cue would have left the window
    }
}
