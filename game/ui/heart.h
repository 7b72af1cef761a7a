#pragma once
// One heart of a hearts row: full or broken. Breaking it plays "break" (the heart jumps, splits
// and greys, with the heartbreak sound); restoring it plays "restore" (it swells back, red).
// An instant change jumps to the animation's end in silence.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <string>

namespace game {

class Heart : public engine::Node2D {
public:
    static constexpr double BREAK_TIME = 0.45;
    static constexpr double RESTORE_TIME = 0.3;
    static constexpr float SIZE = 26.0f;

    enum class Animation { NONE, BREAK, RESTORE };

    Heart();

    void show_full(bool instant = false);
    void show_broken(bool instant = false);

    void draw(engine::Renderer& renderer) override;

    bool broken = false;
    Animation playing = Animation::NONE;
    /// How far the animation has come, 0 to 1.
    float progress = 1.0f;

private:
    void process(double delta) override;

    void _play(Animation animation, bool instant);
};

}  // namespace game
