#pragma once
// The look every button and toggle of the game shares: a chunky face in one colour standing on
// a darker base, with a darker rim and a lighter top. The face sinks onto its base as it is
// pressed, lightens while held and greys out when disabled. The owner eases it once a frame
// with its own rates and draws it in its rectangle; the caption rides on the face (`sink`).

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace game {

class ButtonFace {
public:
    /// How far the face stands above its base, and sinks when fully pressed.
    static constexpr float DEPTH = 5.0f;
    static constexpr float GREY_MIX = 0.7f;

    /// The colour the owner chose; `current` follows it.
    engine::Color color = engine::Color::white();
    engine::Color current = engine::Color::white();
    /// The press wanted (0 or 1) and the eased press.
    float tpress = 0.0f;
    float press = 0.0f;

    /// The colour the face moves toward: greyed when disabled, `whiten` toward white while more
    /// than half pressed, else its own.
    engine::Color wanted_color(bool disabled, float whiten) const;
    /// Moves the press by `press_k` and the colour by `color_k` of the way.
    void ease(float press_k, float color_k, bool disabled, float whiten);
    /// Takes the wanted colour at once (a control that just started).
    void snap(bool disabled) { current = wanted_color(disabled, 0.0f); }
    float sink() const { return DEPTH * press; }

    /// The face in `rect` (the control's own rectangle, base included).
    void draw(engine::Renderer& renderer, const engine::Rect2& rect, bool hovered) const;
    /// The focus ring around `rect`, pulsing with `time`.
    static void draw_focus(engine::Renderer& renderer, const engine::Rect2& rect, double time);
    /// The wobbling alert mark centred on `at`, turned by `angle`; greyed when `dim`.
    static void draw_alert(engine::Renderer& renderer, engine::Vec2 at, float angle,
                           bool dim = false);
    /// The rounding of a face of that height.
    static float corner_radius(float height);
};

}  // namespace game
