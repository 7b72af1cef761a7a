#pragma once
// Draws what the cue ball shows while it is aimed: the run's cue picture drawn back along the
// shot (jabbing forward as it strikes, flashing as it hits), the
// charge gauge around the ball, the dotted drag line and the cancel marker at the press point.
// It only reads the cue ball's look values, so the aiming can be tested without drawing.

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"

namespace game {

class PlayerBall;
struct CueLooks;

class CueView : public engine::Node2D {
public:
    /// The cue sprite's length; its tip sits half of it ahead of its offset.
    static constexpr float CUE_LENGTH = 760.0f;
    static constexpr float CUE_HALF_WIDTH = 12.0f;
    /// However close the window's edge, the cue keeps this much of its length.
    static constexpr float MIN_SHOWN_LENGTH = 260.0f;

    explicit CueView(PlayerBall& ball);

    void draw(engine::Renderer& renderer) override;
    /// A pointer's pull held inside the dead zone: let go there and nothing is shot, so the
    /// cancel marker turns red and crossed.
    static bool shows_too_weak(const CueLooks& looks);
    /// How long the cue is drawn with its tip at `tip` and its butt toward `back` (a unit
    /// vector), both in the space `to_screen` takes into a window of `screen` pixels: its whole
    /// length where the window has room, else short enough that the butt stays inside it.
    static float shown_length(engine::Vec2 tip, engine::Vec2 back,
                              const engine::Transform2D& to_screen, engine::Vec2 screen);

private:
    void process(double delta) override;

    PlayerBall& ball_;
    /// The run's cue, drawn along the shot.
    engine::TexturePtr picture_;
};

}  // namespace game
