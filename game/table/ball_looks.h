#pragma once
// How a ball looks, as plain values: the ball computes them each frame and the ball's view draws
// them, adding nothing of its own.

#include "engine/core/math.h"
#include "engine/render/basis.h"

#include <cstdint>
#include <string>

namespace game {

struct BallLooks {
    /// Where the drawing order puts a ball on the table and in the pocketed row, which lies
    /// below the table.
    static constexpr int Z_TABLE = 2;
    static constexpr int Z_ROW = -3;

    /// The orientation a fresh ball rests in.
    static engine::Basis start_orientation();

    /// The particles and the outline a ball's score earns it.
    void show_score_effects(int64_t score);

    /// The rolling look: the orientation whose basis rows the face shader takes, as it stood
    /// when the ball was last drawn (see `Ball::rolled_orientation`).
    engine::Basis orientation;
    /// The roll since: its axis scaled by its angle, turned in only when the ball is drawn.
    engine::Vec3 unrolled;
    float drawn_scale = 0.0f;
    engine::Color tint = engine::Color::white();
    /// 0.75 while fleeting.
    float opacity = 1.0f;
    float flash_alpha = 0.0f;
    engine::Color edge_color = engine::Color::black();
    bool score_panel_visible = true;
    std::string score_label;
    bool particles_emitting = false;
    int particle_amount = 0;
    bool outline_visible = false;
    float outline_radius2 = 0.26f;
    float score_effects_saturation = 0.0f;
    float score_effects_hue = 0.0f;
    bool score_effects_visible = true;
    /// 0 hidden, else the spark level 2 to 5.
    int level_spark = 0;
    bool death_line_visible = false;
    int z_index = Z_TABLE;
    /// Energy balls hide the face sprite and glow instead.
    bool face_hidden = false;
};

}  // namespace game
