#pragma once
// The short aim guide: one segment up to the first cushion or ball, with a far end that fades
// with the segment's length. It stands in for the full guide on the cue ball with the gambler's
// cue, and shows where a LUNA ball will travel along the cue ball's shot.

#include "game/table/aim_guide.h"

namespace game {

class ShortPrediction : public AimGuide {
public:
    /// Segments up to twice this long keep the far end at its full opacity.
    static constexpr float FADE_REFERENCE = 100.0f;
    static constexpr float FAR_OPACITY = 100.0f / 256.0f;

    explicit ShortPrediction(TableDriver* driver) : AimGuide("ShortPrediction", driver) {}

    void predictive_stuff(engine::Vec2 shot, double delta, const Ball* ignore_ball,
                          bool show_hit_ball_path = true) override;
    void set_charge_gauge(float) override {}
    void hide_prediction() override { hide(); }
    void reset() override { line_visible = false; }

    /// The far end's opacity for a segment of `length`: full up to 200 units, then fading, and
    /// never below 0 (the fade's formula runs negative past 278 units).
    static float far_opacity(float length);

    void draw(engine::Renderer& renderer) override;

    bool line_visible = false;
    engine::Vec2 from, to;
    bool collision_point_visible = false;
    engine::Vec2 collision_point;
    /// The far end's colour, shared by the line's gradient and the marker.
    engine::Color far_color = engine::Color::white();
};

}  // namespace game
