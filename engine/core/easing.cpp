/*
 * Turns linear tween progress into eased progress. ease() settles the two ends itself, then hands
 * the rest to ease_in, which holds one formula per transition, or to ease_out, which mirrors that
 * formula. The two mixed easings run a half-size copy of each form one after the other. Nothing is
 * stored between calls.
 */
#include "engine/core/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double PI_D = 3.14159265358979323846;

// Each curve as its "in" form; the other easings are built from it.
double ease_in(Transition transition, double t) {
    switch (transition) {
        case Transition::LINEAR:
            return t;
        case Transition::SINE:
            return 1.0 - std::cos(t * PI_D / 2.0);
        case Transition::QUAD:
            return t * t;
        case Transition::CUBIC:
            return t * t * t;
        case Transition::QUART:
            return t * t * t * t;
        case Transition::QUINT:
            return t * t * t * t * t;
        case Transition::EXPO:
            // At 0 the power alone gives 2^-10, about 0.001, which would show as a small step
            // where OUT_IN starts its second half.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Transition::CIRC:
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Transition::BACK: {
            constexpr double s = 1.70158;
            // Dips below zero until t passes s / (s + 1), about 0.63.
            return t * t * ((s + 1.0) * t - s);
        }
        case Transition::ELASTIC: {
            if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
            constexpr double p = 0.3;
            double u = t - 1.0;
            return -std::pow(2.0, 10.0 * u) * std::sin((u - p / 4.0) * (2.0 * PI_D) / p);
        }
        case Transition::BOUNCE: {
            // The in-form is the mirrored out-bounce.
            double u = 1.0 - t;
            // Four parabolas, each shifted to its own centre. For t = 0.5, u is 0.5, the second
            // piece gives 0.765625 and the result is 0.234375.
            double out;
            if (u < 1.0 / 2.75)
                out = 7.5625 * u * u;
            else if (u < 2.0 / 2.75) {
                u -= 1.5 / 2.75;
                out = 7.5625 * u * u + 0.75;
            } else if (u < 2.5 / 2.75) {
                u -= 2.25 / 2.75;
                out = 7.5625 * u * u + 0.9375;
            } else {
                u -= 2.625 / 2.75;
                out = 7.5625 * u * u + 0.984375;
            }
            return 1.0 - out;
        }
    }
    return t;
}

double ease_out(Transition transition, double t) {
    // Turns the curve half a turn about its middle: QUAD at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0 - ease_in(transition, 1.0 - t);
}

}  // namespace

double ease(Transition transition, Ease e, double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (e) {
        case Ease::IN:
            return ease_in(transition, t);
        case Ease::OUT:
            return ease_out(transition, t);
        case Ease::IN_OUT:
            // Both halves meet at 0.5; QUAD at 0.75 gives 0.5 + 0.75 / 2 = 0.875.
            return t < 0.5 ? ease_in(transition, 2 * t) / 2
                           : 0.5 + ease_out(transition, 2 * t - 1) / 2;
        case Ease::OUT_IN:
            return t < 0.5 ? ease_out(transition, 2 * t) / 2
                           : 0.5 + ease_in(transition, 2 * t - 1) / 2;
    }
    return t;
}

}  // namespace engine
