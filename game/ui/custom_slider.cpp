/*
 * Turns pointer, key and icon input into one value from 0 to 1 that rests on evenly spaced stops,
 * and draws it as a track, a grabber and a speaker. Player input ends in set_from_player, which
 * clamps, snaps and emits; set_value instead parks its number in pending_, and process takes it
 * over on the next frame without a signal. process also eases grabber_x and grabber_scale toward
 * val and held, and draw_control reads those eased numbers. Pointer positions, pips and grabber
 * all scale by the width of area_rect, so they stay aligned.
 */
#include "game/ui/custom_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/render/renderer.h"
#include "engine/ui/gui.h"
#include "game/services/global.h"

namespace game {

namespace {

constexpr float GRABBER_EASE = 22.0f;
constexpr float SCALE_EASE = 18.0f;
constexpr float TRACK_HEIGHT = 12.0f;
const engine::Color TRACK = engine::Color::from_rgba8(0x1c, 0x1f, 0x2e);
const engine::Color FILL = engine::Color::from_rgba8(0x6f, 0x76, 0xec);
const engine::Color PIP = engine::Color::from_rgba8(0x8a, 0x90, 0xb8);
const engine::Color GRABBER = engine::Color::from_rgba8(0xf4, 0xf1, 0xe8);
const engine::Color ICON = engine::Color::from_rgba8(0xf4, 0xf1, 0xe8);

}  // namespace

CustomSlider::CustomSlider(int pip_count, std::string name)
    : engine::Control(std::move(name)), pips(pip_count) {
    set_focus_mode(engine::FocusMode::ALL);
}

float CustomSlider::step() const {
    return 1.0f / static_cast<float>(pip_count() - 1);
}

// Rounds to a whole number of steps but does not clamp, so callers clamp first. With 10 pips the
// step is 1/9: 0.4 is 3.6 steps, rounds to 4 and gives about 0.444.
float CustomSlider::snap(float v) const {
    return std::round(v / step()) * step();
}

engine::Rect2 CustomSlider::icon_rect() const {
    return {{0.0f, (get_size().y - ICON_SIZE) * 0.5f}, {ICON_SIZE, ICON_SIZE}};
}

// The range of the grabber's centre, inset by half a grabber at both ends. At a width of 260 it
// starts at 44 + 14 + 15 = 73 and is 260 - 73 - 15 = 172 wide. The floor of 1 keeps the division
// in set_from_pointer away from zero on a very narrow slider.
engine::Rect2 CustomSlider::area_rect() const {
    const float left = ICON_SIZE + GAP + GRABBER_SIZE * 0.5f;
    return {{left, 0.0f},
            {std::max(get_size().x - left - GRABBER_SIZE * 0.5f, 1.0f), get_size().y}};
}

float CustomSlider::pip_x(int i) const {
    return area_rect().size.x * static_cast<float>(i) / static_cast<float>(pip_count() - 1);
}

void CustomSlider::set_value(float v) {
    pending_ = v;
}

void CustomSlider::set_from_player(float v) {
    const float snapped = snap(std::clamp(v, 0.0f, 1.0f));
    // Compared after snapping, so a drag that stays near one pip, or a step past either end, emits
    // nothing.
    if (snapped != val) {
        val = snapped;
        value_changed.emit(val);
    }
}

void CustomSlider::set_from_pointer(float local_x) {
    const engine::Rect2 area = area_rect();
    set_from_player(std::clamp((local_x - area.position.x) / area.size.x, 0.0f, 1.0f));
}

void CustomSlider::press_icon() {
    // The 0.5 is snapped too: with 10 pips it is 4.5 steps, which rounds up to 5, so unmuting
    // lands on about 0.556.
    set_from_player(std::abs(val) < 1e-4f ? 0.5f : 0.0f);
}

void CustomSlider::gui_input(engine::InputEvent& event) {
    if (auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        if (button->button != engine::MouseButton::LEFT) return;
        event.set_handled();
        // Only a press counts for the icon. A release over it falls through to clear held, so a
        // drag that ends there still lets go of the grabber.
        if (button->pressed && icon_rect().has_point(button->position)) {
            press_icon();
            return;
        }
        held = button->pressed;
        if (held) set_from_pointer(button->position.x);
        return;
    }
    if (auto* motion = dynamic_cast<engine::MouseMotionEvent*>(&event)) {
        if (held) set_from_pointer(motion->position.x);
        return;
    }
    engine::Gui* gui = get_gui();
    engine::Input* in = gui ? gui->get_input() : nullptr;
    if (!in) return;
    if (in->is_event_action_pressed(event, "ui_left", true)) {
        // The sum is snapped again in set_from_player, so repeated steps don't gather rounding
        // error.
        set_from_player(val - step());
    } else if (in->is_event_action_pressed(event, "ui_right", true)) {
        set_from_player(val + step());
    } else if (in->is_event_action_pressed(event, "ui_accept")) {
        press_icon();
    } else {
        return;
    }
    event.set_handled();
}

void CustomSlider::process(double delta) {
    const engine::Rect2 area = area_rect();
    // A parked value puts the grabber straight on its place, with no glide from the old one.
    if (pending_) {
        val = snap(std::clamp(*pending_, 0.0f, 1.0f));
        pending_.reset();
        grabber_x = val * area.size.x;
        placed_ = true;
    }
    // Without a parked value the first frame still places the grabber at val, since it would
    // otherwise slide in from 0.
    if (!placed_) {
        grabber_x = val * area.size.x;
        placed_ = true;
    }
    const float dt = static_cast<float>(delta);
    // The share is capped at 1 so that a long frame lands on the target instead of overshooting.
    // For the grabber, 22 * dt is about 0.37 at 60 frames a second and reaches the cap at about 45
    // ms.
    grabber_scale =
        engine::lerpf(grabber_scale, held ? HELD_SCALE : 1.0f, std::min(SCALE_EASE * dt, 1.0f));
    grabber_x = engine::lerpf(grabber_x, val * area.size.x, std::min(GRABBER_EASE * dt, 1.0f));
}

void CustomSlider::draw_control(engine::Renderer& renderer) {
    const engine::Rect2 area = area_rect();
    const float cy = get_size().y * 0.5f;
    // Half a grabber longer than the area at each end, so the unscaled grabber stays over the
    // track at 0 and at 1.
    const engine::Rect2 track{{area.position.x - GRABBER_SIZE * 0.5f, cy - TRACK_HEIGHT * 0.5f},
                              {area.size.x + GRABBER_SIZE, TRACK_HEIGHT}};
    renderer.draw_rounded_rect(track.grown(2.0f), engine::CornerRadii(8.0f),
                               engine::Color(0, 0, 0, 0.35f));
    renderer.draw_rounded_rect(track, engine::CornerRadii(6.0f), TRACK);
    // The fill starts 15 left of the area and is grabber_x + 22.5 wide, so its end lies 7.5 right
    // of the grabber's centre, hidden under the grabber.
    const engine::Rect2 fill{track.position, {grabber_x + GRABBER_SIZE * 0.75f, TRACK_HEIGHT}};
    renderer.draw_rounded_rect(fill, engine::CornerRadii(6.0f), FILL);
    for (int i = 0; i < pip_count(); ++i)
        renderer.draw_circle({area.position.x + pip_x(i), cy}, 2.5f, PIP);

    const engine::Vec2 grabber{area.position.x + grabber_x, cy};
    const float r = GRABBER_SIZE * 0.5f * grabber_scale;
    renderer.draw_circle(grabber + engine::Vec2{0.0f, 3.0f}, r, engine::Color(0, 0, 0, 0.35f));
    renderer.draw_circle(grabber, r, GRABBER);
    renderer.draw_ring(grabber, r - 3.0f, r, FILL.lerp(engine::Color(0, 0, 0, 1), 0.3f));

    // The speaker: half see-through while muted, rocking gently.
    const engine::Rect2 icon = icon_rect();
    const engine::Vec2 c = icon.center();
    const float angle = 0.05f * static_cast<float>(std::sin(4.0 * Global::get().global_t()));
    const float muted = std::abs(val) < 1e-4f ? 0.5f : 1.0f;
    engine::Color ink = ICON;
    ink.a *= muted;
    // Rotates an offset from the icon's centre by the rocking angle, so the shapes below can be
    // written as if upright.
    auto at = [&](float x, float y) {
        return c + engine::Vec2{x * std::cos(angle) - y * std::sin(angle),
                                x * std::sin(angle) + y * std::cos(angle)};
    };
    const engine::Vec2 body[] = {at(-14, -6), at(-6, -6), at(4, -14),
                                 at(4, 14),   at(-6, 6),  at(-14, 6)};
    renderer.draw_polygon(body, ink);
    if (muted < 1.0f) {
        renderer.draw_line(at(9, -6), at(17, 6), ink, 3.0f);
        renderer.draw_line(at(9, 6), at(17, -6), ink, 3.0f);
    } else {
        // at() turns only the arc's centre, so the angle is added to both ends as well to keep the
        // waves in line with the body.
        renderer.draw_arc(at(4, 0), 9.0f, -0.9f + angle, 0.9f + angle, 3.0f, ink);
        renderer.draw_arc(at(4, 0), 15.0f, -0.9f + angle, 0.9f + angle, 3.0f, ink);
    }
}

}  // namespace game
