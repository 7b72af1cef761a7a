#pragma once
// An off-screen picture to draw into, with alpha: what is drawn while it is the renderer's
// target lands in its texture, which then draws like any other (already premultiplied).

#include <memory>

#include "engine/render/texture.h"

namespace engine {

class RenderTarget {
public:
    /// Null (and a log line) without a GL context or when the driver refuses the size.
    static std::unique_ptr<RenderTarget> create(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Changes the size; the old content is lost. False when the driver refuses it.
    bool resize(int width, int height);

    int width() const { return texture_ ? texture_->width() : 0; }
    int height() const { return texture_ ? texture_->height() : 0; }
    /// The picture drawn into; a resize replaces it with a new texture.
    const TexturePtr& texture() const { return texture_; }
    uint32_t framebuffer() const { return framebuffer_; }

private:
    RenderTarget() = default;
    bool _attach(int width, int height);
    uint32_t framebuffer_ = 0;
    uint32_t stencil_ = 0;
    uint64_t context_ = 0;
    TexturePtr texture_;
};

}  // namespace engine
