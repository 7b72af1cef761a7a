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

float ease_factor(double delta) {
    return std::clamp(static_cast<float>(12.0 * delta), 0.0f, 1.0f);
}

}  // namespace

Wisp::Wisp() : RegisteredWisp("Wisp") {}

Wisp::~Wisp() = default;

void Wisp::enter_tree() {
    engine::Random& random = engine::Random::shared();
    velocity = {random.randf_range(-100.0f, 100.0f), -initial_upward_speed};
    _scale = 0.0f;
    Global::get().wisps.add_wisp(*this);
    AudioManager::get().play("buff_spawn");
    if (is_alive && trailed_count < TRAIL_CAP) {
        _has_trail = true;
        ++trailed_count;
        _ring.assign(static_cast<size_t>(std::max(max_points, 1)), Vec2{});
    }
    _angle = random.randf_range(0.0f, 2.0f * std::numbers::pi_v<float>);
}

void Wisp::exit_tree() {
    if (_has_trail) --trailed_count;
    _has_trail = false;
}

void Wisp::set_effect(const std::string& name) {
    std::optional<WispLook> look = WispLook::named(name);
    effect = name;
    if (!look) return;
    _head = look->head;
    _tint = look->tint;
    _tail_color = look->tail;
    _hidden = look->hidden;
    if (look->rotate_mod) rotate_mod = *look->rotate_mod;
    if (look->speed_mod) speed_mod = *look->speed_mod;
    if (look->start_homing_after) start_homing_after = *look->start_homing_after;
    if (look->reset_angle) _angle = 0.0f;
}

// --- flight --------------------------------------------------------------------------------------

void Wisp::process(double delta) {
    time_active += delta * speed_mod;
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
    if (is_alive) {
        translate(velocity * static_cast<float>(delta));
        _angle += velocity.length() / 2.0f * static_cast<float>(delta) * rotate_mod;
        if (_has_trail) _update_tail(delta);
        _scale += (1.0f - _scale) * ease_factor(delta);
        if (time_homing > HOMING_TIME_LIMIT) kill_wisp();
        return;
    }
    _scale -= _scale * ease_factor(delta);
    _tail_width -= _tail_width * ease_factor(delta);
    t_dead += delta;
    if (t_dead > FADE_TIME) queue_free();
}

void Wisp::_home(double delta) {
    if (_target_gone() && !try_redirect()) {
        kill_wisp();
        return;
    }
    Vec2 goal = *get_target_pos();
    Vec2 here = get_position();
    velocity +=
        here.direction_to(goal) * (homing_acceleration * static_cast<float>(delta) * speed_mod);
    if (here.distance_to(goal) < (velocity * static_cast<float>(delta)).length()) {
        set_position(goal);
        terminate();
    }
}

bool Wisp::_target_gone() const {
    if (target.pocket || target.point || target.shop_ball.get()) return false;
    Ball* ball = target.ball.get();
    return !ball || !ball->is_alive();
}

bool Wisp::try_redirect() {
    if (!cargo.allow_random_retarget || !landing_) return false;
    Ball* picked = landing_->pick_new_target();
    if (!picked) return false;
    target = {.ball = picked};
    return true;
}

std::optional<Vec2> Wisp::get_target_pos() const {
    if (target.point) return target.point;
    if (Pocket* pocket = target.pocket.get()) return pocket->position;
    if (EventListener* shop_ball = target.shop_ball.get()) return shop_ball->listener_position();
    if (Ball* ball = target.ball.get()) return ball->position();
    return std::nullopt;
}

void Wisp::_update_tail(double delta) {
    const Vec2 here = get_position();
    if (_sample_timer < 0.0) {
        _ring[_ring_index] = here;
        _ring_index = (_ring_index + 1) % _ring.size();
        _ring_count = std::min(_ring_count + 1, _ring.size());
        _sample_timer += TRAIL_SAMPLE_INTERVAL;
    } else {
        _sample_timer -= delta;
    }
    _rebuild_timer -= delta;
    if (_rebuild_timer > 0.0 || _ring_count == 0) return;
    _rebuild_timer = TRAIL_REBUILD_INTERVAL;
    _ring[(_ring_index + _ring.size() - 1) % _ring.size()] = here;
    _tail_line.clear();
    const size_t oldest = (_ring_index + _ring.size() - _ring_count) % _ring.size();
    for (size_t i = 0; i < _ring_count; ++i)
        _tail_line.push_back(_ring[(oldest + i) % _ring.size()]);
}

// --- endings -------------------------------------------------------------------------------------

void Wisp::kill_wisp() {
    Global::get().wisps.remove_wisp(*this);
    is_alive = false;
}

void Wisp::refuse() {
    is_alive = false;
    hide();
    set_process_mode(engine::ProcessMode::DISABLED);
    queue_free();
}

void Wisp::terminate() {
    if (!is_alive) return;
    kill_wisp();
    if (!get_target_pos()) return;
    _deliver();
}

void Wisp::_deliver() {
    if (EventListener* shop_ball = target.shop_ball.get()) {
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
    if (_hidden) return;
    const Vec2 here = get_position();
    if (_has_trail && _tail_line.size() > 1 && _tail_width > 0.05f) {
        std::vector<Vec2> local;
        std::vector<engine::Color> colours;
        local.reserve(_tail_line.size() + 1);
        for (size_t i = 0; i < _tail_line.size(); ++i) {
            local.push_back(_tail_line[i] - here);
            float t = static_cast<float>(i + 1) / static_cast<float>(_tail_line.size());
            colours.push_back(_tail_color.with_alpha(0.8f * t));
        }
        local.push_back({});
        colours.push_back(_tail_color.with_alpha(0.8f));
        renderer.draw_polyline_colors(local, colours, _tail_width * _scale);
    }
    if (_scale <= 0.01f) return;
    if (!_head.empty() && !_head_texture) _head_texture = BallFace::emoji_texture(_head);
    if (_head_texture) {
        const float half = PICTURE_SIZE * _scale / 2.0f;
        const Vec2 c = Vec2{half, 0}.rotated(_angle), s = Vec2{0, half}.rotated(_angle);
        const Vec2 corners[4] = {-c - s, c - s, c + s, -c + s};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        renderer.draw_quad(_head_texture.get(), corners, uvs, _tint);
        return;
    }
    renderer.draw_circle({}, HEAD_RADIUS * 1.8f * _scale, _tint.with_alpha(0.25f));
    renderer.draw_circle({}, HEAD_RADIUS * _scale, _tint);
    const Vec2 spoke = Vec2{HEAD_RADIUS * 1.6f * _scale, 0}.rotated(_angle);
    renderer.draw_line(-spoke, spoke, _tint.with_alpha(0.8f), 2.0f * _scale);
}

}  // namespace game
