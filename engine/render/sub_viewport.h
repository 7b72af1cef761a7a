#pragma once
// Renders its subtree into its own picture with alpha instead of onto the screen; a sprite or
// material then shows `get_texture()`. Its children draw in the viewport's pixels, with no
// camera, before the screen is drawn in the same frame.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTarget;

class SubViewport : public Node {
public:
    enum class UpdateMode {
        ALWAYS,    ///< every frame
        ONCE,      ///< at the next frame, then DISABLED (for pictures baked once)
        DISABLED,  ///< keeps its last picture
    };

    explicit SubViewport(int width = 256, int height = 256);
    ~SubViewport() override;

    int width() const { return width_; }
    int height() const { return height_; }
    void set_size(int width, int height);
    Color get_clear_color() const { return clear_color_; }
    void set_clear_color(Color c) { clear_color_ = c; }
    UpdateMode get_update_mode() const { return update_mode_; }
    void set_update_mode(UpdateMode mode) { update_mode_ = mode; }

    /// The picture; null until a GL context exists.
    TexturePtr get_texture();
    /// The target, made on first use; null without a GL context.
    RenderTarget* get_render_target();

protected:
    /// Items in a sub-viewport inherit no transform from above it.
    void inherited_changed(unsigned what) override {
        if (what & INHERITED_VISIBILITY) Node::inherited_changed(INHERITED_VISIBILITY);
    }

private:
    int width_;
    int height_;
    Color clear_color_{0, 0, 0, 0};
    UpdateMode update_mode_ = UpdateMode::ALWAYS;
    std::unique_ptr<RenderTarget> target_;
};

}  // namespace engine
