/*
 * Keeps a size of at least 1x1 and creates the render target on first request.
 */
#include "engine/render/sub_viewport.h"

#include "engine/render/render_target.h"

namespace engine {

SubViewport::SubViewport(int width, int height)
    : Node("SubViewport"), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

// Defined here because `unique_ptr` needs the complete `RenderTarget` to delete it.
SubViewport::~SubViewport() = default;

void SubViewport::set_size(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (target_) target_->resize(width_, height_);
}

RenderTarget* SubViewport::get_render_target() {
    // A failed creation leaves `target_` null, so the next call tries again.
    if (!target_) target_ = RenderTarget::create(width_, height_);
    return target_.get();
}

TexturePtr SubViewport::get_texture() {
    RenderTarget* t = get_render_target();
    return t ? t->texture() : nullptr;
}

}  // namespace engine
