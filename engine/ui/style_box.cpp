/*
 * Draws a box from back to front: shadow layers, then the face, then the border. Parts that would
 * be invisible by size or alpha are skipped. content_rect() is the counterpart of
 * get_minimum_size(): one takes the margins off, the other sums them.
 */
#include "engine/ui/style_box.h"

#include <algorithm>

namespace engine {

namespace {

// A radius grows with its box so the corners stay concentric; it never goes below zero.
CornerRadii grown_radii(CornerRadii r, float by) {
    auto g = [by](float v) { return std::max(v + by, 0.0f); };
    return {g(r.top_left), g(r.top_right), g(r.bottom_right), g(r.bottom_left)};
}

}  // namespace

// A 100x40 box with margins of 8 leaves 84x24 at (8, 8) from its corner; a box smaller than its
// margins leaves a size of zero.
Rect2 StyleBox::content_rect(const Rect2& rect) const {
    Vec2 size{std::max(rect.size.x - get_minimum_size().x, 0.0f),
              std::max(rect.size.y - get_minimum_size().y, 0.0f)};
    return {rect.position + Vec2{content_margins[0], content_margins[1]}, size};
}

void StyleBox::draw(Renderer& renderer, const Rect2& rect) const {
    if (shadow_size > 0.0f && shadow_color.a > 0.0f) {
        // A soft edge from a few stacked layers, faintest outermost. Under an opaque face the
        // layers leave out the middle it hides: each would cost the whole box in pixels.
        constexpr int LAYERS = 4;
        const float radius = std::max({corner_radii.top_left, corner_radii.top_right,
                                       corner_radii.bottom_right, corner_radii.bottom_left});
        // Shrinking by the largest radius keeps clear of the rounded corners. The hole must lie
        // within both the face and the shifted shadow: 100x40 with radius 8 and offset (4, 4)
        // gives 80x20 at (12, 12).
        const Rect2 solid = rect.grown(-radius);
        const Rect2 hole = solid.intersection({solid.position + shadow_offset, solid.size});
        const bool hidden = draw_center && bg_color.a >= 1.0f && renderer.modulate().a >= 1.0f &&
                            !renderer.material() && hole.size.x > 0.0f && hole.size.y > 0.0f;
        for (int i = LAYERS; i >= 1; --i) {
            // With a size of 8 the layers grow by 8, 6, 4 and 2, each at a quarter of the alpha,
            // so they add up towards the box.
            float grow = shadow_size * static_cast<float>(i) / LAYERS;
            Rect2 r = rect.grown(grow);
            r.position += shadow_offset;
            const Color layer = shadow_color.with_alpha(shadow_color.a / LAYERS);
            if (hidden)
                renderer.draw_rounded_frame(r, grown_radii(corner_radii, grow), hole, layer);
            else
                renderer.draw_rounded_rect(r, grown_radii(corner_radii, grow), layer);
        }
    }
    if (draw_center && bg_color.a > 0.0f) renderer.draw_rounded_rect(rect, corner_radii, bg_color);
    if (border_width > 0.0f && border_color.a > 0.0f)
        renderer.draw_rounded_rect_outline(rect, corner_radii, border_color, border_width);
}

}  // namespace engine
