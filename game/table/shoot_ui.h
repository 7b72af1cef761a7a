#pragma once
// The shot widget of precise mode: after a release it offers a fire button and, in the PRECISE
// shot mode, a steering group whose held controls turn the shot left or right. The steering
// group carries a fire control of its own, so a pointer player can always fire a prepared shot,
// even with the confirmation off (when the fire button stays hidden) or when the release point
// lay over the steering group. It sits centred below the table; with a pointer the fire button
// jumps to where the pointer was released. It hides at once while a popup is open and comes
// back when the popup closes.
//
// Positions are world units; the controls are plain rectangles hit by the pointer's world
// position.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

namespace game {

class ShootUI : public engine::Node2D {
public:
    static constexpr engine::Vec2 PORTRAIT_OFFSET{0.0f, 50.0f};
    static constexpr engine::Vec2 LANDSCAPE_OFFSET{0.0f, 0.0f};
    static constexpr engine::Vec2 FIRE_BUTTON_SIZE{120.0f, 56.0f};
    static constexpr engine::Vec2 STEER_BUTTON_SIZE{72.0f, 56.0f};
    /// The steering group's controls, left to right, centred on the widget's position.
    static constexpr float STEER_SPACING = 84.0f;
    /// The fire button's own place (its corner), used with a controller: above the steering
    /// group.
    static constexpr engine::Vec2 DEFAULT_SHOOT_POS{-60.0f, -96.0f};
    /// A held control counts as held once its press state passes this.
    static constexpr float HELD_THRESHOLD = 0.5f;

    /// One of the widget's controls.
    struct Control {
        /// Top-left corner, local to the widget (the fire button's is in world units).
        engine::Vec2 position;
        engine::Vec2 size;
        bool visible = false;
        bool down = false;
        float press_state = 0.0f;
        engine::Rect2 rect() const { return {position, size}; }
    };

    ShootUI();

    void enter_tree() override;
    void process(double delta) override;
    void input(engine::InputEvent& event) override;
    void draw(engine::Renderer& renderer) override;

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

    /// The fire button (`position` in world units) and the steering group's left, fire and
    /// right controls (local to the widget).
    Control b_shoot;
    Control steer_left, steer_fire, steer_right;

    engine::Signal<> fire_pressed;
    engine::Signal<double> left_held;
    engine::Signal<double> right_held;

    /// The rectangle covering the steering group, in world units.
    engine::Rect2 steering_bounds() const;
    engine::Rect2 fire_button_rect() const;

private:
    void _on_popup_state_changed(bool open);
    void _pointer(engine::Vec2 world, bool pressed);
    void _place();
};

}  // namespace game
