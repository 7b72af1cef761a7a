/*
 * Handles the input, the alert's shrinking and the drawing that drawer buttons share, leaving the
 * picture, the extra marks and the tap's effect to subclasses. gui_input pairs a left press with
 * its release, process eases the alert away once hide_alert has been called, and draw_control
 * layers the parts from frame to alert.
 */
#include "game/progression/drawer_option.h"

#include "engine/input/mouse_button_event.h"
#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Vec2;

DrawerOption::DrawerOption(std::string name) : engine::Control(std::move(name)) {
    set_custom_minimum_size(SIZE);
    // Pressed and let go over it whatever scrolls beneath: the scroll view only reads the
    // pointer.
    set_mouse_filter(engine::MouseFilter::PASS);
}

void DrawerOption::gui_input(engine::InputEvent& event) {
    auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event);
    if (!button || button->button != engine::MouseButton::LEFT) return;
    if (button->pressed) {
        pressed_at_ = button->position;
        return;
    }
    // A release whose press began elsewhere is no tap.
    if (!pressed_at_) return;
    // Only the two end points count, and the limit is exclusive: from (50, 50) to (56, 58) is
    // exactly 10, so no tap.
    const bool tap = (button->position - *pressed_at_).length() < TAP_MAX_DRIFT;
    pressed_at_.reset();
    if (tap) on_tap();
}

void DrawerOption::process(double delta) {
    if (!alert_hiding_ || !alert_visible) return;
    // At 60 frames a second each step removes a third: 1, 0.67, 0.44 and so on. The cap at 1 keeps
    // a frame longer than 0.05 s from overshooting below zero.
    alert_scale_ +=
        (0.0f - alert_scale_) * std::min(1.0f, static_cast<float>(delta) * ALERT_SHRINK);
    if (alert_scale_ < 0.05f) {
        alert_visible = false;
        alert_hiding_ = false;
        alert_scale_ = 1.0f;
    }
}

void DrawerOption::draw_control(engine::Renderer& r) {
    const engine::Rect2 area{{}, get_size()};
    // The overlay: bright round the outlined option, dark grey otherwise.
    r.draw_rounded_rect(area, 14.0f, outlined ? Color::white() : Color(0.1f, 0.1f, 0.1f));
    draw_picture(r, area.grown(-5.0f));
    draw_marks(r);
    const float rock = static_cast<float>(Global::get().global_sin()) * ICON_ROCK;
    const engine::Transform2D base = r.transform();
    auto rocked = [&](Vec2 at, float scale) {
        // Moves the origin to the icon's centre, so what follows is drawn round {} and rocks about
        // its own middle.
        r.set_transform(base * engine::Transform2D::make(at, rock, {scale, scale}));
    };
    if (locked) {
        rocked(area.center(), 1.0f);
        r.draw_circle({}, 24.0f, Color(0, 0, 0, 0.55f));
        TableText::draw_centered(r, "🔒", {}, 26, Color::white());
    }
    if (alert_visible) {
        rocked(area.position + Vec2{area.size.x - 12.0f, 12.0f}, alert_scale_);
        r.draw_circle({}, 10.0f, Color::from_rgba8(0xe8, 0x3a, 0x3a));
        TableText::draw_centered(r, "!", {}, 14, Color::white());
    }
    r.set_transform(base);
}

}  // namespace game
