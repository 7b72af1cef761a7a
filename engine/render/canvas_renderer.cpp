/*
 * Turns the scene tree into an ordered list of draws and plays it to the renderer. A pass has two
 * halves: _collect walks the tree and files the visible items into layers_, with inherited
 * transform, modulate, z and clips worked out, then draw_layers sorts the layers and their entries
 * and draws them. draw_frame runs such passes for the sub-viewports first, then one for the main
 * canvas, which also fills drawn_ and the occluders. The passes share layers_ and order_, and
 * contexts refer to layers by index, so collecting must be finished before sorting moves the
 * layers.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_item.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sub_viewport.h"

namespace engine {

namespace {

/// The whole pixels `r` covers on the target under `t`, while it stays a rectangle there.
std::optional<Rect2> pixels_covered(const Transform2D& t, const Rect2& r) {
    // Under rotation or skew the shape is no upright rectangle, so no coverage is claimed.
    if (t.x.y != 0.0f || t.y.x != 0.0f) return std::nullopt;
    const Rect2 b = t.xform_bounds(r);
    // Rounded inwards, so a partly covered pixel doesn't count: x from 10.3 to 20.7 gives 11 to
    // 20, nine pixels. A span of 10.3 to 10.9 gives lo 11 and hi 10, which is dropped below.
    const Vec2 lo{std::ceil(b.position.x), std::ceil(b.position.y)};
    const Vec2 hi{std::floor(b.end().x), std::floor(b.end().y)};
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return Rect2{lo, hi - lo};
}

// Lists a viewport before those nested in it; render_viewports relies on this when it walks the
// list backwards.
void gather_viewports(Node& node, std::vector<SubViewport*>& out) {
    for (const auto& child : node.children()) {
        if (auto* vp = dynamic_cast<SubViewport*>(child.get())) out.push_back(vp);
        gather_viewports(*child, out);
    }
}

}  // namespace

CanvasRenderer::CanvasRenderer(Renderer& renderer, SceneTree& tree)
    : renderer_(renderer), tree_(tree) {
    tree_.draw = [this] { draw_frame(); };
}

CanvasRenderer::~CanvasRenderer() {
    // The installed lambda holds this object's address, so it must not outlive it. The tree is
    // held by reference and has to exist still.
    tree_.draw = nullptr;
}

void CanvasRenderer::set_viewport_size(int width, int height) {
    // A size of 0 by 0 is stored as 1 by 1, so layout and the frame never get an empty viewport
    // from here.
    tree_.set_viewport_size(
        {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))});
}

Vec2 CanvasRenderer::get_viewport_size() const {
    return tree_.viewport_size();
}

void CanvasRenderer::draw_frame(RenderTarget* target) {
    drawn_.clear();
    const Vec2 viewport = tree_.viewport_size();
    renderer_.begin_frame(static_cast<int>(viewport.x), static_cast<int>(viewport.y), clear_color_);
    // Pushed before the sub-viewports push and pop their own targets, so the main canvas and
    // after_draw land in this one.
    if (target) renderer_.push_target(*target, clear_color_);
    renderer_.set_time(tree_.unpaused_time());
    render_viewports();

    Camera2D* camera = Camera2D::current_in(tree_);
    layers_.clear();
    // Order -1 puts the main canvas beneath a CanvasLayer that is also numbered 0, since those
    // count from 0. Layers with negative numbers draw beneath it.
    layers_.push_back({0, -1, camera ? camera->get_canvas_transform() : Transform2D{}, {}});
    order_ = 0;
    _collect(tree_.root(), {0, {}, Color::white(), 0, false, {}, nullptr});
    draw_layers(true);

    // Undoes what the last item set, so after_draw starts in plain target pixels. Clearing the
    // occluders also matters to the next frame, whose sub-viewport passes set none of their own.
    renderer_.set_transform({});
    renderer_.set_modulate(Color::white());
    renderer_.set_material(nullptr);
    renderer_.set_clip_rect(std::nullopt);
    renderer_.set_clip_polygon({});
    renderer_.set_occluders({});
    if (after_draw) after_draw(renderer_);
    if (target) renderer_.pop_target();
    renderer_.end_frame();
}

void CanvasRenderer::render_viewports() {
    viewports_.clear();
    gather_viewports(tree_.root(), viewports_);
    // Nested viewports come later in tree order and are drawn first, so their pictures are
    // ready when the outer viewport shows them.
    for (auto it = viewports_.rbegin(); it != viewports_.rend(); ++it) {
        SubViewport* vp = *it;
        if (vp->get_update_mode() == SubViewport::UpdateMode::DISABLED) continue;
        RenderTarget* target = vp->get_render_target();
        // Skipped before the mode is touched, so a ONCE viewport without a target keeps its one
        // drawing for a later frame.
        if (!target) continue;
        renderer_.push_target(*target, vp->get_clear_color());
        draw_subtree(*vp);
        renderer_.pop_target();
        if (vp->get_update_mode() == SubViewport::UpdateMode::ONCE)
            vp->set_update_mode(SubViewport::UpdateMode::DISABLED);
    }
}

void CanvasRenderer::draw_subtree(Node& root, const Transform2D& view) {
    // The outer pass's layers and counter are set aside and put back at the end, so a call made in
    // the middle of one doesn't destroy it. Collecting starts at root's children: root's own
    // drawing and transform are left out.
    std::vector<Layer> saved = std::move(layers_);
    layers_.clear();
    layers_.push_back({0, -1, view, {}});
    int saved_order = order_;
    order_ = 0;
    _collect(root, {0, {}, Color::white(), 0, false, {}, nullptr});
    draw_layers(false);
    renderer_.set_clip_polygon({});
    layers_ = std::move(saved);
    order_ = saved_order;
}

// ctx is what node's children inherit; plain nodes pass it on unchanged. It names its layer by
// index because the recursion may grow layers_ and move its elements, which would break a
// reference.
void CanvasRenderer::_collect(Node& node, const Context& ctx) {
    for (const auto& child_ptr : node.children()) {
        Node* child = child_ptr.get();
        if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
            if (!layer->is_visible()) continue;
            layers_.push_back({layer->get_layer(), order_++, layer->get_transform(), {}});
            _collect(*layer, {layers_.size() - 1, {}, Color::white(), 0, false, {}, nullptr});
            continue;
        }
        if (dynamic_cast<SubViewport*>(child)) continue;  // drawn into its own picture
        auto* item = dynamic_cast<CanvasItem*>(child);
        if (!item) {
            _collect(*child, ctx);
            continue;
        }
        // Leaves out the whole subtree, canvas layers inside it included.
        if (!item->is_visible()) continue;
        Context inner = ctx;
        inner.transform = ctx.transform * item->get_transform();
        inner.modulate = ctx.modulate * item->get_modulate();
        // Clamped at each level, not just at the end: a parent at 4000 with a relative child of
        // 200 gives 4096, and a grandchild of -100 then gets 3996.
        inner.z =
            std::clamp(item->is_z_relative() ? ctx.z + item->get_z_index() : item->get_z_index(),
                       CanvasItem::Z_MIN, CanvasItem::Z_MAX);
        if (std::optional<Rect2> clip = item->get_clip_rect()) {
            // Clips are kept in screen space, so nested ones can be intersected whatever
            // transforms lie between them.
            Rect2 screen = (layers_[ctx.layer].transform * inner.transform).xform_bounds(*clip);
            inner.clip = ctx.clipped ? ctx.clip.intersection(screen) : screen;
            inner.clipped = true;
        }
        // With fewer than three points the ancestor's polygon stays in force. The points are
        // shared by pointer, so the subtree's entries don't copy them.
        if (std::vector<Vec2> polygon = item->get_clip_polygon(); polygon.size() >= 3) {
            Transform2D to_screen = layers_[ctx.layer].transform * inner.transform;
            for (Vec2& p : polygon) p = to_screen.xform(p);
            inner.polygon = std::make_shared<const std::vector<Vec2>>(std::move(polygon));
        }
        // Filed before its children, so it draws beneath them at equal z. Self-modulate goes into
        // the entry but not into the context the children receive.
        layers_[ctx.layer].entries.push_back({item, inner.transform,
                                              inner.modulate * item->get_self_modulate(), inner.z,
                                              order_++, inner.clipped, inner.clip, inner.polygon});
        _collect(*item, inner);
    }
}

// Must run after the sorts in draw_layers: the stored indices count entries in final drawing order
// across the layers, skipped ones included.
void CanvasRenderer::find_occluders() {
    occluders_.clear();
    size_t index = 0;
    for (const Layer& layer : layers_) {
        for (const Entry& e : layer.entries) {
            ++index;
            // A tint, a shader or a clip polygon may let through what the item would hide.
            if (e.modulate.a < 1.0f || e.item->get_material() || e.polygon) continue;
            std::optional<Rect2> local = e.item->get_opaque_rect();
            if (!local) continue;
            std::optional<Rect2> covered = pixels_covered(layer.transform * e.transform, *local);
            // The clip's edges may be fractional, so the overlap is rounded inwards again; an
            // empty overlap yields nothing.
            if (covered && e.clipped) covered = pixels_covered({}, covered->intersection(e.clip));
            if (covered) occluders_.push_back({index - 1, *covered});
        }
    }
}

void CanvasRenderer::draw_layers(bool record) {
    std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return a.number != b.number ? a.number < b.number : a.order < b.order;
    });
    // Entries were filed in tree order, and a stable sort keeps that order among equal z.
    for (Layer& layer : layers_)
        std::stable_sort(layer.entries.begin(), layer.entries.end(),
                         [](const Entry& a, const Entry& b) { return a.z < b.z; });
    // Each item is told what opaque rectangles the items after it will draw over it.
    if (record) find_occluders();
    size_t index = 0, next_occluder = 0;
    for (Layer& layer : layers_) {
        for (const Entry& e : layer.entries) {
            if (record) {
                const size_t passed = next_occluder;
                // Drops the occluders at or before this item, as an item can't be hidden by itself
                // or by what lies beneath it. With occluders at 2 and 5, items 0 and 1 get both,
                // items 2 to 4 get the second, and later items get none.
                while (next_occluder < occluders_.size() &&
                       occluders_[next_occluder].first <= index)
                    ++next_occluder;
                // The list is sent again only when it shrinks; the first item sends it regardless,
                // even when empty.
                if (next_occluder != passed || index == 0) {
                    occluder_rects_.clear();
                    for (size_t i = next_occluder; i < occluders_.size(); ++i)
                        occluder_rects_.push_back(occluders_[i].second);
                    renderer_.set_occluders(occluder_rects_);
                }
                ++index;
            }
            Transform2D screen = layer.transform * e.transform;
            renderer_.set_transform(screen);
            renderer_.set_modulate(e.modulate);
            renderer_.set_material(e.item->get_material());
            renderer_.set_blend_mode(BlendMode::MIX);
            renderer_.set_clip_rect(e.clipped ? std::optional<Rect2>(e.clip) : std::nullopt);
            renderer_.set_clip_polygon(e.polygon ? std::span<const Vec2>(*e.polygon)
                                                 : std::span<const Vec2>());
            e.item->draw(renderer_);
            if (record) drawn_.push_back({e.item, layer.number, e.z, screen});
        }
    }
}

}  // namespace engine
