/*
 * Adds an on/off state to the button: a click flips active, and the face is drawn sunk or raised
 * to match, with a tick or a cross. on_down notes where the toggle stood, and on_click compares
 * that with where it stands now to tell a click from a scroll. update_state is the shared way to
 * change the state; sound and signal come only from on_click.
 */
#include "game/ui/custom_toggle.h"

#include "engine/render/renderer.h"

#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr float ICON = 22.0f;
const engine::Color ON_COLOR = engine::Color::from_rgba8(0x5c, 0xd6, 0x6e);
const engine::Color OFF_COLOR = engine::Color::from_rgba8(0xf0, 0x5a, 0x5a);

}  // namespace

CustomToggle::CustomToggle(std::string text, bool start_active,
                           std::optional<Colors::PRESETS> preset, std::string name)
    : CustomButton(std::move(text), preset, std::move(name)) {
    update_state(start_active);
    // Copies the target into the current press, so a toggle that starts on is sunk at once instead
    // of easing down.
    face_.press = face_.tpress;
    refresh_caption(false);
}

void CustomToggle::set_hide_icon(bool hide) {
    hide_icon = hide;
    update_minimum_size();
}

void CustomToggle::update_state(bool state) {
    active = state;
    face_.tpress = active ? 1.0f : 0.0f;
}

void CustomToggle::on_down() {
    press_origin_ = get_global_position();
    tracking_ = true;
}

void CustomToggle::on_click() {
    // Measures how far the toggle itself travelled, not the pointer. A move of exactly the
    // threshold, 10 by default, still flips. tracking_ keeps a click with no recorded press from
    // being judged against an old origin.
    bool moved =
        tracking_ && (get_global_position() - press_origin_).length() > scroll_cancel_threshold;
    tracking_ = false;
    if (moved) return;
    // The state changes before the sound and the signal, so listeners that read active see the new
    // value.
    update_state(!active);
    AudioManager::get().play(active ? "button_pos" : "button_neg");
    toggled.emit(active);
}

void CustomToggle::ease_face(double) {
    face_.ease(PRESS_STEP, COLOR_STEP, disabled(), HELD_WHITEN);
}

void CustomToggle::draw_control(engine::Renderer& renderer) {
    CustomButton::draw_control(renderer);
    if (hide_icon) return;
    const engine::Vec2 size = get_size();
    const float face_h = size.y - ButtonFace::DEPTH;
    // Adding the face's sink moves the icon down together with the pressed face.
    const engine::Vec2 c{size.x - PAD_X * 0.5f - ICON * 0.5f, face_.sink() + face_h * 0.5f};
    renderer.draw_circle(c, ICON * 0.5f, engine::Color(0, 0, 0, 0.3f));
    const float r = ICON * 0.26f;
    if (active) {
        const engine::Vec2 tick[] = {c + engine::Vec2{-r, 0.0f},
                                     c + engine::Vec2{-r * 0.2f, r * 0.8f},
                                     c + engine::Vec2{r * 1.1f, -r * 0.8f}};
        renderer.draw_polyline(tick, ON_COLOR, 3.5f);
    } else {
        renderer.draw_line(c + engine::Vec2{-r, -r}, c + engine::Vec2{r, r}, OFF_COLOR, 3.5f);
        renderer.draw_line(c + engine::Vec2{-r, r}, c + engine::Vec2{r, -r}, OFF_COLOR, 3.5f);
    }
}

}  // namespace game
