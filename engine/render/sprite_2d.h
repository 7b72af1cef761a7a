#pragma once
// A picture on the canvas: a texture (or a region of it), centred on the node by default.

#include <optional>

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite2D : public Node2D {
public:
    using Node2D::Node2D;

    const TexturePtr& get_texture() const { return texture_; }
    void set_texture(TexturePtr texture) { texture_ = std::move(texture); }
    /// Draw only this part of the texture (in texture pixels); nothing for all of it.
    const std::optional<Rect2>& get_region() const { return region_; }
    void set_region(std::optional<Rect2> region) { region_ = region; }
    bool is_centered() const { return centered_; }
    void set_centered(bool centered) { centered_ = centered; }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    /// The drawn rectangle in local coordinates (empty without a texture).
    Rect2 get_rect() const;
    void draw(Renderer& renderer) override;

private:
    TexturePtr texture_;
    std::optional<Rect2> region_;
    Vec2 offset_;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
