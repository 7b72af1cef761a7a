#pragma once
// A vertical scroll view for touch and wheel: drag the content with a finger or the mouse, fling
// it (it coasts and slows), roll the wheel; pulled past either end it stretches with rising
// resistance and springs back when let go. It reads the pointer without taking it, so the
// buttons and toggles in the content still work (a toggle ignores a press that scrolled).
//     auto& view = panel.add_child<CustomScrollView>();
//     auto& list = view.add_child<engine::VBoxContainer>();
//     view.set_content(&list);
//     ... fill the list, then view._mark_bounds_dirty();

#include "engine/ui/control.h"

namespace game {

class CustomScrollView : public engine::Control {
public:
    static constexpr float WHEEL_STEP = 80.0f;
    /// Room left below the content's end.
    static constexpr float END_PAD = 50.0f;

    explicit CustomScrollView(std::string name = "CustomScrollView");

    /// The control that scrolls, a child of the view; without one the view does nothing.
    void set_content(engine::Control* new_content);
    void scroll_to_top();
    /// The content changed size: the limits are recomputed next frame.
    void _mark_bounds_dirty() { bounds_dirty_ = true; }
    void _scroll_by(float amount);

    float friction = 0.7f;
    bool do_clip = false;
    bool scroll_from_anywhere = false;
    float overscroll_distance = 80.0f;
    float overscroll_friction = 0.3f;
    float overscroll_spring = 12.0f;

    engine::Control* content = nullptr;
    float scroll_pos = 0.0f;
    float velocity = 0.0f;
    bool dragging = false;
    float last_touch_y = 0.0f;
    float min_scroll = 0.0f;
    float max_scroll = 0.0f;

protected:
    void size_changed() override { bounds_dirty_ = true; }

private:
    void input(engine::InputEvent& event) override;
    void process(double delta) override;

    void update_bounds();
    bool _takes(engine::Vec2 screen_point) const;

    bool bounds_dirty_ = true;
    bool to_top_ = false;
    bool told_missing_ = false;
    double frame_time_ = 1.0 / 60.0;
};

}  // namespace game
