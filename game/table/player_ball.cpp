/*
 * Turns the player's pointer or stick into shots of the cue ball. Each frame process settles the
 * shot mode, runs the ball's rules and then reads the input. Two flags carry an aim: holding_shot
 * while the press lasts, and preparing_shot for as long as there is a shot to fire, including one
 * that waits for confirmation. A release either goes straight to shoot or, in precise mode, opens
 * the widget whose fire button leads there. The looks of the cue, the drag line and the cancel
 * marker are worked out along the way and kept in cue_looks_.
 */
#include "game/table/player_ball.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "game/services/global.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"
#include "game/table/camera.h"
#include "game/table/cue_view.h"
#include "game/table/prediction.h"
#include "game/table/shoot_ui.h"
#include "game/table/short_prediction.h"
#include "game/table/table_driver.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "game/utils/math_utils.h"

namespace game {

using engine::Vec2;

namespace {

constexpr double SHOOT_ANIMATION_TIME = 0.3;
constexpr float DRAG_DOT_SPACING = 4.0f;
constexpr float DRAG_LINE_FAINT = 0.5f;

}  // namespace

PlayerBall::PlayerBall(engine::PhysicsWorld& world, TableDriver* driver, bool short_guide)
    : Ball(world, driver, "PlayerBall") {
    cue_looks_.cue_offset = CUE_BASE_OFFSET;
    // Before Ball's own set-up runs, so that the cue ball stays out of the cast registry.
    make_cue_ball();
    // The guide is picked here once and stays for the ball's whole life; the rest of the code
    // drives either kind through the same pointer.
    if (short_guide)
        prediction_ = &add_child<ShortPrediction>(driver);
    else
        prediction_ = &add_child<Prediction>(driver);
    shoot_ui_ = &add_child<ShootUI>();
    cue_view_ = &add_child<CueView>(*this);
    shoot_ui_->fire_pressed.connect(this, [this] { _on_shoot_button_pressed(); });
    shoot_ui_->left_held.connect(this, [this](double d) { _on_left_button_held(d); });
    shoot_ui_->right_held.connect(this, [this](double d) { _on_right_button_held(d); });
}

bool PlayerBall::uses_short_guide() {
    const Global& global = Global::get();
    // With no cue chosen the answer is no.
    return global.chosen_cue && global.chosen_cue->id == SHORT_GUIDE_CUE;
}

void PlayerBall::ready() {
    Ball::ready();
    prediction_->reset();
    cue_looks_.charge_visible = false;
    cue_looks_.cancel_scale = 0.0f;
    cue_looks_.cue_alpha = 0.0f;
    // A popup pauses the game; a release made meanwhile never reaches the aim, so an aim in
    // progress is dropped rather than left half-held. A shot waiting for its confirmation
    // keeps waiting, and the widget comes back with it; a shot dropped meanwhile (the settings
    // button drops it) takes the widget with it.
    UIManager::get().popup_state_changed.connect(this, [this](bool open) {
        if (open && aim_.holding_shot) pause_cancel_shot();
        if (!open && !aim_.preparing_shot) shoot_ui_->hide_ui_instant();
    });
}

void PlayerBall::ball_init() {
    Ball::ball_init();
    // The spot recorded here is where pocket puts the ball back.
    start_pos_ = position();
}

void PlayerBall::respawn_at_position(Vec2 pos) {
    just_respawned_ = true;
    // The random offset means that repeated returns do not land on exactly the same point.
    set_position(pos + MathUtils::randv_circle(RESPAWN_MIN_OFFSET, RESPAWN_MAX_OFFSET));
    set_awake(true);
}

void PlayerBall::pocket(Pocket*, double) {
    // The cue ball is not lost when pocketed: it comes back at once near its starting spot.
    // Dropping the prepared shot first means the fire button finds nothing to shoot from the new
    // place.
    aim_.preparing_shot = false;
    set_drawn_scale(0.0f);
    // Both speeds are cleared before the move, or the ball would carry its old motion to the new
    // spot.
    set_linear_velocity({});
    set_angular_velocity(0.0f);
    set_awake(false);
    respawn_at_position(start_pos_);
    // It grows back in at its new spot; the sound of a ball coming back tells it happened even
    // when the eye is on the balls it struck.
    if (driver_) driver_->play_sound("ball_spawn");
}

void PlayerBall::hit(Ball& other) {
    Ball::hit(other);
    // Only the first ball touched after a shot is upgraded. The flag is set after the loop, so a
    // modifier held twice upgrades that ball twice; shoot clears it again.
    for (const std::string& mod : mods_)
        if (mod == "BUFF_TOUCH" && !has_hit_ball_) other.upgrade(1);
    has_hit_ball_ = true;
}

bool PlayerBall::has_mod(const std::string& name) const {
    return std::find(mods_.begin(), mods_.end(), name) != mods_.end();
}

std::optional<Vec2> PlayerBall::get_shot() const {
    // Holds for an aim still being dragged as well as for a shot that waits.
    return aim_.preparing_shot ? std::optional(aim_.shot) : std::nullopt;
}

Vec2 PlayerBall::impulse_for(Vec2 shot_vector) {
    // Only the strength is capped: a pull of twice MAX_SHOT_LENGTH gives the same impulse as one
    // of exactly that length, in the same direction.
    float power = std::clamp(shot_vector.length(), 0.0f, MAX_SHOT_LENGTH);
    return shot_vector.normalized() * (IMPULSE_PER_POWER * power);
}

void PlayerBall::pause_cancel_shot() {
    // Clearing both flags drops a held aim and a waiting shot alike. The old vector stays in
    // aim_.shot until the next press overwrites it.
    aim_.preparing_shot = false;
    aim_.holding_shot = false;
    prediction_->hide_prediction();
    shoot_ui_->hide_ui();
}

void PlayerBall::_on_shoot_button_pressed() {
    // The button counts only while a precise shot is waiting, so a late press after a cancel or a
    // pocketed ball does nothing.
    if (!aim_.precise_mode || !aim_.preparing_shot) return;
    shoot(aim_.shot);
    shoot_ui_->hide_ui();
}

bool PlayerBall::_is_free() const {
    return TutorialManager::get().is_free();
}

void PlayerBall::shoot(Vec2 shot_vector) {
    // Cleared first, so the same shot cannot be fired a second time.
    aim_.preparing_shot = false;
    Vec2 dir = shot_vector.normalized();
    if (Camera* camera = Global::get().camera().get()) camera->push(CAMERA_PUSH, dir);
    cue_looks_.cue_strike_time = SHOOT_ANIMATION_TIME;
    cue_looks_.cue_flash = 1.0f;
    if (driver_) {
        // The sparks appear 20 units behind the ball, on the side the cue strikes.
        driver_->spawn_effect("hit_sparks", position() - dir * 20.0f,
                              shot_vector.angle() + engine::PI * 0.5f);
        driver_->play_sound("player_ball_shoot");
    }
    prediction_->hide_prediction();
    shoot_ui_->hide_ui();
    // Everything above is show. Without a driver, or when it refuses, no impulse is given, no shot
    // is counted and no signal goes out.
    if (!driver_ || !driver_->can_shoot()) return;

    // The ball is stopped first, so the launch depends on the drag alone and not on motion left
    // over.
    set_linear_velocity({});
    set_angular_velocity(0.0f);
    Vec2 impulse = impulse_for(shot_vector);
    apply_impulse(impulse);
    ++shots_fired_;
    driver_->shoot(impulse);
    // A new shot makes the next touch a first touch again, for the modifier checked in hit.
    has_hit_ball_ = false;
    // Emitted last, so listeners find the count and the ball's motion already up to date.
    shot_fired.emit();
}

// --- per frame --------------------------------------------------------------------------------

void PlayerBall::process(double delta) {
    clock_ += delta;
    const SettingsManager& settings = SettingsManager::get();
    // The confirmation setting forces precise mode whatever shot mode is chosen.
    aim_.precise_mode = settings.shot_mode == SHOT_MODES::PRECISE || settings.shoot_confirmation;
    if (!aim_.precise_mode) {
        shoot_ui_->hide_ui();
        // Only precise mode lets a shot wait, so switching away from it drops one that does; an
        // aim still held goes on.
        if (!aim_.holding_shot) aim_.preparing_shot = false;
    }
    // The rules may remove this ball, so a handle watches it; it must be tested before any member
    // is touched again.
    engine::Handle<Ball> self(this);
    frame_rules(delta);
    if (!self || is_queued_for_deletion() || !life_.spawned) return;
    read_input(delta);
}

void PlayerBall::read_input(double delta) {
    InputManager& manager = InputManager::get();
    engine::Input* in = manager.input();
    if (!in) return;
    const bool controller = manager.is_controller();
    const bool free = _is_free();

    // What the devices say this frame.
    aim_.mouse_point = manager.pointer_world_position();
    float distance = position().distance_to(aim_.mouse_point);
    Vec2 stick = in->get_vector(actions::AIM_LEFT, actions::AIM_RIGHT, actions::AIM_UP,
                                actions::AIM_DOWN, AIM_DEADZONE);
    bool aiming = stick != Vec2{};
    // For a controller, the first frame the stick leaves its dead zone counts as the press.
    bool press = in->is_action_just_pressed(actions::CLICK) ||
                 (controller && aiming && !aim_.was_aiming_controller);
    // A stick that falls back to the centre while aiming counts as a release too, but not as a
    // request to fire, so letting go of it drops the shot.
    bool release = in->is_action_just_released(actions::CLICK);
    if (controller)
        release = release || in->is_action_just_pressed(actions::SHOOT) ||
                  (aim_.holding_shot && !aiming && aim_.was_aiming_controller);
    bool fire_request =
        in->is_action_just_released(actions::CLICK) || in->is_action_just_pressed(actions::SHOOT);
    // Stored only after the press and release tests above, which compare this frame with the last
    // one.
    aim_.was_aiming_controller = aiming;

    // A controller steers and confirms a shot that waits.
    if (controller && aim_.preparing_shot && !aim_.holding_shot) {
        if (aim_.precise_mode) {
            // Scaled by the frame time, so the turning speed does not depend on the frame rate.
            float turn = static_cast<float>(delta) * CONTROLLER_STEER_RATE;
            if (in->is_action_pressed(actions::STEER_LEFT)) steer(-turn);
            if (in->is_action_pressed(actions::STEER_RIGHT)) steer(turn);
        }
        if (shoot_ui_->showing && in->is_action_just_pressed(actions::SHOOT)) {
            _on_shoot_button_pressed();
            // Nothing below may act on the same button press.
            return;
        }
    }

    // A press starts an aim.
    if (press && free && !life_.falling) {
        bool blocked = false;
        if (!controller) {
            if (Global::is_mobile() && driver_ && !driver_->is_valid_input_pos(aim_.mouse_point))
                blocked = true;
            // A press on the widget belongs to its buttons and must not replace the waiting shot
            // with a new aim.
            if (aim_.precise_mode && shoot_ui_->check_within(aim_.mouse_point)) blocked = true;
        }
        if (!blocked) {
            // Without a driver an aim may always start; with one, it needs shots left and the
            // driver's consent.
            if (!driver_ || (driver_->has_shots() && driver_->can_shoot())) {
                aim_.preparing_shot = aim_.holding_shot = true;
                shoot_ui_->hide_ui();
                aim_.shot_direction_queue.clear();
                // The drag is measured from where the press landed, not from the ball, so an aim
                // can start anywhere the press is not blocked.
                aim_.origin_point = aim_.mouse_point;
                // The shot starts from what the device says now. A press let go within the same
                // frame is never held, so a shot left from the last aim (dropped or fired) would
                // otherwise fire again.
                aim_.shot = controller ? stick * MAX_SHOT_LENGTH : Vec2{};
            }
            // Comes after the flags are set, because the reminder may drop the shot just prepared.
            if (!controller) aim_reminder(in->mouse_position(), distance);
        }
    }

    // The held aim and its cancel marker.
    if (aim_.holding_shot) {
        // The developer's hidden interface hides the aim's marks too.
        cue_looks_.cancel_visible = !controller && Global::get().ui_visible();
        cue_looks_.cancel_position = aim_.origin_point;
        cue_looks_.cancel_phase = static_cast<float>(-10.0 * clock_);
        // Closes half of the remaining gap each frame: from 0 the marker goes to 0.25, then 0.375,
        // towards 0.5.
        cue_looks_.cancel_scale += (0.5f - cue_looks_.cancel_scale) * 0.5f;
        // Ending the hold before the shot is read below leaves aim_.shot as the last held frame
        // set it.
        if (release && free) aim_.holding_shot = false;
        // A ball that starts to fall takes its aim with it.
        if (life_.falling) {
            prediction_->hide_prediction();
            shoot_ui_->hide_ui();
            aim_.holding_shot = aim_.preparing_shot = false;
        }
    } else {
        cue_looks_.cancel_scale += (0.0f - cue_looks_.cancel_scale) * 0.5f;
        // The marker stays visible while it shrinks and goes only when almost nothing is left.
        if (cue_looks_.cancel_scale < 0.01f) cue_looks_.cancel_visible = false;
    }

    // The shot itself.
    if (controller) {
        cue_looks_.drag_line.clear();
        // A centred stick leaves the last vector in place instead of overwriting it with zero.
        if (aim_.holding_shot && aiming) aim_.shot = stick * MAX_SHOT_LENGTH;
    } else if (aim_.holding_shot) {
        // The shot goes against the pull: a press at (100, 0) dragged to (60, 0) gives (40, 0).
        aim_.shot = aim_.origin_point - aim_.mouse_point;
        update_drag_line();
    } else {
        cue_looks_.drag_line.clear();
    }

    // The cue fades in while a shot strong enough is held, and stays where it struck.
    float ease = engine::ease_factor(0.2f, delta);
    if (aim_.holding_shot && aim_.shot.length() > MIN_SHOT_POWER) {
        cue_looks_.cue_alpha = engine::lerpf(cue_looks_.cue_alpha, 1.0f, ease);
        cue_looks_.cue_world_pos = position();
    } else {
        cue_looks_.cue_alpha = engine::lerpf(cue_looks_.cue_alpha, 0.0f, ease);
    }
    if (cue_looks_.cue_strike_time > 0.0)
        cue_looks_.cue_strike_time = std::max(0.0, cue_looks_.cue_strike_time - delta);
    cue_looks_.cue_flash = engine::lerpf(cue_looks_.cue_flash, 0.0f, ease);

    // A prepared shot: guide, gauge, cue, and the release.
    cue_looks_.charge_visible = false;
    if (aim_.preparing_shot) {
        float power = std::clamp(aim_.shot.length(), 0.0f, MAX_SHOT_LENGTH);
        // Samples age by the frame time and the old ones leave from the front, so the front is the
        // oldest drag still inside the window. The release below relies on this.
        for (CueAim::DirectionSample& s : aim_.shot_direction_queue) s.age += delta;
        while (!aim_.shot_direction_queue.empty() &&
               aim_.shot_direction_queue.front().age > FAST_DIRECTION_WINDOW)
            aim_.shot_direction_queue.pop_front();
        // Only a pointer's drag has a history worth keeping; a stick aims where it points.
        if (!controller)
            aim_.shot_direction_queue.push_back({aim_.origin_point - aim_.mouse_point, 0.0});

        cue_looks_.charge_visible = true;
        cue_looks_.charge_amount = power / MAX_SHOT_LENGTH;
        prediction_->predictive_stuff(aim_.shot, delta, nullptr,
                                      show_line_ && Global::get().ui_visible());
        prediction_->set_charge_gauge(power / MAX_SHOT_LENGTH);
        if (power < MIN_SHOT_POWER) prediction_->hide_prediction();

        // A new aim cuts short the strike animation of the previous shot.
        cue_looks_.cue_strike_time = 0.0;
        cue_looks_.cue_flash = 0.0f;
        cue_looks_.cue_angle = aim_.shot.angle();
        // The cue moves back in proportion to the power, from its base offset when there is none.
        cue_looks_.cue_offset = CUE_BASE_OFFSET - CUE_DRAW_BACK * power;
        cue_looks_.cue_world_pos = position();

        if (release && free) {
            aim_.holding_shot = false;
            // Both are needed: a pull strong enough, and a release that asks to fire.
            if (power > MIN_SHOT_POWER && fire_request) {
                if (!aim_.precise_mode) {
                    shoot_ui_->hide_ui();
                    // Letting go can jerk the pointer, so the direction comes from the oldest
                    // recent drag and only the strength from the last one. If both exceed
                    // MIN_SHOT_POWER, an oldest drag of (100, 0) and a last shot of (48, 64),
                    // which is 80 long, fire (80, 0).
                    if (!controller && !aim_.shot_direction_queue.empty() &&
                        aim_.shot_direction_queue.front().drag.length() > MIN_SHOT_POWER &&
                        aim_.shot.length() > MIN_SHOT_POWER)
                        aim_.shot = aim_.shot_direction_queue.front().drag.normalized() *
                                    aim_.shot.length();
                    shoot(aim_.shot);
                } else {
                    // preparing_shot stays set here, which is what makes the shot wait for the
                    // widget.
                    shoot_ui_->show_ui(aim_.mouse_point, controller);
                }
            } else {
                aim_.preparing_shot = false;
                prediction_->hide_prediction();
                shoot_ui_->hide_ui();
            }
        }
    }

    just_respawned_ = false;  // the respawn mark lasts one frame
}

void PlayerBall::aim_reminder(Vec2 screen_point, float distance) {
    Camera* camera = Global::get().camera().get();
    // Half of SCREEN_BOUNDARY on each side counts as the edge. Without a camera no press is near
    // it.
    float band = SCREEN_BOUNDARY * 0.5f;
    bool near_edge = camera && (screen_point.x < band || screen_point.y < band ||
                                screen_point.x > camera->viewport_size.x - band ||
                                screen_point.y > camera->viewport_size.y - band);
    // A press that is both at the edge and close to the ball adds 2 points, not 3.
    if (near_edge)
        aim_.aim_reminder_points += 2;
    else if (distance < AWKWARD_PRESS_DISTANCE)
        aim_.aim_reminder_points += 1;
    // The shot is dropped only when the tutorial manager answers yes; the points are not reset
    // here.
    if (aim_.aim_reminder_points > AIM_REMINDER_THRESHOLD)
        if (TutorialManager::get().check_specific("aim-reminder")) aim_.preparing_shot = false;
}

void PlayerBall::update_drag_line() {
    cue_looks_.drag_line.clear();
    // Counts the dots rather than units: a drag of 20 gives 5, so k runs from 0 to 5 and six dots
    // reach from the press to the pointer.
    float length = aim_.shot.length() / DRAG_DOT_SPACING;
    // A drag shorter than one spacing gets a single dot, which also keeps the division below away
    // from zero.
    if (length < 1.0f) {
        cue_looks_.drag_line.push_back(aim_.origin_point);
    } else {
        for (int k = 0; k < length + 1.0f; ++k)
            cue_looks_.drag_line.push_back(aim_.origin_point.lerp(aim_.mouse_point, k / length));
    }
    // Faint over the whole pull that fires nothing, its edge included.
    cue_looks_.drag_line_opacity = aim_.shot.length() <= MIN_SHOT_POWER ? DRAG_LINE_FAINT : 1.0f;
}

// --- input events ------------------------------------------------------------------------------

void PlayerBall::unhandled_input(engine::InputEvent& event) {
    InputManager& manager = InputManager::get();
    engine::Input* in = manager.input();
    auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event);
    if ((in && in->is_event_action_pressed(event, "cancel")) ||
        (button && button->button == engine::MouseButton::RIGHT)) {
        // This drops a waiting shot as well as a held one.
        pause_cancel_shot();
        return;
    }
    if (!button || !button->pressed) return;
    // While a shot waits, the wheel steers it through the same handlers as the widget's side
    // buttons. Otherwise it turns the press point around the pointer, and since the shot is the
    // difference of the two, a held aim changes direction but keeps its strength.
    bool waiting = aim_.precise_mode && aim_.preparing_shot && !aim_.holding_shot;
    Vec2 pointer = manager.pointer_world_position();
    if (button->button == engine::MouseButton::WHEEL_UP) {
        if (waiting)
            _on_left_button_held(WHEEL_STEER);
        else
            aim_.origin_point = pointer + (aim_.origin_point - pointer).rotated(WHEEL_TURN);
    } else if (button->button == engine::MouseButton::WHEEL_DOWN) {
        if (waiting)
            _on_right_button_held(WHEEL_STEER);
        else
            aim_.origin_point = pointer + (aim_.origin_point - pointer).rotated(-WHEEL_TURN);
    }
}

}  // namespace game
