#pragma once
// An on/off toggle on the game's button face: it stays sunk while on and shows a tick, and
// stands up with a cross while off. A click flips it, plays "button_pos" when it turns on and
// "button_neg" when it turns off, and emits `toggled` (the engine button's signal) with the new
// state. A click whose press began before the toggle moved by more than
// `scroll_cancel_threshold` (its list was scrolled under the finger) flips nothing.
//     auto& music = row.add_child<CustomToggle>("UI_MUSIC", settings.music_on);
//     music.toggled.connect(this, [](bool on) { ... });

#include "game/ui/custom_button.h"

namespace game {

class CustomToggle : public CustomButton {
public:
    static constexpr float PRESS_STEP = 0.5f;
    static constexpr float COLOR_STEP = 0.3f;
    static constexpr float HELD_WHITEN = 0.4f;

    explicit CustomToggle(std::string text = "", bool active = false,
                          std::optional<Colors::PRESETS> preset = Colors::PRESETS::SETTINGS,
                          std::string name = "CustomToggle");

    /// Sets the state without a signal or a sound.
    void update_state(bool state);
    void set_hide_icon(bool hide);

    void draw_control(engine::Renderer& renderer) override;

    bool active = false;
    bool hide_icon = false;
    float scroll_cancel_threshold = 10.0f;

protected:
    void on_click() override;
    void on_down() override;
    void on_up() override {}
    void ease_face(double delta) override;

private:
    engine::Vec2 press_origin_;
    bool tracking_ = false;
};

}  // namespace game
