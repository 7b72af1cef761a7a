#pragma once
// The glow behind a round's or a run's result: a warm light that fades in and breathes with rays
// turning slowly behind a won result, a cold red dusk that closes in from the panel's edges
// behind a lost one. It fills its parent, takes no pointer, and is hidden until played.

#include "engine/ui/control.h"

namespace game {

class ResultFade : public engine::Control {
public:
    static constexpr double FADE_IN = 0.45;
    static constexpr int RAYS = 12;

    ResultFade();

    /// Fades in the look of a won or a lost result.
    void play(bool won);
    void stop();

    void draw_control(engine::Renderer& renderer) override;

    bool won = true;
    /// 0 to 1 as it fades in.
    double strength = 0.0;
    double clock = 0.0;

private:
    void process(double delta) override;
};

}  // namespace game
