#pragma once
// The engine's own demo scene: shapes, a line gradient, particles, a screen-space layer and a
// spinning ball face, all through the renderer. The starting scene until the game has its own.

#include "engine/render/basis.h"
#include "engine/render/node_2d.h"

namespace engine {

class Camera2D;
class Sprite2D;

class RenderDemo : public Node2D {
public:
    /// The size the demo is laid out for; the camera zooms to fit other sizes.
    static constexpr float WIDTH = 1280.0f;
    static constexpr float HEIGHT = 720.0f;

    RenderDemo();
    void ready() override;
    void draw(Renderer& renderer) override;

private:
    void process(double delta) override;

    Camera2D* camera_ = nullptr;
    Sprite2D* ball_ = nullptr;
    double time_ = 0.0;
};

}  // namespace engine
