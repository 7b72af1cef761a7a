/*
 * Each draw works out a destination in the control's own coordinates and a source in texels from
 * the current size and stretch mode, mirrors the source if asked, and hands both to the renderer.
 * The rectangles are not cached, so a new mode or flip shows at the next draw.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

TextureRect::TextureRect(TexturePtr texture, std::string name)
    : Control(std::move(name)), texture_(std::move(texture)) {
    set_mouse_filter(MouseFilter::PASS);
}

void TextureRect::set_texture(TexturePtr texture) {
    texture_ = std::move(texture);
    update_minimum_size();
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
}

Vec2 TextureRect::get_minimum_size() const {
    return texture_ && !expand_ ? texture_->size() : Vec2{};
}

void TextureRect::get_draw_rects(Rect2& dest, Rect2& source) const {
    Vec2 size = get_size();
    Vec2 tex = texture_ ? texture_->size() : Vec2{};
    dest = {{0, 0}, size};
    source = {{0, 0}, tex};
    // With no texture the ratios below would divide by zero.
    if (tex.x <= 0 || tex.y <= 0) return;
    // The smaller ratio keeps both sides inside: a 50x50 picture in a 200x100 control gives min(4,
    // 2) = 2, so 100x100.
    float fit = std::min(size.x / tex.x, size.y / tex.y);
    switch (stretch_) {
        case StretchMode::SCALE:
            break;
        case StretchMode::KEEP:
            dest.size = tex;
            break;
        case StretchMode::KEEP_CENTERED:
            dest = {{std::floor((size.x - tex.x) * 0.5f), std::floor((size.y - tex.y) * 0.5f)},
                    tex};
            break;
        case StretchMode::KEEP_ASPECT:
            dest.size = tex * fit;
            break;
        case StretchMode::KEEP_ASPECT_CENTERED:
            dest.size = tex * fit;
            dest.position = (size - dest.size) * 0.5f;
            break;
        case StretchMode::KEEP_ASPECT_COVERED: {
            // The larger ratio leaves no gap: the same sizes give 4, so 50x25 texels show,
            // starting at y 12.5.
            float cover = std::max(size.x / tex.x, size.y / tex.y);
            Vec2 shown = size / cover;  // the part of the picture that fits, in texels
            source = {(tex - shown) * 0.5f, shown};
            break;
        }
    }
}

void TextureRect::draw_control(Renderer& renderer) {
    if (!texture_) return;
    Rect2 dest, source;
    get_draw_rects(dest, source);
    if (flip_h_) {
        // Moves to the far edge before the width changes sign: x 0, width 50 becomes x 50, width
        // -50.
        source.position.x += source.size.x;
        source.size.x = -source.size.x;
    }
    if (flip_v_) {
        source.position.y += source.size.y;
        source.size.y = -source.size.y;
    }
    renderer.draw_texture_rect(texture_, dest, source);
}

}  // namespace engine
