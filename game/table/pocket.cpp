/*
 * Carries a ball from capture to scoring: the entry handlers sort bodies by kind, absorb_ball()
 * puts a ball on pulled_objects, and process() drags it each frame until advance_pull() reports
 * the end, then calls the ball's pocket(). An object ball that cannot be pocketed yet waits in
 * unpocketable_balls_on_top, which process() checks again each frame. Both lists hold handles, so
 * a ball destroyed elsewhere is skipped and later pruned. Changes to the multiplier and extra
 * score go through methods that also refresh the labels. The driver may be null, and a virtual
 * pocket has no areas, so the code using them after construction tests for that.
 */
#include "game/table/pocket.h"

#include "engine/physics/physics_world.h"
#include "game/rules/number_format.h"
#include "game/rules/score_math.h"
#include "game/services/achievement_manager.h"
#include "game/table/ball.h"
#include "game/table/table_driver.h"
#include "game/table/virtual_pocket.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {

using engine::Vec2;

namespace {

void effect_at(TableDriver* driver, const std::string& name, Vec2 at) {
    if (driver) driver->spawn_effect(name, at);
}

void play(TableDriver* driver, const std::string& name) {
    if (driver) driver->play_sound(name);
}

/// "2" for a whole number, else the shortest text that reads back the same ("2.5").
std::string clean_number(double value) {
    // Whole values of 1e15 and more, and infinities, take the general format below, because fixed
    // notation would print them as a long run of digits.
    if (value == std::floor(value) && std::abs(value) < 1e15) return fmt::format("{:.0f}", value);
    return fmt::format("{}", value);
}

bool contains(const std::vector<engine::Handle<Ball>>& list, const Ball& ball) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Handle<Ball>& h) { return h.get() == &ball; });
}

void remove(std::vector<engine::Handle<Ball>>& list, const Ball& ball) {
    std::erase_if(list, [&](const engine::Handle<Ball>& h) { return h.get() == &ball; });
}

}  // namespace

Pocket::Pocket(engine::PhysicsWorld& world, TableDriver* driver, Vec2 at, float capture_radius,
               float cue_capture_radius, std::string name)
    : engine::Node(std::move(name)),
      position(at),
      driver_(driver),
      capture_radius_(capture_radius) {
    // Both areas watch the same ball layer, so each reports object balls and the cue ball alike.
    // The handlers tell them apart, which lets the two kinds have different capture radii.
    area_ = &add_child<engine::PhysicsArea>(world, at, capture_radius, "Area2D");
    cue_area_ = &add_child<engine::PhysicsArea>(world, at, cue_capture_radius, "WhiteBallArea");
    area_->set_collision_mask(Ball::BALL_LAYER);
    cue_area_->set_collision_mask(Ball::BALL_LAYER);
    area_->body_entered.connect(this, [this](const engine::Handle<engine::PhysicsBody2D>& b) {
        _on_area_2d_body_entered(b.get());
    });
    area_->body_exited.connect(this, [this](const engine::Handle<engine::PhysicsBody2D>& b) {
        _on_area_2d_body_exited(b.get());
    });
    cue_area_->body_entered.connect(this, [this](const engine::Handle<engine::PhysicsBody2D>& b) {
        _on_area_2d_white_ball_body_entered(b.get());
    });
    update_label();
    update_extra_score_label();
}

// Leaves both area pointers null and the labels empty. open_pocket() and apply_area_scale() test
// area_ for this reason.
Pocket::Pocket(std::string name, TableDriver* driver)
    : engine::Node(std::move(name)), driver_(driver) {}

Pocket::~Pocket() = default;

// --- capture ---------------------------------------------------------------------------------

void Pocket::_on_area_2d_body_entered(engine::PhysicsBody2D* body) {
    // While the doors are closed an entering ball is not recorded anywhere; open_pocket() finds it
    // again by asking the area who is inside.
    if (closed) return;
    Ball* ball = dynamic_cast<Ball*>(body);
    if (!ball || ball->is_cue_ball()) return;
    if (ball->can_be_pocketed()) {
        absorb_ball(*ball);
    } else if (!contains(unpocketable_balls_on_top, *ball)) {
        // The area reports an entry once, so a ball refused now has to be remembered or it could
        // lie over the hole after becoming pocketable.
        unpocketable_balls_on_top.push_back(ball);
    }
}

void Pocket::_on_area_2d_body_exited(engine::PhysicsBody2D* body) {
    if (Ball* ball = dynamic_cast<Ball*>(body)) remove(unpocketable_balls_on_top, *ball);
}

void Pocket::_on_area_2d_white_ball_body_entered(engine::PhysicsBody2D* body) {
    Ball* ball = dynamic_cast<Ball*>(body);
    if (closed || !ball || !ball->is_cue_ball()) return;
    if (ball->can_be_pocketed()) absorb_ball(*ball);
}

// Keeps the ball's direction but sets its speed to 500. A ball already being pulled is not listed
// twice, though its speed is set and the sound played again.
void Pocket::absorb_ball(Ball& ball) {
    if (!contains(pulled_objects, ball)) pulled_objects.push_back(&ball);
    ball.set_linear_velocity(ball.linear_velocity().normalized() * PULL_SPEED);
    play(driver_, "ball_pocket_gravity");
}

void Pocket::free_ball(Ball& ball) {
    remove(pulled_objects, ball);
    ball.unset_falling();
}

void Pocket::process(double delta) {
    // Works on a copy because free_ball() erases from pulled_objects during the loop. The handle
    // to this pocket shows whether it outlived the ball's pocket() call.
    std::vector<engine::Handle<Ball>> pulling = pulled_objects;
    engine::Handle<Pocket> self(this);
    for (const engine::Handle<Ball>& h : pulling) {
        Ball* ball = h.get();
        if (!ball || !ball->is_alive()) continue;
        ball->set_angular_damping(PULL_ANGULAR_DAMP);
        ball->set_linear_damping(PULL_LINEAR_DAMP);
        // The force grows with the distance, like a spring: 10 units from the centre gives 10000.
        // The heavy damping set above keeps the ball from swinging across the hole.
        ball->apply_force((position - ball->position()) * PULL_FORCE);
        ball->set_falling();
        // The pull advances by 2 x delta, so it runs on frame time and not on how near the ball
        // has come.
        if (!ball->advance_pull(static_cast<float>(PULL_RATE * delta))) continue;
        bool cue = ball->is_cue_ball();
        // The ball leaves the list and its falling state before pocket() runs, since that call may
        // move it elsewhere or destroy it. Its kind is read beforehand for the same reason.
        free_ball(*ball);
        ball->pocket(this);
        if (!self) return;
        // Only an object ball releases the held items; the cue ball falling in leaves them held.
        if (!cue) free_held_balls();
    }
    std::erase_if(pulled_objects, [](const engine::Handle<Ball>& h) { return !h; });

    if (scale < 1.0f) {
        scale = engine::lerpf(scale, 1.0f, engine::ease_factor(0.2f, delta));
        // Easing only approaches 1, so the last 5 percent is snapped to end the animation.
        if (scale > 0.95f) scale = 1.0f;
    }
    if (area_scale > 1.0f) {
        // The scale vector (s, s) moves toward (1, 1) by at most 5 x delta in the plane.
        float step = static_cast<float>(SUCK_RETURN_RATE * delta) / std::sqrt(2.0f);
        // The diagonal step is split evenly over both axes, so one axis moves by 5 / 1.414, about
        // 3.5 per second. A factor of 1.5 is back to 1 in about 0.14 seconds.
        area_scale = std::max(1.0f, area_scale - step);
        apply_area_scale();
    }
    // Computed outside the block above so that it also settles at 0. A factor of 1.25 gives 0.5,
    // and 1.5 or more gives full opacity.
    suck_alpha = std::clamp((area_scale - 1.0f) / 0.5f, 0.0f, 1.0f);
    door_amount =
        engine::lerpf(door_amount, closed ? 1.0f : 0.0f, engine::ease_factor(0.2f, delta));

    std::vector<engine::Handle<Ball>> waiting = unpocketable_balls_on_top;
    for (const engine::Handle<Ball>& h : waiting) {
        Ball* ball = h.get();
        if (!ball || !ball->can_be_pocketed()) continue;
        remove(unpocketable_balls_on_top, *ball);
        absorb_ball(*ball);
    }
    std::erase_if(unpocketable_balls_on_top, [](const engine::Handle<Ball>& h) { return !h; });
}

// --- multiplier and extra score --------------------------------------------------------------

void Pocket::add_multiplier(double amount) {
    effect_at(driver_, "upgrade", position);
    extra_multiplier += amount;
    update_label();
    AchievementManager::get().on_pocket_multiplier(get_multiplier());
}

void Pocket::set_multiplier(double amount) {
    // With the default base of 2.0, setting 5 stores an extra of 3 and get_multiplier() returns 5.
    // Earlier additions are replaced.
    extra_multiplier = amount - 2.0;
    update_label();
    AchievementManager::get().on_pocket_multiplier(get_multiplier());
}

void Pocket::reset_multiplier() {
    extra_multiplier = 0.0;
    update_label();
}

void Pocket::add_extra_score(double amount) {
    if (amount > 0) effect_at(driver_, "upgrade", position);
    // Fractions are dropped toward zero before adding, so 2.7 adds 2 and -2.7 takes away 2. The
    // sum saturates instead of overflowing.
    extra_score = rules::saturating_add(extra_score, rules::floor_score(std::trunc(amount)));
    update_extra_score_label();
    AchievementManager::get().on_pocket_extra_score(extra_score);
}

void Pocket::reset_extra_score() {
    extra_score = 0;
    update_extra_score_label();
}

int64_t Pocket::get_score(int64_t base_score) const {
    // The extra score is added before multiplying: base 10, extra 5 and multiplier 2.5 give 37.5,
    // floored to 37. get_score_imp() leaves the extra out and gives 25.
    return rules::floor_score(static_cast<double>(rules::saturating_add(base_score, extra_score)) *
                              get_multiplier());
}

int64_t Pocket::get_score_imp(int64_t base_score) const {
    return rules::floor_score(static_cast<double>(base_score) * get_multiplier());
}

void Pocket::update_label() {
    multiplier_label = "x" + clean_number(get_multiplier());
}

void Pocket::update_extra_score_label() {
    if (extra_score == 0) {
        extra_score_visible = false;
        return;
    }
    // The old visibility picks the animation, so it must be read before the flag is set. Going
    // back to zero hides the label, and the next change plays the appear animation again.
    extra_score_animation = extra_score_visible ? "label_bump" : "label_appear";
    extra_score_visible = true;
    std::string number = rules::format_number(extra_score, 4, 2);
    extra_score_label = extra_score > 0 ? "+" + number : number;
    extra_score_color =
        *engine::Color::from_hex(extra_score > 0 ? EXTRA_POSITIVE_COLOR : EXTRA_NEGATIVE_COLOR);
}

// --- doors, shield, holes, suck, held balls --------------------------------------------------

void Pocket::shield() {
    set_shield(true);
}

void Pocket::set_shield(bool is_shielded) {
    shielded = is_shielded;
    shield_visible = is_shielded;
}

// Stops new captures only; balls already in pulled_objects are still drawn in and pocketed.
void Pocket::close_pocket() {
    if (closed) return;
    closed = true;
}

void Pocket::open_pocket() {
    if (!closed) return;
    // Must be cleared before the bodies inside are replayed, because the entry handler returns at
    // once while the pocket is closed.
    closed = false;
    if (!area_) return;
    std::vector<engine::Handle<engine::PhysicsBody2D>> inside = area_->bodies_inside();
    for (const auto& h : inside)
        if (engine::PhysicsBody2D* body = h.get()) _on_area_2d_body_entered(body);
}

void Pocket::show_hole() {
    hole_visible = true;
    closeable = false;
}

void Pocket::increase_suck(float amount) {
    // Replaces the current factor instead of adding to it, so repeated calls do not build up.
    // process() then shrinks a factor above 1 back.
    area_scale = amount;
    apply_area_scale();
}

void Pocket::apply_area_scale() {
    if (area_) area_->set_radius(capture_radius_ * area_scale);
}

void Pocket::add_held_ball(const BallItem& ball_item) {
    held_balls.push_back(ball_item);
    skull_visible = true;
}

void Pocket::free_held_balls() {
    if (held_balls.empty()) return;
    // The items are moved out first, so one added while spawning joins the emptied list and not
    // the one being looped over. Without a driver they are dropped.
    std::vector<BallItem> items = std::move(held_balls);
    held_balls.clear();
    skull_visible = false;
    if (driver_)
        for (const BallItem& item : items) driver_->spawn_ball_from_item_wisp(item, position);
}

void Pocket::set_colors(const std::vector<engine::Color>& colors) {
    // Only the third colour is used; a shorter list leaves the door colour as it was.
    if (colors.size() > 2) door_color = colors[2];
}

void Pocket::reset_status() {
    reset_multiplier();
    reset_extra_score();
    // Opening can capture balls lying inside, so it comes before pulled_objects is cleared, which
    // drops those too.
    if (closed) open_pocket();
    shield_visible = false;
    skull_visible = false;
    shielded = false;
    held_balls.clear();
    pulled_objects.clear();
    suck_alpha = 0.0f;
}

// --- virtual pocket --------------------------------------------------------------------------

VirtualPocket::VirtualPocket(double multiplier, Vec2 at, TableDriver* driver)
    : Pocket("VirtualPocket", driver) {
    base_multiplier = multiplier;
    position = at;
}

// Ignores the increase, so the multiplier given at construction stays and no effect or achievement
// call is made.
void VirtualPocket::add_multiplier(double) {}

}  // namespace game
