#pragma once
// The retro-screen overlay: faint scan lines on every other row and a darkening towards the
// corners, drawn with the "crt" shader. It draws only the pixels it darkens, the scan rows whole
// and the other rows beyond the vignette's inner edge (about two thirds of the screen), so that
// a frame does not pay for a pass over pixels it leaves as they are.

#include "engine/render/fullscreen_rect.h"

#include <vector>

namespace game {

class CrtOverlay : public engine::FullscreenRect {
public:
    /// Where the darkening starts: a distance from the screen's centre in screen widths, the
    /// height counted this much shorter. The shader gets both.
    static constexpr float VIGNETTE_START = 0.45f;
    static constexpr float VIGNETTE_SQUASH = 0.9f;

    explicit CrtOverlay(std::string name);

    void draw(engine::Renderer& renderer) override;

    /// The pieces of a `width` x `height` screen (pixels, top row first) the overlay darkens:
    /// the even rows whole, on the others what lies beyond the vignette's start.
    static std::vector<engine::Rect2> darkened_parts(int width, int height);

private:
    std::vector<engine::Rect2> _parts;
    int _parts_width = 0;
    int _parts_height = 0;
};

}  // namespace game
