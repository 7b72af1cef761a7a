#include "engine/render/canvas_item.h"

#include <algorithm>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sub_viewport.h"

namespace engine {

namespace {
// Canvas layers and sub-viewports start a new canvas: nothing above them is inherited.
bool starts_canvas(const Node* n) {
    return dynamic_cast<const CanvasLayer*>(n) || dynamic_cast<const SubViewport*>(n);
}
}  // namespace

CanvasItem* CanvasItem::get_parent_item() const {
    for (Node* n = parent(); n && !starts_canvas(n); n = n->parent())
        if (auto* item = dynamic_cast<CanvasItem*>(n)) return item;
    return nullptr;
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(n)) return layer;
        if (dynamic_cast<SubViewport*>(n)) return nullptr;
    }
    return nullptr;
}

bool CanvasItem::is_visible_in_tree() const {
    if (!visible_) return false;
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* item = dynamic_cast<CanvasItem*>(n); item && !item->visible_) return false;
        if (auto* layer = dynamic_cast<CanvasLayer*>(n); layer && !layer->is_visible())
            return false;
    }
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
    if (CanvasLayer* layer = get_canvas_layer()) return layer->get_transform();
    for (Node* n = parent(); n; n = n->parent())
        if (dynamic_cast<SubViewport*>(n)) return {};
    if (!tree()) return {};
    Camera2D* camera = Camera2D::current_in(*tree());
    return camera ? camera->get_canvas_transform() : Transform2D{};
}

}  // namespace engine
