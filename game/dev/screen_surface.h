#pragma once
// What the store screenshots need of the window: the whole screen laid out and drawn at a fixed
// base size (shown scaled into the window, its aspect kept, while the window keeps its own
// size), and the picture drawn last. The app gives the window's; a build without drawing has
// none, and then a capture saves nothing.

#include "engine/render/image.h"

#include <optional>

namespace game {

struct BaseSize {
    int width = 0;
    int height = 0;
    bool operator==(const BaseSize&) const = default;
};

class ScreenSurface {
public:
    virtual ~ScreenSurface() = default;
    /// Lays the screen out at `size` from the next frame on; nothing: back to the window's size
    /// and its own drawing.
    virtual void set_base_size(std::optional<BaseSize> size) = 0;
    /// The picture of the screen drawn last, at the base size while one is set; nothing when
    /// it cannot be read.
    virtual std::optional<engine::Image> last_frame() = 0;
};

}  // namespace game
