#include "engine/render/canvas_item.h"

#include <algorithm>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sub_viewport.h"

namespace engine {

void CanvasItem::_ancestors_changed() {
    parent_item_ = nullptr;
    canvas_layer_ = nullptr;
    in_sub_viewport_ = false;
    // Canvas layers and sub-viewports start a new canvas: nothing above them is inherited. The
    // tree hands this on from the top down, so the parent item has already placed itself.
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(n)) {
            canvas_layer_ = layer;
            return;
        }
        if (dynamic_cast<SubViewport*>(n)) {
            in_sub_viewport_ = true;
            return;
        }
        if (auto* item = dynamic_cast<CanvasItem*>(n)) {
            parent_item_ = item;
            canvas_layer_ = item->canvas_layer_;
            in_sub_viewport_ = item->in_sub_viewport_;
            return;
        }
    }
}

bool CanvasItem::is_visible_in_tree() const {
    if (!visible_) return false;
    for (const Node* n = parent(); n; n = n->parent())
        if (n->hides_what_is_below()) return false;
    return true;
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
    Transform2D t = get_transform();
    for (CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) t = p->get_transform() * t;
    return t;
}

Transform2D CanvasItem::get_canvas_transform() const {
    if (canvas_layer_) return canvas_layer_->get_transform();
    if (in_sub_viewport_ || !tree()) return {};
    Camera2D* camera = Camera2D::current_in(*tree());
    return camera ? camera->get_canvas_transform() : Transform2D{};
}

}  // namespace engine
