#pragma once
// A canvas item with a position, rotation and scale.

#include "engine/render/canvas_item.h"

namespace engine {

class Node2D : public CanvasItem {
public:
    using CanvasItem::CanvasItem;

    Vec2 get_position() const { return position_; }
    void set_position(Vec2 p) {
        if (same_bits(p, position_)) return;
        position_ = p;
        transform_changed();
    }
    /// Radians, clockwise on screen.
    float get_rotation() const { return rotation_; }
    void set_rotation(float r) {
        if (same_bits(r, rotation_)) return;
        rotation_ = r;
        transform_changed();
    }
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 s) {
        if (same_bits(s, scale_)) return;
        scale_ = s;
        transform_changed();
    }
    void translate(Vec2 by) { set_position(position_ + by); }
    void rotate(float by) { set_rotation(rotation_ + by); }

    Transform2D get_transform() const override {
        return Transform2D::make(position_, rotation_, scale_);
    }

    Vec2 get_global_position() const { return get_global_transform().origin; }
    /// Moves the node so that its origin lands on `p` in canvas space.
    void set_global_position(Vec2 p);
    float get_global_rotation() const { return get_global_transform().rotation(); }
    void set_global_rotation(float r);
    /// From canvas space to this node's space, and back.
    Vec2 to_local(Vec2 global_point) const {
        return get_global_transform().affine_inverse().xform(global_point);
    }
    Vec2 to_global(Vec2 local_point) const { return get_global_transform().xform(local_point); }
    /// Turns the node so its +x axis points at `global_point`.
    void look_at(Vec2 global_point);

private:
    Vec2 position_;
    float rotation_ = 0.0f;
    Vec2 scale_{1, 1};
};

}  // namespace engine
