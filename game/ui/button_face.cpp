/*
 * Draws a raised button face and keeps its eased press and colour, which the owning control
 * drives. The owner sets `tpress`, calls ease() each frame and then draw(), which reads only the
 * eased values. Focus rings and alert marks are static, so they need no face state; their time and
 * angle come from the caller.
 */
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
    // Multiplies, so a colour that is already translucent fades further.
    c.a *= a;
    return c;
}

}  // namespace

float ButtonFace::corner_radius(float height) {
    // A height of 40 rounds by 12. Above about 53 the radius stays at 16, and below about 13 it
    // stays at 4.
    return std::clamp(height * 0.3f, 4.0f, 16.0f);
}

engine::Color ButtonFace::wanted_color(bool disabled, float whiten) const {
    // Disabled wins over pressed, so a button disabled while held greys at once instead of
    // lightening.
    if (disabled) return color.lerp(GREY, GREY_MIX);
    if (press > 0.5f) return color.lerp(WHITE, whiten);
    return color;
}

void ButtonFace::ease(float press_k, float color_k, bool disabled, float whiten) {
    // The press moves first, because the wanted colour below depends on whether it has passed one
    // half.
    press = engine::lerpf(press, tpress, press_k);
    current = current.lerp(wanted_color(disabled, whiten), color_k);
}

void ButtonFace::draw(engine::Renderer& renderer, const engine::Rect2& rect, bool hovered) const {
    // The depth is taken out of the rectangle's height, so base and sinking face both stay inside
    // it: a height of 50 gives a face of 45, sliding from 0 to 5 down until it covers the base.
    // The minimum of 1 keeps a tiny control from a negative height.
    const float face_h = std::max(rect.size.y - DEPTH, 1.0f);
    const float radius = corner_radius(face_h);
    const engine::CornerRadii radii(radius);
    const engine::Rect2 base{{rect.position.x, rect.position.y + DEPTH}, {rect.size.x, face_h}};
    const engine::Rect2 face{{rect.position.x, rect.position.y + sink()}, {rect.size.x, face_h}};

    renderer.draw_rounded_rect(base.grown(1.0f), radii, with_alpha(BLACK, 0.25f));
    renderer.draw_rounded_rect(base, radii, current.lerp(BLACK, 0.4f));
    renderer.draw_rounded_rect(face, radii, current.lerp(BLACK, 0.5f));
    // The full face was drawn dark just above; covering all but 3 units of it leaves the rim. The
    // radius shrinks by the same 3 so that the curves run parallel.
    const engine::Rect2 inner = face.grown(-3.0f);
    const float inner_r = std::max(radius - 3.0f, 2.0f);
    renderer.draw_rounded_rect(inner, engine::CornerRadii(inner_r), current);
    // The lit upper half: a soft band, stronger at the top.
    engine::Rect2 upper{inner.position, {inner.size.x, inner.size.y * 0.5f}};
    // Rounded at the top only, since its lower edge crosses the middle of the face.
    renderer.draw_rounded_rect(upper, {inner_r, inner_r, 0.0f, 0.0f},
                               with_alpha(WHITE, hovered ? 0.22f : 0.14f));
    engine::Rect2 gloss{inner.position + engine::Vec2{inner_r, 2.0f},
                        {std::max(inner.size.x - 2.0f * inner_r, 0.0f), 3.0f}};
    renderer.draw_rounded_rect(gloss, engine::CornerRadii(1.5f), with_alpha(WHITE, 0.35f));
    if (hovered)
        renderer.draw_rounded_rect_outline(face.grown(1.0f), radii, with_alpha(WHITE, 0.55f), 2.0f);
}

void ButtonFace::draw_focus(engine::Renderer& renderer, const engine::Rect2& rect, double time) {
    // The ring lies 5 outside the rectangle, so its radius is 5 larger too.
    const float radius = corner_radius(rect.size.y - DEPTH) + 5.0f;
    // Opacity swings between 0.5 and 1.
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
    // Angle 0 gives (0, -1), straight up with y pointing down. Stroke and dot are both placed
    // along this vector, so the exclamation mark tilts as one about `at`.
    const engine::Vec2 up{std::sin(angle), -std::cos(angle)};
    renderer.draw_line(at + up * 6.0f, at - up * 1.5f, WHITE, 3.0f);
    renderer.draw_circle(at - up * 5.5f, 1.8f, WHITE);
}

}  // namespace game
