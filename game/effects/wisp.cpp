/*
 * Flies a wisp from its first drift through homing to an arrival or a give-up, then fades it out.
 * process drives each step: _home steers and calls terminate on reaching the goal, and terminate
 * kills the wisp before deliver applies the cargo. Deaths through kill_wisp alone deliver nothing.
 * The tail is sampled into a ring buffer, and a count shared by all wisps limits how many have
 * one.
 */
#include "game/effects/wisp.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "game/effects/wisp_landing.h"
#include "game/effects/wisp_look.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/ball_face.h"
#include "game/table/pocket.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using engine::Vec2;

int Wisp::trailed_count = 0;

namespace {

constexpr float HEAD_RADIUS = 7.0f;
constexpr float PICTURE_SIZE = 26.0f;

// The share of the remaining gap closed this frame: 0.2 at 1/60 s. The clamp keeps frames longer
// than 1/12 s from overshooting.
float ease_factor(double delta) {
    return std::clamp(static_cast<float>(12.0 * delta), 0.0f, 1.0f);
}

}  // namespace

Wisp::Wisp() : RegisteredWisp("Wisp") {}

Wisp::~Wisp() = default;

void Wisp::enter_tree() {
    engine::Random& random = engine::Random::shared();
    velocity = {random.randf_range(-100.0f, 100.0f), -initial_upward_speed};
    scale_ = 0.0f;
    Global::get().wisps.add_wisp(*this);
    AudioManager::get().play("buff_spawn");
    // A wisp that refuse has already ended takes none of the shared tail places.
    if (is_alive && trailed_count < TRAIL_CAP) {
        has_trail_ = true;
        ++trailed_count;
        // At least one slot, because update_tail takes indices modulo the ring's size.
        ring_.assign(static_cast<size_t>(std::max(max_points, 1)), Vec2{});
    }
    angle_ = random.randf_range(0.0f, 2.0f * std::numbers::pi_v<float>);
}

void Wisp::exit_tree() {
    // Only a wisp that took a place gives it back, and clearing the flag keeps a second exit from
    // doing so again.
    if (has_trail_) --trailed_count;
    has_trail_ = false;
}

void Wisp::set_effect(const std::string& name) {
    std::optional<WispLook> look = WispLook::named(name);
    effect = name;
    if (!look) return;
    head_ = look->head;
    tint_ = look->tint;
    tail_color_ = look->tail;
    hidden_ = look->hidden;
    // Values the look leaves out keep what the wisp already had.
    if (look->rotate_mod) rotate_mod = *look->rotate_mod;
    if (look->speed_mod) speed_mod = *look->speed_mod;
    if (look->start_homing_after) start_homing_after = *look->start_homing_after;
    if (look->reset_angle) angle_ = 0.0f;
}

// --- flight --------------------------------------------------------------------------------------

void Wisp::process(double delta) {
    // This clock runs at the wisp's own speed: at 1.25, a homing delay of 1.5 is over after 1.2
    // real seconds. time_homing counts real seconds instead.
    time_active += delta * speed_mod;
    // The exponent makes damping independent of frame rate: one step of 1/30 s keeps 0.81, the
    // same as two of 1/60 s.
    const float damping = std::pow(DAMPING, static_cast<float>(delta * 60.0));
    if (is_alive && current_state == STATE::SPAWNING) {
        velocity *= damping;
        translate(velocity * static_cast<float>(delta));
        if (time_active > start_homing_after) current_state = STATE::HOMING;
    } else if (is_alive) {
        time_homing += delta;
        velocity *= damping;
        _home(delta);
    }
    // Asked again because _home may have ended the wisp in this very step; a dead one goes on to
    // the fade.
    if (is_alive) {
        translate(velocity * static_cast<float>(delta));
        angle_ += velocity.length() / 2.0f * static_cast<float>(delta) * rotate_mod;
        if (has_trail_) update_tail(delta);
        scale_ += (1.0f - scale_) * ease_factor(delta);
        if (time_homing > HOMING_TIME_LIMIT) kill_wisp();
        return;
    }
    scale_ -= scale_ * ease_factor(delta);
    tail_width_ -= tail_width_ * ease_factor(delta);
    t_dead += delta;
    if (t_dead > FADE_TIME) queue_free();
}

void Wisp::_home(double delta) {
    // A replacement is sought only once the target is lost. Without one the wisp dies here, before
    // a goal is read.
    if (target_gone() && !try_redirect()) {
        kill_wisp();
        return;
    }
    Vec2 goal = *get_target_pos();
    Vec2 here = get_position();
    velocity +=
        here.direction_to(goal) * (homing_acceleration * static_cast<float>(delta) * speed_mod);
    // Arrival is when this frame's step would pass the goal, so a fast wisp cannot jump over it
    // and circle back. At 1000 units/s and 60 frames per second that is within about 17 units.
    if (here.distance_to(goal) < (velocity * static_cast<float>(delta)).length()) {
        set_position(goal);
        terminate();
    }
}

bool Wisp::target_gone() const {
    if (target.pocket || target.point || target.shop_ball.get()) return false;
    Ball* ball = target.ball.get();
    return !ball || !ball->is_alive();
}

bool Wisp::try_redirect() {
    if (!cargo.allow_random_retarget || !landing_) return false;
    Ball* picked = landing_->pick_new_target();
    if (!picked) return false;
    // Replaces the whole target, so no old handle is left to take precedence.
    target = {.ball = picked};
    return true;
}

std::optional<Vec2> Wisp::get_target_pos() const {
    // The order decides when several are set: a point wins over a ball. Unlike target_gone, this
    // still gives the place of a ball that exists but is no longer alive.
    if (target.point) return target.point;
    if (Pocket* pocket = target.pocket.get()) return pocket->position;
    if (EventListener* shop_ball = target.shop_ball.get()) return shop_ball->listener_position();
    if (Ball* ball = target.ball.get()) return ball->position();
    return std::nullopt;
}

void Wisp::update_tail(double delta) {
    const Vec2 here = get_position();
    if (sample_timer_ < 0.0) {
        ring_[ring_index_] = here;
        ring_index_ = (ring_index_ + 1) % ring_.size();
        ring_count_ = std::min(ring_count_ + 1, ring_.size());
        // Added rather than assigned, so the time overrun counts toward the next sample.
        sample_timer_ += TRAIL_SAMPLE_INTERVAL;
    } else {
        sample_timer_ -= delta;
    }
    rebuild_timer_ -= delta;
    if (rebuild_timer_ > 0.0 || ring_count_ == 0) return;
    rebuild_timer_ = TRAIL_REBUILD_INTERVAL;
    // The newest sample is moved to the present position so that the tail keeps up between
    // samples. Adding the size first avoids unsigned underflow: index 0 of 50 gives slot 49.
    ring_[(ring_index_ + ring_.size() - 1) % ring_.size()] = here;
    tail_line_.clear();
    // With 3 samples and the next index at 3 this is slot 0; once the ring is full it is the slot
    // to be overwritten next.
    const size_t oldest = (ring_index_ + ring_.size() - ring_count_) % ring_.size();
    for (size_t i = 0; i < ring_count_; ++i)
        tail_line_.push_back(ring_[(oldest + i) % ring_.size()]);
}

// --- endings -------------------------------------------------------------------------------------

void Wisp::kill_wisp() {
    // Done at death rather than when the wisp is freed, so the round does not wait for the fade.
    Global::get().wisps.remove_wisp(*this);
    is_alive = false;
}

void Wisp::refuse() {
    // Ends the wisp at once, with no fade, no delivery and no call to remove_wisp.
    is_alive = false;
    hide();
    set_process_mode(engine::ProcessMode::DISABLED);
    queue_free();
}

void Wisp::terminate() {
    // Together with the kill below, this makes deliver run at most once, even if terminate is
    // called again during delivery.
    if (!is_alive) return;
    kill_wisp();
    if (!get_target_pos()) return;
    deliver();
}

void Wisp::deliver() {
    if (EventListener* shop_ball = target.shop_ball.get()) {
        // A shop ball takes only the buff and its moss flag; the other actions in the cargo do not
        // apply to it.
        if (cargo.buff_size == 0) return;
        AudioManager::get().play("buff_land");
        shop_ball->upgrade(cargo.buff_size, {.is_moss = cargo.is_moss});
        return;
    }
    // Read before the actions: a pocketed ball still marks where a spawn lands.
    if (landing_) landing_->land(cargo, target.ball, *get_target_pos());
}

// --- looks ---------------------------------------------------------------------------------------

void Wisp::draw(engine::Renderer& renderer) {
    if (hidden_) return;
    const Vec2 here = get_position();
    if (has_trail_ && tail_line_.size() > 1 && tail_width_ > 0.05f) {
        std::vector<Vec2> local;
        std::vector<engine::Color> colours;
        local.reserve(tail_line_.size() + 1);
        for (size_t i = 0; i < tail_line_.size(); ++i) {
            local.push_back(tail_line_[i] - here);
            // Opacity rises toward the head: four points get 0.2, 0.4, 0.6 and 0.8.
            float t = static_cast<float>(i + 1) / static_cast<float>(tail_line_.size());
            colours.push_back(tail_color_.with_alpha(0.8f * t));
        }
        // The wisp's own origin closes the gap between the last rebuilt point and the head.
        local.push_back({});
        colours.push_back(tail_color_.with_alpha(0.8f));
        renderer.draw_polyline_colors(local, colours, tail_width_ * scale_);
    }
    if (scale_ <= 0.01f) return;
    // Loaded on the first draw that needs it; without a texture the plain disc below is drawn.
    if (!head_.empty() && !head_texture_) head_texture_ = BallFace::emoji_texture(head_);
    if (head_texture_) {
        const float half = PICTURE_SIZE * scale_ / 2.0f;
        const Vec2 c = Vec2{half, 0}.rotated(angle_), s = Vec2{0, half}.rotated(angle_);
        const Vec2 corners[4] = {-c - s, c - s, c + s, -c + s};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        renderer.draw_quad(head_texture_.get(), corners, uvs, tint_);
        return;
    }
    renderer.draw_circle({}, HEAD_RADIUS * 1.8f * scale_, tint_.with_alpha(0.25f));
    renderer.draw_circle({}, HEAD_RADIUS * scale_, tint_);
    // A line across the disc, since a plain circle would not show its rotation.
    const Vec2 spoke = Vec2{HEAD_RADIUS * 1.6f * scale_, 0}.rotated(angle_);
    renderer.draw_line(-spoke, spoke, tint_.with_alpha(0.8f), 2.0f * scale_);
}

}  // namespace game
