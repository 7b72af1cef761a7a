// The cue ball's aiming and shooting, driven by a scripted input source on the virtual clock.

#include "game/table/cue_view.h"
#include "game/ui/custom_button.h"
#include "tests/game/support/aim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Vec2;
using test::AimFixture;

// The signed angle from a to b, whatever their lengths. With y pointing down, a positive result is
// clockwise on the screen: from (1, 0) to (0, 1) it is +90 degrees.
float angle_between(Vec2 a, Vec2 b) {
    return std::atan2(a.cross(b), a.dot(b));
}

// The limit itself does not fire: a pull of 50 is refused and 50.5 is taken, giving 12.5 * 50.5 =
// 631.25 upward.
TEST(PlayerBallAim, PowerMustBeAboveFiftyToFire) {
    struct Case {
        float pull;
        bool fires;
    };
    for (auto [pull, fires] : std::vector<Case>{{50.0f, false}, {50.5f, true}, {10.0f, false}}) {
        AimFixture t;
        Vec2 from{100, 0};
        Vec2 to = from + Vec2{0, pull};
        // The pointer is moved before the press within the same frame, so that the drag starts at
        // this point.
        t.frame_of(t.move_to(from), t.press(from));
        t.frame_of(t.move_to(to));
        t.idle(5);
        // Held inside the dead zone, the marker at the press point says it will not shoot.
        EXPECT_EQ(CueView::shows_too_weak(t.cue->cue_looks()), !fires) << pull;
        EXPECT_TRUE(t.cue->cue_looks().cancel_visible) << pull;
        t.frame_of(t.release(to));
        // Stops the test on a wrong count, because the lines below read the first impulse.
        ASSERT_EQ(t.impulses.size(), fires ? 1u : 0u) << pull;
        EXPECT_FALSE(t.cue->aim().preparing_shot) << pull;
        if (fires) {
            // Pulled down, shot up, 12.5 per unit of power.
            EXPECT_NEAR(t.impulses[0].x, 0.0f, 1e-3f);
            EXPECT_NEAR(t.impulses[0].y, -12.5f * pull, 1e-2f);
            // The fixture begins with five shots, and firing spends one.
            EXPECT_EQ(t.shots_left, 4);
        }
    }
}

// Power stops at 200, so both pulls give 200 * 12.5 = 2500, directed against the drag.
TEST(PlayerBallAim, ALongPullIsCappedAtFullPower) {
    for (float pull : {200.0f, 400.0f}) {
        AimFixture t;
        t.pull({0, 0}, {pull, 0});
        ASSERT_EQ(t.impulses.size(), 1u) << pull;
        EXPECT_NEAR(t.impulses[0].length(), PlayerBall::MAX_IMPULSE, 1e-2f) << pull;
        EXPECT_NEAR(t.impulses[0].x, -2500.0f, 1e-2f) << pull;
        // One frame passes so that the impulse has become a velocity that can be compared with the
        // cap.
        t.idle(1);
        // The ball leaves at the speed cap, not beyond.
        EXPECT_LE(t.cue->linear_velocity().length(), Ball::SPEED_CAP + 1.0f) << pull;
    }
}

TEST(PlayerBallAim, FastModeFiresAlongTheDirectionHeldATenthOfASecondBefore) {
    AimFixture t;
    Vec2 from{0, 0};
    t.pull(from, from + Vec2{0, 150}, 6, 30);  // aimed straight up, held for half a second...
    // The first shot is forgotten and its cost given back, so the count below is about the second
    // drag alone.
    t.impulses.clear();
    t.shots_left = 5;

    // ...now the same, but swinging to the right within the last three frames.
    t.frame_of(AimFixture::move_to(from), AimFixture::press(from));
    t.frame_of(AimFixture::move_to(from + Vec2{0, 150}));
    // Half a second of holding fills the record of past aims with the straight-up direction, well
    // over the tenth of a second looked back.
    t.idle(30);
    Vec2 swung = from + Vec2{-150, 20};
    t.frame_of(AimFixture::move_to(swung));
    t.idle(1);
    t.frame_of(AimFixture::release(swung));
    ASSERT_EQ(t.impulses.size(), 1u);
    Vec2 final_shot = from - swung;
    // The direction comes from the earlier aim but the power from the final one: the drag ends at
    // (150, -20), about 151.3 long, and that length sets the impulse. A hand slipping on release
    // thus does not bend the shot.
    EXPECT_NEAR(angle_between(t.impulses[0], Vec2{0, -1}), 0.0f, 1e-3f);
    EXPECT_NEAR(t.impulses[0].length(), PlayerBall::impulse_for(final_shot).length(), 1e-2f);
}

TEST(PlayerBallAim, AQuickDragFiresAlongItsFinalDirection) {
    // The drag began less than 0.1 s before the release: the oldest sample is too short.
    AimFixture t;
    t.frame_of(AimFixture::move_to({0, 0}), AimFixture::press({0, 0}));
    t.frame_of(AimFixture::move_to({-120, 0}));
    t.frame_of(AimFixture::release({-120, 0}));
    ASSERT_EQ(t.impulses.size(), 1u);
    // With no long enough earlier aim to use, the final drag of 120 counts as it is: 120 * 12.5 =
    // 1500.
    EXPECT_NEAR(t.impulses[0].x, 1500.0f, 1e-2f);
    EXPECT_NEAR(t.impulses[0].y, 0.0f, 1e-3f);
}

TEST(PlayerBallAim, CancelRightButtonAndPopupsDropTheAim) {
    using Drop = std::function<void(AimFixture&)>;
    // Three ways to lose an aim that must leave the same state behind. Each runs while the button
    // is still held, so the release that follows is the risky moment.
    const std::vector<std::pair<const char*, Drop>> drops = {
        {"escape", [](AimFixture& t) { t.frame_of(AimFixture::key(SDLK_ESCAPE, true)); }},
        {"right button",
         [](AimFixture& t) {
             t.frame_of(AimFixture::mouse(engine::MouseButton::RIGHT, true, {0, 150}));
         }},
        {"a popup", [](AimFixture& t) { t.ui.toggle_settings(); }},
    };
    for (const auto& [what, drop] : drops) {
        AimFixture t;
        t.frame_of(AimFixture::move_to({0, 0}), AimFixture::press({0, 0}));
        t.frame_of(AimFixture::move_to({0, 150}));
        ASSERT_TRUE(t.cue->aim().preparing_shot) << what;
        drop(t);
        EXPECT_FALSE(t.cue->aim().preparing_shot) << what;
        EXPECT_FALSE(t.cue->aim().holding_shot) << what;
        // Closes the popup of the third case first, so that the release reaches the table and is
        // really tried against the dropped aim. For the other two there is nothing to close.
        t.ui.instant_close_all();
        t.frame_of(AimFixture::release({0, 150}));
        t.idle(2);
        EXPECT_TRUE(t.impulses.empty()) << what;
        // The dropped shot is gone: a quick click anywhere later has no power of its own.
        t.click({300, -200});
        t.idle(2);
        EXPECT_TRUE(t.impulses.empty()) << what;
    }
}

TEST(PlayerBallAim, APressThatHoldsNothingFiresNothing) {
    // A click let go within its frame, after a shot was fired.
    AimFixture t;
    t.pull({0, 0}, {0, 150});
    ASSERT_EQ(t.impulses.size(), 1u);
    t.idle(5);
    // Press and release arrive in one frame with no drag between them. The 150 of the shot before
    // must not be taken up again as this click's power.
    t.click({300, -200});
    t.idle(2);
    EXPECT_EQ(t.impulses.size(), 1u);

    // A pad's A with the stick at rest, after the stick's aim was dropped.
    AimFixture p(InputMode::CONTROLLER);
    p.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f));
    p.idle(5);
    // The stick is still pushed fully left here, and the aim must stay dropped all the same
    // instead of starting again from the held stick.
    p.frame_of(AimFixture::pad(SDL_CONTROLLER_BUTTON_B, true));
    ASSERT_FALSE(p.cue->aim().preparing_shot);
    p.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f),
               AimFixture::pad(SDL_CONTROLLER_BUTTON_B, false));
    // With the stick centred there is no aim, so A must not fire the direction that B threw away.
    p.frame_of(AimFixture::pad(SDL_CONTROLLER_BUTTON_A, true));
    p.idle(2);
    EXPECT_TRUE(p.impulses.empty());
}

TEST(PlayerBallAim, NoAimWithoutShotsOrWhileShootingIsOff) {
    for (int variant = 0; variant < 2; ++variant) {
        AimFixture t;
        if (variant == 0) t.shots_left = 0;
        if (variant == 1) t.shooting_allowed = false;
        // A full drag and release; the aim must not even begin, so nothing is left preparing that
        // could fire once shots are allowed again.
        t.pull({0, 0}, {0, 150});
        EXPECT_TRUE(t.impulses.empty()) << variant;
        EXPECT_FALSE(t.cue->aim().preparing_shot) << variant;
    }
}

TEST(PlayerBallAim, ShootingWhenTheRoundHasEndedShowsTheShotButSpendsNothing) {
    AimFixture t;
    // Calls shoot directly, past the aiming that would refuse to start, to reach the check made at
    // the moment of firing.
    t.cue->shoot({0, -150});
    EXPECT_EQ(t.impulses.size(), 1u);
    t.shooting_allowed = false;
    // Stops the ball left rolling by the first shot, so that any movement measured below could
    // come from the second one alone.
    t.cue->set_linear_velocity({});
    t.idle(1);
    Vec2 before = t.cue->position();
    t.cue->shoot({0, -150});
    // The cue still plays its strike, yet no impulse is sent and the ball stays where it is.
    EXPECT_GT(t.cue->cue_looks().cue_flash, 0.5f);
    t.idle(2);
    EXPECT_EQ(t.impulses.size(), 1u);
    EXPECT_NEAR(t.cue->position().distance_to(before), 0.0f, 1e-3f);
}

TEST(PlayerBallAim, WheelTurnsTheAimOrSteersAWaitingShot) {
    // Aiming: a notch turns the drag about the pointer by 0.005 rad, wheel up clockwise.
    AimFixture t;
    t.frame_of(AimFixture::move_to({0, 0}), AimFixture::press({0, 0}));
    t.frame_of(AimFixture::move_to({0, 150}));
    Vec2 before = t.cue->aim().shot;
    // Press and release of the wheel come as a pair in one frame and must count as a single notch.
    t.frame_of(AimFixture::mouse(engine::MouseButton::WHEEL_UP, true, {0, 150}),
               AimFixture::mouse(engine::MouseButton::WHEEL_UP, false, {0, 150}));
    EXPECT_NEAR(angle_between(before, t.cue->aim().shot), PlayerBall::WHEEL_TURN, 1e-4f);

    // Waiting for confirmation: a notch steers by 0.1 units, wheel up counter-clockwise.
    AimFixture p;
    // In this mode letting go does not fire: the shot stays in preparation and its widget is
    // shown, which changes what the wheel does.
    p.settings.shot_mode = SHOT_MODES::PRECISE;
    p.pull({0, 0}, {0, 150});
    ASSERT_TRUE(p.cue->aim().preparing_shot);
    ASSERT_TRUE(p.cue->shoot_ui()->showing);
    before = p.cue->aim().shot;
    p.frame_of(AimFixture::mouse(engine::MouseButton::WHEEL_UP, true, {0, 150}));
    // A notch of 0.1 at 1.08 degrees per unit is 0.108 degrees, or 0.001885 rad; the minus sign is
    // counter-clockwise.
    EXPECT_NEAR(angle_between(before, p.cue->aim().shot), -0.001885f, 1e-5f);
    p.frame_of(AimFixture::mouse(engine::MouseButton::WHEEL_DOWN, true, {0, 150}));
    p.frame_of(AimFixture::mouse(engine::MouseButton::WHEEL_DOWN, true, {0, 150}));
    // One notch up and two down leave one notch down from the start: -0.001885 + 2 * 0.001885 =
    // 0.001885.
    EXPECT_NEAR(angle_between(before, p.cue->aim().shot), 0.001885f, 1e-5f);
    EXPECT_TRUE(p.impulses.empty());
}

// Either setting alone keeps a released shot waiting. Confirmation brings the fire button and
// precise mode the steering controls; without the button, the steering's own fire control takes
// its place, so there is a way to fire in each case.
TEST(PlayerBallAim, PreciseModeWaitsForTheFireControl) {
    struct Case {
        SHOT_MODES mode;
        bool confirmation;
        bool fire_button, steering;
    };
    for (auto [mode, confirmation, fire_button, steering] :
         std::vector<Case>{{SHOT_MODES::PRECISE, true, true, true},
                           {SHOT_MODES::PRECISE, false, false, true},
                           {SHOT_MODES::FAST, true, true, false}}) {
        AimFixture t;
        t.settings.shot_mode = mode;
        t.settings.shoot_confirmation = confirmation;
        Vec2 release_at{200, 150};
        t.pull({200, 0}, release_at);
        ASSERT_TRUE(t.impulses.empty());
        ShootUI& ui = *t.cue->shoot_ui();
        ASSERT_TRUE(ui.showing);
        EXPECT_EQ(ui.b_shoot->is_visible(), fire_button);
        EXPECT_EQ(ui.steering_visible, steering);
        // Gives the widget time to grow in before its controls are located and pressed.
        t.idle(20);

        // A press on the widget starts no new aim; its fire control fires the waiting shot.
        Vec2 fire = fire_button ? ui.fire_button_rect().center() : ui.steer_center(*ui.steer_fire);
        EXPECT_TRUE(fire_button || ui.steering_visible);
        t.frame_of(AimFixture::move_to(fire), AimFixture::press(fire));
        // The press belongs to the widget. Were it taken as a new drag, it would replace the
        // waiting shot.
        EXPECT_FALSE(t.cue->aim().holding_shot);
        t.frame_of(AimFixture::release(fire));
        ASSERT_EQ(t.impulses.size(), 1u) << static_cast<int>(mode) << confirmation;
        // Still the original pull, 150 * 12.5 = 1875 upward, although the pointer has since moved
        // to the fire control.
        EXPECT_NEAR(t.impulses[0].y, -1875.0f, 1e-1f);
        EXPECT_FALSE(ui.showing);
    }
}

TEST(PlayerBallAim, SteeringControlsTurnTheWaitingShotWhileHeld) {
    AimFixture t;
    t.settings.shot_mode = SHOT_MODES::PRECISE;
    t.pull({200, 0}, {200, 150});
    ShootUI& ui = *t.cue->shoot_ui();
    t.idle(20);
    Vec2 before = t.cue->aim().shot;
    Vec2 right = ui.steer_center(*ui.steer_right);
    t.frame_of(AimFixture::move_to(right), AimFixture::press(right));
    // Sixty frames are one second, so about 1.08 degrees or 0.01885 rad; the bounds leave room for
    // the frames of the press and the release.
    t.idle(60);
    t.frame_of(AimFixture::release(right));
    float turned = angle_between(before, t.cue->aim().shot);
    // About 1.08 degrees per second of holding, clockwise.
    EXPECT_GT(turned, 0.016f);
    EXPECT_LT(turned, 0.0195f);
    EXPECT_TRUE(t.impulses.empty());
}

// A shot that waits for confirmation is not lost to a popup, unlike a drag still being held. The
// widget is hidden while the popup is open and returns with it closed, unless the shot was
// cancelled meanwhile.
TEST(PlayerBallAim, AWaitingShotOutlivesAPopupAndItsWidgetComesBack) {
    for (bool dropped_by_the_settings_button : {false, true}) {
        AimFixture t;
        t.settings.shot_mode = SHOT_MODES::PRECISE;
        t.pull({200, 0}, {200, 150});
        t.idle(20);
        ASSERT_TRUE(t.cue->shoot_ui()->showing);
        t.ui.toggle_settings();
        EXPECT_FALSE(t.cue->shoot_ui()->is_visible());
        // Cancels while the popup is still open, so closing it must not bring the widget back.
        if (dropped_by_the_settings_button) t.cue->pause_cancel_shot();
        t.idle(1);
        t.ui.toggle_settings();
        EXPECT_EQ(t.cue->aim().preparing_shot, !dropped_by_the_settings_button);
        EXPECT_EQ(t.cue->shoot_ui()->showing, !dropped_by_the_settings_button);
        EXPECT_EQ(t.cue->shoot_ui()->is_visible(), !dropped_by_the_settings_button);
        // Back at full size at once, not growing in again.
        if (!dropped_by_the_settings_button) {
            EXPECT_FLOAT_EQ(t.cue->shoot_ui()->scale, 1.0f);
        }
    }
}

TEST(PlayerBallAim, TurningBothSettingsOffDropsAWaitingShot) {
    AimFixture t;
    t.settings.shoot_confirmation = true;
    t.pull({200, 0}, {200, 150});
    ASSERT_TRUE(t.cue->aim().preparing_shot);
    // With confirmation off and precise mode never on, no control remains that could fire the
    // shot. The change is noticed on the next frame, hence the idle below.
    t.settings.shoot_confirmation = false;
    t.idle(1);
    EXPECT_FALSE(t.cue->aim().preparing_shot);
    EXPECT_FALSE(t.cue->shoot_ui()->showing);
}

TEST(PlayerBallController, StickAimsAndShootFires) {
    AimFixture t(InputMode::CONTROLLER);
    t.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f));
    t.idle(5);
    ASSERT_TRUE(t.cue->aim().preparing_shot);
    // The shot points the way the stick is pushed, not against it as with a drag, and a full push
    // is the full power of 200.
    EXPECT_NEAR(t.cue->aim().shot.x, -200.0f, 1e-2f);
    t.frame_of(AimFixture::pad(SDL_CONTROLLER_BUTTON_A, true));
    ASSERT_EQ(t.impulses.size(), 1u);
    EXPECT_NEAR(t.impulses[0].x, -2500.0f, 1e-1f);
}

TEST(PlayerBallController, AStickLetGoOrTooWeakFiresNothing) {
    {
        AimFixture t(InputMode::CONTROLLER);
        t.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTY, 1.0f));
        t.idle(5);
        ASSERT_TRUE(t.cue->aim().preparing_shot);
        // Letting the stick go drops the aim, where letting a mouse button go would fire it.
        t.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTY, 0.1f));  // inside the dead zone
        t.idle(5);
        EXPECT_TRUE(t.impulses.empty());
        EXPECT_FALSE(t.cue->aim().preparing_shot);
    }
    {
        // Rescaled length 0.25 or less is power 50 or less: "shoot" drops the shot.
        AimFixture t(InputMode::CONTROLLER);
        t.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTY, 0.4f));  // (0.4-0.2)/0.8 = 0.25
        t.idle(3);
        ASSERT_TRUE(t.cue->aim().preparing_shot);
        // The rescaled 0.25 of the full 200 is a power of exactly 50, which is not above the
        // limit. The shot is dropped, not kept waiting.
        t.frame_of(AimFixture::pad(SDL_CONTROLLER_BUTTON_A, true));
        EXPECT_TRUE(t.impulses.empty());
        EXPECT_FALSE(t.cue->aim().preparing_shot);
    }
}

TEST(PlayerBallController, ShotTakesItsDirectionFromTheStickNotThePointer) {
    AimFixture t(InputMode::CONTROLLER);
    // A pointer lying somewhere else must not bend the controller's shot.
    t.input.handle_event(*AimFixture::move_to({-300, -300}));
    t.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f));
    t.idle(10);
    // The stick was held upward for ten frames and now turns right just before the shot. The
    // impulse must follow the stick as it stands, without the look back that a mouse drag gets in
    // fast mode.
    t.frame_of(AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f),
               AimFixture::axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    t.frame_of(AimFixture::pad(SDL_CONTROLLER_BUTTON_A, true));
    ASSERT_EQ(t.impulses.size(), 1u);
    EXPECT_NEAR(angle_between(t.impulses[0], Vec2{1, 0}), 0.0f, 1e-3f);
}

TEST(PlayerBallLife, PocketedCueBallComesBackNearItsStartAtRest) {
    AimFixture t;
    Vec2 start = t.cue->start_pos();
    // Repeated because the place is bound only to a range, between 1 and 100 from the start. The
    // velocity is set anew each time to prove that pocketing clears it.
    for (int i = 0; i < 20; ++i) {
        t.cue->set_linear_velocity({300, 0});
        t.cue->pocket(nullptr);
        float d = t.cue->position().distance_to(start);
        EXPECT_GE(d, 1.0f - 1e-3f);
        EXPECT_LE(d, 100.0f + 1e-3f);
        EXPECT_EQ(t.cue->linear_velocity().length(), 0.0f);
        EXPECT_TRUE(t.cue->just_respawned());
    }
    // Pocketing by itself costs no shot, even twenty times over.
    EXPECT_EQ(t.shots_left, 5);
    // The mark of a fresh return lasts until the next frame has run.
    t.idle(1);
    EXPECT_FALSE(t.cue->just_respawned());
}

TEST(PlayerBallLife, AScratchedCueBallGrowsBackInAtItsSpotWithTheSoundOfABallComingBack) {
    AimFixture t;
    t.idle(30);
    const Pocket& pocket = t.pocket(3);
    // Places the ball about 57 from the pocket and sends it diagonally inward at 300 a second, so
    // it falls in by itself after a fraction of a second instead of through a direct call.
    t.cue->set_position(pocket.position + Vec2{-40, -40});
    t.cue->set_linear_velocity(Vec2{1, 1}.normalized() * 300.0f);
    // Emptied here so that the count below takes in the return alone.
    t.sounds.clear();
    // Steps a frame at a time and stops on the first one that finds the ball back near its start,
    // since the small scale checked next lasts briefly. After 120 frames, two seconds, it gives up
    // and the test ends.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120; ++i) {
            t.idle(1);
            if (t.cue->position().distance_to(t.cue->start_pos()) <= 100.0f) return true;
        }
        return false;
    }());
    EXPECT_LT(t.cue->looks().drawn_scale, 0.5f);
    EXPECT_EQ(std::count(t.sounds.begin(), t.sounds.end(), "ball_spawn"), 1);
    // A second is enough for the ball to be drawn at full size again.
    t.idle(60);
    EXPECT_NEAR(t.cue->looks().drawn_scale, 1.0f, 0.01f);
}

TEST(PlayerBallLife, ModsLastTheRound) {
    AimFixture t;
    EXPECT_TRUE(t.cue->can_be_pocketed());
    // Mods are kept by name. This one alone turns pocketing off, and holding it must not make the
    // ball answer to another name.
    t.cue->add_mod("IGNORE_POCKETS");
    EXPECT_FALSE(t.cue->can_be_pocketed());
    EXPECT_TRUE(t.cue->has_mod("IGNORE_POCKETS"));
    EXPECT_FALSE(t.cue->has_mod("BUFF_TOUCH"));
}

}  // namespace
}  // namespace game
