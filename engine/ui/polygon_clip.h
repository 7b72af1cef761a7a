#pragma once
// Shows its content only inside a polygon of any shape.
//
// How: the content lives in a sub-viewport the size of the screen (`get_content()`), which the
// canvas renderer draws into an off-screen picture with alpha each frame; this control then
// draws that picture through the polygon, each corner taking the picture at its own screen
// point. The picture's alpha is the mask, so edges and translucent content blend as they would
// on screen, and nothing is asked of the batcher beyond a textured polygon (no stencil).
// Content is placed in screen pixels (no camera), and takes no pointer input.

#include <vector>

#include "engine/ui/control.h"

namespace engine {

class SubViewport;

class PolygonClip : public Control {
public:
    explicit PolygonClip(std::string name = "PolygonClip");

    /// The polygon, in this control's coordinates; fewer than three points show nothing.
    const std::vector<Vec2>& get_polygon() const { return polygon_; }
    void set_polygon(std::vector<Vec2> polygon) { polygon_ = std::move(polygon); }
    /// Where the clipped content goes, in screen pixels.
    SubViewport& get_content() const { return *content_; }

    /// Inside the polygon.
    bool has_point(Vec2 local_point) const override;
    void draw_control(Renderer& renderer) override;

private:
    void process(double delta) override;

    void _fit_content();

    std::vector<Vec2> polygon_;
    SubViewport* content_;
};

}  // namespace engine
