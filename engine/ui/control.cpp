/*
 * Turns anchors and offsets into a rectangle and keeps it current as the parent, the minimum size
 * or the tree changes. Setters write anchors or offsets and call `update_rect`, which works out
 * the rectangle; `apply_rect` stores it and passes a size change down to the child controls.
 * Minimum sizes travel the other way, from `update_minimum_size` to the parent's
 * `child_layout_changed`. Focus and hover live in the `Gui`, which is looked up through the tree,
 * so without one those calls do nothing or return an empty result. The theme in effect is watched
 * for edits through a signal connection.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

// Indexes into `anchors_` and `offsets_`. The brace lists in `set_anchors_and_offsets_preset` fill
// both arrays in left, top, right, bottom order, so the values of `Side` must keep that order.
constexpr int L = static_cast<int>(Side::LEFT);
constexpr int T = static_cast<int>(Side::TOP);
constexpr int R = static_cast<int>(Side::RIGHT);
constexpr int B = static_cast<int>(Side::BOTTOM);

struct PresetAnchors {
    float left, top, right, bottom;
};

// Equal anchors on an axis pin the control to a point; different ones tie its length to the
// parent's. LEFT_WIDE has 0 and 0 across but 0 and 1 down, so it sits at the left edge and follows
// the parent's height.
PresetAnchors preset_anchors(LayoutPreset preset) {
    switch (preset) {
        case LayoutPreset::TOP_LEFT:
            return {0, 0, 0, 0};
        case LayoutPreset::TOP_RIGHT:
            return {1, 0, 1, 0};
        case LayoutPreset::BOTTOM_LEFT:
            return {0, 1, 0, 1};
        case LayoutPreset::BOTTOM_RIGHT:
            return {1, 1, 1, 1};
        case LayoutPreset::CENTER_LEFT:
            return {0, 0.5f, 0, 0.5f};
        case LayoutPreset::CENTER_TOP:
            return {0.5f, 0, 0.5f, 0};
        case LayoutPreset::CENTER_RIGHT:
            return {1, 0.5f, 1, 0.5f};
        case LayoutPreset::CENTER_BOTTOM:
            return {0.5f, 1, 0.5f, 1};
        case LayoutPreset::CENTER:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case LayoutPreset::LEFT_WIDE:
            return {0, 0, 0, 1};
        case LayoutPreset::TOP_WIDE:
            return {0, 0, 1, 0};
        case LayoutPreset::RIGHT_WIDE:
            return {1, 0, 1, 1};
        case LayoutPreset::BOTTOM_WIDE:
            return {0, 1, 1, 1};
        case LayoutPreset::VCENTER_WIDE:
            return {0, 0.5f, 1, 0.5f};
        case LayoutPreset::HCENTER_WIDE:
            return {0.5f, 0, 0.5f, 1};
        case LayoutPreset::FULL_RECT:
            return {0, 0, 1, 1};
    }
    // Reached by a value outside the enumerators, which then counts as top-left.
    return {0, 0, 0, 0};
}

// Where a span of `length` goes along an axis of `parent` whose two anchors are `a0` and `a1`.
// Stretched spans fill the anchored band less the margins; others sit at their anchor (centred
// on a middle anchor), `margin` in from the edge they touch.
void place_span(float a0, float a1, float parent, float length, float margin, float& begin,
                float& end) {
    if (a0 != a1) {
        begin = a0 * parent + margin;
        end = a1 * parent - margin;
        return;
    }
    float at = a0 * parent;
    if (a0 <= 0.0f) {
        begin = at + margin;
    } else if (a0 >= 1.0f) {
        begin = at - margin - length;
    } else {
        // The margin plays no part here: a length of 100 on a 0.5 anchor in a parent of 800 runs
        // from 350 to 450.
        begin = at - length * 0.5f;
    }
    end = begin + length;
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {}

Control::~Control() {
    // The theme is shared and may outlive this control, while the connected lambda holds `this`,
    // so the connection must not outlast the control.
    if (watched_theme_) watched_theme_->changed.disconnect(theme_connection_);
}

// --- anchors and offsets ---------------------------------------------------------------------

void Control::set_anchor(Side side, float anchor, bool keep_offset) {
    int i = static_cast<int>(side);
    Vec2 parent = get_parent_area_size();
    float length = (i == L || i == R) ? parent.x : parent.y;
    // Worked out with the old anchor, before it is replaced. In a parent 200 wide, a left edge
    // with anchor 0 and offset 50 that moves to anchor 1 gets offset 50 - 200 = -150 and so stays
    // at 50.
    float edge = anchors_[i] * length + offsets_[i];
    anchors_[i] = anchor;
    if (!keep_offset) offsets_[i] = edge - anchor * length;
    update_rect();
}

void Control::set_offset(Side side, float offset) {
    offsets_[static_cast<int>(side)] = offset;
    update_rect();
}

void Control::set_anchors_preset(LayoutPreset preset, bool keep_offsets) {
    PresetAnchors a = preset_anchors(preset);
    set_anchor(Side::LEFT, a.left, keep_offsets);
    set_anchor(Side::TOP, a.top, keep_offsets);
    set_anchor(Side::RIGHT, a.right, keep_offsets);
    set_anchor(Side::BOTTOM, a.bottom, keep_offsets);
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, float margin) {
    PresetAnchors a = preset_anchors(preset);
    anchors_ = {a.left, a.top, a.right, a.bottom};
    Vec2 parent = get_parent_area_size();
    Vec2 minimum = get_combined_minimum_size();
    // The minimum is applied before placing. If it were left to `update_rect`, a control anchored
    // at the right or bottom would grow past the margin, since growth goes right and down.
    Vec2 size{std::max(size_.x, minimum.x), std::max(size_.y, minimum.y)};
    float x0, x1, y0, y1;
    place_span(a.left, a.right, parent.x, size.x, margin, x0, x1);
    place_span(a.top, a.bottom, parent.y, size.y, margin, y0, y1);
    // For BOTTOM_RIGHT with margin 10, a control 100 wide in a parent 800 wide spans 690 to 790,
    // which gives left and right offsets of -110 and -10.
    offsets_ = {x0 - a.left * parent.x, y0 - a.top * parent.y, x1 - a.right * parent.x,
                y1 - a.bottom * parent.y};
    update_rect();
}

// --- rectangle -------------------------------------------------------------------------------

void Control::set_position(Vec2 position) {
    offsets_from_rect(position, size_);
    update_rect();
}

void Control::set_size(Vec2 size) {
    offsets_from_rect(position_, size);
    update_rect();
}

void Control::set_rect(const Rect2& rect) {
    offsets_from_rect(rect.position, rect.size);
    update_rect();
}

// Taking this control's own transform off its screen transform leaves the parent's. A change of
// `position_` moves the origin by the same amount whatever the pivot, rotation and scale, so
// adding the difference of the two mapped points is enough.
void Control::set_global_position(Vec2 screen_point) {
    // The shift that moves the top-left onto the point, in the parent's coordinates.
    Transform2D screen_to_parent =
        (get_screen_transform() * get_transform().affine_inverse()).affine_inverse();
    Vec2 shift =
        screen_to_parent.xform(screen_point) - screen_to_parent.xform(get_global_position());
    set_position(position_ + shift);
}

Rect2 Control::get_global_rect() const {
    Transform2D t = get_screen_transform();
    const Vec2 corners[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform(size_),
                             t.xform({0, size_.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

// The nearest source wins: parent control, then sub-viewport, then the interface's viewport. With
// none of them the size is zero, so the anchors count for nothing and the offsets alone give the
// rectangle until `enter_tree` computes it again.
Vec2 Control::get_parent_area_size() const {
    if (Control* parent = get_parent_control()) return parent->size_;
    if (SubViewport* vp = get_sub_viewport())
        return {static_cast<float>(vp->width()), static_cast<float>(vp->height())};
    if (Gui* gui = get_gui()) return gui->get_viewport_size();
    return {};
}

// The inverse of `update_rect` for the present anchors and parent size. The minimum is not applied
// here: a smaller request goes into the offsets as asked, and `update_rect` then enlarges the
// result.
void Control::offsets_from_rect(Vec2 position, Vec2 size) {
    Vec2 parent = get_parent_area_size();
    offsets_[L] = position.x - anchors_[L] * parent.x;
    offsets_[T] = position.y - anchors_[T] * parent.y;
    offsets_[R] = position.x + size.x - anchors_[R] * parent.x;
    offsets_[B] = position.y + size.y - anchors_[B] * parent.y;
}

void Control::update_rect() {
    Vec2 parent = get_parent_area_size();
    Vec2 begin{anchors_[L] * parent.x + offsets_[L], anchors_[T] * parent.y + offsets_[T]};
    Vec2 end{anchors_[R] * parent.x + offsets_[R], anchors_[B] * parent.y + offsets_[B]};
    Vec2 minimum = get_combined_minimum_size();
    // `begin` stays put when the minimum wins: sides 30 apart with a minimum of 50 give a width of
    // 50, reaching 20 past the right side.
    Vec2 size{std::max(end.x - begin.x, minimum.x), std::max(end.y - begin.y, minimum.y)};
    apply_rect(begin, size);
}

void Control::apply_rect(Vec2 position, Vec2 size) {
    if (!same_bits(position, position_)) {
        position_ = position;
        transform_changed();
    }
    if (size == size_) return;
    // Stored before the children are visited, as they read it through `get_parent_area_size`. They
    // are updated before `resized` is emitted, so its handlers find them already recomputed. A
    // mere move skips this, because child rectangles are relative to this one.
    size_ = size;
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get())) c->update_rect();
    resized.emit();
    size_changed();
}

// --- minimum size ----------------------------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 size) {
    if (size == custom_minimum_size_) return;
    custom_minimum_size_ = size;
    update_minimum_size();
}

// The cache holds the content's part; the custom minimum is compared afresh on each call. When the
// content changes, `update_minimum_size` must be called, or the old value stays in use.
Vec2 Control::get_combined_minimum_size() const {
    if (!minimum_valid_) {
        minimum_cache_ = get_minimum_size();
        minimum_valid_ = true;
    }
    combined_minimum_ = {std::max(minimum_cache_.x, custom_minimum_size_.x),
                         std::max(minimum_cache_.y, custom_minimum_size_.y)};
    return combined_minimum_;
}

void Control::update_minimum_size() {
    Vec2 before = combined_minimum_;  // what others last saw
    minimum_valid_ = false;
    // This call overwrites `combined_minimum_`, hence the copy taken above. With a custom width of
    // 100, content growing from 60 to 80 leaves the combined width at 100, so the work ends here
    // and the parent is not disturbed.
    if (get_combined_minimum_size() == before) return;
    update_rect();
    minimum_size_changed.emit();
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
}

// --- transform -------------------------------------------------------------------------------

void Control::set_scale(Vec2 scale) {
    if (same_bits(scale, scale_)) return;
    scale_ = scale;
    transform_changed();
}

void Control::set_pivot_offset(Vec2 pivot) {
    if (same_bits(pivot, pivot_offset_)) return;
    pivot_offset_ = pivot;
    transform_changed();
}

void Control::set_rotation(float radians) {
    if (same_bits(radians, rotation_)) return;
    rotation_ = radians;
    transform_changed();
}

// Keeps the pivot fixed at `position_ + pivot_offset_` in the parent. With position (10, 10),
// pivot (50, 20) and scale 2, the origin becomes (60, 30) - (100, 40) = (-40, -10), and the pivot
// still maps to (60, 30).
Transform2D Control::get_transform() const {
    Transform2D t = Transform2D::make(position_ + pivot_offset_, rotation_, scale_);
    t.origin = t.origin - t.basis_xform(pivot_offset_);
    return t;
}

Vec2 Control::to_local(Vec2 screen_point) const {
    return get_screen_transform().affine_inverse().xform(screen_point);
}

// --- visibility and container hints ----------------------------------------------------------

void Control::set_visible(bool visible) {
    if (visible == is_visible()) return;
    CanvasItem::set_visible(visible);
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
    // A hidden control must not keep the focus, a held pointer or hover, nor may anything inside
    // it. Showing it again restores none of these.
    if (!visible)
        if (Gui* gui = get_gui()) gui->control_exited(*this);
}

void Control::set_h_size_flags(int flags) {
    h_size_flags_ = flags;
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
}

void Control::set_v_size_flags(int flags) {
    v_size_flags_ = flags;
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
}

void Control::set_stretch_ratio(float ratio) {
    stretch_ratio_ = ratio;
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
}

// In local coordinates; `Gui::_collect` maps it to the screen and intersects it with the
// ancestors' clips.
std::optional<Rect2> Control::get_clip_rect() const {
    if (!clip_contents_) return std::nullopt;
    return Rect2{{0, 0}, size_};
}

// --- pointer input ---------------------------------------------------------------------------

bool Control::has_point(Vec2 local_point) const {
    return Rect2{{0, 0}, size_}.has_point(local_point);
}

bool Control::is_hovered() const {
    Gui* gui = get_gui();
    return gui && gui->is_hovered(*this);
}

Vec2 Control::get_local_mouse_position() const {
    Gui* gui = get_gui();
    return gui ? to_local(gui->get_mouse_position()) : Vec2{};
}

// --- focus -----------------------------------------------------------------------------------

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    if (mode == FocusMode::NONE) release_focus();
}

// Checks the mode alone. Whether the owner is visible and in the tree is tested by
// `Gui::focus_event` when an event comes in.
void Control::grab_focus() {
    if (focus_mode_ == FocusMode::NONE) return;
    if (Gui* gui = get_gui()) gui->_focus(this);
}

// Does nothing while another control has the focus, as `_release_focus` compares the owner first.
void Control::release_focus() {
    if (Gui* gui = get_gui()) gui->_release_focus(this);
}

bool Control::has_focus() const {
    Gui* gui = get_gui();
    return gui && gui->get_focus_owner() == this;
}

bool Control::shows_focus() const {
    Gui* gui = get_gui();
    return gui && gui->is_focus_visible() && gui->get_focus_owner() == this;
}

Control* Control::get_focus_neighbor(Side side) const {
    Control* set = focus_neighbors_[static_cast<int>(side)].get();
    Gui* gui = get_gui();
    // Without an interface the choice cannot be tested, so it is returned as it is, null included.
    if (!gui) return set;
    if (set && gui->can_focus(*set)) return set;
    return gui->find_focus_neighbor(*this, side);
}

void Control::set_focus_neighbor(Side side, Control* neighbor) {
    focus_neighbors_[static_cast<int>(side)] = neighbor;
}

// --- theme -----------------------------------------------------------------------------------

void Control::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    propagate_theme_changed();
}

std::shared_ptr<Theme> Control::get_effective_theme_ptr() const {
    for (const Control* c = this; c; c = c->get_parent_control())
        if (c->theme_) return c->theme_;
    return Theme::get_default();
}

// Moves the `changed` connection to the theme now in effect, and leaves it alone when the theme is
// the same, so there is no second connection. It sends no notice of the switch itself;
// `propagate_theme_changed` does that.
void Control::watch_theme() {
    std::shared_ptr<Theme> theme = get_effective_theme_ptr();
    if (theme == watched_theme_) return;
    if (watched_theme_) watched_theme_->changed.disconnect(theme_connection_);
    watched_theme_ = theme;
    theme_connection_ = theme->changed.connect(this, [this] {
        on_theme_changed();
        theme_changed.emit();
    });
}

void Control::propagate_theme_changed() {
    std::shared_ptr<Theme> before = watched_theme_;
    watch_theme();
    // A control with its own theme finds the same pointer as before, so it stays quiet when an
    // ancestor's theme is replaced.
    if (watched_theme_ != before) {
        on_theme_changed();
        theme_changed.emit();
    }
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get())) c->propagate_theme_changed();
}

// --- drawing ---------------------------------------------------------------------------------

void Control::draw(Renderer& renderer) {
    draw_control(renderer);
    // Comes second so that the control's own drawing does not cover the indicator.
    if (shows_focus()) draw_focus_indicator(renderer);
}

void Control::draw_focus_indicator(Renderer& renderer) {
    get_effective_theme().get_stylebox(Theme::FOCUS).draw(renderer, {{0, 0}, size_});
}

// --- tree ------------------------------------------------------------------------------------

void Control::ancestors_changed() {
    CanvasItem::ancestors_changed();
    // Layout, theme lookup and the climb of events rely on this pointer, so it has to be refreshed
    // when the ancestors change.
    parent_control_ = dynamic_cast<Control*>(get_parent_item());
}

Gui* Control::get_gui() const {
    return Gui::of(tree());
}

void Control::enter_tree() {
    watch_theme();
    // The size of the parent area may have been unknown or different outside this tree, so the
    // rectangle is computed again.
    update_rect();
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
}

void Control::exit_tree() {
    // The interface is found through the tree, so this works only while the control still belongs
    // to one.
    if (Gui* gui = get_gui()) gui->control_exited(*this);
    if (Control* parent = get_parent_control()) parent->child_layout_changed();
}

}  // namespace engine
