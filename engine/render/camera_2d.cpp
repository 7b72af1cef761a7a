#include "engine/render/camera_2d.h"

#include "engine/core/scene_tree.h"

namespace engine {

Camera2D::Camera2D() : Node2D("Camera2D") {
    add_to_group(GROUP);
}

Camera2D* Camera2D::current_in(SceneTree& tree) {
    // Only cameras set it.
    return static_cast<Camera2D*>(tree.current_camera());
}

void Camera2D::_find_current(SceneTree& tree) {
    for (Node* n : tree.get_nodes_in_group(GROUP)) {
        auto* c = dynamic_cast<Camera2D*>(n);
        if (c && c->current_ && c->enabled_) {
            tree.set_current_camera(c);
            return;
        }
    }
    tree.set_current_camera(nullptr);
}

void Camera2D::enter_tree() {
    viewport_size_ = tree()->viewport_size();
    viewport_connection_ = tree()->viewport_size_changed.connect(this, [this](Vec2 size) {
        viewport_size_ = size;
        viewport_resized();
    });
    if (enabled_ && !current_in(*tree())) current_ = true;
    _find_current(*tree());
}

void Camera2D::exit_tree() {
    tree()->viewport_size_changed.disconnect(viewport_connection_);
    if (current_) _pass_current_on();
}

void Camera2D::make_current() {
    if (tree())
        for (Node* n : tree()->get_nodes_in_group(GROUP))
            if (auto* c = dynamic_cast<Camera2D*>(n)) c->current_ = false;
    current_ = true;
    if (tree()) _find_current(*tree());
}

void Camera2D::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && current_) _pass_current_on();
    if (enabled && tree() && !current_in(*tree())) current_ = true;
    if (tree()) _find_current(*tree());
}

void Camera2D::_pass_current_on() {
    current_ = false;
    if (!tree()) return;
    for (Node* n : tree()->get_nodes_in_group(GROUP)) {
        auto* c = dynamic_cast<Camera2D*>(n);
        if (c && c != this && c->enabled_ && c->is_inside_tree()) {
            c->current_ = true;
            break;
        }
    }
    _find_current(*tree());
}

Transform2D Camera2D::get_canvas_transform() const {
    Vec2 center = get_screen_center_position();
    Transform2D t;
    t.x = {zoom_.x, 0};
    t.y = {0, zoom_.y};
    t.origin = viewport_size_ * 0.5f - Vec2{center.x * zoom_.x, center.y * zoom_.y};
    return t;
}

}  // namespace engine
