/*
 * Renders a subtree into a temporary target inside a frame of its own and reads the pixels back
 * after the frame ends. Push and pop must stay paired, and a refused target returns before any
 * frame begins.
 */
#include "game/dev/offscreen_picture.h"

#include "engine/render/render_target.h"

namespace game {

std::optional<engine::Image> draw_offscreen(engine::CanvasRenderer& canvas,
                                            engine::Renderer& renderer, engine::Node& root,
                                            int width, int height, engine::Color background) {
    auto target = engine::RenderTarget::create(width, height);
    if (!target) return std::nullopt;
    renderer.begin_frame(width, height, background);
    renderer.push_target(*target, background);
    canvas.draw_subtree(root);
    renderer.pop_target();
    renderer.end_frame();
    return renderer.read_pixels(*target);
}

}  // namespace game
