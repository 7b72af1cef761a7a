/*
 * Turns a target node and a shape into shader parameters for a full-screen dimming quad.
 * `show_circle` sets the goals, `process` eases the current values towards them and converts them
 * to screen fractions, and `draw_control` hands the stored parameters to the material. `opening`
 * answers from the goals instead, so a caller can lay things out around the final shape at once.
 */
#include "game/ui/tutorial_circle.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

bool near(Vec2 a, Vec2 b) {
    return a.distance_to(b) < 0.01f;
}

}  // namespace

TutorialCircle::TutorialCircle() : engine::Control("TutorialCircle") {
    // The opening has to grow and follow its target while the tree is paused.
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    hide();
}

const engine::ShaderParameter* TutorialCircle::parameter(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

void TutorialCircle::set_parameter(const std::string& name, engine::ShaderParameter value) {
    parameters_[name] = std::move(value);
}

void TutorialCircle::size_changed() {
    viewport_size = get_size();
    // The aspect keeps its former value while the height is zero, which would be a division by
    // zero.
    if (viewport_size.y > 0.0f) set_parameter("aspect", viewport_size.x / viewport_size.y);
}

void TutorialCircle::show_circle(engine::Node2D* object, bool do_highlight, bool is_box,
                                 Vec2 box_bounds) {
    const Vec2 position = object ? object->get_global_position() : Vec2{};
    // A repeat needs the previous circle hidden since the last `process`, and the same place, mode
    // and bounds within 0.01. It then takes its final size at once, so a chain of hints on one
    // target does not close and reopen.
    const bool repeat = last_ && just_hidden && near(last_->position, position) &&
                        last_->do_highlight == do_highlight && last_->is_box == is_box &&
                        near(last_->box_bounds, box_bounds);
    last_ = Shown{position, box_bounds, do_highlight, is_box};
    highlight_object = object;
    is_box_ = is_box;
    set_parameter("boxness", is_box ? 1.0f : 0.0f);
    if (repeat) {
        radius = target_radius = do_highlight ? 1.0f : -1.0f;
        bounds = t_bounds = is_box ? box_bounds : Vec2{};
        show();
        return;
    }
    set_parameter("radius", 0.0f);
    set_parameter("box_bounds", Vec2{});
    if (do_highlight) {
        radius = 0.0f;
        target_radius = 1.0f;
    } else {
        bounds = t_bounds = {};
        // A negative radius stands for no ring, while 0 is a ring that is about to grow.
        radius = target_radius = -1.0f;
    }
    if (is_box) {
        bounds = {};
        t_bounds = box_bounds;
    }
    // Fades in from clear only when the dimming was truly off; after a hide in the same frame the
    // screen stays dark without a flicker.
    if (!is_visible() && !just_hidden) set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    show();
}

void TutorialCircle::hide_circle() {
    radius = -1.0f;
    bounds = {};
    just_hidden = true;
    hide();
}

Vec2 TutorialCircle::target_screen_position() const {
    engine::Node2D* target = highlight_object.get();
    if (!target) return last_ ? last_->position : Vec2{};
    return target->get_screen_transform().origin;
}

Vec2 TutorialCircle::screen_size_of(Vec2 size) const {
    engine::Node2D* target = highlight_object.get();
    if (!target) return size;
    const engine::Transform2D to_screen = target->get_canvas_transform();
    const Vec2 at = target->get_global_position();
    // Two opposite corners go through the canvas transform, so the zoom is included: 80 world
    // units at a zoom of 2 become 160 pixels.
    const Vec2 from = to_screen.xform(at - size * 0.5f);
    const Vec2 to = to_screen.xform(at + size * 0.5f);
    return {std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

engine::Rect2 TutorialCircle::opening() const {
    if (!is_visible()) return {};
    const Vec2 at = target_screen_position();
    Vec2 size;
    if (is_box_)
        size = screen_size_of(t_bounds);
    else if (target_radius > 0.0f)
        size = Vec2{1.0f, 1.0f} * (2.0f * screen_size_of({RADIUS, RADIUS}).x * target_radius);
    return {at - size * 0.5f, size};
}

void TutorialCircle::process(double delta) {
    if (is_visible() && viewport_size.x > 0.0f && viewport_size.y > 0.0f) {
        const float step = static_cast<float>(std::min(EASE * delta, 1.0));
        const Vec2 at = target_screen_position();
        set_parameter("pos", Vec2{at.x / viewport_size.x, at.y / viewport_size.y});
        radius += (target_radius - radius) * step;
        const float ring = screen_size_of({RADIUS, RADIUS}).x / viewport_size.x;
        // The product is the radius as a share of the screen's height: 80 pixels at 1280 by 720
        // give 0.0625 * 1.778, about 0.111.
        set_parameter("radius", ring * (viewport_size.x / viewport_size.y) * radius);
        bounds = bounds + (t_bounds - bounds) * step;
        const Vec2 box = screen_size_of(bounds);
        set_parameter("box_bounds", Vec2{box.x / viewport_size.x, box.y / viewport_size.y});
        const Vec2 zoom = Global::get().zoom();
        set_parameter("zoom", zoom.x > 0.0f ? 1.0f / zoom.x : 1.0f);
        engine::Color m = get_modulate();
        m.a += (1.0f - m.a) * step;
        set_modulate(m);
    }
    // Stands outside the visibility check so that a hidden circle forgets it too; otherwise a much
    // later hint could pass for a repeat.
    just_hidden = false;
}

void TutorialCircle::draw_control(engine::Renderer& renderer) {
    // Made at the first draw, when a renderer is at hand. Parameters set earlier wait in the map,
    // and without a material nothing is drawn.
    if (!material_) material_ = renderer.new_material("tutorial_circle");
    if (!material_) return;
    for (const auto& [name, value] : parameters_) material_->set_shader_parameter(name, value);
    renderer.draw_fullscreen_quad(material_, engine::Color::white());
}

}  // namespace game
