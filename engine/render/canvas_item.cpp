#include "engine/render/canvas_item.h"

#include <algorithm>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sub_viewport.h"

namespace engine {

void CanvasItem::ancestors_changed() {
    parent_item_ = nullptr;
    canvas_layer_ = nullptr;
    in_sub_viewport_ = false;
    visibility_parent_ = nullptr;
    sub_viewport_ = nullptr;
    kept_ = 0;
    // Canvas layers and sub-viewports start a new canvas: no transform above them is inherited,
    // but what hides them hides it. The tree hands this on from the top down, so the items above
    // have already placed themselves.
    bool new_canvas = false;
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(n)) {
            if (!new_canvas) canvas_layer_ = layer;
            new_canvas = true;
        } else if (auto* viewport = dynamic_cast<SubViewport*>(n)) {
            in_sub_viewport_ = in_sub_viewport_ || !new_canvas;
            if (!sub_viewport_) sub_viewport_ = viewport;
            new_canvas = true;
        } else if (auto* item = dynamic_cast<CanvasItem*>(n)) {
            visibility_parent_ = item;
            if (!sub_viewport_) sub_viewport_ = item->sub_viewport_;
            if (new_canvas) return;
            parent_item_ = item;
            canvas_layer_ = item->canvas_layer_;
            in_sub_viewport_ = item->in_sub_viewport_;
            return;
        }
    }
}

void CanvasItem::inherited_changed(unsigned what) {
    what &= kept_;
    if (!what) return;  // nothing kept here, so nothing kept below
    kept_ &= ~what;
    Node::inherited_changed(what);
}

void CanvasItem::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    inherited_changed(INHERITED_VISIBILITY);
}

bool CanvasItem::is_visible_in_tree() const {
    if (kept_ & INHERITED_VISIBILITY) return visible_in_tree_;
    // The item above is asked even when this one is hidden, so that it keeps its answer too.
    bool shown = !visibility_parent_ || visibility_parent_->is_visible_in_tree();
    for (const Node* n = parent(); n != visibility_parent_; n = n->parent())
        shown = shown && !n->hides_what_is_below();
    visible_in_tree_ = visible_ && shown;
    kept_ |= INHERITED_VISIBILITY;
    return visible_in_tree_;
}

Color CanvasItem::get_global_modulate() const {
    Color c = modulate_;
    for (CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) c = p->modulate_ * c;
    return c;
}

void CanvasItem::set_z_index(int z) {
    z_index_ = std::clamp(z, Z_MIN, Z_MAX);
}

int CanvasItem::get_effective_z_index() const {
    if (!z_relative_) return z_index_;
    CanvasItem* p = get_parent_item();
    return std::clamp((p ? p->get_effective_z_index() : 0) + z_index_, Z_MIN, Z_MAX);
}

void CanvasItem::set_instance_shader_parameter(const std::string& name, ShaderParameter value) {
    if (!material_) return;
    if (!material_owned_) {
        material_ = material_->duplicate();
        material_owned_ = true;
    }
    material_->set_shader_parameter(name, std::move(value));
}

Transform2D CanvasItem::get_global_transform() const {
    if (kept_ & INHERITED_TRANSFORM) return global_transform_;
    if (parent_item_) parent_item_->get_global_transform();  // kept above first: see kept_
    // Multiplied from this item up, as it always was, so every result stays the same number.
    Transform2D t = get_transform();
    for (CanvasItem* p = parent_item_; p; p = p->parent_item_) t = p->get_transform() * t;
    global_transform_ = t;
    kept_ |= INHERITED_TRANSFORM;
    return t;
}

Transform2D CanvasItem::get_canvas_transform() const {
    if (canvas_layer_) return canvas_layer_->get_transform();
    if (in_sub_viewport_ || !tree()) return {};
    Camera2D* camera = Camera2D::current_in(*tree());
    return camera ? camera->get_canvas_transform() : Transform2D{};
}

}  // namespace engine
