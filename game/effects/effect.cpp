/*
 * Runs an effect from its first frame to its end. `play` resets the clock and the emitters,
 * `process` advances the clock, starts emitters that are due and redraws the animation, and `_end`
 * offers the effect to the manager's pool or frees it.
 */
#include "game/effects/effect.h"

#include "game/effects/effect_manager.h"

#include <algorithm>

namespace game {

Effect::Effect(std::string name) : engine::Node2D(std::move(name)) {}

void Effect::play() {
    time_ = 0.0;
    done_ = false;
    for (Emitter& e : emitters_) {
        e.started = false;
        e.particles->restart();
        e.particles->set_emitting(false);
    }
    on_play();
    _animate(0.0);
}

engine::CPUParticles2D& Effect::add_particles(const ParticleLook& look, double delay) {
    auto& particles = add_child<engine::CPUParticles2D>();
    look.apply(particles);
    particles.set_emitting(false);
    emitters_.push_back({&particles, delay, false});
    return particles;
}

bool Effect::emitters_done() const {
    for (const Emitter& e : emitters_)
        if (!e.started || e.particles->is_emitting() || e.particles->active_count() > 0)
            return false;
    return true;
}

void Effect::process(double delta) {
    if (done_) return;
    time_ += delta;
    // With no duration no emitter starts, so `emitters_done` could not become true for an effect
    // that has some; the end test below skips it then.
    for (Emitter& e : emitters_)
        if (!e.started && time_ >= e.delay && duration() > 0.0) {
            e.started = true;
            e.particles->set_emitting(true);
        }
    _animate(time_);
    if (time_ >= duration() && (duration() <= 0.0 || emitters_done())) _end();
}

float Effect::_progress(double t, double delay, double length, engine::Transition transition,
                        engine::Ease ease) {
    // With a delay of 0.2 and a length of 0.5, `t` = 0.45 gives local 0.25 and eases 0.5.
    double local = t - delay;
    if (local <= 0.0) return 0.0f;
    if (length <= 0.0 || local >= length) return 1.0f;
    return static_cast<float>(engine::ease(transition, ease, local / length));
}

void Effect::_end() {
    if (done_) return;
    // Set before the hand-over, so a second call cannot pool the effect twice.
    done_ = true;
    if (!EffectManager::get().take_back(*this)) queue_free();
}

}  // namespace game
