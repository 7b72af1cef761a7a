#pragma once
// A drawn box: a filled rounded rectangle with an optional border and soft shadow, and the
// margins that containers keep between it and their content.

#include <array>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

struct StyleBox {
    Color bg_color{0.16f, 0.16f, 0.2f, 1.0f};
    bool draw_center = true;
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    float border_width = 0.0f;  ///< drawn inside the rectangle
    CornerRadii corner_radii;
    Color shadow_color{0, 0, 0, 0.35f};
    float shadow_size = 0.0f;  ///< how far the shadow spreads; 0 for none
    Vec2 shadow_offset;
    /// Left, top, right, bottom: room kept free inside for the content.
    std::array<float, 4> content_margins{0, 0, 0, 0};

    void set_content_margins(float all) { content_margins = {all, all, all, all}; }
    /// The size of the margins (what a panel container adds to its content's minimum size).
    Vec2 get_minimum_size() const {
        return {content_margins[0] + content_margins[2], content_margins[1] + content_margins[3]};
    }
    /// The part of `rect` left for the content.
    Rect2 content_rect(const Rect2& rect) const;

    void draw(Renderer& renderer, const Rect2& rect) const;
};

}  // namespace engine
