/*
 * Draws a texture, or a region of it, into a local rectangle placed by offset and centring.
 */
#include "engine/render/sprite_2d.h"

#include "engine/render/renderer.h"

namespace engine {

Rect2 Sprite2D::get_rect() const {
    if (!texture_) return {};
    Vec2 size = region_ ? region_->size : texture_->size();
    Vec2 pos = offset_ - (centered_ ? size * 0.5f : Vec2{});
    return {pos, size};
}

void Sprite2D::draw(Renderer& renderer) {
    if (!texture_) return;
    Rect2 src = region_ ? *region_ : Rect2({0, 0}, texture_->size());
    // Mirrors by starting at the far edge with a negative size: x 10, width 20 becomes x 30, width
    // -20.
    if (flip_h_) src = {{src.end().x, src.position.y}, {-src.size.x, src.size.y}};
    if (flip_v_) src = {{src.position.x, src.end().y}, {src.size.x, -src.size.y}};
    renderer.draw_texture_rect(texture_.get(), get_rect(), src);
}

}  // namespace engine
