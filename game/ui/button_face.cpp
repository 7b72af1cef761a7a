#include "game/ui/button_face.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const engine::Color GREY = engine::Color::from_rgba8(0x80, 0x80, 0x80);
const engine::Color BLACK = engine::Color(0, 0, 0, 1);
const engine::Color WHITE = engine::Color::white();
const engine::Color FOCUS_COLOR = engine::Color::from_rgba8(0xff, 0xe0, 0x6a);
const engine::Color ALERT_COLOR = engine::Color::from_rgba8(0xe8, 0x3a, 0x3a);

engine::Color with_alpha(engine::Color c, float a) {
    c.a *= a;
    return c;
}

}  // namespace

float ButtonFace::corner_radius(float height) {
    return std::clamp(height * 0.3f, 4.0f, 16.0f);
}

engine::Color ButtonFace::wanted_color(bool disabled, float whiten) const {
    if (disabled) return color.lerp(GREY, GREY_MIX);
    if (press > 0.5f) return color.lerp(WHITE, whiten);
    return color;
}

void ButtonFace::ease(float press_k, float color_k, bool disabled, float whiten) {
    press = engine::lerpf(press, tpress, press_k);
    current = current.lerp(wanted_color(disabled, whiten), color_k);
}

ButtonFace::Shape ButtonFace::shape(const engine::Rect2& rect) const {
    const float face_h = std::max(rect.size.y - DEPTH, 1.0f);
    const float radius = corner_radius(face_h);
    const engine::Rect2 face{{rect.position.x, rect.position.y + sink()}, {rect.size.x, face_h}};
    return {{{rect.position.x, rect.position.y + DEPTH}, {rect.size.x, face_h}},
            face,
            face.grown(-3.0f),
            radius,
            std::max(radius - 3.0f, 2.0f)};
}

std::vector<engine::Rect2> ButtonFace::opaque_rects(const engine::Rect2& rect) const {
    if (!is_opaque()) return {};
    const Shape s = shape(rect);
    const auto parts = engine::Renderer::solid_parts(s.inner, s.inner_radius);
    return {parts.begin(), parts.end()};
}

void ButtonFace::draw(engine::Renderer& renderer, const engine::Rect2& rect, bool hovered) const {
    const Shape s = shape(rect);
    const engine::CornerRadii radii(s.radius);
    const engine::Rect2& face = s.face;
    const engine::Rect2& inner = s.inner;
    const float inner_r = s.inner_radius;
    // Each layer under the next leaves out the middle the next hides, while they are opaque.
    auto layer = [&](const engine::Rect2& r, engine::Color c, const engine::Rect2& over,
                     float over_radius) {
        if (is_opaque())
            renderer.draw_rounded_rect_under(r, radii, c, over, over_radius);
        else
            renderer.draw_rounded_rect(r, radii, c);
    };
    layer(s.base.grown(1.0f), with_alpha(BLACK, 0.25f), s.base, s.radius);
    layer(s.base, current.lerp(BLACK, 0.4f), face, s.radius);
    layer(face, current.lerp(BLACK, 0.5f), inner, inner_r);
    renderer.draw_rounded_rect(inner, engine::CornerRadii(inner_r), current);
    // The lit upper half: a soft band, stronger at the top.
    engine::Rect2 upper{inner.position, {inner.size.x, inner.size.y * 0.5f}};
    renderer.draw_rounded_rect(upper, {inner_r, inner_r, 0.0f, 0.0f},
                               with_alpha(WHITE, hovered ? 0.22f : 0.14f));
    engine::Rect2 gloss{inner.position + engine::Vec2{inner_r, 2.0f},
                        {std::max(inner.size.x - 2.0f * inner_r, 0.0f), 3.0f}};
    renderer.draw_rounded_rect(gloss, engine::CornerRadii(1.5f), with_alpha(WHITE, 0.35f));
    if (hovered)
        renderer.draw_rounded_rect_outline(face.grown(1.0f), radii, with_alpha(WHITE, 0.55f), 2.0f);
}

void ButtonFace::draw_focus(engine::Renderer& renderer, const engine::Rect2& rect, double time) {
    const float radius = corner_radius(rect.size.y - DEPTH) + 5.0f;
    const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(time * 6.0));
    renderer.draw_rounded_rect_outline(rect.grown(5.0f), engine::CornerRadii(radius),
                                       with_alpha(FOCUS_COLOR, pulse), 3.0f);
}

void ButtonFace::draw_alert(engine::Renderer& renderer, engine::Vec2 at, float angle, bool dim) {
    constexpr float R = 11.0f;
    // Dimmed like the face it sits on: a bright mark would call to a button that cannot be used.
    const engine::Color mark =
        dim ? ALERT_COLOR.lerp(engine::Color(0.45f, 0.45f, 0.5f), 0.75f) : ALERT_COLOR;
    renderer.draw_circle(at + engine::Vec2{0.0f, 2.0f}, R, with_alpha(BLACK, 0.3f));
    renderer.draw_circle(at, R, mark);
    renderer.draw_ring(at, R - 2.0f, R, mark.lerp(BLACK, 0.35f));
    const engine::Vec2 up{std::sin(angle), -std::cos(angle)};
    renderer.draw_line(at + up * 6.0f, at - up * 1.5f, WHITE, 3.0f);
    renderer.draw_circle(at - up * 5.5f, 1.8f, WHITE);
}

}  // namespace game
