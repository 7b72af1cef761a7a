/*
 * Wipes a slanted dark sheet over the screen and off again. `cover` and `uncover` set the start,
 * the goal and the side, `process` eases `current` toward the goal, and `draw_control` turns it
 * into a quad. A finished cover stays up until `uncover` is called; a finished uncover hides
 * itself.
 */
#include "game/ui/overlay.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace game {

namespace {

const engine::Color COVER = engine::Color::from_rgba8(0x14, 0x17, 0x24);
const engine::Color EDGE = engine::Color::from_rgba8(0x6f, 0x76, 0xec);
/// How far the wipe's edge leans: x moves this much per unit of y.
constexpr float LEAN = 0.35f;

}  // namespace

Overlay::Overlay() : engine::Control("Overlay") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    hide();
}

void Overlay::cover() {
    show();
    current = 0.0f;
    flip = false;
    target = 1.0f;
}

void Overlay::uncover() {
    show();
    // Starts from full cover even if the covering wipe had not finished.
    current = 1.0f;
    flip = true;
    target = 0.0f;
}

void Overlay::process(double delta) {
    // The exponential makes the pace independent of the frame rate; it nears the goal without a
    // fixed end, hence the threshold below.
    current += (target - current) * (1.0f - std::exp(-LERP_SPEED * static_cast<float>(delta)));
    if (current < 0.001f && target == 0.0f) hide();
}

void Overlay::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    const float lean = size.y * LEAN;
    // The bottom corners sit `lean` further left, so the top must run past the right side to fill
    // the bottom right corner. At 1920 by 1080 the lean is 378 and the span 2298.
    const float span = size.x + lean;
    // Covering grows from the left; uncovering withdraws toward the right.
    const float from = flip ? span * (1.0f - current) : 0.0f;
    const float to = flip ? span : span * current;
    const engine::Vec2 quad[] = {
        {from, 0.0f}, {to, 0.0f}, {to - lean, size.y}, {from - lean, size.y}};
    renderer.draw_polygon(quad, COVER);
    const float edge = flip ? from : to;
    if (current > 0.001f && current < 0.999f)
        renderer.draw_line({edge, 0.0f}, {edge - lean, size.y}, EDGE, 6.0f);
}

}  // namespace game
