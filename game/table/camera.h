#pragma once
// The game scene's camera: fits the table and the interface bands into any window, portrait or
// landscape; gives world and screen anchors near the view's edges (inside the phone's safe area);
// glides between positions and tells waiting code when a glide arrives; adds a screen shake and a
// short recoil on top.
//
// World units x zoom = pixels. World y grows downward, so "top" is the smaller y.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/camera_2d.h"
#include "game/services/global.h"
#include "game/services/world_view.h"

namespace game {

/// Left, top, right and bottom insets in world units.
struct SafeInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool operator==(const SafeInsets&) const = default;
};

class Camera : public engine::Camera2D, public WorldView {
public:
    static constexpr engine::Vec2 TABLE_SIZE{645.0f, 930.0f};
    static constexpr float PORTRAIT_ASPECT_THRESHOLD = 1.0f;
    static constexpr float LANDSCAPE_SIDE_UI = 250.0f;
    static constexpr float PORTRAIT_VERTICAL_UI = 200.0f;
    static constexpr float MOVE_THRESHOLD = 2.0f;
    static constexpr float CORNER_PAD = 30.0f;
    static constexpr float CENTER_PAD = 60.0f;
    static constexpr float TOP_RIGHT_SCREEN_PAD = 100.0f;

    Camera();

    void enter_tree() override;
    void exit_tree() override;

    // --- fitting -------------------------------------------------------------------------------
    /// Refits zoom and insets to the window's current size and announces the zoom.
    void _on_size_changed();
    /// The window's size in pixels; refits. In a tree the camera follows the tree's viewport
    /// size by itself.
    void set_window_size(engine::Vec2 pixels);
    /// Phones and tablets only: the display's safe area and the screen's size in screen pixels.
    /// Elsewhere the insets stay zero. Takes effect at the next refit.
    void set_safe_area(engine::Rect2 safe_area, engine::Vec2 screen_size);

    engine::Vec2 viewport_size;
    engine::Vec2 zoom{1.0f, 1.0f};
    SafeInsets safe_insets;
    bool is_portrait() const {
        return viewport_size.y > 0 && viewport_size.x / viewport_size.y < PORTRAIT_ASPECT_THRESHOLD;
    }

    // --- glide, shake, push --------------------------------------------------------------------
    void move(engine::Vec2 pos) { target_ = pos; }
    void go_to_pos(engine::Vec2 pos) { move(pos); }
    /// Resumes on the frame the glide arrives; at once when it already has.
    engine::Task<> wait_for_move();
    bool has_arrived() const { return (target_ - logic_).length_squared() <= MOVE_THRESHOLD; }
    /// Jitters the view by up to one unit for `time` seconds, if the player allows shakes.
    void shake(double time);
    /// Pushes the view by `amount` along `direction`; the push eases away.
    void push(float amount, engine::Vec2 direction) { push_ = direction * amount; }
    /// Puts the camera somewhere at once, with no glide.
    void set_logic_position(engine::Vec2 pos);
    engine::Signal<> move_completed;

    /// Where the view is drawn from: the glide's position plus shake and push.
    engine::Vec2 position() const { return logic_ + shake_offset_ + push_; }
    engine::Vec2 logic_position() const { return logic_; }
    engine::Vec2 target_position() const { return target_; }

    // --- anchors -------------------------------------------------------------------------------
    engine::Vec2 get_top_left() const;
    engine::Vec2 get_top_right() const;
    engine::Vec2 get_bottom_left() const;
    engine::Vec2 get_top_center() const;
    /// Moved up by half the bottom inset only.
    engine::Vec2 get_bottom_center() const;
    /// Pixels from the window's top-left corner for controls drawn in screen space.
    engine::Vec2 get_screen_ui_position(UIAlign align, float pad = 0.0f) const;
    /// Half the view's size in world units.
    engine::Vec2 half_extent() const;

    /// The screen pixel of a world point, and back.
    engine::Vec2 world_to_screen(engine::Vec2 world) const override;
    engine::Vec2 screen_to_world(engine::Vec2 screen) const override;
    engine::Vec2 ui_anchor(UIAlign align, engine::Vec2 offset) const override;
    engine::Vec2 screen_size() const override { return viewport_size; }

protected:
    void viewport_resized() override;

private:
    void process(double delta) override;

    engine::Vec2 logic_;
    engine::Vec2 target_;
    engine::Vec2 shake_offset_;
    double shake_timer_ = 0.0;
    engine::Vec2 push_;
    engine::Rect2 safe_area_;
    engine::Vec2 screen_size_;
    bool has_safe_area_ = false;
};

}  // namespace game
