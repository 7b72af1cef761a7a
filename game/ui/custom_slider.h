#pragma once
// A volume slider: a track with `pips` evenly spaced stops the value snaps to (0..1), a grabber
// that follows the pointer while held and grows under it, and a speaker icon that mutes (and
// unmutes to the middle) when pressed. A focused slider steps one pip with left and right (arrow
// keys, the pad) and mutes with the accept button. `value_changed` reports what the player
// changed; `set_value` changes it silently.
//     auto& music = row.add_child<CustomSlider>();
//     music.set_value(settings.music_volume);
//     music.value_changed.connect(this, [](float v) { ... });

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class CustomSlider : public engine::Control {
public:
    static constexpr float ICON_SIZE = 44.0f;
    static constexpr float GAP = 14.0f;
    static constexpr float GRABBER_SIZE = 30.0f;
    static constexpr float HELD_SCALE = 1.4f;

    explicit CustomSlider(int pips = 10, std::string name = "CustomSlider");

    /// Takes `v` (snapped) from the next frame on, without a signal.
    void set_value(float v);
    /// The step between pips; a slider of fewer than two pips has two.
    float step() const;
    float snap(float v) const;
    /// Sets the value as the player does: snapped, reported when it changed.
    void set_from_player(float v);
    /// Where pip `i` stands on the area, from its left edge.
    float pip_x(int i) const;
    int pip_count() const { return pips < 2 ? 2 : pips; }
    engine::Rect2 area_rect() const;
    engine::Rect2 icon_rect() const;

    void gui_input(engine::InputEvent& event) override;
    void draw_control(engine::Renderer& renderer) override;
    engine::Vec2 get_minimum_size() const override { return {260.0f, ICON_SIZE}; }

    int pips = 10;
    float val = 0.0f;
    bool held = false;
    float grabber_x = 0.0f;
    float grabber_scale = 1.0f;

    engine::Signal<float> value_changed;

private:
    void process(double delta) override;

    void press_icon();
    void set_from_pointer(float local_x);

    std::optional<float> pending_;
    bool placed_ = false;
};

}  // namespace game
