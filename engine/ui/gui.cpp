/*
 * Routes input events to controls and keeps the interface's hover, capture and focus state. The
 * tree calls `handle_input`, which sends pointer events to the control found by hit testing, or to
 * the one that captured the press, and then up its parents; other events go to the focus owner
 * and, if left unhandled, to navigation. Hit testing, Tab order and directional navigation share
 * the list built by `draw_order`. Controls are held through handles, because signal and input
 * handlers may remove them midway, and `control_exited` clears what refers to a control that is
 * hidden or leaves the tree.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <limits>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sub_viewport.h"

namespace engine {

namespace {

// Maps trees to their interfaces, in order of construction. `Gui::of` searches from the back, so
// the newest one for a tree is found.
std::vector<std::pair<const SceneTree*, Gui*>>& registry() {
    static std::vector<std::pair<const SceneTree*, Gui*>> guis;
    return guis;
}

// A copy of a pointer event with its positions in `control`'s coordinates.
std::unique_ptr<InputEvent> localized(const InputEvent& event, const Control& control) {
    // Positions go through the whole inverse, movements through its basis alone, as a difference
    // has no origin. For a control at (100, 50) with scale 2, the screen point (120, 70) becomes
    // (10, 10) and a movement of (4, 0) becomes (2, 0).
    Transform2D to_local = control.get_screen_transform().affine_inverse();
    if (auto* e = dynamic_cast<const MouseButtonEvent*>(&event)) {
        auto copy = std::make_unique<MouseButtonEvent>(*e);
        copy->position = to_local.xform(e->position);
        return copy;
    }
    if (auto* e = dynamic_cast<const MouseMotionEvent*>(&event)) {
        auto copy = std::make_unique<MouseMotionEvent>(*e);
        copy->position = to_local.xform(e->position);
        copy->relative = to_local.basis_xform(e->relative);
        return copy;
    }
    if (auto* e = dynamic_cast<const TouchEvent*>(&event)) {
        auto copy = std::make_unique<TouchEvent>(*e);
        copy->position = to_local.xform(e->position);
        return copy;
    }
    if (auto* e = dynamic_cast<const TouchDragEvent*>(&event)) {
        auto copy = std::make_unique<TouchDragEvent>(*e);
        copy->position = to_local.xform(e->position);
        copy->relative = to_local.basis_xform(e->relative);
        return copy;
    }
    // `deliver_pointer` uses the result without a null check, so it may be given only the four
    // event types above. A new pointer event type needs a branch here as well as in
    // `handle_input`.
    return nullptr;
}

// Screen y grows downwards, so TOP is -1.
Vec2 side_direction(Side side) {
    switch (side) {
        case Side::LEFT:
            return {-1, 0};
        case Side::RIGHT:
            return {1, 0};
        case Side::TOP:
            return {0, -1};
        case Side::BOTTOM:
            return {0, 1};
    }
    return {};
}

}  // namespace

Gui::Gui(SceneTree& tree, Input* input, Vec2 viewport_size)
    : tree_(tree), input_(input), viewport_size_(viewport_size) {
    registry().emplace_back(&tree_, this);
    // The callback holds `this`, and the destructor clears it through `tree_`, so the tree has to
    // outlive this object.
    tree_.gui_input = [this](InputEvent& event) { handle_input(event); };
}

Gui::~Gui() {
    tree_.gui_input = nullptr;
    auto& guis = registry();
    guis.erase(std::remove_if(guis.begin(), guis.end(),
                              [this](const auto& entry) { return entry.second == this; }),
               guis.end());
}

Gui* Gui::of(const SceneTree* tree) {
    if (!tree) return nullptr;
    auto& guis = registry();
    for (auto it = guis.rbegin(); it != guis.rend(); ++it)
        if (it->first == tree) return it->second;
    return nullptr;
}

void Gui::set_viewport_size(Vec2 size) {
    if (size == viewport_size_) return;
    // Set before the walk, since `update_rect` reads it back through `get_parent_area_size`.
    viewport_size_ = size;
    fit_top_controls(tree_.root());
}

void Gui::fit_top_controls(Node& node) {
    for (const auto& child : node.children()) {
        if (dynamic_cast<SubViewport*>(child.get())) continue;  // sized by the sub-viewport
        // Hidden ones too, so they are right when shown; the others follow their parents.
        if (auto* c = dynamic_cast<Control*>(child.get()); c && !c->get_parent_control())
            c->update_rect();
        fit_top_controls(*child);
    }
}

void Gui::update_hover() {
    // Uses the last known pointer position, so hover can be refreshed without an event. While a
    // button is held it is left alone; the release of the last button refreshes it.
    if (mouse_buttons_ == 0) _update_hover(get_control_at(mouse_position_));
}

// --- draw order and hit testing --------------------------------------------------------------

void Gui::_collect(Node& node, const Walk& walk, std::vector<Candidate>& out, int& order,
                   int& layer_count) const {
    for (const auto& child_ptr : node.children()) {
        Node* child = child_ptr.get();
        // Most nodes are canvas items: ask that first, as casts are most of a hit test's cost.
        auto* item = dynamic_cast<CanvasItem*>(child);
        if (!item) {
            if (auto* canvas = dynamic_cast<CanvasLayer*>(child)) {
                if (!canvas->is_visible()) continue;
                // A canvas layer starts afresh: it takes over no transform, z or clip from the
                // nodes above it. `layer_count` numbers the layers in tree order, which settles
                // ties between equal layer numbers.
                Walk inner;
                inner.layer = canvas->get_layer();
                inner.layer_order = ++layer_count;
                inner.transform = canvas->get_transform();
                _collect(*canvas, inner, out, order, layer_count);
            } else if (!dynamic_cast<SubViewport*>(child)) {  // a sub-viewport is not on screen
                _collect(*child, walk, out, order, layer_count);
            }
            continue;
        }
        // Skips the whole subtree, so children of a hidden item cannot be hit or reached by
        // navigation.
        if (!item->is_visible()) continue;
        Walk inner = walk;
        inner.transform = walk.transform * item->get_transform();
        inner.z =
            std::clamp(item->is_z_relative() ? walk.z + item->get_z_index() : item->get_z_index(),
                       CanvasItem::Z_MIN, CanvasItem::Z_MAX);
        // Records the clip of the ancestors, not the control's own, which applies to what is
        // inside it.
        if (auto* control = dynamic_cast<Control*>(item))
            out.push_back({control, inner.layer, inner.layer_order, inner.z, order, inner.transform,
                           walk.clipped, walk.clip});
        // Counts every visible canvas item before its children, so at equal z a child comes after
        // its parent and lies on top.
        ++order;
        if (std::optional<Rect2> clip = item->get_clip_rect()) {
            Rect2 screen = inner.transform.xform_bounds(*clip);
            inner.clip = walk.clipped ? walk.clip.intersection(screen) : screen;
            inner.clipped = true;
        }
        _collect(*item, inner, out, order, layer_count);
    }
}

std::vector<Gui::Candidate> Gui::draw_order() const {
    std::vector<Candidate> out;
    int order = 0, layer_count = 0;
    Walk main;
    if (Camera2D* camera = Camera2D::current_in(tree_))
        main.transform = camera->get_canvas_transform();
    _collect(tree_.root(), main, out, order, layer_count);
    // Back to front. The layer outranks z, so z 5 on layer 0 still lies under z 0 on layer 1.
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.layer_order != b.layer_order) return a.layer_order < b.layer_order;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    return out;
}

Control* Gui::get_control_at(Vec2 screen_point) const {
    std::vector<Candidate> controls = draw_order();
    // Walks from the front. An ignoring control is passed over, so one behind it can be hit. The
    // clip is tested in screen coordinates and the control's shape in local ones. A hit ends the
    // search whatever the filter: PASS hands events to parents, not to controls that lie behind.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = it->control;
        if (c->get_mouse_filter() == MouseFilter::IGNORE) continue;
        if (it->clipped && !it->clip.has_point(screen_point)) continue;
        if (!c->has_point(it->screen.affine_inverse().xform(screen_point))) continue;
        return c;
    }
    return nullptr;
}

// --- input -----------------------------------------------------------------------------------

void Gui::handle_input(InputEvent& event) {
    if (dynamic_cast<MouseButtonEvent*>(&event)) {
        _mouse_button(event);
    } else if (dynamic_cast<MouseMotionEvent*>(&event)) {
        mouse_motion(event);
    } else if (dynamic_cast<TouchEvent*>(&event)) {
        _touch(event);
    } else if (dynamic_cast<TouchDragEvent*>(&event)) {
        touch_drag(event);
    } else {
        focus_event(event);
    }
}

void Gui::deliver_pointer(Control* target, InputEvent& event) {
    // The parent and the filter are read before `gui_input`, because the handler may delete or
    // move the control. If the parent goes too, its handle gives null and the climb ends.
    Handle<Control> next(target);
    while (Control* c = next.get()) {
        Control* parent = c->get_parent_control();
        Handle<Control> parent_handle(parent);
        MouseFilter filter = c->get_mouse_filter();
        if (filter != MouseFilter::IGNORE && c->can_process()) {
            std::unique_ptr<InputEvent> local = localized(event, *c);
            c->gui_input(*local);
            // The control got a copy, so its handled mark has to be carried over to the original
            // event.
            if (local->is_handled()) {
                event.set_handled();
                return;
            }
        }
        // Applies even if the control could not process the event: it still blocks the way to its
        // parents and to the unhandled phase.
        if (filter == MouseFilter::STOP) {
            event.set_handled();
            return;
        }
        next = parent_handle;
    }
}

// Follows the same climb as `deliver_pointer`, innermost first, up to and including the first
// STOP. No hit gives an empty chain.
std::vector<Handle<Control>> Gui::_chain(Control* hit) const {
    std::vector<Handle<Control>> chain;
    for (Control* c = hit; c; c = c->get_parent_control()) {
        if (c->get_mouse_filter() != MouseFilter::IGNORE) chain.emplace_back(c);
        if (c->get_mouse_filter() == MouseFilter::STOP) break;
    }
    return chain;
}

void Gui::_update_hover(Control* hit) {
    std::vector<Handle<Control>> next = _chain(hit);
    std::vector<Handle<Control>> before = std::move(hover_);
    // Replaced before any signal goes out, so handlers asking `is_hovered` see the new state. When
    // the pointer goes from one PASS child of a panel to another, the chain changes from [a,
    // panel] to [b, panel]: a exits, b enters, and the panel hears nothing.
    hover_ = next;
    auto contains = [](const std::vector<Handle<Control>>& list, const Handle<Control>& h) {
        return std::find(list.begin(), list.end(), h) != list.end();
    };
    for (const Handle<Control>& h : before)  // innermost first
        if (!contains(next, h))
            if (Control* c = h.get()) c->mouse_exited.emit();
    for (auto it = next.rbegin(); it != next.rend(); ++it)  // outermost first
        if (!contains(before, *it))
            if (Control* c = it->get()) c->mouse_entered.emit();
}

bool Gui::is_hovered(const Control& control) const {
    for (const Handle<Control>& h : hover_)
        if (h.get() == &control) return true;
    return false;
}

void Gui::_mouse_button(InputEvent& event) {
    auto& e = static_cast<MouseButtonEvent&>(event);
    mouse_position_ = e.position;
    uint32_t bit = is_wheel(e.button) ? 0u : mouse_button_bit(e.button);
    if (!bit) {  // the wheel goes to what is under the pointer, held buttons or not
        if (Control* hit = get_control_at(e.position)) deliver_pointer(hit, event);
        return;
    }
    if (e.pressed) {
        focus_visible_ = false;
        // The first button down picks the control, and further buttons keep it, so a second press
        // elsewhere still goes to the first control.
        if (mouse_buttons_ == 0) mouse_capture_ = get_control_at(e.position);
        mouse_buttons_ |= bit;
        // A press focuses the first control in its climb that takes focus.
        for (Control* c = mouse_capture_.get(); c; c = c->get_parent_control()) {
            if (c->get_focus_mode() != FocusMode::NONE) {
                c->grab_focus();
                break;
            }
            // The climb for focus ends where the event itself would stop.
            if (c->get_mouse_filter() == MouseFilter::STOP) break;
        }
    } else {
        mouse_buttons_ &= ~bit;
    }
    // While held, the press's control gets everything; a press on no control leaves the
    // whole drag to the unhandled phase, and so does one whose control has gone since.
    if (Control* target = mouse_capture_.get()) deliver_pointer(target, event);
    if (mouse_buttons_ == 0) {
        mouse_capture_.reset();
        // A fresh hit test, since handlers of the release may have moved, hidden or removed
        // controls.
        _update_hover(get_control_at(e.position));
    }
}

void Gui::mouse_motion(InputEvent& event) {
    auto& e = static_cast<MouseMotionEvent&>(event);
    mouse_position_ = e.position;
    if (e.button_mask == 0 && mouse_buttons_ != 0) {  // a release we never saw (focus lost)
        mouse_buttons_ = 0;
        mouse_capture_.reset();
    }
    Control* hit = get_control_at(e.position);
    // Hover follows the real pointer even during a drag, while the event goes to the captured
    // control. A held control can thus tell that the pointer has slid off it.
    _update_hover(hit);
    Control* target = mouse_buttons_ != 0 ? mouse_capture_.get() : hit;
    if (target) deliver_pointer(target, event);
}

void Gui::_touch(InputEvent& event) {
    auto& e = static_cast<TouchEvent&>(event);
    if (e.pressed) {
        Control* hit = get_control_at(e.position);
        // Stored even when null: a finger that went down on no control then has an entry that
        // yields no target, so its drags and release are not handed to controls it passes over.
        touch_capture_[e.index] = hit;
        if (hit) deliver_pointer(hit, event);
        return;
    }
    auto it = touch_capture_.find(e.index);
    Control* target = it != touch_capture_.end() ? it->second.get() : get_control_at(e.position);
    // The target is taken out first, as erasing invalidates the iterator.
    if (it != touch_capture_.end()) touch_capture_.erase(it);
    if (target) deliver_pointer(target, event);
}

void Gui::touch_drag(InputEvent& event) {
    auto& e = static_cast<TouchDragEvent&>(event);
    auto it = touch_capture_.find(e.index);
    // The hit test serves only a finger without an entry, whose press did not come through here.
    Control* target = it != touch_capture_.end() ? it->second.get() : get_control_at(e.position);
    if (target) deliver_pointer(target, event);
}

void Gui::focus_event(InputEvent& event) {
    Control* owner = focus_.get();
    // The owner may have been hidden or changed since it took the focus, so it is checked before
    // it receives anything.
    if (owner && !can_focus_now(*owner)) {
        _release_focus(owner);
        owner = nullptr;
    }
    Handle<Control> next(owner);
    // Climbs through the parents until one handles the event, whatever their mouse filters. The
    // event has no positions to convert, so it is passed on without a copy.
    while (Control* c = next.get()) {
        Handle<Control> parent(c->get_parent_control());
        if (c->can_process()) c->gui_input(event);
        if (event.is_handled()) return;
        next = parent;
    }
    if (navigate(event)) event.set_handled();
}

// --- focus -----------------------------------------------------------------------------------

bool Gui::can_focus_now(const Control& control) const {
    return control.get_focus_mode() != FocusMode::NONE && control.is_inside_tree() &&
           control.is_visible_in_tree();
}

// Stricter than `can_focus_now`: navigation skips CLICK controls and those that cannot process,
// though a CLICK control may keep a focus it already has.
bool Gui::can_focus(const Control& control) const {
    return control.get_focus_mode() == FocusMode::ALL && can_focus_now(control) &&
           control.can_process();
}

// Needs a non-null control; clearing the focus is the work of `_release_focus`.
void Gui::_focus(Control* control) {
    if (focus_.get() == control) return;
    Control* before = focus_.get();
    focus_ = control;
    if (before) before->focus_exited.emit();
    // A `focus_exited` handler may have moved the focus on, in which case this control must not be
    // told that it gained it. `focus_changed` then reports the actual owner.
    if (focus_.get() == control) control->focus_entered.emit();
    focus_changed.emit(focus_.get());
}

void Gui::_release_focus(Control* control) {
    if (!control || focus_.get() != control) return;
    // Cleared before the signals, so handlers no longer see the control as owner.
    focus_.reset();
    control->focus_exited.emit();
    focus_changed.emit(nullptr);
}

void Gui::control_exited(Control& control) {
    // Drop what refers to the control or to anything inside it.
    auto inside = [&control](Control* c) {
        return c && (c == &control || control.is_ancestor_of(*c));
    };
    if (inside(focus_.get())) _release_focus(focus_.get());
    if (inside(mouse_capture_.get())) mouse_capture_.reset();
    // The entries are emptied, not erased, so the rest of such a touch goes to no control instead
    // of a fresh hit test.
    for (auto& [index, capture] : touch_capture_)
        if (inside(capture.get())) capture.reset();
    bool hovered = false;
    for (const Handle<Control>& h : hover_) hovered = hovered || inside(h.get());
    if (hovered) {
        // Iterates over a copy, since entries leave `hover_` during the loop. Each is erased
        // before its signal, so `is_hovered` is already false in the handler.
        std::vector<Handle<Control>> before = hover_;
        for (const Handle<Control>& h : before) {
            if (!inside(h.get())) continue;
            hover_.erase(std::find(hover_.begin(), hover_.end(), h));
            h.get()->mouse_exited.emit();
        }
    }
}

Control* Gui::find_focus_neighbor(const Control& from, Side side) const {
    Vec2 dir = side_direction(side);
    Rect2 origin = from.get_global_rect();
    Vec2 oc = origin.center();
    bool horizontal = dir.y == 0.0f;
    const CanvasLayer* layer = from.get_canvas_layer();

    // A control in line with the origin across the direction (its beam) beats every control off
    // it, so Right from the left one of a row goes along the row, not to the wide button above.
    Control* best = nullptr;
    bool best_in_beam = false;
    float best_score = std::numeric_limits<float>::max();
    for (const Candidate& cand : draw_order()) {
        Control* c = cand.control;
        if (c == &from || !can_focus(*c) || c->get_canvas_layer() != layer) continue;
        Rect2 r = cand.screen.xform_bounds({{0, 0}, c->get_size()});
        Vec2 cc = r.center();
        float along = (cc - oc).dot(dir);
        // The centre must lie ahead, which leaves out controls behind the origin or centred level
        // with it.
        if (along <= 0.5f) continue;
        // Gap between the two rectangles across the direction (0 when they overlap there).
        float o0 = horizontal ? origin.position.y : origin.position.x;
        float o1 = horizontal ? origin.end().y : origin.end().x;
        float c0 = horizontal ? r.position.y : r.position.x;
        float c1 = horizontal ? r.end().y : r.end().x;
        float gap = std::max({c0 - o1, o0 - c1, 0.0f});
        float offset = std::abs(horizontal ? cc.y - oc.y : cc.x - oc.x);
        // Lower is better, with a gap across the direction weighing most. From a 100x40 control at
        // (0, 100) going right, one of the same size at (300, 100) scores 300, and one at (110,
        // 50) scores 110 + 40 + 5 = 155. The first still wins, being in the beam while the other
        // has a gap of 10.
        float score = along + gap * 4.0f + offset * 0.1f;
        bool in_beam = gap <= 0.0f;
        // The beam is compared before the score; on equal scores the earlier control in draw order
        // stays.
        if (in_beam > best_in_beam || (in_beam == best_in_beam && score < best_score)) {
            best_in_beam = in_beam;
            best_score = score;
            best = c;
        }
    }
    return best;
}

bool Gui::navigate(InputEvent& event) {
    if (!input_) return false;
    Control* owner = focus_.get();
    // Tab and Shift+Tab ("ui_focus_next/prev") walk the controls in order; Shift+Tab matches the
    // plain Tab binding too, so the way back is asked first.
    for (bool forward : {false, true}) {
        if (!input_->is_event_action_pressed(event, forward ? "ui_focus_next" : "ui_focus_prev",
                                             /*allow_echo=*/true))
            continue;
        // Without an owner there is nowhere to start from, so the event is left unhandled.
        if (!owner) return false;
        focus_visible_ = true;
        // The next (or previous) control navigation may focus on the owner's layer, in draw
        // order, wrapping round.
        std::vector<Control*> ring;
        for (const Candidate& cand : draw_order())
            if (cand.control == owner ||
                (can_focus(*cand.control) &&
                 cand.control->get_canvas_layer() == owner->get_canvas_layer()))
                ring.push_back(cand.control);
        size_t at = static_cast<size_t>(std::find(ring.begin(), ring.end(), owner) - ring.begin());
        if (ring.size() > 1 && at < ring.size())
            ring[(at + (forward ? 1 : ring.size() - 1)) % ring.size()]->grab_focus();
        return true;
    }
    static constexpr std::pair<const char*, Side> MOVES[] = {{"ui_left", Side::LEFT},
                                                             {"ui_right", Side::RIGHT},
                                                             {"ui_up", Side::TOP},
                                                             {"ui_down", Side::BOTTOM}};
    for (const auto& [action, side] : MOVES) {
        if (!input_->is_event_action_pressed(event, action, /*allow_echo=*/true)) continue;
        if (!owner) return false;
        focus_visible_ = true;
        // The event counts as handled even when nothing lies in that direction, so a press at the
        // edge of a menu does not reach the unhandled phase.
        if (Control* next = owner->get_focus_neighbor(side)) next->grab_focus();
        return true;
    }
    return false;
}

}  // namespace engine
