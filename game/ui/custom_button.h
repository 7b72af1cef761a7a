#pragma once
// The game's push button: a chunky face in a colour (or a colour preset) with a waving caption
// from a translation key, an optional icon and an optional wobbling alert mark. It sinks while
// held and greys out, with a still caption, when disabled.
//
// A screen makes one, sets its caption and colour and listens to `pressed`:
//     auto& play = box.add_child<CustomButton>("UI_PLAY", Colors::PRESETS::POSITIVE);
//     play.pressed.connect(this, [this] { _on_play(); });
// Mouse, touch, and the accept action of a focused button (Enter, Space, a pad's A) press it;
// keyboard and controller navigation reach it like any focusable control, and the focused
// button wears a ring. A click plays "button_pos", or "button_neg" for a negative button.

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/base_button.h"
#include "game/services/colors.h"
#include "game/ui/button_face.h"

namespace game {

class WiggleLabel;

class CustomButton : public engine::BaseButton {
public:
    static constexpr float PRESS_RATE = 0.5f;
    static constexpr float COLOR_RATE = 0.3f;
    static constexpr float HELD_WHITEN = 0.1f;

    explicit CustomButton(std::string text = "",
                          std::optional<Colors::PRESETS> preset = Colors::PRESETS::POSITIVE,
                          std::string name = "CustomButton");

    void set_text(std::string string);
    void set_icon(std::string string);
    /// A disabled button takes no press: it neither sinks nor emits nor sounds.
    void set_disabled(bool is_disabled);
    void set_alert(bool on);
    /// The face colour (and the preset it came from, none for a colour of its own).
    void set_color(engine::Color new_color);
    void set_color_preset(Colors::PRESETS preset);

    bool disabled() const { return is_disabled(); }
    const std::string& get_text() const { return text; }
    WiggleLabel& caption() const { return *caption_; }
    const ButtonFace& face() const { return face_; }

    void ready() override;
    void draw_control(engine::Renderer& renderer) override;
    void draw_focus_indicator(engine::Renderer& renderer) override;
    engine::Vec2 get_minimum_size() const override;

    std::string text;
    std::string icon;
    bool is_negative = false;
    bool is_alert = false;

    /// Every rendered frame while the face is more than half pressed, with the frame time.
    engine::Signal<double> held;

protected:
    void size_changed() override;
    /// The caption as it stands now: waving unless `still`.
    virtual void refresh_caption(bool still);
    /// Centres the caption on the face, right of `caption_left`.
    void place_caption();

    static constexpr float PAD_X = 22.0f;
    float caption_left = PAD_X;
    ButtonFace face_;
    WiggleLabel* caption_ = nullptr;

    /// What a click of an enabled button does besides `pressed`: its sound.
    virtual void on_click();
    /// The press going down and coming up: the face follows it.
    virtual void on_down() { face_.tpress = 1.0f; }
    virtual void on_up() { face_.tpress = 0.0f; }
    /// Eases the face for one frame and reports `held`.
    virtual void ease_face(double delta);

private:
    void process(double delta) override;
};

}  // namespace game
