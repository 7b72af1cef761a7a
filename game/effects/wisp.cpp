#include "game/effects/wisp.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "game/effects/wisp_look.h"
#include "game/run/game_manager.h"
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

GameManager* Wisp::_game() const {
    return Global::get().gameManager.get();
}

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
    if (!cargo.allow_random_retarget) return false;
    GameManager* game = _game();
    if (!game) return false;
    std::vector<Ball*> active = game->table_balls.get_active_balls();
    Ball* const* picked = engine::Random::shared().pick(active);
    if (!picked) return false;
    target = {.ball = *picked};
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
        AudioManager::get().play("buff_land");
        shop_ball->upgrade(cargo.buff_size, {.is_moss = cargo.is_moss});
        return;
    }
    engine::Handle<Ball> ball = target.ball;
    // Read before the actions: a pocketed ball still marks where a spawn lands.
    const Vec2 at = *get_target_pos();
    if (Ball* b = ball.get()) _apply_to_ball(*b);
    if (cargo.do_spawn) _spawn_at(at);
    if (cargo.do_spawn_copy && !_spawn_copy_at(at)) return;
    if (GameManager* game = _game(); game && cargo.do_boom) game->moves.boom_pos(at);
    Ball* b = ball.get();
    if (!b || cargo.buff_size == 0) return;
    AudioManager::get().play("buff_land");
    b->upgrade(cargo.buff_size, {.is_moss = cargo.is_moss});
    if (cargo.is_permanent)
        if (Ball* still = ball.get()) still->upgrade_permanent(cargo.buff_size);
    if (Ball* egg = ball.get(); egg && cargo.do_hatch && egg->get_score() >= 10)
        if (GameManager* game = _game()) game->transforms.hatch_egg(*egg);
}

void Wisp::_apply_to_ball(Ball& target_ball) {
    engine::Handle<Ball> ball(&target_ball);
    // Each step may raise events that take the ball away: re-check before the next.
    auto step = [&ball](bool wanted, auto&& act) {
        if (Ball* b = wanted ? ball.get() : nullptr) act(*b);
    };
    GameManager* game = _game();
    step(cargo.do_reroll && game, [game](Ball& b) {
        game->transforms.reroll_ball(
            b, {.excluded_ids = b.ball_item()->get_id_list(), .do_left = true, .do_right = true});
    });
    step(cargo.do_upgrade, [](Ball& b) { b.increase_level(1); });
    step(cargo.do_flame, [](Ball& b) {
        b.try_flame();
        b.flash();
    });
    step(cargo.do_put_out, [](Ball& b) { b.try_put_out(); });
    step(cargo.do_shoot, [this](Ball& b) {
        (void)b.shoot_random(1.5f * cargo.shoot_force);
        b.flash();
    });
    step(cargo.do_nudge && game, [this, game](Ball& b) {
        if (Pocket* pocket = game->get_closest_pocket(b.position()))
            (void)b.shoot_dir(b.position().direction_to(pocket->position),
                              0.5f * cargo.shoot_force);
        b.flash();
    });
    step(cargo.do_teleport && game, [game](Ball& b) {
        game->moves.teleport_ball_randomly(b);
        b.flash();
    });
    auto status = [&step](bool wanted, auto&& set) {
        step(wanted, [&set](Ball& b) {
            set(b);
            b.flash();
        });
    };
    status(cargo.do_make_heavy, [](Ball& b) { b.set_weight(BallItem::WEIGHT_LEVEL::HEAVY); });
    status(cargo.do_make_light, [](Ball& b) { b.set_weight(BallItem::WEIGHT_LEVEL::LIGHT); });
    status(cargo.do_give_star, [](Ball& b) { b.set_star(true); });
    status(cargo.do_give_shield, [](Ball& b) { b.set_shield(true); });
    status(cargo.do_lock, [](Ball& b) { b.set_locked(true); });
    status(cargo.do_unlock, [](Ball& b) { b.set_locked(false); });
    status(cargo.do_toggle_lock, [](Ball& b) { b.set_locked(!b.is_locked()); });
    step(cargo.do_split && game, [this, game](Ball& b) {
        game->spawns.split_instant(b, cargo.split_amount, cargo.split_lower_size);
    });
    step(cargo.do_pocket, [this](Ball& b) { b.pocket(nullptr, cargo.pocket_multiplier); });
    const BallItem* into = cargo.transform_target.get();
    step(cargo.do_transform && into && game,
         [game, into](Ball& b) { game->transforms.transform_into_another(b, *into, true, true); });
    step(cargo.do_transform_rat && into && game, [game, into](Ball& b) {
        const BallItem& item = *b.ball_item();
        game->transforms.transform_into_another(b, *into, item.has_id_on_side("RAT", 0),
                                                item.has_id_on_side("RAT", 1));
    });
}

void Wisp::_spawn_at(Vec2 at) {
    GameManager* game = _game();
    if (!game) return;
    Ball* spawned =
        cargo.spawn_data
            ? game->spawner.spawn({.data = cargo.spawn_data,
                                   .level = cargo.spawn_level,
                                   .pos = at,
                                   .effect_source = cargo.effect_source})
            : game->spawner.spawn(
                  {.item = cargo.spawn_item, .pos = at, .effect_source = cargo.effect_source});
    engine::Handle<Ball> ball(spawned);
    if (Ball* b = ball.get(); b && cargo.spawn_score != -1) b->set_score(cargo.spawn_score);
    if (Ball* b = ball.get(); b && cargo.do_spawn_locked) b->set_locked(true);
    if (Ball* b = ball.get(); b && cargo.spawn_weight != -1)
        b->set_weight(static_cast<BallItem::WEIGHT_LEVEL>(cargo.spawn_weight));
}

bool Wisp::_spawn_copy_at(Vec2 at) {
    GameManager* game = _game();
    if (!game || !cargo.copy_reference) return true;
    if (cargo.do_passive && !game->spawns.can_add_passive_ball()) return false;
    Ball* spawned = game->spawner.spawn({.item = std::make_shared<BallItem>(*cargo.copy_reference),
                                         .pos = at,
                                         .effect_source = cargo.effect_source,
                                         .is_passive = cargo.do_passive});
    engine::Handle<Ball> copy(spawned);
    if (Ball* b = copy.get(); b && cargo.copy_locked) b->set_locked(true);
    if (Ball* b = copy.get(); b && cargo.do_passive) {
        b->set_passive();
        game->spawns.passive_ball_land(*b);
    }
    return true;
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
