#pragma once
// A polyline node: points in local coordinates, a width, one colour or a gradient along the
// line's length.

#include <optional>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/node_2d.h"

namespace engine {

class Line2D : public Node2D {
public:
    using Node2D::Node2D;

    const std::vector<Vec2>& get_points() const { return points_; }
    void set_points(std::vector<Vec2> points) { points_ = std::move(points); }
    void add_point(Vec2 p) { points_.push_back(p); }
    void set_point_position(size_t index, Vec2 p) {
        if (index < points_.size()) points_[index] = p;
    }
    void remove_point(size_t index) {
        if (index < points_.size()) points_.erase(points_.begin() + static_cast<long>(index));
    }
    void clear_points() { points_.clear(); }
    float get_width() const { return width_; }
    void set_width(float width) { width_ = width; }
    Color get_default_color() const { return color_; }
    void set_default_color(Color c) { color_ = c; }
    /// Colours from the first point (0) to the last (1) by distance along the line.
    const std::optional<Gradient>& get_gradient() const { return gradient_; }
    void set_gradient(std::optional<Gradient> g) { gradient_ = std::move(g); }
    bool is_closed() const { return closed_; }
    void set_closed(bool closed) { closed_ = closed; }

    void draw(Renderer& renderer) override;

private:
    std::vector<Vec2> points_;
    float width_ = 10.0f;
    Color color_ = Color::white();
    std::optional<Gradient> gradient_;
    bool closed_ = false;
};

}  // namespace engine
