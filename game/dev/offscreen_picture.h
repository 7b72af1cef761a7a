#pragma once
// Draws a subtree into a picture of its own, with alpha, and reads it back: what the developer
// tools write as PNG files.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

#include <optional>

namespace game {

/// `root`'s subtree drawn on `background` at `width` x `height`, in straight alpha; nothing
/// without a GL context or when the driver refuses the size.
std::optional<engine::Image> draw_offscreen(engine::CanvasRenderer& canvas,
                                            engine::Renderer& renderer, engine::Node& root,
                                            int width, int height, engine::Color background);

}  // namespace game
