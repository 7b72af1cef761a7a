/*
 * Converts canvas-space positions and angles into the parent item's space before storing them;
 * without a parent they are stored unchanged. look_at goes through the same path.
 */
#include "engine/render/node_2d.h"

namespace engine {

void Node2D::set_global_position(Vec2 p) {
    CanvasItem* parent = get_parent_item();
    set_position(parent ? parent->get_global_transform().affine_inverse().xform(p) : p);
}

void Node2D::set_global_rotation(float r) {
    CanvasItem* parent = get_parent_item();
    set_rotation(parent ? r - parent->get_global_transform().rotation() : r);
}

void Node2D::look_at(Vec2 global_point) {
    set_global_rotation(get_global_position().angle_to_point(global_point));
}

}  // namespace engine
