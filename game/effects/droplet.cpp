/*
 * Runs one pickup on the table from its delayed appearance to its removal. `process` grows it and
 * opens its area once the delay is over; a ball entering then goes through `_on_body_entered` to
 * `act_on`, which applies the effect for the type and decides whether the pickup event follows. A
 * launchpad goes on working in `process` after the contact, holding its ball until it fires. Every
 * removal here goes through `remove`, which tells the host first.
 */
#include "game/effects/droplet.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/physics/physics_area.h"
#include "engine/render/renderer.h"
#include "game/effects/droplet_host.h"
#include "game/events/event_manager.h"
#include "game/services/audio_manager.h"
#include "game/table/ball.h"
#include "game/table/player_ball.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// A flower's colour steps through these as it grows.
constexpr std::array<Color, 6> FLOWER_COLORS = {
    Color(0.95f, 0.45f, 0.65f), Color(0.98f, 0.78f, 0.25f), Color(0.55f, 0.45f, 0.95f),
    Color(0.35f, 0.8f, 0.95f),  Color(0.98f, 0.5f, 0.3f),   Color(0.6f, 0.9f, 0.4f),
};

// The share of the remaining way to cover this frame: 0.2 at 60 frames per second. The clamp keeps
// a frame longer than a twelfth of a second from overshooting the target.
float ease_factor(double delta) {
    return std::clamp(static_cast<float>(0.2 * delta * 60.0), 0.0f, 1.0f);
}

bool has_card(const Ball& ball) {
    const BallItemPtr& item = ball.ball_item();
    return item && item->data && item->data->has_card;
}

}  // namespace

Droplet::Droplet(DropletHost& host, EventManager& events, engine::PhysicsWorld& world)
    : engine::Node2D("Droplet"), host_(host), events_(events) {
    area_ = &add_child<engine::PhysicsArea>(world, Vec2{}, SCENE_RADIUS, "Area2D");
    // Off until the spawn delay has run out.
    area_->set_collision_mask(0);
    area_->body_entered.connect(this, [this](const engine::Handle<engine::PhysicsBody2D>& body) {
        _on_body_entered(body.get());
    });
}

// Starts at nothing so that `process` can ease the scale up to `tscale`.
void Droplet::ready() {
    set_scale({0.0f, 0.0f});
    area_->set_center(get_global_position());
}

// Growth that levels off: 1 up to x = 1, 1.4 at 2, 2 at 5, and always below 3. Both branches meet
// at 1, so there is no jump.
float Droplet::dampened_value(float x) {
    return x <= 1.0f ? 1.0f : 3.0f - 8.0f / (x + 3.0f);
}

void Droplet::set_type(DROPLET_TYPE type) {
    droplet_type = type;
    engine::Random& random = engine::Random::shared();
    switch (type) {
        case OIL:
            mirrored = random.randi_below(2) == 0;
            alpha = 0.85f;
            charges = OIL_CHARGES;
            break;
        case LAUNCHPAD:
            alpha = 0.85f;
            dir = Vec2::from_angle(random.randf_range(0.0f, engine::TAU));
            break;
        case FLOWER:
            refresh_flower();
            area_->set_radius(SMALL_RADIUS);
            break;
        case FLAME:
        case CANDY:
            area_->set_radius(SMALL_RADIUS);
            break;
        default:
            break;
    }
}

void Droplet::improve_flower(int amount) {
    flower_power += amount;
    refresh_flower();
}

// Derives colour, label and size from `flower_power`, so it must run after each change of it.
// Power 7 wraps to the first colour, and power 4 gives a scale of 1.4. The lower bound on the
// index covers a power of zero, where the remainder is negative.
void Droplet::refresh_flower() {
    int index = (flower_power - 1) % static_cast<int>(FLOWER_COLORS.size());
    flower_color = FLOWER_COLORS[static_cast<size_t>(std::max(index, 0))];
    label = flower_power == 1 ? "" : std::to_string(flower_power);
    float grown = dampened_value(static_cast<float>(flower_power) / 2.0f);
    tscale = {grown, grown};
}

// The flag is set before the host is called, so a repeated call does nothing. Callers go on
// reading members afterwards, which relies on `queue_free` deferring the deletion.
void Droplet::remove() {
    if (removed_) return;
    removed_ = true;
    host_.remove_droplet(*this);
    set_visible(false);
    area_->set_collision_mask(0);
    queue_free();
}

void Droplet::process(double delta) {
    // The area keeps a centre of its own, so it is brought to the node's position every frame.
    area_->set_center(get_global_position());
    if (spawn_delay > 0.0) {
        spawn_delay -= delta;
        // The mask opens in the frame the delay runs out, unless the droplet was removed while
        // waiting.
        if (spawn_delay <= 0.0 && !removed_) area_->set_collision_mask(Ball::BALL_LAYER);
    }
    if (droplet_type == FLOWER)
        spin += static_cast<float>(delta) * dampened_value(static_cast<float>(flower_power)) * 0.3f;
    set_scale(get_scale().lerp(tscale, ease_factor(delta)));
    // `caught_` remembers the catch even after the `ball_held` handle has gone empty, which tells
    // a lost ball from a pad still waiting for one.
    if (droplet_type != LAUNCHPAD || !caught_) return;
    Ball* held = ball_held.get();
    if (!held || !held->is_alive() || held->is_queued_for_deletion()) {
        // The held ball was taken off the table: the pad fires nothing and goes.
        remove();
        return;
    }
    // A catch sets the timer to 1, so a timer at zero here means the pad has already fired.
    if (launch_timer <= 0.0) return;
    launch_timer -= delta;
    held->set_position(held->position().lerp(get_global_position(), ease_factor(delta)));
    if (launch_timer > 0.0) return;
    (void)held->shoot_dir(dir, LAUNCH_STRENGTH);
    // Undoes the extra damping set when the ball was caught.
    held->set_linear_damp_mod(1.0f);
    remove();
}

void Droplet::_on_body_entered(engine::PhysicsBody2D* body) {
    if (spawn_delay > 0.0 || removed_) return;
    Ball* ball = dynamic_cast<Ball*>(body);
    if (!ball) return;
    // The effect may destroy the ball, so the event is run through a handle checked again
    // afterwards.
    engine::Handle<Ball> touched(ball);
    if (!act_on(*ball)) return;
    if (Ball* still = touched.get()) events_.run_event_on_ball(event::PICKUP_DROPLET, *still);
}

// Returns whether the pickup event should run, which is not the same as whether the droplet was
// used up: a ball without a card leaves a flame in place and still gets true.
bool Droplet::act_on(Ball& ball) {
    // A ball marked as cue ball that is not a PlayerBall leaves this null and is treated like any
    // other ball.
    PlayerBall* cue = ball.is_cue_ball() ? dynamic_cast<PlayerBall*>(&ball) : nullptr;
    switch (droplet_type) {
        case FLOWER:
            AudioManager::get().play("flowerbush_ball");
            if (has_card(ball)) {
                remove();
                host_.upgrade_specific_instant(ball, flower_power);
            } else if (cue && cue->has_mod("PICK_UP_FLOWERS")) {
                remove();
                host_.send_flower_to_closest(get_global_position(), flower_power);
            }
            return true;
        case OIL: {
            ball.flash();
            Vec2 velocity = ball.linear_velocity();
            // A resting ball has no direction to be pushed in, and a cue ball that has just
            // respawned is let through; neither costs a charge, though both flash.
            if ((cue && cue->just_respawned()) || velocity.length_squared() == 0.0f) return false;
            host_.shoot_ball(ball, velocity.normalized(), OIL_STRENGTH);
            --charges;
            // With two charges left the opacity is about 0.57, with one about 0.28.
            alpha = 0.85f * static_cast<float>(charges) / 3.0f;
            if (charges <= 0) remove();
            return true;
        }
        case THORN:
            ball.set_linear_velocity(ball.linear_velocity() * CATCH_SLOWDOWN);
            remove();
            return true;
        case LAUNCHPAD:
            // The cue ball is never caught. On a pad that already holds a ball, any newcomer
            // changes nothing but still returns true.
            if (cue && !ball_held) return false;
            if (!ball_held) {
                ball.set_linear_velocity(ball.linear_velocity() * CATCH_SLOWDOWN);
                ball.set_linear_damp_mod(LAUNCH_DAMP);
                launch_timer = 1.0;
                ball_held = &ball;
                caught_ = true;
            }
            return true;
        case FLAME:
            if (has_card(ball)) {
                ball.try_flame();
                remove();
            }
            return true;
        case CANDY:
            if (cue) {
                // This candy is taken off the host before the next one is spawned.
                remove();
                host_.pick_candy();
                host_.spawn_candy();
            }
            return true;
        default:
            return true;
    }
}

void Droplet::draw(engine::Renderer& r) {
    const Color fade = Color::white().with_alpha(alpha);
    switch (droplet_type) {
        case FLOWER: {
            r.draw_circle({2.0f, 3.0f}, 15.0f, Color(0.0f, 0.0f, 0.0f, 0.25f));
            Color petals = flower_color.lerp(Color::white(), 0.75f);
            Color core = flower_color.lerp(Color::white(), 0.25f);
            // Five petals 72 degrees apart, turned by `spin`; the core is drawn later to cover
            // their inner ends.
            for (int i = 0; i < 5; ++i) {
                Vec2 at =
                    Vec2::from_angle(spin + engine::TAU * static_cast<float>(i) / 5.0f) * 8.0f;
                r.draw_circle(at, 7.0f, petals);
            }
            r.draw_circle({}, 6.0f, core);
            if (!label.empty())
                TableText::draw_centered(r, label, {0.0f, 1.0f}, 11, Color::black());
            break;
        }
        case OIL:
            r.draw_circle({mirrored ? -4.0f : 4.0f, 2.0f}, 14.0f, Color(0.08f, 0.07f, 0.1f, alpha));
            r.draw_circle({mirrored ? 6.0f : -6.0f, -3.0f}, 10.0f,
                          Color(0.12f, 0.1f, 0.16f, alpha));
            r.draw_circle({mirrored ? 3.0f : -3.0f, -5.0f}, 3.0f,
                          Color(0.6f, 0.5f, 0.9f, alpha * 0.6f));
            break;
        case THORN:
            TableText::draw_centered(r, "🌵", {}, 24, Color::white());
            break;
        case LAUNCHPAD: {
            r.draw_circle({2.0f, 3.0f}, 19.0f, Color(0.0f, 0.0f, 0.0f, 0.25f));
            r.draw_circle({}, 19.0f, Color(0.85f, 0.85f, 0.9f, alpha));
            r.draw_ring({}, 15.0f, 19.0f, Color(0.95f, 0.6f, 0.15f, alpha));
            Vec2 tip = dir * 13.0f;
            // `dir` turned by a quarter circle, giving the arrow's base its width.
            Vec2 side = Vec2{-dir.y, dir.x} * 7.0f;
            std::array<Vec2, 3> arrow = {tip, -dir * 6.0f + side, -dir * 6.0f - side};
            r.draw_polygon(arrow, Color(0.95f, 0.45f, 0.1f, alpha));
            break;
        }
        case FLAME:
            TableText::draw_centered(r, "🔥", {}, 24, fade);
            break;
        case CANDY:
            r.draw_circle({2.0f, 3.0f}, 11.0f, Color(0.0f, 0.0f, 0.0f, 0.25f));
            TableText::draw_centered(r, "🍬", {}, 22, Color::white());
            break;
        default:
            break;
    }
}

}  // namespace game
