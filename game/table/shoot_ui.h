#pragma once
// The shot widget of precise mode: after a release it offers a fire button and, in the PRECISE
// shot mode, a steering group whose held buttons turn the shot left or right. The steering
// group carries a fire button of its own, so a pointer player can always fire a prepared shot,
// even with the confirmation off (when the fire button stays hidden) or when the release point
// lay over the steering group. It sits centred below the table; with a pointer the fire button
// jumps to where the pointer was released. It hides at once while a popup is open and comes
// back when the popup closes.
//
// The controls are the game's own buttons standing on the table (world units); the pointer
// reaches them through the interface, so a press on one starts no aim. They take no keyboard
// or controller focus: the pad confirms with its "shoot" action and steers with its shoulders.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

namespace game {

class CustomButton;

class ShootUI : public engine::Node2D {
public:
    static constexpr engine::Vec2 PORTRAIT_OFFSET{0.0f, 50.0f};
    static constexpr engine::Vec2 LANDSCAPE_OFFSET{0.0f, 0.0f};
    static constexpr engine::Vec2 FIRE_BUTTON_SIZE{130.0f, 60.0f};
    static constexpr engine::Vec2 STEER_BUTTON_SIZE{84.0f, 60.0f};
    /// The steering group's buttons, left to right, centred on the widget's position.
    static constexpr float STEER_SPACING = 96.0f;
    /// The fire button's own place (its corner), used with a controller: above the steering
    /// group.
    static constexpr engine::Vec2 DEFAULT_SHOOT_POS{-65.0f, -100.0f};

    ShootUI();

    void enter_tree() override;

    /// Shows the widget after a release at `pointer` (world), unless it shows already.
    void show_ui(engine::Vec2 pointer, bool controller);
    /// Shrinks the widget away over the next frames.
    void hide_ui();
    /// Hides it at once, keeping the controls' scale at the current target.
    void hide_ui_instant();
    /// Whether a world point lies on the showing widget (the fire button's place counts even
    /// while the button is hidden).
    bool check_within(engine::Vec2 pos) const;

    bool showing = false;
    float target_scale = 0.0f;
    float scale = 0.0f;
    bool was_shown = false;
    engine::Vec2 last_mouse_pos;
    engine::Vec2 default_shoot_pos = DEFAULT_SHOOT_POS;
    bool steering_visible = false;
    /// The fire button's corner, in world units.
    engine::Vec2 shoot_position;

    CustomButton* b_shoot = nullptr;
    engine::Node2D* steering_pivot = nullptr;
    CustomButton* steer_left = nullptr;
    CustomButton* steer_fire = nullptr;
    CustomButton* steer_right = nullptr;

    engine::Signal<> fire_pressed;
    engine::Signal<double> left_held;
    engine::Signal<double> right_held;

    /// The rectangle covering the steering group, in world units.
    engine::Rect2 steering_bounds() const;
    engine::Rect2 fire_button_rect() const;
    /// A steering button's centre, in world units.
    engine::Vec2 steer_center(const CustomButton& button) const;

private:
    void process(double delta) override;

    void on_popup_state_changed(bool open);
    void _place();
    /// Only a showing widget takes the pointer; one shrinking away lets it through.
    void set_usable(bool usable);
};

}  // namespace game
