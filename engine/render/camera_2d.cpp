/*
 * Keeps one camera's flag and the tree's current camera in step, and turns the camera's place into
 * a cached view. Changes to flags or presence end in find_current, which reports the first camera
 * in the group that is both flagged and enabled, or null. Moves only mark the view stale; the next
 * request rebuilds it with its inverse.
 */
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

void Camera2D::find_current(SceneTree& tree) {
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
    set_viewport_size(tree()->viewport_size());
    viewport_connection_ = tree()->viewport_size_changed.connect(this, [this](Vec2 size) {
        set_viewport_size(size);
        viewport_resized();
    });
    // Claims the view only when the tree has no current camera, so a later arrival does not
    // displace it.
    if (enabled_ && !current_in(*tree())) current_ = true;
    find_current(*tree());
}

void Camera2D::exit_tree() {
    tree()->viewport_size_changed.disconnect(viewport_connection_);
    if (current_) pass_current_on();
}

void Camera2D::make_current() {
    // find_current stops at the first flagged, enabled camera, so a flag left on another could win
    // over this one.
    if (tree())
        for (Node* n : tree()->get_nodes_in_group(GROUP))
            if (auto* c = dynamic_cast<Camera2D*>(n)) c->current_ = false;
    current_ = true;
    if (tree()) find_current(*tree());
}

void Camera2D::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && current_) pass_current_on();
    if (enabled && tree() && !current_in(*tree())) current_ = true;
    if (tree()) find_current(*tree());
}

void Camera2D::pass_current_on() {
    current_ = false;
    if (!tree()) return;
    for (Node* n : tree()->get_nodes_in_group(GROUP)) {
        auto* c = dynamic_cast<Camera2D*>(n);
        if (c && c != this && c->enabled_ && c->is_inside_tree()) {
            c->current_ = true;
            break;
        }
    }
    find_current(*tree());
}

Transform2D Camera2D::get_canvas_transform() const {
    if (view_kept_) return view_;
    Vec2 center = get_screen_center_position();
    view_.x = {zoom_.x, 0};
    view_.y = {0, zoom_.y};
    // Puts the centre point mid-screen: with zoom 2, centre (100, 50) and viewport 1280x720 the
    // origin is (440, 260), and x maps to 100 * 2 + 440 = 640.
    view_.origin = viewport_size_ * 0.5f - Vec2{center.x * zoom_.x, center.y * zoom_.y};
    view_inverse_ = view_.affine_inverse();
    view_kept_ = true;
    return view_;
}

Vec2 Camera2D::screen_to_world(Vec2 screen_point) const {
    // Called for its side effect: it refreshes view_inverse_ when the view is stale.
    get_canvas_transform();
    return view_inverse_.xform(screen_point);
}

// The camera's place is its global position: every change of it comes through here, from the
// camera or from an item above it.
void Camera2D::inherited_changed(unsigned what) {
    if (what & INHERITED_TRANSFORM) view_changed();
    Node2D::inherited_changed(what);
}

void Camera2D::ancestors_changed() {
    view_changed();
    Node2D::ancestors_changed();
}

}  // namespace engine
