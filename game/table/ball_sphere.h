#pragma once
// A ball's face on a sphere: the baked face of an item's definition (and its mixed side on the
// back) drawn as a lit sphere turned by a 3D orientation. The table's balls, the shop's balls, the
// hover card and the display items all draw their balls with it. The face is baked and the
// material made the first time it is drawn, so a sphere never drawn costs nothing.

#include "engine/render/basis.h"
#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/data/ball_resource.h"

namespace game {

class BallItem;

class BallSphere : public engine::Node2D {
public:
    explicit BallSphere(float radius);

    /// Shows the item's sides; nothing is baked until the sphere is drawn. Cheap when the sides
    /// are those already shown, so holders call it whenever the item may have changed.
    void show(const BallItem& item);
    void show(BallResourcePtr first, BallResourcePtr second = nullptr);
    /// Turns the face: `orientation` in the balls' own frame (the start orientation faces the
    /// viewer upright).
    void turn(const engine::Basis& orientation);
    /// The orientation as the ball shader wants it: relative to the start orientation (so a
    /// fresh ball faces the viewer upright) and mirrored across the vertical, whose sense the
    /// shader's frame reverses.
    static engine::Basis shader_basis(const engine::Basis& orientation);

    void draw(engine::Renderer& renderer) override;

    float radius;
    engine::Color color = engine::Color::white();

private:
    void refresh_face();

    BallResourcePtr first_;
    BallResourcePtr second_;
    /// The sides the face was baked for.
    std::pair<const void*, const void*> face_of_{nullptr, nullptr};
    bool face_plain_ = false;
    engine::TexturePtr texture_;
    engine::Basis orientation_;
    bool turned_ = false;
};

}  // namespace game
