/*
 * Draws the points as one polyline, in a flat colour or with a gradient colour computed per point.
 */
#include "engine/render/line_2d.h"

#include "engine/render/renderer.h"

namespace engine {

void Line2D::draw(Renderer& renderer) {
    if (points_.size() < 2) return;
    if (!gradient_) return renderer.draw_polyline(points_, color_, width_, closed_);
    // Measured from first point to last, so a closing segment takes no share. With zero length,
    // every point samples offset 0.
    float total = 0.0f;
    for (size_t i = 1; i < points_.size(); ++i) total += points_[i - 1].distance_to(points_[i]);
    std::vector<Color> colors;
    colors.reserve(points_.size());
    float along = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) along += points_[i - 1].distance_to(points_[i]);
        colors.push_back(gradient_->sample(total > 0 ? along / total : 0.0f));
    }
    renderer.draw_polyline_colors(points_, colors, width_, closed_);
}

}  // namespace engine
