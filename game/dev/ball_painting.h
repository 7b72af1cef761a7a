#pragma once
// A ball's face as a picture to paint red on with a soft round brush, for trying paint on a
// spinning ball. The frame it is painted through shows it a quarter turn rotated: a point u
// across and v down the frame is the pixel v across and 1 - u down the picture.

#include "engine/render/curve.h"
#include "engine/render/image.h"

namespace game {

class BallPainting {
public:
    /// Half the brush's side in pixels: it covers 8 x 8 pixels.
    static constexpr int BRUSH_SIZE = 4;

    explicit BallPainting(engine::Image image) : image_(std::move(image)) {}

    /// How strongly the brush paints at a distance from its middle, over its size (0 at the
    /// middle, 1 at its edge).
    engine::Curve brush_falloff{1.0f, 0.0f};

    /// Paints under the frame's point (`u` across, `v` down, each 0..1); false, painting
    /// nothing, when the point is outside the frame.
    bool paint_at_frame(float u, float v);
    /// Paints the brush centred on a pixel; the brush's pixels outside the picture are skipped.
    void paint(int px, int py);

    const engine::Image& image() const { return image_; }

private:
    engine::Image image_;
};

}  // namespace game
