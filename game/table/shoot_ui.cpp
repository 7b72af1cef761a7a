#include "game/table/shoot_ui.h"

#include <algorithm>
#include <functional>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/touch_event.h"
#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"
#include "game/services/ui_manager.h"
#include "game/table/camera.h"
#include "game/table/table_layout.h"

namespace game {

using engine::Rect2;
using engine::Vec2;

namespace {

bool contains(const Rect2& r, Vec2 p) {
    return p.x >= r.position.x && p.y >= r.position.y && p.x <= r.end().x && p.y <= r.end().y;
}

Rect2 scaled_about_centre(const Rect2& r, float s) {
    Vec2 size = r.size * s;
    return {r.center() - size * 0.5f, size};
}

}  // namespace

ShootUI::ShootUI() : engine::Node2D("ShootUI") {
    float half_h = STEER_BUTTON_SIZE.y * 0.5f;
    steer_left = {{-STEER_SPACING - STEER_BUTTON_SIZE.x * 0.5f, -half_h}, STEER_BUTTON_SIZE};
    steer_fire = {{-STEER_BUTTON_SIZE.x * 0.5f, -half_h}, STEER_BUTTON_SIZE};
    steer_right = {{STEER_SPACING - STEER_BUTTON_SIZE.x * 0.5f, -half_h}, STEER_BUTTON_SIZE};
    b_shoot.size = FIRE_BUTTON_SIZE;
    set_z_index(10);
}

void ShootUI::enter_tree() {
    showing = true;
    _place();
    b_shoot.position = get_global_position() + default_shoot_pos;
    UIManager::get().popup_state_changed.connect(
        this, [this](bool open) { _on_popup_state_changed(open); });
    hide_ui();
    hide_ui_instant();
}

Rect2 ShootUI::steering_bounds() const {
    Vec2 top_left = get_global_position() + steer_left.position;
    Vec2 bottom_right = get_global_position() + steer_right.position + steer_right.size;
    return {top_left, bottom_right - top_left};
}

Rect2 ShootUI::fire_button_rect() const {
    return b_shoot.rect();
}

bool ShootUI::check_within(Vec2 pos) const {
    if (!showing) return false;
    return contains(fire_button_rect(), pos) || contains(steering_bounds(), pos);
}

void ShootUI::show_ui(Vec2 pointer, bool controller) {
    if (showing) return;
    show();
    Vec2 p = pointer;
    if (was_shown) {
        p = last_mouse_pos;
        was_shown = false;
    } else {
        last_mouse_pos = p - b_shoot.size * 0.5f;
    }
    const SettingsManager& settings = SettingsManager::get();
    bool confirmation = settings.shoot_confirmation;
    bool precise_shot = settings.shot_mode == SHOT_MODES::PRECISE;
    b_shoot.visible = false;
    if (controller) {
        b_shoot.visible = confirmation;
        b_shoot.position = get_global_position() + default_shoot_pos;
    } else {
        b_shoot.visible = confirmation && !(precise_shot && contains(steering_bounds(), p));
        b_shoot.position = p;
    }
    steering_visible = precise_shot;
    steer_left.visible = steer_fire.visible = steer_right.visible = precise_shot;
    showing = true;
    target_scale = 1.0f;
}

void ShootUI::hide_ui() {
    if (!showing) return;
    showing = false;
    target_scale = 0.0f;
}

void ShootUI::hide_ui_instant() {
    hide();
    scale = target_scale;
    showing = false;
}

void ShootUI::_on_popup_state_changed(bool open) {
    if (open) {
        was_shown = showing;
        hide_ui_instant();
    } else if (was_shown) {
        show_ui(last_mouse_pos, InputManager::get().is_controller());
    }
}

void ShootUI::_place() {
    Vec2 bottom = TableLayout::BOTTOM_POSITION;
    Camera* camera = Global::get().camera.get();
    bool landscape = !camera || camera->viewport_size.x > camera->viewport_size.y;
    Vec2 pos = bottom + (landscape ? LANDSCAPE_OFFSET : PORTRAIT_OFFSET);
    // A wide window fits the table's height exactly, which leaves the spot below the table out
    // of view: the widget then stands at the view's bottom edge instead, still reachable.
    if (camera && camera->viewport_size.y > 0.0f)
        pos.y = std::min(pos.y, camera->get_bottom_center().y);
    set_global_position(pos);
}

void ShootUI::process(double delta) {
    scale = engine::lerpf(scale, target_scale,
                          std::clamp(static_cast<float>(0.4 * 60.0 * delta), 0.0f, 1.0f));
    _place();
    set_global_rotation(0.0f);
    for (Control* c : {&b_shoot, &steer_left, &steer_fire, &steer_right}) {
        float f = std::clamp(static_cast<float>(0.5 * 60.0 * delta), 0.0f, 1.0f);
        c->press_state = engine::lerpf(c->press_state, c->down ? 1.0f : 0.0f, f);
    }
    if (!is_visible() || !showing) return;
    if (steer_left.visible && steer_left.press_state > HELD_THRESHOLD) left_held.emit(delta);
    if (steer_right.visible && steer_right.press_state > HELD_THRESHOLD) right_held.emit(delta);
}

void ShootUI::input(engine::InputEvent& event) {
    if (auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        if (button->button == engine::MouseButton::LEFT)
            _pointer(InputManager::to_world(button->position), button->pressed);
    }
}

void ShootUI::_pointer(Vec2 world, bool pressed) {
    Vec2 local = world - get_global_position();
    struct Hit {
        Control* control;
        bool hit;
    };
    Hit hits[] = {{&b_shoot, contains(b_shoot.rect(), world)},
                  {&steer_left, contains(steer_left.rect(), local)},
                  {&steer_fire, contains(steer_fire.rect(), local)},
                  {&steer_right, contains(steer_right.rect(), local)}};
    for (auto [control, hit] : hits) {
        bool usable = showing && control->visible;
        if (pressed) {
            control->down = usable && hit;
        } else {
            bool clicked = control->down && usable && hit;
            control->down = false;
            if (clicked && (control == &b_shoot || control == &steer_fire)) fire_pressed.emit();
        }
    }
}

void ShootUI::draw(engine::Renderer& renderer) {
    if (scale <= 0.01f) return;
    engine::Color face = engine::Color::from_rgba8(40, 44, 56, 230);
    engine::Color fire = engine::Color::from_rgba8(214, 72, 56, 240);
    engine::Color mark = engine::Color::white();
    if (steering_visible) {
        for (const Control* c : {&steer_left, &steer_fire, &steer_right}) {
            Rect2 r = scaled_about_centre(c->rect(), scale * (1.0f - 0.1f * c->press_state));
            renderer.draw_rounded_rect(r, engine::CornerRadii(10.0f),
                                       c == &steer_fire ? fire : face);
        }
        float s = 12.0f * scale;
        Vec2 l = steer_left.rect().center(), r = steer_right.rect().center();
        Vec2 left_arrow[] = {l + Vec2{-s, 0}, l + Vec2{s, -s}, l + Vec2{s, s}};
        Vec2 right_arrow[] = {r + Vec2{s, 0}, r + Vec2{-s, s}, r + Vec2{-s, -s}};
        renderer.draw_polygon(left_arrow, mark);
        renderer.draw_polygon(right_arrow, mark);
        renderer.draw_circle(steer_fire.rect().center(), 10.0f * scale, mark);
    }
    if (b_shoot.visible) {
        Rect2 world_rect = scaled_about_centre(b_shoot.rect(), scale);
        Rect2 r{to_local(world_rect.position), world_rect.size};
        renderer.draw_rounded_rect(r, engine::CornerRadii(12.0f), fire);
        renderer.draw_circle(r.center(), 12.0f * scale, mark);
    }
}

}  // namespace game
