#include "game/effects/effect.h"

#include "game/effects/effect_manager.h"

#include <algorithm>

namespace game {

Effect::Effect(std::string name) : engine::Node2D(std::move(name)) {}

void Effect::play() {
    _time = 0.0;
    _done = false;
    for (Emitter& e : _emitters) {
        e.started = false;
        e.particles->restart();
        e.particles->set_emitting(false);
    }
    _on_play();
    _animate(0.0);
}

engine::CPUParticles2D& Effect::_add_particles(const ParticleLook& look, double delay) {
    auto& particles = add_child<engine::CPUParticles2D>();
    look.apply(particles);
    particles.set_emitting(false);
    _emitters.push_back({&particles, delay, false});
    return particles;
}

bool Effect::_emitters_done() const {
    for (const Emitter& e : _emitters)
        if (!e.started || e.particles->is_emitting() || e.particles->active_count() > 0)
            return false;
    return true;
}

void Effect::process(double delta) {
    if (_done) return;
    _time += delta;
    for (Emitter& e : _emitters)
        if (!e.started && _time >= e.delay && duration() > 0.0) {
            e.started = true;
            e.particles->set_emitting(true);
        }
    _animate(_time);
    if (_time >= duration() && (duration() <= 0.0 || _emitters_done())) _end();
}

float Effect::_progress(double t, double delay, double length, engine::Transition transition,
                        engine::Ease ease) {
    double local = t - delay;
    if (local <= 0.0) return 0.0f;
    if (length <= 0.0 || local >= length) return 1.0f;
    return static_cast<float>(engine::ease(transition, ease, local / length));
}

void Effect::_end() {
    if (_done) return;
    _done = true;
    if (!EffectManager::get().take_back(*this)) queue_free();
}

}  // namespace game
