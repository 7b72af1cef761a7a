#pragma once
// What the drawer's buttons share, a cosmetic's and a sticker's alike: a square that tells a tap
// (a left press let go less than TAP_MAX_DRIFT from where it began, so a drag that scrolls the
// drawer is none) from a drag, an outline, a lock while locked and an alert dot for an unlock not
// yet seen, both rocking on the game's clock; the alert shrinks away once seen.

#include "engine/ui/control.h"

#include <optional>
#include <string>

namespace game {

class DrawerOption : public engine::Control {
public:
    static constexpr float TAP_MAX_DRIFT = 10.0f;
    static constexpr engine::Vec2 SIZE{112.0f, 112.0f};
    static constexpr float ICON_ROCK = 0.1f;
    static constexpr float ALERT_SHRINK = 20.0f;

    explicit DrawerOption(std::string name);

    void gui_input(engine::InputEvent& event) override;
    void draw_control(engine::Renderer& renderer) override;

    bool locked = false;
    bool outlined = false;
    bool alert_visible = false;

protected:
    /// The picture inside the frame.
    virtual void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) = 0;
    /// A tap; the option has marked its unlock seen first when it is unlocked.
    virtual void on_tap() = 0;
    /// Starts the alert shrinking away.
    void hide_alert() { alert_hiding_ = true; }
    /// Drawn over the picture, under the icons.
    virtual void draw_marks(engine::Renderer& /*renderer*/) {}

private:
    void process(double delta) override;

    std::optional<engine::Vec2> pressed_at_;
    bool alert_hiding_ = false;
    float alert_scale_ = 1.0f;
};

}  // namespace game
