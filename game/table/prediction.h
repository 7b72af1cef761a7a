#pragma once
// The cue ball's full aim guide: its path in up to two segments (to the first cushion or ball,
// then after one bounce on to the next), a ghost-ball marker where the path ends (where the cue
// ball will touch the first ball in its way), a charge gauge at that marker, and two short lines
// for the paths of the cue ball and of the struck ball just after the impact. The lines' points
// are world positions.

#include <array>

#include "game/table/aim_guide.h"
#include "game/table/shader_line.h"

namespace game {

class Prediction : public AimGuide {
public:
    /// The drawn path stops this short of the marker.
    static constexpr float PATH_SHORTENING = 19.0f;
    /// The cue ball's after-impact line starts this far from the marker.
    static constexpr float CUE_LINE_OFFSET = 18.0f;
    /// After-impact lines are this fraction of the predicted velocity long.
    static constexpr float AFTER_IMPACT_LENGTH = 0.15f;
    static constexpr float CUE_LINE_OPACITY = 0.37f;

    struct PathLine {
        bool visible = false;
        engine::Vec2 from, to;
    };
    explicit Prediction(TableDriver* driver);

    void predictive_stuff(engine::Vec2 shot, double delta, const Ball* ignore_ball,
                          bool show_hit_ball_path = true) override;
    void set_charge_gauge(float amount) override { gauge_scale = amount; }
    void hide_prediction() override;
    void reset() override;

    void draw(engine::Renderer& renderer) override;

    PathLine line1, line2;
    bool collision_point_visible = false;
    engine::Vec2 collision_point;
    float gauge_scale = 0.0f;
    /// The cue ball's line, then the struck ball's.
    std::array<ShaderLine*, 2> secondary_lines{};

private:
    void clear_secondary_lines();
};

}  // namespace game
