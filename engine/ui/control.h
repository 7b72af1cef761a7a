#pragma once
// The base of every interface element: a rectangle placed by anchors and offsets inside its
// parent control (or the viewport, for a control at the top of a canvas), with a minimum size,
// a mouse filter, focus and a theme.
//
// Layout. Each side's anchor is a fraction of the parent's size; the side sits at
// anchor * parent size + offset. Setting a position or size rewrites the offsets, so the
// control keeps its place when the parent resizes in the way its anchors say. A control is
// never smaller than its combined minimum size (the larger of the custom minimum and what its
// content needs); it grows to the right and down. A parent's resize moves its children at once;
// containers arrange their children later in the frame (see Container).
//
// Input. Pointer events reach a control through the interface phase (see Gui) in its own
// coordinates: the event handed to `gui_input` is a copy whose positions are local.

#include <array>
#include <memory>

#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"

namespace engine {

class Gui;
class Theme;

enum class Side { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

/// Anchor (and offset) presets.
enum class LayoutPreset {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    CENTER_LEFT,
    CENTER_TOP,
    CENTER_RIGHT,
    CENTER_BOTTOM,
    CENTER,
    LEFT_WIDE,
    TOP_WIDE,
    RIGHT_WIDE,
    BOTTOM_WIDE,
    VCENTER_WIDE,
    HCENTER_WIDE,
    FULL_RECT,
};

/// Whether a control takes pointer events.
enum class MouseFilter {
    STOP,    ///< takes them; they go no further
    PASS,    ///< takes them; what it leaves unhandled goes on to its parent controls
    IGNORE,  ///< never hit (its children still may be)
};

enum class FocusMode {
    NONE,   ///< never focused
    CLICK,  ///< focused by a click or by code, skipped by keyboard and controller navigation
    ALL,    ///< focused by a click, by code and by navigation
};

/// How a container sizes a child along one axis (a bit set).
struct SizeFlags {
    static constexpr int SHRINK_BEGIN = 0;
    static constexpr int FILL = 1;
    static constexpr int EXPAND = 2;
    static constexpr int EXPAND_FILL = FILL | EXPAND;
    static constexpr int SHRINK_CENTER = 4;
    static constexpr int SHRINK_END = 8;
};

class Control : public CanvasItem {
public:
    explicit Control(std::string name = "Control");
    ~Control() override;

    // --- anchors and offsets -------------------------------------------------------------------
    float get_anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    /// Moves one anchor. Unless `keep_offset`, the offset follows so the control stays put.
    void set_anchor(Side side, float anchor, bool keep_offset = false);
    float get_offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_offset(Side side, float offset);
    /// Sets the anchors of a preset; unless `keep_offsets`, the control stays where it is.
    void set_anchors_preset(LayoutPreset preset, bool keep_offsets = false);
    /// Sets the anchors of a preset and moves the control there at its current size (wide
    /// presets stretch it), `margin` pixels in from the edges it touches.
    void set_anchors_and_offsets_preset(LayoutPreset preset, float margin = 0.0f);

    // --- rectangle -----------------------------------------------------------------------------
    /// Top-left in the parent's coordinates (before scale and rotation).
    Vec2 get_position() const { return position_; }
    void set_position(Vec2 position);
    Vec2 get_size() const { return size_; }
    void set_size(Vec2 size);
    Rect2 get_rect() const { return {position_, size_}; }
    void set_rect(const Rect2& rect);
    /// Top-left and size on screen (the bounds, under rotation).
    Vec2 get_global_position() const { return get_screen_transform().origin; }
    void set_global_position(Vec2 screen_point);
    Rect2 get_global_rect() const;
    /// The parent control's size, or the viewport's at the top of a canvas.
    Vec2 get_parent_area_size() const;

    // --- minimum size --------------------------------------------------------------------------
    Vec2 get_custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 size);
    /// What the content needs (text, texture, children for containers).
    virtual Vec2 get_minimum_size() const { return {}; }
    /// The larger of the custom minimum and the content's.
    Vec2 get_combined_minimum_size() const;
    /// Tells the control and its containers that the content's minimum size changed.
    void update_minimum_size();

    // --- transform -----------------------------------------------------------------------------
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 scale);
    /// The point, from the top-left, that scale and rotation turn about.
    Vec2 get_pivot_offset() const { return pivot_offset_; }
    void set_pivot_offset(Vec2 pivot);
    float get_rotation() const { return rotation_; }
    void set_rotation(float radians);
    Transform2D get_transform() const override;
    /// From screen pixels to this control's coordinates, and back.
    Vec2 to_local(Vec2 screen_point) const;
    Vec2 to_screen(Vec2 local_point) const { return get_screen_transform().xform(local_point); }

    // --- visibility ----------------------------------------------------------------------------
    /// Shown and hidden through these, a control tells its container to arrange again.
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // --- container hints -----------------------------------------------------------------------
    int get_h_size_flags() const { return h_size_flags_; }
    void set_h_size_flags(int flags);
    int get_v_size_flags() const { return v_size_flags_; }
    void set_v_size_flags(int flags);
    /// This child's share of the free room among the expanding children of a box.
    float get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(float ratio);

    // --- clipping ------------------------------------------------------------------------------
    /// Children draw (and are hit) only inside this control's rectangle.
    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool clip) { clip_contents_ = clip; }
    std::optional<Rect2> get_clip_rect() const override;

    // --- pointer input -------------------------------------------------------------------------
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    /// Whether a point in local coordinates is on the control (its rectangle by default).
    virtual bool has_point(Vec2 local_point) const;
    /// Events of the interface phase: pointer events (local coordinates) over the control or
    /// captured by it, and keys, buttons and actions while it has focus. Mark the event handled
    /// to keep it from the parents and the unhandled phase.
    virtual void gui_input(InputEvent& /*event*/) {}
    /// The pointer is on the control (or on a child that passes events up to it).
    bool is_hovered() const;
    Vec2 get_local_mouse_position() const;

    // --- focus ---------------------------------------------------------------------------------
    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    /// Has the focus and shows it: the player moves the focus by pad or keys, not by pointing.
    bool shows_focus() const;
    /// The control navigation goes to from here; when none is set (or it cannot take focus),
    /// the nearest focusable control in that direction.
    Control* get_focus_neighbor(Side side) const;
    void set_focus_neighbor(Side side, Control* neighbor);

    // --- theme ---------------------------------------------------------------------------------
    /// This control's own theme; null to use the nearest ancestor's (or the default theme).
    const std::shared_ptr<Theme>& get_theme() const { return theme_; }
    void set_theme(std::shared_ptr<Theme> theme);
    /// The theme in effect here.
    Theme& get_effective_theme() const { return *get_effective_theme_ptr(); }
    std::shared_ptr<Theme> get_effective_theme_ptr() const;

    // --- drawing -------------------------------------------------------------------------------
    /// Draws the control, then its focus indicator while it has focus and the interface shows
    /// focus (after keyboard or controller navigation). Subclasses draw in `draw_control`.
    void draw(Renderer& renderer) final;
    virtual void draw_control(Renderer& /*renderer*/) {}
    /// The focus indicator: the theme's focus style around the rectangle by default.
    virtual void draw_focus_indicator(Renderer& renderer);

    // --- tree ----------------------------------------------------------------------------------
    /// The parent when it is a control in the same canvas; null otherwise.
    Control* get_parent_control() const { return parent_control_; }
    /// The interface of the tree this control is in; null outside a tree or without one.
    Gui* get_gui() const;
    void enter_tree() override;
    void exit_tree() override;

    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> theme_changed;

protected:
    void ancestors_changed() override;
    /// Called when the size changes (after `resized` has been emitted).
    virtual void size_changed() {}
    /// Called when the effective theme changed (fonts swapped, colours edited).
    virtual void on_theme_changed() {}
    /// Called when a child control's minimum size changed, or a child came or went.
    virtual void child_layout_changed() {}

private:
    friend class Gui;
    friend class Container;

    /// Recomputes the rectangle from the parent's size, anchors and offsets.
    void update_rect();
    void apply_rect(Vec2 position, Vec2 size);
    void offsets_from_rect(Vec2 position, Vec2 size);
    void propagate_theme_changed();
    void watch_theme();

    // Asked at every move and resize: found once each time the control moves in the tree.
    Control* parent_control_ = nullptr;
    std::array<float, 4> anchors_{0, 0, 0, 0};
    std::array<float, 4> offsets_{0, 0, 0, 0};
    Vec2 position_;
    Vec2 size_;
    Vec2 custom_minimum_size_;
    mutable Vec2 minimum_cache_;
    mutable bool minimum_valid_ = false;
    mutable Vec2 combined_minimum_;  // the combined minimum last handed out
    Vec2 scale_{1, 1};
    Vec2 pivot_offset_;
    float rotation_ = 0.0f;
    int h_size_flags_ = SizeFlags::FILL;
    int v_size_flags_ = SizeFlags::FILL;
    float stretch_ratio_ = 1.0f;
    bool clip_contents_ = false;
    MouseFilter mouse_filter_ = MouseFilter::STOP;
    FocusMode focus_mode_ = FocusMode::NONE;
    std::array<Handle<Control>, 4> focus_neighbors_;
    std::shared_ptr<Theme> theme_;
    std::shared_ptr<Theme> watched_theme_;  // kept alive so its signal can be disconnected
    ConnectionId theme_connection_ = 0;
};

}  // namespace engine
