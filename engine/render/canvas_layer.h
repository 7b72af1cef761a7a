#pragma once
// A screen-space layer: its items draw in screen pixels moved by the layer's own offset,
// rotation and scale, whatever the camera does. Layers draw in order of their number (the main
// canvas, with the camera, is layer 0), layers with the same number in tree order.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

class CanvasLayer : public Node {
public:
    using Node::Node;

    int get_layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    float get_rotation() const { return rotation_; }
    void set_rotation(float r) { rotation_ = r; }
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    bool is_visible() const { return visible_; }
    void set_visible(bool visible) {
        if (visible == visible_) return;
        visible_ = visible;
        inherited_changed(INHERITED_VISIBILITY);
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool hides_what_is_below() const override { return !visible_; }

    /// From the layer's space to the screen.
    Transform2D get_transform() const { return Transform2D::make(offset_, rotation_, scale_); }

protected:
    /// Items on a layer inherit no transform from above it.
    void inherited_changed(unsigned what) override {
        if (what & INHERITED_VISIBILITY) Node::inherited_changed(INHERITED_VISIBILITY);
    }

private:
    int layer_ = 1;
    Vec2 offset_;
    float rotation_ = 0.0f;
    Vec2 scale_{1, 1};
    bool visible_ = true;
};

}  // namespace engine
