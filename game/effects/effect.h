#pragma once
// A named one-shot visual: it plays from its first frame, animates by its own clock (rendered
// frames, standing still while the game is paused) and ends by itself once its animation and
// every particle emitter it holds are done. An effect that `EffectManager` keeps under its own
// layer goes back to the manager's pool when it ends and is played again by a later request;
// one spawned under another parent is freed.

#include "engine/core/easing.h"
#include "engine/render/cpu_particles_2d.h"
#include "engine/render/node_2d.h"
#include "game/effects/particle_look.h"

#include <string>
#include <vector>

namespace game {

class Effect : public engine::Node2D {
public:
    explicit Effect(std::string name);

    /// Starts over from the first frame: the animation at its start, emitters at their delays.
    void play();
    /// Seconds since the effect started playing.
    double time() const { return time_; }
    /// Over and waiting to be freed or played again.
    bool is_done() const { return done_; }
    /// How long the animation runs (emitters may outlast it); never negative.
    virtual double duration() const = 0;
    /// A moment at which the effect shows well: half its animation by default.
    virtual double showcase_time() const { return duration() * 0.5; }

protected:
    /// Called by `play` before the first frame, for an effect's own random choices.
    virtual void on_play() {}
    /// Sets the looks for `t` seconds into the animation.
    virtual void _animate(double /*t*/) {}
    /// An emitter of the effect that starts `delay` seconds after the effect does.
    engine::CPUParticles2D& add_particles(const ParticleLook& look, double delay = 0.0);
    /// Ends the effect now, whatever is still running.
    void _end();
    /// The eased progress, 0 to 1, of a value animation that starts `delay` seconds into the
    /// effect and lasts `length` (an animation of no length is at its end once started).
    static float _progress(double t, double delay, double length,
                           engine::Transition transition = engine::Transition::LINEAR,
                           engine::Ease ease = engine::Ease::IN_OUT);

private:
    void process(double delta) override;

    struct Emitter {
        engine::CPUParticles2D* particles;
        double delay;
        bool started;
    };
    bool emitters_done() const;

    std::vector<Emitter> emitters_;
    double time_ = 0.0;
    bool done_ = false;
};

}  // namespace game
