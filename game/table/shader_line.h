#pragma once
// A line drawn by the "shader_line" shader between two world points: the aim guide's after-hit
// lines, whose dashes run the way the ball will go. Cleared, it draws nothing.

#include "engine/render/node_2d.h"

namespace game {

class ShaderLine : public engine::Node2D {
public:
    static constexpr float WIDTH = 7.0f;

    ShaderLine();

    void set_ends(engine::Vec2 from, engine::Vec2 to);
    /// Nothing drawn, and the tint back to white.
    void clear_ends();
    bool has_ends() const { return set_; }
    engine::Vec2 get_from() const { return from_; }
    engine::Vec2 get_to() const { return to_; }

    void draw(engine::Renderer& renderer) override;

    engine::Color tint = engine::Color::white();

private:
    bool set_ = false;
    engine::Vec2 from_, to_;
};

}  // namespace game
