#pragma once
// Transition curves and easings for tweens.

namespace engine {

enum class Transition {
    LINEAR,
    SINE,
    QUAD,
    CUBIC,
    QUART,
    QUINT,
    EXPO,
    CIRC,
    BACK,
    ELASTIC,
    BOUNCE
};
enum class Ease { IN, OUT, IN_OUT, OUT_IN };

/// The eased progress for `t` in [0, 1]: 0 at t = 0 and 1 at t = 1 for every curve
/// (BACK and ELASTIC overshoot in between).
double ease(Transition transition, Ease ease, double t);

}  // namespace engine
