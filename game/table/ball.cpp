#include "game/table/ball.h"

#include "game/table/ball_view.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/events/event_manager.h"
#include "game/rules/number_format.h"
#include "game/run/table_balls.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"
#include "game/table/global_physics.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/table_driver.h"
#include "game/table/virtual_pocket.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int DRAW_Z_TABLE = 2;
constexpr int DRAW_Z_ROW = -3;

void raise_on(Ball& ball, const char* event, EventArg extra1 = {}, EventArg extra2 = {}) {
    TableDriver* driver = TableDriver::current();
    EventManager* events = driver ? driver->event_manager() : nullptr;
    if (events) events->run_event_on_ball(event, ball, std::move(extra1), std::move(extra2));
}

void play(const std::string& name, float pitch = 1.0f, float volume = 1.0f) {
    if (TableDriver* driver = TableDriver::current()) driver->play_sound(name, pitch, volume);
}

void effect(const std::string& name, Vec2 at, float rotation = 0.0f, Ball* attach = nullptr) {
    if (TableDriver* driver = TableDriver::current())
        driver->spawn_effect(name, at, rotation, attach);
}

/// Pitch of a contact sound: a little random, a little higher for harder hits.
float contact_pitch(float volume) {
    float u = engine::Random::shared().randf_range(0.9f, 1.1f);
    return std::clamp(u + 0.01f * volume, 0.5f, 1.5f);
}

struct WeightClass {
    float mass;
    float size;
};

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

/// The class an id fixes, if any.
std::optional<BallItem::WEIGHT_LEVEL> weight_of_id(const std::string& id) {
    if (id == "FISH" || id == "BAUBLE" || id == "PLUTO" || id == "ANT")
        return BallItem::WEIGHT_LEVEL::LIGHT;
    if (id == "JUPITER") return BallItem::WEIGHT_LEVEL::HEAVY;
    if (id == "TUNGSTEN-BALL") return BallItem::WEIGHT_LEVEL::VERY_HEAVY;
    return std::nullopt;
}

}  // namespace

Ball::Ball(engine::PhysicsWorld& world, std::string name)
    : engine::PhysicsBody2D(world, engine::BodyKind::DYNAMIC, std::move(name)) {
    add_circle(RADIUS);
    set_collision_layer(BALL_LAYER);
    set_collision_mask(BALL_LAYER | CUSHION_LAYER);
    set_linear_damping(BASE_LINEAR_DAMP);
    set_angular_damping(ANGULAR_DAMP);
    set_step_hooks(true);
    // The rolling look is ours; the body itself never turns, so its parts stay upright.
    set_fixed_rotation(true);
    body_entered.connect(this, [this](const engine::BodyContact& c) { _on_body_entered(c); });
    ball_item = std::make_shared<BallItem>();
    ball_item_og = ball_item;
}

Ball::~Ball() {
    if (GlobalPhysics* physics = GlobalPhysics::get_if()) physics->unregister_ball(this);
}

// --- item binding ----------------------------------------------------------------------------

void Ball::set_item(BallItemPtr item) {
    if (!item) {
        engine::Log::warn("A ball was given no item; it keeps its own.");
        return;
    }
    ball_item_og = item;
    ball_item = std::make_shared<BallItem>(*item);
    set_data(ball_item->data, false, 0);
    update_level_spark();
}

void Ball::set_data(BallResourcePtr definition, bool permanent, int side) {
    ball_item->set_data(definition, side);
    if (permanent && ball_item_og && ball_item_og != ball_item)
        ball_item_og->set_data(definition, side);
    if (!ball_item->fleeting) edge_color = ball_item->get_color().darkened(0.4f);
    update_score_label();
    is_reaper = ball_item->has_id("REAPER");
    update_initial_weight();
    update_weight();
}

void Ball::ready() {
    if (!is_player && TableDriver::current()) {
        if (GlobalPhysics* physics = GlobalPhysics::get_if()) physics->register_ball(this);
    }
    set_bullet(true);
    if (!find_child("visuals", false)) add_child<BallView>(*this);
}

void Ball::ball_init() {
    prev_pos = position();
    reset_rotation();
    inited = true;
    set_locked(false);
}

// --- per frame -------------------------------------------------------------------------------

void Ball::_handle_contacts() {
    if (is_collision_wall) {
        hit_wall(collision_wall_normal);
        is_collision_wall = false;
    } else {
        colliding_with_wall = false;
    }
    std::vector<engine::Handle<Ball>> touched = std::move(ball_collision_map);
    ball_collision_map.clear();
    engine::Handle<Ball> self(this);
    for (const engine::Handle<Ball>& other : touched) {
        if (!self) return;  // an ability freed this ball
        if (Ball* b = other.get()) hit(*b);
    }
}

void Ball::_roll(float turn_per_unit) {
    Vec2 d = position() - prev_pos;
    speed_amount = d.length();
    speed_dir = d;
    speed_dir_global = d.normalized().rotated(-rotation());
    rotate_axis = speed_dir_global.rotated(engine::PI * 0.5f);
    bool rolls = !in_graveyard_final && !is_passive;
    if (rolls && speed_amount > 0.0f)
        orientation = orientation.rotated(Vec3{-rotate_axis.x, -rotate_axis.y, 0.0f},
                                          speed_amount * turn_per_unit);
    prev_pos = position();
}

void Ball::process(double delta) {
    _handle_contacts();
    if (is_queued_for_deletion()) return;
    if (score_effects_visible) {
        score_effects_hue += static_cast<float>(0.9 * delta);
        if (score_effects_hue > 1.0f) score_effects_hue -= 1.0f;
    }
    if (!alive) was_alive_one_frame_ago = false;
    pocketed_this_frame = false;
    if (!inited) return;

    _roll(0.05f);
    if (TableDriver::current() && _hover_test_due()) select_process();
    flash_alpha = engine::lerpf(flash_alpha, 0.0f, engine::ease_factor(0.04f, delta));
    _update_size_and_tint(delta);

    death_line_visible = false;
    if (TableDriver::current() && is_alive() && is_reaper) {
        Ball* other = last_collided_ball.get();
        death_line_visible = other && other->is_alive();
    }
}

void Ball::_set_drawn_scale(float scale) {
    drawn_scale = scale;
    set_circle_radius(0, RADIUS * std::max(scale, 0.0f));
}

void Ball::_update_size_and_tint(double delta) {
    if (in_graveyard_final) {
        drawn_scale = scale_modifier;
        return;
    }
    if (falling) {
        float f = std::clamp(static_cast<float>((1.0f - pocket_timer) * delta * 60.0), 0.0f, 1.0f);
        drawn_scale = engine::lerpf(drawn_scale, 0.75f * scale_modifier, f);
        float dark = std::clamp((1.0f - pocket_timer) / 4.0f, 0.0f, 1.0f);
        tint = engine::Color::white().lerp(engine::Color::black(), dark);
        return;
    }
    float f = engine::ease_factor(0.2f, delta);
    tint = engine::Color::white();
    if (gone) {
        drawn_scale = engine::lerpf(drawn_scale, 0.0f, f);
        return;
    }
    _set_drawn_scale(engine::lerpf(drawn_scale, scale_modifier, f));
}

bool Ball::_hover_test_due() {
    // A touch leaves the pointer where the finger lifted: tested every frame, that spot would
    // keep hovering whatever ball rolls under it.
    if (!Global::is_mobile()) return true;
    InputManager* manager = InputManager::get_if();
    engine::Input* in = manager ? manager->input() : nullptr;
    return in && in->is_action_just_pressed("click");
}

void Ball::select_process() {
    TableDriver* driver = TableDriver::current();
    if (!alive && !in_graveyard_final) {
        hovered = false;
        return;
    }
    std::optional<Vec2> pointer = driver ? driver->get_pointer_world_position() : std::nullopt;
    bool now = pointer && pointer->distance_to(position()) <= HOVER_RADIUS;
    hovered = now;
    if (!driver) return;
    if (now)
        driver->select_ball(*this, *ball_item);
    else
        driver->unselect_ball(*this, *ball_item);
}

// --- physics step ----------------------------------------------------------------------------

void Ball::before_step(double delta) {
    _physics_rules(delta);
}

void Ball::after_step(double) {
    // The force-integration view of contacts: anything touching that is not a ball is a cushion.
    for (const engine::BodyContact& c : contacts()) {
        engine::PhysicsBody2D* other = c.other.get();
        if (!other || dynamic_cast<Ball*>(other)) continue;
        is_collision_wall = true;
        collision_wall_normal = c.normal;
    }
}

void Ball::_physics_rules(double delta) {
    if (gone || in_graveyard || !alive || falling) {
        set_constant_force({});
        return;
    }
    TableDriver* driver = TableDriver::current();
    if (driver && !is_passive) {
        Vec2 clamped = driver->clamp_to_table(position());
        if (clamped != position()) set_position(clamped);
    }
    _movement_effects(delta);

    bool any_timer = chase_flowers > 0 || snake_movement > 0 || move_rocket > 0 ||
                     chase_pockets > 0 || move_direction > 0 || move_target > 0;
    Vec2 v = linear_velocity();
    float speed = v.length();
    if (speed > 0.0f && speed < STOP_SPEED && !any_timer) {
        set_linear_velocity({});
        set_angular_velocity(0.0f);
        speed = 0.0f;
    } else if (speed > SPEED_CAP) {
        set_linear_velocity(v * (SPEED_CAP / speed));
    }
    if (speed > BALL_SUBSTEP_VELOCITY_THRESHOLD) {
        _wall_sweep(delta);
        if (is_player) _ball_sweep(delta);
    }
}

void Ball::_movement_effects(double delta) {
    TableDriver* driver = TableDriver::current();
    Vec2 pos = position();
    if (chase_flowers > 0) {
        chase_flowers -= delta;
        // Without a flower to head for, the chase wanders.
        Vec2 dir = Vec2::from_angle(engine::Random::shared().randf_range(0.0f, engine::TAU));
        set_constant_force(dir.normalized() * 800.0f);
    } else if (snake_movement > 0) {
        snake_movement -= delta;
        float turn = 30.0f * engine::PI * static_cast<float>(delta);
        snake_direction =
            snake_direction.rotated(engine::Random::shared().randf_range(-turn, turn));
        Vec2 away = driver ? driver->get_dir_away_from_pockets(pos) : Vec2{};
        set_constant_force((snake_direction + away).normalized() * 1000.0f);
    } else if (move_rocket > 0) {
        move_rocket -= delta;
        set_constant_force(linear_velocity().normalized() * 2000.0f);
    } else if (chase_pockets > 0) {
        chase_pockets -= delta;
        Pocket* target = driver ? driver->get_closest_pocket(pos) : nullptr;
        set_constant_force(target ? pos.direction_to(target->position) * 1000.0f : Vec2{});
    } else if (move_direction > 0) {
        move_direction -= delta;
        set_constant_force(direction_to_move.normalized() * 1000.0f);
    } else if (move_target > 0) {
        move_target -= delta;
        set_constant_force(pos.direction_to(target_to_move_to) * 100000.0f);
    } else {
        set_constant_force({});
        move_direction = 0;
        move_target = 0;
        pulled = false;
        update_weight();
    }
}

void Ball::_wall_sweep(double delta) {
    if (gone || in_graveyard || !alive || falling) return;
    const GlobalPhysics* physics = GlobalPhysics::get_if();
    if (!physics || physics->get_shapes().empty()) return;
    Vec2 p = position();
    Vec2 u = linear_velocity();
    double remaining = delta;
    int count = 0;
    Vec2 normal;
    while (remaining > 0.0001 && count < SUBSTEP_MAX_ITERATIONS) {
        float s = u.length();
        if (s < 0.01f) break;
        Vec2 dir = u / s;
        std::optional<WallHit> hit = physics->_raycast_walls(p, dir, get_radius());
        if (!hit || hit->distance >= s * remaining) break;
        float travelled = std::max(0.0f, hit->distance - SUBSTEP_BACKOFF);
        p += dir * travelled;
        // Travelled, not placed: a pocket on the way sees the ball pass.
        travel_to(p);
        u = hit->reflected * s;
        normal = hit->normal;
        remaining -= travelled / s;
        ++count;
    }
    if (count == 0) return;
    set_linear_velocity(u);
    is_collision_wall = true;
    collision_wall_normal = normal.normalized();
}

void Ball::_ball_sweep(double delta) {
    TableDriver* driver = TableDriver::current();
    const GlobalPhysics* physics = GlobalPhysics::get_if();
    if (gone || in_graveyard || !alive || falling || is_passive || !driver || !physics) return;
    const int64_t tick = world() ? static_cast<int64_t>(world()->step_count()) : 0;
    if (_ball_substep_tick == tick) return;

    Vec2 p = position(), u = linear_velocity();
    Ball* best = nullptr;
    float best_t = 0.0f;
    for (const engine::Handle<Ball>& h : physics->get_balls()) {
        Ball* other = h.get();
        if (!other || other == this) continue;
        Vec2 w = u - other->linear_velocity();
        if (w.length_squared() < BALL_SUBSTEP_VELOCITY_THRESHOLD_SQ) continue;
        if (!other->alive || other->gone || other->in_graveyard || other->falling ||
            other->is_passive || other->_ball_substep_tick == tick)
            continue;
        Vec2 d = p - other->position();
        float reach = get_radius() + other->get_radius();
        float t;
        if (d.length_squared() <= reach * reach) {
            t = 0.0f;
        } else {
            float a = w.length_squared();
            float b = 2.0f * d.dot(w);
            float c = d.length_squared() - reach * reach;
            float disc = b * b - 4.0f * a * c;
            if (disc < 0.0f) continue;
            t = (-b - std::sqrt(disc)) / (2.0f * a);
            if (t < 0.0f || t > static_cast<float>(delta)) continue;
        }
        if (!best || t < best_t) {
            best = other;
            best_t = t;
        }
    }
    if (!best) return;

    Vec2 ov = best->linear_velocity();
    Vec2 a = p + u * best_t;
    Vec2 b = best->position() + ov * best_t;
    Vec2 n = (a - b).length_squared() < 0.0001f
                 ? (u.length_squared() > 0 ? u.normalized() : Vec2{1.0f, 0.0f})
                 : (a - b).normalized();
    float ia = mass() > 0 ? 1.0f / mass() : 0.0f;
    float ib = best->mass() > 0 ? 1.0f / best->mass() : 0.0f;
    float sum = ia + ib;
    if (sum > 0.0f) {
        float vn = (u - ov).dot(n);
        if (vn < 0.0f) {
            float j = -2.0f * vn / sum;
            u += n * (j * ia);
            ov -= n * (j * ib);
        }
        a += n * (BALL_SUBSTEP_SEPARATION * ia / sum);
        b -= n * (BALL_SUBSTEP_SEPARATION * ib / sum);
    }
    travel_to(a);
    set_linear_velocity(u);
    best->travel_to(b);
    best->set_linear_velocity(ov);
    _ball_substep_tick = tick;
    best->_ball_substep_tick = tick;
    auto remember = [](Ball& in, Ball& other) {
        engine::Handle<Ball> h(&other);
        if (std::find(in.ball_collision_map.begin(), in.ball_collision_map.end(), h) ==
            in.ball_collision_map.end())
            in.ball_collision_map.push_back(h);
    };
    remember(*this, *best);
    remember(*best, *this);
}

// --- movement effects and pushes -------------------------------------------------------------

void Ball::set_chase_flowers(double time) {
    chase_flowers = time;
    set_locked(false);
}

void Ball::set_snake_movement(double time) {
    if (snake_movement <= 0)
        snake_direction = Vec2::from_angle(engine::Random::shared().randf_range(0.0f, engine::TAU));
    snake_movement = time;
    set_locked(false);
}

void Ball::set_move_rocket(double time) {
    move_rocket = time;
    set_locked(false);
}

void Ball::set_chase_pockets(double time) {
    chase_pockets = time;
    set_locked(false);
}

void Ball::set_move_direction(double time, Vec2 direction) {
    move_direction = time;
    direction_to_move = direction;
    set_locked(false);
}

void Ball::pull_towards(Vec2 target, double time) {
    move_target = time;
    target_to_move_to = target;
    set_locked(false);
    pulled = true;
    update_weight();
}

engine::Task<> Ball::shoot_dir(Vec2 dir, float strength) {
    if (is_passive) co_return;
    set_locked(false);
    co_await engine::physics_frames(2);
    apply_impulse(dir.normalized() * (PUSH_IMPULSE * strength));
}

engine::Task<> Ball::shoot_random(float strength) {
    float angle = engine::Random::shared().randf_range(0.0f, engine::TAU);
    co_await shoot_dir(Vec2::from_angle(angle), strength);
}

void Ball::set_linear_damp_mod(float factor) {
    linear_damp_mod = factor;
    set_linear_damping(BASE_LINEAR_DAMP * factor);
}

bool Ball::is_moving() const {
    return falling || linear_velocity().length_squared() > 0.0f;
}

// --- contacts --------------------------------------------------------------------------------

void Ball::_on_body_entered(const engine::BodyContact& contact) {
    Ball* other = dynamic_cast<Ball*>(contact.other.get());
    if (!other) return;
    engine::Handle<Ball> h(other);
    if (std::find(ball_collision_map.begin(), ball_collision_map.end(), h) ==
        ball_collision_map.end())
        ball_collision_map.push_back(h);
}

void Ball::hit(Ball& other) {
    if (!other.is_player) last_collided_ball = &other;
    engine::Handle<Ball> self(this), partner(&other);
    raise_on(*this, "HIT", EventArg(&other));
    if (!self || !partner) return;

    if (id() > other.id()) {
        float volume = std::min(0.8f * std::max(speed_amount, other.speed_amount), 10.0f);
        play("ball_on_ball", contact_pitch(volume), 0.3f * volume);
        const float spark_speed = 500.0f;
        if (linear_velocity().length() > spark_speed ||
            other.linear_velocity().length() > spark_speed) {
            Vec2 mid = (position() + other.position()) * 0.5f;
            effect("hit_sparks", mid, (position() - other.position()).angle() + engine::PI * 0.5f);
        }
    }
    if (linear_velocity() == Vec2{} && other.linear_velocity() == Vec2{})
        apply_impulse(other.position().direction_to(position()) * 3.0f);
}

void Ball::hit_wall(Vec2 normal) {
    if (colliding_with_wall) return;
    colliding_with_wall = true;
    if (falling) return;
    float volume = std::min(0.8f * speed_amount, 10.0f);
    play("ball_on_wall", contact_pitch(volume), 0.1f * volume);
    engine::Handle<Ball> self(this);
    raise_on(*this, "HIT-WALL");
    if (!self) return;
    if (linear_velocity() == Vec2{}) apply_impulse(normal.normalized() * (40.0f * mass()));
}

// --- pocketing and life cycle ----------------------------------------------------------------

void Ball::pocket(Pocket* which_pocket, double extra_multiplier) {
    if (pocketed_this_frame) return;
    pocketed_this_frame = true;
    if (!was_alive_one_frame_ago) return;

    TableDriver* driver = TableDriver::current();
    const int64_t s = get_score();
    auto times = [extra_multiplier](int64_t v) {
        return static_cast<int64_t>(std::floor(static_cast<double>(v) * extra_multiplier));
    };
    int64_t score = times(s);
    if (which_pocket) {
        score = has_id("IMP") ? times(which_pocket->get_score_imp(s))
                              : times(which_pocket->get_score(s));
        play("ball_pocket");
        play("ball_pocket_rattle");
    }
    if (has_id("WEREWOLF")) score = 0;
    if (!which_pocket) {
        _virtual_pocket = std::make_unique<VirtualPocket>(extra_multiplier, position());
        which_pocket = _virtual_pocket.get();
    }

    AchievementManager* achievements = AchievementManager::get_if();
    auto saved = [&] {
        if (achievements) achievements->on_ball_respawned();
        set_shield_broken(true);
        driver->respawn_specific_ball(*this);
    };
    if (driver && is_shielded()) {
        set_shield(false);
        saved();
    } else if (driver && which_pocket->shielded && !is_shield_broken()) {
        which_pocket->set_shield(false);
        saved();
    } else if (driver && should_respawn_for_another_reason()) {
        if (achievements) achievements->on_ball_respawned();
        driver->respawn_specific_ball(*this);
    } else {
        unalive();
    }

    engine::Handle<Ball> self(this);
    BallItem item = *ball_item;
    if (!has_id("POT") && driver)
        driver->score_event(score, which_pocket->position, which_pocket, this);
    if (!self) return;
    if (driver)
        driver->ball_pocketed(*this, item, which_pocket, score);
    else
        effect("shockwave", which_pocket->position);
    if (!self) return;
    set_flame(false);
    after_unalive();
}

void Ball::unalive() {
    alive = false;
    TableDriver* driver = TableDriver::current();
    if (driver) driver->report_unalive(*this);
    spawned = false;
    _set_collision(false);
    falling = false;
    if (driver)
        in_graveyard = true;
    else
        gone = true;
    set_awake(false);
    chase_flowers = 0;
    snake_movement = 0;
    move_direction = 0;
    set_constant_force({});
}

void Ball::after_unalive() {
    TableDriver* driver = TableDriver::current();
    if (!in_graveyard || !driver) return;
    score_effects_visible = false;
    in_graveyard_final = true;
    if (PocketedBallRow* row = driver->get_graveyard()) row->add_ball(*this);
    tint = engine::Color::white();
    reset_rotation();
    z_index = DRAW_Z_ROW;
}

bool Ball::should_respawn_for_another_reason() const {
    return has_id("SANTA");
}

bool Ball::respawn(Vec2 pos) {
    play("ball_spawn");
    reset_variables();
    set_awake(true);
    reset_rotation();
    prev_pos = pos;
    TableDriver* driver = TableDriver::current();
    if (driver) {
        if (PocketedBallRow* row = driver->get_graveyard()) row->remove_ball(*this);
    }
    _set_collision(true);
    _set_drawn_scale(0.0f);
    alive = true;
    in_graveyard = false;
    in_graveyard_final = false;
    gone = false;
    score_effects_visible = true;
    z_index = DRAW_Z_TABLE;
    was_alive_one_frame_ago = true;
    spawned = true;
    set_process_mode(engine::ProcessMode::INHERIT);
    set_position(pos);
    set_linear_velocity({});
    set_angular_velocity(0.0f);
    set_linear_damping(BASE_LINEAR_DAMP * linear_damp_mod);
    set_angular_damping(ANGULAR_DAMP);
    if (ball_item->get_score() < 1) update_score_label();
    set_constant_force({});
    move_direction = 0;
    move_target = 0;
    pulled = false;
    _apply_statuses();
    return true;
}

void Ball::spawn() {
    play("ball_spawn");
    reset_variables();
    flash();
    _set_drawn_scale(0.0f);
    _set_collision(true);
    spawned = true;
    _apply_statuses();
}

void Ball::_apply_statuses() {
    const BallItem& item = *ball_item;
    set_star(item.star_power);
    set_flame(item.flaming);
    if (item.fleeting) set_fleeting();
    set_locked(item.locked);
    set_shield_broken(item.shield_broken);
    set_shield(item.shielded);
}

void Ball::_set_collision(bool on) {
    set_collision_enabled(on);
}

void Ball::set_falling() {
    falling = true;
    set_constant_force({});
    set_mass(1.0f);
    _set_collision(false);
}

void Ball::unset_falling() {
    falling = false;
    set_angular_damping(ANGULAR_DAMP);
    set_linear_damping(BASE_LINEAR_DAMP * linear_damp_mod);
    pocket_timer = 1.0f;
    _set_collision(true);
    update_initial_weight();
    update_weight();
}

void Ball::break_for_round() {
    if (falling) return;
    alive = false;
    spawned = false;
    gone = true;
    _set_collision(false);
    particles_emitting = false;
    destroy();
}

void Ball::try_break_for_round() {
    if (get_score() <= 0) break_for_round();
}

void Ball::destroy() {
    if (TableDriver* driver = TableDriver::current()) {
        driver->ball_broken(*this);
        if (PocketedBallRow* row = driver->get_graveyard()) row->remove_ball(*this);
    }
    if (GlobalPhysics* physics = GlobalPhysics::get_if()) physics->unregister_ball(this);
    queue_free();
}

void Ball::set_passive() {
    is_passive = true;
    _set_collision(false);
    flash();
    effect("upgrade", position());
    reset_rotation();
}

bool Ball::is_targetable() const {
    if (has_id("IMP") || has_id("TUNGSTEN-BALL")) return false;
    return !falling;
}

bool Ball::can_be_pocketed() const {
    if (!is_alive()) return false;
    TableDriver* driver = TableDriver::current();
    if (!driver) return true;
    if (has_id("SATELLITE") || has_id("COOTS") || has_id("ENERGY-BALL")) return false;
    if (has_id("SANTA")) {
        const TableBalls* on_table = driver->get_table_balls();
        return !on_table || on_table->count_id("GIFT") == 0;
    }
    return true;
}

// --- score -----------------------------------------------------------------------------------

int64_t Ball::get_score() const {
    return ball_item->get_score();
}

void Ball::upgrade(int64_t amount, bool, bool do_effect, bool chain, bool, bool is_moss) {
    if (falling && amount < 0) return;
    TableDriver* driver = TableDriver::current();
    if (amount > 0 && driver)
        if (const TableBalls* on_table = driver->get_table_balls())
            amount += on_table->count_gaia();
    if (has_id("IMP") || has_id("TUNGSTEN-BALL") || has_id("COOTS")) return;
    if (alive && do_effect && amount > 0) effect("upgrade", position(), 0.0f, this);
    engine::Handle<Ball> self(this);
    if (chain) raise_on(*this, "BUFF", amount, is_moss);
    if (!self) return;
    ball_item->add_temp_extra_score(amount);
    if (has_tag(BallItem::NUMBER_TAG)) number_ball_after_score_change();
    if (chain) raise_on(*this, "SCORE-CHANGE", amount);
    if (!self) return;
    flash();
    if (get_score() <= 0 && !falling && !in_graveyard && !gone) {
        try_break_for_round();
        return;
    }
    update_score_label();
}

void Ball::upgrade_permanent(int64_t amount) {
    if (ball_item_og) ball_item_og->add_extra_score(amount);
}

void Ball::set_score(int64_t amount) {
    flash();
    int64_t score = get_score();
    if (amount > score) {
        upgrade(amount - score);
    } else {
        ball_item->set_base_score(amount);
        ball_item->reset_extra_score();
    }
    if (has_tag(BallItem::NUMBER_TAG)) number_ball_after_score_change();
    update_score_label();
}

void Ball::reset_score() {
    ball_item->reset_extra_score();
    if (ball_item_og) ball_item_og->reset_extra_score();
    update_score_label();
}

// --- statuses --------------------------------------------------------------------------------

void Ball::set_locked(bool state) {
    ball_item->locked = state;
    update_weight();
    if (state) {
        set_linear_velocity({});
        set_angular_velocity(0.0f);
        if (AchievementManager* achievements = AchievementManager::get_if())
            achievements->on_ball_locked();
    }
}

void Ball::set_star(bool state) {
    ball_item->star_power = state;
}

void Ball::set_shield(bool state) {
    if (ball_item->shield_broken) return;
    ball_item->shielded = state;
}

void Ball::set_shield_broken(bool state) {
    ball_item->shield_broken = state;
}

void Ball::set_flame(bool state) {
    ball_item->flaming = state;
}

void Ball::set_fleeting() {
    ball_item->fleeting = true;
    edge_color = engine::Color::white();
    opacity = 0.75f;
}

bool Ball::try_flame() {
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
    return ball_item->star_power || has_tag("TAG_STAR");
}

void Ball::gain_random_modifier() {
    engine::Random& random = engine::Random::shared();
    int m = static_cast<int>(random.randi_range(0, 2));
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
    ball_item->weight_state = weight;
    update_weight();
}

void Ball::update_initial_weight() {
    for (int side = 0; side < 2; ++side) {
        const BallResourcePtr& data = ball_item->get_data_side(side);
        if (!data) continue;
        if (auto weight = weight_of_id(data->id)) ball_item->weight_state = *weight;
    }
}

void Ball::update_weight() {
    if (!TableDriver::current()) {
        set_mass(1.0f);
        return;
    }
    WeightClass w = weight_class(ball_item->weight_state);
    float m = w.mass;
    if (ball_item->locked) m = 10000.0f;
    if (pulled) m = 100.0f;
    if (falling) m = 1.0f;
    set_mass(m);
    scale_modifier = w.size;
}

// --- variables -------------------------------------------------------------------------------

double Ball::get_variable(const std::string& name) const {
    auto it = variables.find(name);
    return it == variables.end() ? 0.0 : it->second;
}

void Ball::reset_variables() {
    std::map<std::string, double> kept;
    for (const char* name : {"GHOST-COUNT", "GHOST-USED", "LICH-COUNT"}) {
        auto it = variables.find(name);
        if (it != variables.end()) kept.insert(*it);
    }
    variables = std::move(kept);
}

// --- levels and queries ----------------------------------------------------------------------

void Ball::set_level(int new_level) {
    ball_item->level = new_level;
    update_level_spark();
}

void Ball::increase_level(int amount) {
    int level = std::clamp(ball_item->level + amount, 1, BallItem::MAX_EFFECT_LEVEL);
    TableDriver* driver = TableDriver::current();
    EventManager* events = driver ? driver->event_manager() : nullptr;
    engine::Handle<Ball> self(this);
    if (events) events->run_event("UPGRADE-BALL", EventArg(this));
    if (self) set_level(level);
}

int Ball::get_id_level(const std::string& id, bool counts_effect) const {
    if (!has_id(id)) return 0;
    int level = ball_item->level;
    return counts_effect && is_on_fire() ? 2 * level : level;
}

// --- looks -----------------------------------------------------------------------------------

void Ball::update_score_label() {
    const BallResourcePtr& data = ball_item->data;
    if (data && !data->has_card) {
        score_panel_visible = false;
        return;
    }
    int64_t s = get_score();
    bool number_face =
        ball_item->has_tag(BallItem::NUMBER_TAG) && !ball_item->is_mixed() && s > 0 && s <= 8;
    score_panel_visible =
        !(number_face || (s == 1 && !has_id("DICE")) || (s == 0 && !is_targetable()));

    const SettingsManager* settings = SettingsManager::get_if();
    if (!is_player && !(settings && settings->disable_particles)) {
        particles_emitting = s >= 10;
        particle_amount = s >= 10 ? static_cast<int>(std::min<int64_t>(10, s / 5)) : 0;
        outline_visible = s >= 20;
        if (outline_visible) {
            int64_t e = (s - 20) / 20;
            score_effects_saturation = std::min(0.3f, 0.05f * static_cast<float>(e));
            outline_radius2 = std::min(0.4f, 0.26f + 0.06f * static_cast<float>(e));
        }
    }
    score_label = rules::format_number(s, 4, 0);
}

void Ball::update_level_spark() {
    int level = std::min(ball_item->level, BallItem::MAX_EFFECT_LEVEL);
    bool plain_number =
        ball_item->data && ball_item->data->has_tag(BallItem::NUMBER_TAG) && !ball_item->is_mixed();
    level_spark = (level <= 1 || plain_number) ? 0 : level;
}

void Ball::flash() {
    flash_alpha = 1.0f;
}

engine::Basis Ball::start_orientation() {
    return engine::Basis{}
        .rotated(Vec3{0.0f, 0.0f, -1.0f}, engine::PI / 2.0f)
        .rotated(Vec3{1.0f, 0.0f, 0.0f}, engine::PI / 1.5f);
}

void Ball::reset_rotation() {
    orientation = start_orientation();
}

void Ball::reset_angle(float random_amount) {
    engine::Random& random = engine::Random::shared();
    const float deg = engine::PI / 180.0f;
    float ax = (90.0f + random.randf_range(-1.0f, 1.0f) * random_amount) * deg;
    float ay = (90.0f + random.randf_range(-1.0f, 1.0f) * random_amount) * deg;
    orientation =
        engine::Basis{}.rotated(Vec3{1.0f, 0.0f, 0.0f}, ax).rotated(Vec3{0.0f, 1.0f, 0.0f}, ay);
}

void Ball::number_ball_after_mix() {
    ball_item->number_ball_after_mix();
    if (!ball_item->fleeting) edge_color = ball_item->get_color().darkened(0.4f);
}

void Ball::number_ball_after_score_change() {
    ball_item->number_ball_after_score_change();
    if (!ball_item->fleeting) edge_color = ball_item->get_color().darkened(0.4f);
}

void Ball::set_display_main_menu() {
    set_mass(1.0f);
    score_panel_visible = false;
}

}  // namespace game
