/*
 * Puts fire and steering buttons on the table and passes their presses and holds on as signals.
 * Showing sets a target scale of 1 and hiding one of 0, and the frame step eases the drawn scale
 * toward it while keeping the widget in its place. `showing` and the mouse filters switch at once,
 * ahead of the drawn scale. A popup hides the widget in one step and remembers whether to bring it
 * back.
 */
#include "game/table/shoot_ui.h"

#include <algorithm>

#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"
#include "game/table/camera.h"
#include "game/table/table_layout.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

using engine::Rect2;
using engine::Vec2;

namespace {

bool contains(const Rect2& r, Vec2 p) {
    return p.x >= r.position.x && p.y >= r.position.y && p.x <= r.end().x && p.y <= r.end().y;
}

CustomButton& make_button(engine::Node& parent, const char* text, Colors::PRESETS preset, Vec2 size,
                          const char* name) {
    auto& button = parent.add_child<CustomButton>(text, preset, name);
    // The button starts centred on its parent's origin, so its position is a corner at minus half
    // its size, and the pivot in its middle makes it scale about its centre.
    button.set_rect({size * -0.5f, size});
    button.set_pivot_offset(size * 0.5f);
    button.set_focus_mode(engine::FocusMode::NONE);
    return button;
}

}  // namespace

ShootUI::ShootUI() : engine::Node2D("ShootUI") {
    set_z_index(10);
    b_shoot = &make_button(*this, "UI_SHOOT", Colors::PRESETS::NEGATIVE, FIRE_BUTTON_SIZE, "Shoot");
    steering_pivot = &add_child<engine::Node2D>("SteeringPivot");
    steer_left =
        &make_button(*steering_pivot, "<", Colors::PRESETS::DARK, STEER_BUTTON_SIZE, "SteerLeft");
    steer_fire = &make_button(*steering_pivot, "UI_FIRE", Colors::PRESETS::NEGATIVE,
                              STEER_BUTTON_SIZE, "SteerFire");
    steer_right =
        &make_button(*steering_pivot, ">", Colors::PRESETS::DARK, STEER_BUTTON_SIZE, "SteerRight");
    // Positions are corners: the left button moves from -42 to -138, which puts its centre 96 left
    // of the group's middle.
    steer_left->set_position(steer_left->get_position() + Vec2{-STEER_SPACING, 0.0f});
    steer_right->set_position(steer_right->get_position() + Vec2{STEER_SPACING, 0.0f});
    b_shoot->pressed.connect(this, [this] { fire_pressed.emit(); });
    steer_fire->pressed.connect(this, [this] { fire_pressed.emit(); });
    // Holds reported after the widget hides are dropped here, so the shot stops turning at once.
    steer_left->held.connect(this, [this](double delta) {
        if (showing) left_held.emit(delta);
    });
    steer_right->held.connect(this, [this](double delta) {
        if (showing) right_held.emit(delta);
    });
}

void ShootUI::enter_tree() {
    // Set so that `hide_ui` below does not return early: it has to bring the target scale to 0
    // before `hide_ui_instant` copies the target into the drawn scale.
    showing = true;
    _place();
    shoot_position = get_global_position() + default_shoot_pos;
    UIManager::get().popup_state_changed.connect(
        this, [this](bool open) { on_popup_state_changed(open); });
    hide_ui();
    hide_ui_instant();
}

// Leaves the pivot's scale out, so this is the button's full-size place even while the group grows
// or shrinks.
Vec2 ShootUI::steer_center(const CustomButton& button) const {
    return get_global_position() + button.get_position() + STEER_BUTTON_SIZE * 0.5f;
}

Rect2 ShootUI::steering_bounds() const {
    Vec2 top_left = steer_center(*steer_left) - STEER_BUTTON_SIZE * 0.5f;
    Vec2 bottom_right = steer_center(*steer_right) + STEER_BUTTON_SIZE * 0.5f;
    return {top_left, bottom_right - top_left};
}

Rect2 ShootUI::fire_button_rect() const {
    return {shoot_position, FIRE_BUTTON_SIZE};
}

bool ShootUI::check_within(Vec2 pos) const {
    if (!showing) return false;
    return contains(fire_button_rect(), pos) || contains(steering_bounds(), pos);
}

void ShootUI::show_ui(Vec2 pointer, bool controller) {
    if (showing) return;
    show();
    Vec2 p = pointer;
    // After a popup the stored position wins over the argument, and the flag is used up so that
    // the next release places the button anew.
    if (was_shown) {
        p = last_mouse_pos;
        was_shown = false;
    } else {
        last_mouse_pos = p - FIRE_BUTTON_SIZE * 0.5f;
    }
    const SettingsManager& settings = SettingsManager::get();
    bool confirmation = settings.shoot_confirmation;
    bool precise_shot = settings.shot_mode == SHOT_MODES::PRECISE;
    if (controller) {
        b_shoot->set_visible(confirmation);
        shoot_position = get_global_position() + default_shoot_pos;
    } else {
        b_shoot->set_visible(confirmation && !(precise_shot && contains(steering_bounds(), p)));
        shoot_position = p;
    }
    steering_visible = precise_shot;
    steering_pivot->set_visible(precise_shot);
    showing = true;
    target_scale = 1.0f;
    set_usable(true);
}

void ShootUI::hide_ui() {
    if (!showing) return;
    showing = false;
    target_scale = 0.0f;
    // The node stays visible while it shrinks, so the pointer has to be let through now and not
    // when the scale nears 0.
    set_usable(false);
}

void ShootUI::hide_ui_instant() {
    hide();
    // The target is left alone: when a popup covers a showing widget it is still 1, so the buttons
    // come back at full size instead of growing again.
    scale = target_scale;
    showing = false;
    set_usable(false);
}

void ShootUI::set_usable(bool usable) {
    const auto filter = usable ? engine::MouseFilter::STOP : engine::MouseFilter::IGNORE;
    for (CustomButton* button : {b_shoot, steer_left, steer_fire, steer_right})
        button->set_mouse_filter(filter);
}

void ShootUI::on_popup_state_changed(bool open) {
    if (open) {
        // Has to be read before the hiding below, which clears `showing`.
        was_shown = showing;
        hide_ui_instant();
    } else if (was_shown) {
        show_ui(last_mouse_pos, InputManager::get().is_controller());
    }
}

void ShootUI::_place() {
    Vec2 bottom = TableLayout::BOTTOM_POSITION;
    Camera* camera = Global::get().camera().get();
    // Without a camera the landscape place is used; a square view counts as portrait.
    bool landscape = !camera || camera->viewport_size.x > camera->viewport_size.y;
    Vec2 pos = bottom + (landscape ? LANDSCAPE_OFFSET : PORTRAIT_OFFSET);
    // A wide window fits the table's height exactly, which leaves the spot below the table out
    // of view: the widget then stands at the view's bottom edge instead, still reachable.
    if (camera && camera->viewport_size.y > 0.0f)
        pos.y = std::min(pos.y, camera->get_bottom_center().y);
    set_global_position(pos);
}

void ShootUI::process(double delta) {
    // The factor is 24 times the frame time, so 0.4 at 60 frames a second; the clamp keeps a frame
    // longer than 1/24 s from overshooting the target.
    scale = engine::lerpf(scale, target_scale,
                          std::clamp(static_cast<float>(0.4 * 60.0 * delta), 0.0f, 1.0f));
    // The widget can move with the camera, so it is placed before the fire button's world corner
    // is turned into a local one.
    _place();
    set_global_rotation(0.0f);
    // Placing a control lays it out again: only a move pays for that.
    Vec2 shoot_at = shoot_position - get_global_position();
    if (b_shoot->get_position() != shoot_at) b_shoot->set_position(shoot_at);
    b_shoot->set_scale({scale, scale});
    steering_pivot->set_scale({scale, scale});
}

}  // namespace game
