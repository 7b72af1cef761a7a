/*
 * Runs a ball's movement, contacts, pocketing, score and statuses. Contact callbacks and the
 * physics step only note what was touched in `contacts_`; frame_rules() later plays those contacts
 * out through hit() and hit_wall(), which tell the table driver. `item_` is the ball's own state
 * on the table, while `item_og_` is the item it was made from and takes the permanent changes. A
 * pocketed ball goes through pocket(), unalive() and after_unalive(), and respawn() brings it
 * back. Driver calls can free the ball, so a handle to it is checked after many of them before it
 * is touched again.
 */
#include "game/table/ball.h"

#include "game/table/ball_view.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/rules/number_format.h"
#include "game/rules/score_math.h"
#include "game/services/achievement_manager.h"
#include "game/services/effect_player.h"
#include "game/services/global.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"
#include "game/table/ball_sweep.h"
#include "game/table/global_physics.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/short_prediction.h"
#include "game/table/table_driver.h"
#include "game/table/virtual_pocket.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;
using engine::Vec3;
using Kind = MovementEffect::Kind;

namespace {

// A ball without a driver is silent, and effect() below likewise does nothing for it.
void play(TableDriver* driver, const std::string& name, float pitch = 1.0f, float volume = 1.0f) {
    if (driver) driver->play_sound(name, pitch, volume);
}

void effect(TableDriver* driver, const std::string& name, Vec2 at, float rotation = 0.0f,
            Ball* attach = nullptr) {
    if (driver) driver->spawn_effect(name, at, rotation, attach);
}

/// Pitch of a contact sound: a little random, a little higher for harder hits.
float contact_pitch(float volume) {
    float u = engine::Random::shared().randf_range(0.9f, 1.1f);
    // Callers pass a volume of at most 10, which raises the pitch by up to 0.1, so results run
    // from 0.9 to 1.2, well within the clamp.
    return std::clamp(u + 0.01f * volume, 0.5f, 1.5f);
}

struct WeightClass {
    float mass;
    float size;
};

// The mass goes to the physics body and the size multiplies the drawn scale, so a HEAVY ball
// weighs 5 and is 1.2 times as large. NORMAL leaves the switch for the values at the end.
WeightClass weight_class(BallItem::WEIGHT_LEVEL weight) {
    switch (weight) {
        case BallItem::WEIGHT_LEVEL::LIGHT:
            return {0.5f, 0.8f};
        case BallItem::WEIGHT_LEVEL::HEAVY:
            return {5.0f, 1.2f};
        case BallItem::WEIGHT_LEVEL::VERY_HEAVY:
            return {60.0f, 1.3f};
        case BallItem::WEIGHT_LEVEL::NORMAL:
            break;
    }
    return {1.0f, 1.0f};
}

}  // namespace

Ball::Ball(engine::PhysicsWorld& world, TableDriver* driver, std::string name)
    : engine::PhysicsBody2D(world, engine::BodyKind::DYNAMIC, std::move(name)), driver_(driver) {
    add_circle(RADIUS);
    set_collision_layer(BALL_LAYER);
    set_collision_mask(BALL_LAYER | CUSHION_LAYER);
    set_linear_damping(BASE_LINEAR_DAMP);
    set_angular_damping(ANGULAR_DAMP);
    set_step_hooks(true);
    // The rolling look is ours; the body itself never turns, so its parts stay upright.
    set_fixed_rotation(true);
    body_entered.connect(this, [this](const engine::BodyContact& c) { _on_body_entered(c); });
    // A ball has an item from the start, and set_item() refuses null, because the methods below
    // use `item_` without a check. Until set_item() is called both pointers share one item.
    item_ = std::make_shared<BallItem>();
    item_og_ = item_;
}

// destroy() has already unregistered a broken ball; this covers one that is deleted in another
// way.
Ball::~Ball() {
    GlobalPhysics::get().unregister_ball(this);
}

// Counts down from the 1.0 that unset_falling() sets and answers true once the timer is used up:
// with steps of 0.25 that is the fourth call.
bool Ball::advance_pull(float amount) {
    motion_.pocket_timer -= amount;
    return motion_.pocket_timer <= 0.0f;
}

// --- item binding ----------------------------------------------------------------------------

void Ball::set_item(BallItemPtr item) {
    if (!item) {
        engine::Log::warn("A ball was given no item; it keeps its own.");
        return;
    }
    // The caller's item is kept by reference and the table works on a copy, so upgrades and
    // statuses gained in play do not reach the original unless a method writes to `item_og_`
    // explicitly.
    item_og_ = item;
    item_ = std::make_shared<BallItem>(*item);
    set_data(item_->data, false, 0);
    update_level_spark();
}

// The definition is changed first because the edge colour, label, traits and weight below are all
// read from it. The weight class must be taken over before update_weight() turns it into a mass.
void Ball::set_data(BallResourcePtr definition, bool permanent, int side) {
    item_->set_data(definition, side);
    // While both pointers share one item, the change has already been made, so it is not applied
    // twice.
    if (permanent && item_og_ && item_og_ != item_) item_og_->set_data(definition, side);
    refresh_edge_color();
    update_score_label();
    is_reaper_ = has_trait(&BallResource::draws_death_line);
    update_initial_weight();
    update_weight();
    keep_luna_guide();
}

// Makes the guide's existence match the ball's ids after a change of definition. The handle is
// cleared along with queue_free(), so a later change back builds a new guide.
void Ball::keep_luna_guide() {
    const bool wanted = driver_ && has_id("LUNA");
    if (wanted && !luna_guide_) {
        luna_guide_ = &add_child<ShortPrediction>(driver_);
    } else if (!wanted && luna_guide_) {
        luna_guide_->queue_free();
        luna_guide_ = {};
    }
}

void Ball::update_luna_guide(double delta) {
    ShortPrediction* guide = luna_guide_.get();
    if (!guide) return;
    const PlayerBall* cue = driver_ ? driver_->get_player_ball() : nullptr;
    const std::optional<Vec2> shot = cue && is_alive() ? cue->get_shot() : std::nullopt;
    // Where the shot will send this ball: its "SHOOT" ability follows the cue ball's aim.
    if (shot)
        guide->predictive_stuff(*shot, delta, this, false);
    else
        guide->hide_prediction();
}

// True when either of the item's two sides has the flag, so a mixed ball carries the traits of
// both definitions. An empty side is skipped.
bool Ball::has_trait(bool BallResource::*trait) const {
    for (int side = 0; side < 2; ++side) {
        const BallResourcePtr& data = item_->get_data_side(side);
        if (data && (*data).*trait) return true;
    }
    return false;
}

void Ball::ready() {
    // The cue ball is left out of the register; _sweep() tests it against the registered balls,
    // which are therefore the others.
    if (!is_player_ && driver_) GlobalPhysics::get().register_ball(this);
    set_bullet(true);
    if (!find_child("visuals", false)) add_child<BallView>(*this);
}

void Ball::ball_init() {
    // frame_rules() stops early until `inited` is set. Taking the present position first keeps the
    // way to the starting place from counting as a roll.
    motion_.prev_pos = position();
    reset_rotation();
    life_.inited = true;
    set_locked(false);
}

// --- per frame -------------------------------------------------------------------------------

void Ball::handle_contacts() {
    // The flag is used up each frame. A frame without a cushion contact clears
    // `colliding_with_wall`, which lets hit_wall() react to the next touch.
    if (contacts_.is_collision_wall) {
        hit_wall(contacts_.collision_wall_normal);
        contacts_.is_collision_wall = false;
    } else {
        contacts_.colliding_with_wall = false;
    }
    // The list is moved out before the loop because an ability may cause new contacts; those are
    // recorded for the next frame and do not disturb this iteration.
    std::vector<engine::Handle<Ball>> touched = std::move(contacts_.ball_collision_map);
    contacts_.ball_collision_map.clear();
    engine::Handle<Ball> self(this);
    for (const engine::Handle<Ball>& other : touched) {
        if (!self) return;  // an ability freed this ball
        if (Ball* b = other.get()) hit(*b);
    }
}

void Ball::_roll(float turn_per_unit) {
    // `speed_amount` is the distance covered since the last frame, not a speed per second. With a
    // factor of 0.05, a move of 10 units adds a turn of 0.5 to the pending roll.
    Vec2 d = position() - motion_.prev_pos;
    motion_.speed_amount = d.length();
    motion_.speed_dir = d;
    // The body never turns (its rotation stays 0), and a turn by 0 is no change.
    const float turn = -rotation();
    motion_.speed_dir_global = turn == 0.0f ? d.normalized() : d.normalized().rotated(turn);
    motion_.rotate_axis = motion_.speed_dir_global.rotated(engine::PI * 0.5f);
    bool rolls = !life_.in_graveyard_final && !life_.is_passive;
    if (rolls && motion_.speed_amount > 0.0f)
        looks_.unrolled += Vec3{-motion_.rotate_axis.x, -motion_.rotate_axis.y, 0.0f}.normalized() *
                           (motion_.speed_amount * turn_per_unit);
    // Updated for balls that do not roll too, or their whole displacement would count as one step
    // once they roll again.
    motion_.prev_pos = position();
}

const engine::Basis& Ball::rolled_orientation() {
    // Drawn every frame, that is one frame's roll at a time; an undrawn ball turns nothing.
    if (float angle = looks_.unrolled.length(); angle > 0.0f)
        looks_.orientation = looks_.orientation.rotated(looks_.unrolled, angle);
    // The pending roll is cleared once applied, so a second call in the same frame returns the
    // same orientation.
    looks_.unrolled = {};
    return looks_.orientation;
}

// Contacts come first and may destroy the ball, hence the check right after them. The marks of the
// previous frame are dropped next, even for a ball not yet initialised; rolling, hovering and
// sizes wait for ball_init().
void Ball::frame_rules(double delta) {
    handle_contacts();
    if (is_queued_for_deletion()) return;
    if (looks_.score_effects_visible) {
        looks_.score_effects_hue += static_cast<float>(0.9 * delta);
        if (looks_.score_effects_hue > 1.0f) looks_.score_effects_hue -= 1.0f;
    }
    // A ball that dies keeps `was_alive_one_frame_ago` until this point; after that, pocket()
    // turns it away.
    if (!life_.alive) life_.was_alive_one_frame_ago = false;
    life_.pocketed_this_frame = false;
    if (!life_.inited) return;

    _roll(0.05f);
    if (driver_ && hover_test_due()) select_process();
    update_size_and_tint(delta);
    update_luna_guide(delta);

    looks_.death_line_visible = false;
    if (driver_ && is_alive() && is_reaper_) {
        Ball* other = contacts_.last_collided_ball.get();
        looks_.death_line_visible = other && other->is_alive();
    }
}

void Ball::fade_flash(double delta) {
    looks_.flash_alpha = engine::lerpf(looks_.flash_alpha, 0.0f, engine::ease_factor(0.04f, delta));
}

// Resizes the collision circle along with the picture, so a ball growing after a spawn also
// collides at its present size. A negative scale counts as zero for the circle.
void Ball::set_drawn_scale(float scale) {
    looks_.drawn_scale = scale;
    set_circle_radius(0, RADIUS * std::max(scale, 0.0f));
}

// Falling, gone and row balls change only the drawn scale and keep their collision circle; a ball
// in play goes through set_drawn_scale().
void Ball::update_size_and_tint(double delta) {
    const float size = motion_.scale_modifier;
    if (life_.in_graveyard_final) {
        looks_.drawn_scale = size;
        return;
    }
    if (life_.falling) {
        float pull = 1.0f - motion_.pocket_timer;
        // With the timer at 0.4 the pull is 0.6: a frame of 1/60 s moves the scale 0.6 of the way
        // to three quarters of its size, and the ball is 15 percent darkened. The timer may run
        // below zero, and black is reached at a pull of 4.
        float f = std::clamp(static_cast<float>(pull * delta * 60.0), 0.0f, 1.0f);
        looks_.drawn_scale = engine::lerpf(looks_.drawn_scale, 0.75f * size, f);
        float dark = std::clamp(pull / 4.0f, 0.0f, 1.0f);
        looks_.tint = engine::Color::white().lerp(engine::Color::black(), dark);
        return;
    }
    float f = engine::ease_factor(0.2f, delta);
    looks_.tint = engine::Color::white();
    if (life_.gone) {
        looks_.drawn_scale = engine::lerpf(looks_.drawn_scale, 0.0f, f);
        return;
    }
    set_drawn_scale(engine::lerpf(looks_.drawn_scale, size, f));
}

bool Ball::hover_test_due() {
    // A touch leaves the pointer where the finger lifted: tested every frame, that spot would
    // keep hovering whatever ball rolls under it.
    if (!Global::is_mobile()) return true;
    engine::Input* in = InputManager::get().input();
    return in && in->is_action_just_pressed(actions::CLICK);
}

void Ball::select_process() {
    // Balls in the pocketed row are dead but can still be hovered; other dead balls cannot.
    if (!life_.alive && !life_.in_graveyard_final) {
        hovered_ = false;
        return;
    }
    std::optional<Vec2> pointer = driver_ ? driver_->get_pointer_world_position() : std::nullopt;
    bool now = pointer && pointer->distance_to(position()) <= HOVER_RADIUS;
    hovered_ = now;
    if (!driver_) return;
    if (now)
        driver_->select_ball(*this, *item_);
    else
        driver_->unselect_ball(*this, *item_);
}

// --- physics step ----------------------------------------------------------------------------

void Ball::before_step(double delta) {
    physics_rules(delta);
}

void Ball::after_step(double) {
    // The force-integration view of contacts: anything touching that is not a ball is a cushion.
    for (const engine::BodyContact& c : contacts()) {
        engine::PhysicsBody2D* other = c.other.get();
        if (!other || dynamic_cast<Ball*>(other)) continue;
        contacts_.is_collision_wall = true;
        // When several cushions are touched, the last contact's normal is the one kept.
        contacts_.collision_wall_normal = c.normal;
    }
}

void Ball::physics_rules(double delta) {
    // A ball off the table also loses its constant force, so it does not drift on under an
    // effect's last push.
    if (life_.off_table()) {
        set_constant_force({});
        return;
    }
    if (driver_ && !life_.is_passive) {
        Vec2 clamped = driver_->clamp_to_table(position());
        if (clamped != position()) set_position(clamped);
    }
    movement_effects(delta);

    Vec2 v = linear_velocity();
    float speed = v.length();
    // Snapping a crawl to exactly zero is what lets is_moving() turn false, as that compares with
    // zero. A running effect is exempt because it may just be setting a resting ball in motion.
    if (speed > 0.0f && speed < STOP_SPEED && !motion_.effect.running()) {
        set_linear_velocity({});
        set_angular_velocity(0.0f);
        speed = 0.0f;
    } else if (speed > SPEED_CAP) {
        // Scales both components alike, so the cap changes the speed but not the direction.
        set_linear_velocity(v * (SPEED_CAP / speed));
    }
    if (speed > BallSweep::BALL_SUBSTEP_VELOCITY_THRESHOLD) _sweep(delta);
}

void Ball::movement_effects(double delta) {
    if (std::optional<Vec2> force =
            motion_.effect.step(delta, position(), linear_velocity(), driver_)) {
        set_constant_force(*force);
        return;
    }
    // Reached whenever no effect gives a force, so also on every step of an ordinary roll. A pull
    // thus loses its extra mass as it ends, and a changed weight or lock reaches the body by the
    // next step at the latest.
    set_constant_force({});
    motion_.pulled = false;
    update_weight();
}

// Covers fast balls, which could otherwise pass through something within one step. Cushions come
// first, so the ball test further down works on the cue ball as the cushions left it.
void Ball::_sweep(double delta) {
    const GlobalPhysics& physics = GlobalPhysics::get();
    if (!physics.get_shapes().empty()) {
        BallSweep::WallPath path =
            BallSweep::walls(physics, position(), linear_velocity(), get_radius(), delta);
        // Travelled, not placed: a pocket on the way sees the ball pass.
        for (int i = 0; i < path.count; ++i) travel_to(path.stops[static_cast<size_t>(i)]);
        if (path.count > 0) {
            set_linear_velocity(path.velocity);
            contacts_.is_collision_wall = true;
            contacts_.collision_wall_normal = path.normal.normalized();
        }
    }

    // Only the cue ball is fast and small enough against the others to pass through one.
    if (!is_player_ || life_.is_passive || !driver_) return;
    const int64_t tick = world() ? static_cast<int64_t>(world()->step_count()) : 0;
    // One resolved ball impact per step: both balls are stamped with the step count, and a cue
    // ball already stamped stops here.
    if (motion_.substep_tick == tick) return;
    std::optional<BallSweep::BallImpact> impact =
        BallSweep::balls(*this, physics.get_balls(), delta, tick);
    if (!impact) return;
    Ball& other = *impact->other;
    travel_to(impact->position);
    set_linear_velocity(impact->velocity);
    other.travel_to(impact->other_position);
    other.set_linear_velocity(impact->other_velocity);
    motion_.substep_tick = tick;
    other.motion_.substep_tick = tick;
    // The impact is recorded on both sides by hand, so that handle_contacts() plays it out like
    // one reported by the physics world.
    contacts_.record(&other);
    other.contacts_.record(this);
}

// --- movement effects and pushes -------------------------------------------------------------

void Ball::set_chase_flowers(double time) {
    // Starting an effect also unlocks the ball, here and in the setters below, since a locked ball
    // weighs 10000 and a force would hardly move it.
    motion_.effect.start(Kind::CHASE_FLOWERS, time);
    set_locked(false);
}

void Ball::set_snake_movement(double time) {
    motion_.effect.start(Kind::SNAKE, time);
    set_locked(false);
}

void Ball::set_move_rocket(double time) {
    motion_.effect.start(Kind::ROCKET, time);
    set_locked(false);
}

void Ball::set_chase_pockets(double time) {
    motion_.effect.start(Kind::CHASE_POCKETS, time);
    set_locked(false);
}

void Ball::set_move_direction(double time, Vec2 direction) {
    motion_.effect.start(Kind::DIRECTION, time, direction);
    set_locked(false);
}

void Ball::pull_towards(Vec2 target, double time) {
    motion_.effect.start(Kind::TARGET, time, target);
    set_locked(false);
    // The flag is set before update_weight(), which gives a pulled ball a mass of 100.
    // movement_effects() takes it back when the pull ends.
    motion_.pulled = true;
    update_weight();
}

engine::Task<> Ball::shoot_dir(Vec2 dir, float strength) {
    // A passive ball is not pushed. For the others only the direction of `dir` counts, as it is
    // normalised; a `strength` of 2 gives twice PUSH_IMPULSE, two physics frames after the unlock.
    if (life_.is_passive) co_return;
    set_locked(false);
    co_await engine::physics_frames(2);
    apply_impulse(dir.normalized() * (PUSH_IMPULSE * strength));
}

engine::Task<> Ball::shoot_random(float strength) {
    float angle = engine::Random::shared().randf_range(0.0f, engine::TAU);
    co_await shoot_dir(Vec2::from_angle(angle), strength);
}

void Ball::set_linear_damp_mod(float factor) {
    // The factor is remembered because respawn() and unset_falling() set the damping anew and must
    // apply it again.
    motion_.linear_damp_mod = factor;
    set_linear_damping(BASE_LINEAR_DAMP * factor);
}

bool Ball::is_moving() const {
    // A falling ball counts as moving even when its velocity is zero, so whoever waits for the
    // table to rest also waits for the fall.
    return life_.falling || linear_velocity().length_squared() > 0.0f;
}

// --- contacts --------------------------------------------------------------------------------

void Ball::_on_body_entered(const engine::BodyContact& contact) {
    if (Ball* other = dynamic_cast<Ball*>(contact.other.get())) contacts_.record(other);
}

void Ball::hit(Ball& other) {
    // The cue ball is not remembered here, so the line drawn for a reaper leads to the last other
    // ball it touched.
    if (!other.is_player_) contacts_.last_collided_ball = &other;
    engine::Handle<Ball> self(this), partner(&other);
    if (driver_) driver_->ball_hit(*this, other);
    if (!self || !partner) return;

    // Each ball of a touching pair can run hit() for the same contact; comparing ids leaves the
    // sound and the sparks to one of them.
    if (id() > other.id()) {
        float speed = std::max(motion_.speed_amount, other.motion_.speed_amount);
        // A move of 5 units per frame gives 4, which raises the pitch by 0.04 and plays at 1.2;
        // from 12.5 units on, the limit of 10 holds.
        float volume = std::min(0.8f * speed, 10.0f);
        play(driver_, "ball_on_ball", contact_pitch(volume), 0.3f * volume);
        const float spark_speed = 500.0f;
        if (linear_velocity().length() > spark_speed ||
            other.linear_velocity().length() > spark_speed) {
            Vec2 mid = (position() + other.position()) * 0.5f;
            effect(driver_, "hit_sparks", mid,
                   (position() - other.position()).angle() + engine::PI * 0.5f);
        }
    }
    // Two balls touching at rest are nudged apart, this one away from the other.
    if (linear_velocity() == Vec2{} && other.linear_velocity() == Vec2{})
        apply_impulse(other.position().direction_to(position()) * 3.0f);
}

void Ball::hit_wall(Vec2 normal) {
    // Reacts once per touch: the latch holds while contacts keep coming frame after frame, so a
    // ball lying against a cushion does not repeat its sound or its abilities.
    if (contacts_.colliding_with_wall) return;
    contacts_.colliding_with_wall = true;
    if (life_.falling) return;
    float volume = std::min(0.8f * motion_.speed_amount, 10.0f);
    play(driver_, "ball_on_wall", contact_pitch(volume), 0.1f * volume);
    engine::Handle<Ball> self(this);
    if (driver_) driver_->ball_hit_wall(*this);
    if (!self) return;
    // The impulse grows with the mass, so a ball resting on a cushion leaves at a speed of 40
    // whatever it weighs: a mass of 5 gets an impulse of 200.
    if (linear_velocity() == Vec2{}) apply_impulse(normal.normalized() * (40.0f * mass()));
}

// --- pocketing and life cycle ----------------------------------------------------------------

void Ball::pocket(Pocket* which_pocket, double extra_multiplier) {
    // Counts once per frame, and not at all for a ball that was already dead when the frame began.
    if (life_.pocketed_this_frame) return;
    life_.pocketed_this_frame = true;
    if (!life_.was_alive_one_frame_ago) return;

    // The score is read before any shield, respawn or death below can change the ball.
    const int64_t s = get_score();
    auto times = [extra_multiplier](int64_t v) {
        return rules::floor_score(static_cast<double>(v) * extra_multiplier);
    };
    int64_t score = times(s);
    if (which_pocket) {
        score = has_trait(&BallResource::ignores_pocket_extra_score)
                    ? times(which_pocket->get_score_imp(s))
                    : times(which_pocket->get_score(s));
        play(driver_, "ball_pocket");
        play(driver_, "ball_pocket_rattle");
    }
    // Overrides what the pocket gave. The events below still run, with a score of 0.
    if (has_trait(&BallResource::scores_nothing_when_pocketed)) score = 0;
    // Stands in for a missing pocket, after the branch for real ones, so no pocket sound or pocket
    // bonus applies. The ball owns it, and from here on `which_pocket` is not null.
    if (!which_pocket) {
        virtual_pocket_ = std::make_unique<VirtualPocket>(extra_multiplier, position(), driver_);
        which_pocket = virtual_pocket_.get();
    }

    auto saved = [&] {
        AchievementManager::get().on_ball_respawned();
        set_shield_broken(true);
        driver_->respawn_specific_ball(*this);
    };
    // At most one rescue is used, in this order: the ball's own shield, the pocket's shield, then
    // a definition that respawns. A pocket's shield does not help a ball whose shield is already
    // broken.
    if (driver_ && is_shielded()) {
        // The shield must go before saved() marks it broken, because set_shield() ignores calls
        // from then on.
        set_shield(false);
        saved();
    } else if (driver_ && which_pocket->shielded && !is_shield_broken()) {
        which_pocket->set_shield(false);
        saved();
    } else if (driver_ && should_respawn_for_another_reason()) {
        AchievementManager::get().on_ball_respawned();
        driver_->respawn_specific_ball(*this);
    } else {
        unalive();
    }

    engine::Handle<Ball> self(this);
    // Copied before score_event(), so ball_pocketed() receives the item as it stood before that
    // event's handlers could change it or free the ball.
    BallItem item = *item_;
    if (!has_trait(&BallResource::adds_nothing_to_round) && driver_)
        driver_->score_event(score, which_pocket->position, which_pocket, this);
    if (!self) return;
    if (driver_)
        driver_->ball_pocketed(*this, item, which_pocket, score);
    else
        EffectPlayer::get().shockwave(which_pocket->position, 0);
    if (!self) return;
    set_flame(false);
    // Does nothing for a rescued ball, which did not go through unalive() and so is not marked as
    // in the graveyard.
    after_unalive();
}

void Ball::unalive() {
    // Cleared before the driver is told, so its handlers already see a dead ball.
    life_.alive = false;
    if (driver_) driver_->report_unalive(*this);
    life_.spawned = false;
    set_collision(false);
    life_.falling = false;
    // With a driver the ball is bound for the row of pocketed balls; without one it is marked gone
    // and shrinks to nothing.
    if (driver_)
        life_.in_graveyard = true;
    else
        life_.gone = true;
    set_awake(false);
    // The rocket and the pocket chase outlast a death: a respawned ball finishes them.
    motion_.effect.stop(Kind::CHASE_FLOWERS);
    motion_.effect.stop(Kind::SNAKE);
    motion_.effect.stop(Kind::DIRECTION);
    set_constant_force({});
}

void Ball::after_unalive() {
    if (!life_.in_graveyard || !driver_) return;
    looks_.score_effects_visible = false;
    // The graveyard has two stages: `in_graveyard` comes with death, this one only after the
    // scoring events, so handlers run before the ball takes its place in the row.
    life_.in_graveyard_final = true;
    if (PocketedBallRow* row = driver_->get_graveyard()) row->add_ball(*this);
    looks_.tint = engine::Color::white();
    reset_rotation();
    looks_.z_index = BallLooks::Z_ROW;
}

bool Ball::should_respawn_for_another_reason() const {
    return has_trait(&BallResource::respawns_when_pocketed);
}

bool Ball::respawn(Vec2 pos) {
    play(driver_, "ball_spawn");
    reset_variables();
    set_awake(true);
    reset_rotation();
    // Set to the new place so that the jump there does not show as a roll.
    motion_.prev_pos = pos;
    if (driver_) {
        if (PocketedBallRow* row = driver_->get_graveyard()) row->remove_ball(*this);
    }
    set_collision(true);
    // Starts at nothing; update_size_and_tint() then lets picture and collision circle grow
    // together.
    set_drawn_scale(0.0f);
    life_.alive = true;
    life_.in_graveyard = false;
    life_.in_graveyard_final = false;
    life_.gone = false;
    looks_.score_effects_visible = true;
    looks_.z_index = BallLooks::Z_TABLE;
    // Spares the ball a frame of waiting to count as alive. If it was pocketed in this same frame,
    // is_alive() still says no until the next frame_rules().
    life_.was_alive_one_frame_ago = true;
    life_.spawned = true;
    set_process_mode(engine::ProcessMode::INHERIT);
    set_position(pos);
    set_linear_velocity({});
    set_angular_velocity(0.0f);
    set_linear_damping(BASE_LINEAR_DAMP * motion_.linear_damp_mod);
    set_angular_damping(ANGULAR_DAMP);
    if (item_->get_score() < 1) update_score_label();
    set_constant_force({});
    motion_.effect.stop(Kind::DIRECTION);
    motion_.effect.stop(Kind::TARGET);
    // Cleared before apply_statuses(), whose set_locked() works out the mass again; the other way
    // round the ball would keep the mass of a pulled one for now.
    motion_.pulled = false;
    apply_statuses();
    return true;
}

void Ball::spawn() {
    play(driver_, "ball_spawn");
    reset_variables();
    flash();
    set_drawn_scale(0.0f);
    set_collision(true);
    life_.spawned = true;
    apply_statuses();
}

void Ball::apply_statuses() {
    // The values come from the same item the setters write to, so the calls matter for what else
    // they do: set_locked() refreshes the mass and stops a locked ball, and set_fleeting()
    // restores the pale look.
    const BallItem& item = *item_;
    set_star(item.star_power);
    set_flame(item.flaming);
    if (item.fleeting) set_fleeting();
    set_locked(item.locked);
    set_shield_broken(item.shield_broken);
    set_shield(item.shielded);
}

void Ball::set_falling() {
    life_.falling = true;
    set_constant_force({});
    // A mass of 1 lets a pocket's pull act alike on balls of every weight; update_weight() keeps
    // to it while the ball falls.
    set_mass(1.0f);
    set_collision(false);
}

void Ball::unset_falling() {
    // Must come before update_weight(), which would otherwise keep the mass of 1. Where a
    // definition names a weight class, the ball returns to it, whatever set_weight() chose in
    // between.
    life_.falling = false;
    set_angular_damping(ANGULAR_DAMP);
    set_linear_damping(BASE_LINEAR_DAMP * motion_.linear_damp_mod);
    motion_.pocket_timer = 1.0f;
    set_collision(true);
    update_initial_weight();
    update_weight();
}

void Ball::break_for_round() {
    // A ball on its way into a pocket is left to the pocketing.
    if (life_.falling) return;
    life_.alive = false;
    life_.spawned = false;
    life_.gone = true;
    set_collision(false);
    looks_.particles_emitting = false;
    destroy();
}

void Ball::try_break_for_round() {
    if (get_score() <= 0) break_for_round();
}

void Ball::destroy() {
    if (driver_) {
        // The driver hears of the break while the ball is still registered and in its row. The
        // deletion itself is queued, so callers further up can still check the ball.
        driver_->ball_broken(*this);
        if (PocketedBallRow* row = driver_->get_graveyard()) row->remove_ball(*this);
    }
    GlobalPhysics::get().unregister_ball(this);
    queue_free();
}

void Ball::set_passive() {
    life_.is_passive = true;
    set_collision(false);
    flash();
    effect(driver_, "upgrade", position());
    reset_rotation();
}

bool Ball::is_alive() const {
    // The last condition also rules out a ball that was pocketed and rescued within this frame, so
    // it cannot be treated as in play before the next one.
    return life_.alive && life_.was_alive_one_frame_ago && !life_.pocketed_this_frame;
}

bool Ball::is_targetable() const {
    if (has_trait(&BallResource::untargetable)) return false;
    return !life_.falling;
}

bool Ball::can_be_pocketed() const {
    if (!is_alive()) return false;
    if (!driver_) return true;
    if (has_trait(&BallResource::unpocketable)) return false;
    // Either side of a mixed ball can name an id that keeps it out of the pockets while a ball
    // with that id is on the table.
    for (int side = 0; side < 2; ++side) {
        const BallResourcePtr& data = item_->get_data_side(side);
        if (data && !data->unpocketable_while_on_table.empty() &&
            driver_->count_id(data->unpocketable_while_on_table) > 0)
            return false;
    }
    return true;
}

// --- score -----------------------------------------------------------------------------------

int64_t Ball::get_score() const {
    return item_->get_score();
}

void Ball::upgrade(int64_t amount, const UpgradeDef& how) {
    // A falling ball takes no losses, so its score cannot drop on the way into the pocket.
    if (life_.falling && amount < 0) return;
    // Only gains grow: an upgrade of 3 with a count of 2 becomes 5, and that total goes to the
    // handlers below.
    if (amount > 0 && driver_) amount += driver_->count_gaia();
    if (has_trait(&BallResource::ignores_upgrades)) return;
    if (life_.alive && how.do_effect && amount > 0)
        effect(driver_, "upgrade", position(), 0.0f, this);
    engine::Handle<Ball> self(this);
    // The driver hears of the upgrade before the score changes and again afterwards. Without
    // `chain` neither call is made, so an upgrade given that way sets off no further ones here.
    if (how.chain && driver_) driver_->ball_buffed(*this, amount, how.is_moss);
    if (!self) return;
    item_->add_temp_extra_score(amount);
    if (has_tag(BallItem::NUMBER_TAG)) number_ball_after_score_change();
    if (how.chain && driver_) driver_->ball_score_changed(*this, amount);
    if (!self) return;
    flash();
    // A score of zero or less breaks a ball in play, as when one worth 2 loses 3. One that is
    // falling, pocketed or already gone is spared.
    if (get_score() <= 0 && !life_.falling && !life_.in_graveyard && !life_.gone) {
        try_break_for_round();
        return;
    }
    update_score_label();
}

void Ball::upgrade_permanent(int64_t amount) {
    // Once set_item() has made the table's copy, the score in play is unaffected; the gain shows
    // when a ball is next made from this item.
    if (item_og_) item_og_->add_extra_score(amount);
}

void Ball::set_score(int64_t amount) {
    flash();
    int64_t score = get_score();
    // Raising goes through upgrade() with its bonuses and handlers, so the result may exceed
    // `amount`: from 3 to 5 with a gaia count of 1 gives 6. Lowering writes the base score
    // directly and drops the extras.
    if (amount > score) {
        upgrade(amount - score);
    } else {
        item_->set_base_score(amount);
        item_->reset_extra_score();
    }
    if (has_tag(BallItem::NUMBER_TAG)) number_ball_after_score_change();
    update_score_label();
}

void Ball::reset_score() {
    item_->reset_extra_score();
    if (item_og_) item_og_->reset_extra_score();
    update_score_label();
}

// --- statuses --------------------------------------------------------------------------------

void Ball::set_locked(bool state) {
    item_->locked = state;
    // The mass follows the lock at once; the velocity is then cleared because a heavy body would
    // otherwise keep rolling.
    update_weight();
    if (state) {
        set_linear_velocity({});
        set_angular_velocity(0.0f);
        AchievementManager::get().on_ball_locked();
    }
}

void Ball::set_star(bool state) {
    item_->star_power = state;
}

void Ball::set_shield(bool state) {
    // Once broken, the shield can be neither given nor taken until set_shield_broken(false).
    if (item_->shield_broken) return;
    item_->shielded = state;
}

void Ball::set_shield_broken(bool state) {
    item_->shield_broken = state;
}

void Ball::set_flame(bool state) {
    item_->flaming = state;
}

void Ball::set_fleeting() {
    item_->fleeting = true;
    // refresh_edge_color() leaves a fleeting ball alone, so this white outlasts later changes of
    // definition.
    looks_.edge_color = engine::Color::white();
    looks_.opacity = 0.75f;
}

bool Ball::try_flame() {
    // Like the two methods below, reports whether the state really changed, so a caller can tell a
    // new effect from a repeated one.
    if (is_on_fire()) return false;
    set_flame(true);
    return true;
}

bool Ball::try_lock() {
    if (is_locked()) return false;
    set_locked(true);
    return true;
}

bool Ball::try_put_out() {
    if (!is_on_fire()) return false;
    set_flame(false);
    return true;
}

bool Ball::is_a_star() const {
    return item_->star_power || has_tag("TAG_STAR");
}

void Ball::gain_random_modifier() {
    engine::Random& random = engine::Random::shared();
    int m = static_cast<int>(random.randi_range(0, 2));
    // Exactly one of the three is asked for and the others are taken away: with m = 1 a locked
    // ball is freed and set on fire. The weight is drawn separately, and VERY_HEAVY is not among
    // the choices.
    set_locked(m == 0);
    set_flame(m == 1);
    set_shield(m == 2);
    static constexpr BallItem::WEIGHT_LEVEL WEIGHTS[] = {BallItem::WEIGHT_LEVEL::NORMAL,
                                                         BallItem::WEIGHT_LEVEL::HEAVY,
                                                         BallItem::WEIGHT_LEVEL::LIGHT};
    set_weight(WEIGHTS[random.randi_range(0, 2)]);
}

// --- weight ----------------------------------------------------------------------------------

void Ball::set_weight(BallItem::WEIGHT_LEVEL weight) {
    item_->weight_state = weight;
    update_weight();
}

void Ball::update_initial_weight() {
    // Side 1 is read last, so a mixed-in definition's class wins.
    for (int side = 0; side < 2; ++side) {
        const BallResourcePtr& data = item_->get_data_side(side);
        // A definition without a weight leaves the present class as it is.
        if (data && data->weight) item_->weight_state = *data->weight;
    }
}

void Ball::update_weight() {
    if (!driver_) {
        set_mass(1.0f);
        return;
    }
    WeightClass w = weight_class(item_->weight_state);
    // Later lines win: a HEAVY ball goes from 5 to 10000 when locked, to 100 while pulled and to 1
    // while falling. The size follows the class alone.
    float m = w.mass;
    if (item_->locked) m = 10000.0f;
    if (motion_.pulled) m = 100.0f;
    if (life_.falling) m = 1.0f;
    set_mass(m);
    motion_.scale_modifier = w.size;
}

// --- variables -------------------------------------------------------------------------------

double Ball::get_variable(const std::string& name) const {
    auto it = variables_.find(name);
    // A name that was never set reads as 0, so counters need no setup.
    return it == variables_.end() ? 0.0 : it->second;
}

void Ball::reset_variables() {
    // These three counts survive a respawn; all other variables start over.
    std::map<std::string, double> kept;
    for (const char* name : {"GHOST-COUNT", "GHOST-USED", "LICH-COUNT"}) {
        auto it = variables_.find(name);
        if (it != variables_.end()) kept.insert(*it);
    }
    variables_ = std::move(kept);
}

// --- levels and queries ----------------------------------------------------------------------

void Ball::set_level(int new_level) {
    item_->level = new_level;
    update_level_spark();
}

void Ball::increase_level(int amount) {
    // The new level is worked out before the driver is told, so handlers still see the old one,
    // and a level they set would be overwritten.
    int level = std::clamp(item_->level + amount, 1, BallItem::MAX_EFFECT_LEVEL);
    engine::Handle<Ball> self(this);
    if (driver_) driver_->ball_upgraded(*this);
    if (self) set_level(level);
}

int Ball::get_id_level(const std::string& id, bool counts_effect) const {
    if (!has_id(id)) return 0;
    int level = item_->level;
    // A ball without the id has level 0. Fire doubles the level only when the caller asks for the
    // effect: level 3 becomes 6.
    return counts_effect && is_on_fire() ? 2 * level : level;
}

// --- looks -----------------------------------------------------------------------------------

void Ball::update_score_label() {
    const BallResourcePtr& data = item_->data;
    if (data && !data->has_card) {
        looks_.score_panel_visible = false;
        return;
    }
    int64_t s = get_score();
    // An unmixed number ball worth 1 to 8 hides the panel and shows it from 9 on. A score of 1 is
    // also hidden unless the definition wants it shown, and so is a 0 on a ball that cannot be
    // targeted.
    bool number_face =
        item_->has_tag(BallItem::NUMBER_TAG) && !item_->is_mixed() && s > 0 && s <= 8;
    bool unsaid_one = s == 1 && !has_trait(&BallResource::shows_score_of_one);
    looks_.score_panel_visible = !(number_face || unsaid_one || (s == 0 && !is_targetable()));
    if (!is_player_ && !SettingsManager::get().disable_particles) looks_.show_score_effects(s);
    looks_.score_label = rules::format_number(s, 4, 0);
}

void Ball::update_level_spark() {
    int level = std::min(item_->level, BallItem::MAX_EFFECT_LEVEL);
    bool plain_number =
        item_->data && item_->data->has_tag(BallItem::NUMBER_TAG) && !item_->is_mixed();
    // Level 1 has no spark, and neither has an unmixed number ball at any level.
    looks_.level_spark = (level <= 1 || plain_number) ? 0 : level;
}

void Ball::reset_angle(float random_amount) {
    engine::Random& random = engine::Random::shared();
    const float deg = engine::PI / 180.0f;
    // `random_amount` is in degrees: 10 puts each angle between 80 and 100.
    float ax = (90.0f + random.randf_range(-1.0f, 1.0f) * random_amount) * deg;
    float ay = (90.0f + random.randf_range(-1.0f, 1.0f) * random_amount) * deg;
    looks_.orientation =
        engine::Basis{}.rotated(Vec3{1.0f, 0.0f, 0.0f}, ax).rotated(Vec3{0.0f, 1.0f, 0.0f}, ay);
    // A roll still pending would otherwise turn the fresh orientation at the next draw.
    looks_.unrolled = {};
}

void Ball::refresh_edge_color() {
    if (!item_->fleeting) looks_.edge_color = item_->get_color().darkened(0.4f);
}

void Ball::number_ball_after_mix() {
    item_->number_ball_after_mix();
    refresh_edge_color();
}

void Ball::number_ball_after_score_change() {
    item_->number_ball_after_score_change();
    refresh_edge_color();
}

void Ball::set_display_main_menu() {
    set_mass(1.0f);
    // Holds only until update_score_label() runs again, so this has to come after set_item(),
    // which calls it.
    looks_.score_panel_visible = false;
}

}  // namespace game
