#pragma once
// The base of everything drawn in the scene tree: 2D nodes, and the interface's controls.
//
// Each frame the canvas renderer walks the tree and calls `draw` on every visible item with the
// renderer set to the item's transform, inherited modulate and material, so an item draws in
// its own local coordinates. Items inherit transform and modulate from the nearest CanvasItem
// above them (plain Nodes in between pass them through); a CanvasLayer or SubViewport starts
// afresh. A hidden item hides its whole subtree. Within a canvas layer items draw by z-index,
// then in tree order (parents before children).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/shader_material.h"

namespace engine {

class Renderer;
class CanvasLayer;
class SubViewport;

class CanvasItem : public Node {
public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    using Node::Node;

    /// Draws the item in its local coordinates. Called every frame while visible.
    virtual void draw(Renderer& /*renderer*/) {}

    /// The transform from this item's space to its parent item's space.
    virtual Transform2D get_transform() const { return {}; }
    /// A rectangle in local coordinates outside of which this item and its subtree are not
    /// drawn (screen-aligned bounds of it under rotation); nothing for no clipping.
    virtual std::optional<Rect2> get_clip_rect() const { return std::nullopt; }
    /// A simple polygon in local coordinates outside of which this item and its subtree are
    /// not drawn (hard-edged); empty for none. A nested one replaces its ancestor's.
    virtual std::vector<Vec2> get_clip_polygon() const { return {}; }
    /// A rectangle in local coordinates that this item's own drawing (its subtree aside) fills
    /// with opaque colour; nothing when it fills none. What is drawn under it may leave that
    /// part out.
    virtual std::optional<Rect2> get_opaque_rect() const { return std::nullopt; }

    // --- visibility ------------------------------------------------------------------------------
    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool hides_what_is_below() const override { return !visible_; }
    /// Whether this item and every item and canvas layer above it are visible.
    bool is_visible_in_tree() const;

    // --- colour ----------------------------------------------------------------------------------
    /// Multiplies this item and its subtree.
    Color get_modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    /// Multiplies this item only.
    Color get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }
    /// The product of the modulates from the layer down to this item (self-modulate excluded).
    Color get_global_modulate() const;

    // --- order -----------------------------------------------------------------------------------
    int get_z_index() const { return z_index_; }
    void set_z_index(int z);
    /// When set (the default), the z-index adds to the parent item's.
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    int get_effective_z_index() const;

    // --- material --------------------------------------------------------------------------------
    /// The shader material this item draws with; null for the plain one. Shared unless made
    /// unique.
    const MaterialPtr& get_material() const { return material_; }
    void set_material(MaterialPtr material) {
        material_ = std::move(material);
        material_owned_ = false;
    }
    /// Sets a parameter on this item alone: the first call gives the item its own copy of the
    /// material. Does nothing without a material.
    void set_instance_shader_parameter(const std::string& name, ShaderParameter value);

    // --- space -----------------------------------------------------------------------------------
    /// This item's transform in its canvas layer's space (world space on the main canvas).
    Transform2D get_global_transform() const;
    /// The transform from canvas space to the screen: the current camera on the main canvas,
    /// the layer's own transform on a CanvasLayer.
    Transform2D get_canvas_transform() const;
    /// From local coordinates to screen pixels.
    Transform2D get_screen_transform() const {
        return get_canvas_transform() * get_global_transform();
    }
    /// The nearest CanvasItem above, or null at the top of a canvas.
    CanvasItem* get_parent_item() const { return parent_item_; }
    /// The canvas layer this item draws on, null for the main canvas.
    CanvasLayer* get_canvas_layer() const { return canvas_layer_; }
    /// The nearest sub-viewport above, through canvas layers; null for none.
    SubViewport* get_sub_viewport() const { return sub_viewport_; }

protected:
    void ancestors_changed() override;
    void inherited_changed(unsigned what) override;
    /// For subclasses, whenever what `get_transform` returns changes.
    void transform_changed() { inherited_changed(INHERITED_TRANSFORM); }

private:
    // Asked for every body sync and global transform: found once each time the item moves in
    // the tree rather than by a walk with casts at each question.
    CanvasItem* parent_item_ = nullptr;
    CanvasLayer* canvas_layer_ = nullptr;
    bool in_sub_viewport_ = false;
    /// The nearest item above, through canvas layers and sub-viewports: what hides it.
    CanvasItem* visibility_parent_ = nullptr;
    SubViewport* sub_viewport_ = nullptr;

    // The global transform and visibility, asked many times a frame of items that seldom
    // change, are kept until a change above or here drops them. An item keeps a value only
    // while the item it inherits from keeps its own, so a change stops going down at the first
    // item that keeps nothing of it. `kept_` holds the INHERITED_ bits of what is kept.
    mutable unsigned kept_ = 0;
    mutable Transform2D global_transform_;
    mutable bool visible_in_tree_ = false;

    bool visible_ = true;
    bool z_relative_ = true;
    int z_index_ = 0;
    Color modulate_ = Color::white();
    Color self_modulate_ = Color::white();
    MaterialPtr material_;
    bool material_owned_ = false;
};

}  // namespace engine
