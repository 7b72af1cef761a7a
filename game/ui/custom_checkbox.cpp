/*
 * Turns the push button into a toggle by switching on the engine button's toggle mode and drawing
 * a box, with a tick when on, over the normal face. The pressed state is the only record of the
 * tick; toggled triggers a new caption so that its waving matches.
 */
#include "game/ui/custom_checkbox.h"

#include "engine/render/renderer.h"

#include "game/ui/wiggle_label.h"

namespace game {

namespace {

constexpr float BOX = 24.0f;
constexpr float BOX_LEFT = 14.0f;

}  // namespace

CustomCheckbox::CustomCheckbox(std::string text, std::optional<Colors::PRESETS> preset,
                               std::string name)
    : CustomButton(std::move(text), preset, std::move(name)) {
    set_toggle_mode(true);
    // Leaves 14 + 24 + 10 = 48 for the box and its gap. The base constructor laid the caption out
    // with the default margin, so refresh_caption must run again after this.
    caption_left = BOX_LEFT + BOX + 10.0f;
    toggled.connect(this, [this](bool) { refresh_caption(disabled()); });
    refresh_caption(false);
}

void CustomCheckbox::refresh_caption(bool still) {
    // The caption waves only when ticked and not asked to be still, so a disabled box stands still
    // even while ticked.
    caption_->set_text_w(text, still || !is_on() ? 0.0f : WiggleLabel::NORMAL_AMP);
    update_minimum_size();
    place_caption();
}

void CustomCheckbox::draw_control(engine::Renderer& renderer) {
    CustomButton::draw_control(renderer);
    const float face_h = get_size().y - ButtonFace::DEPTH;
    const engine::Rect2 box{{BOX_LEFT, face_.sink() + (face_h - BOX) * 0.5f}, {BOX, BOX}};
    // Rim and tick are darkened from the face's current colour, so they follow it as it eases.
    const engine::Color rim = face_.current.lerp(engine::Color(0, 0, 0, 1), 0.55f);
    renderer.draw_rounded_rect(box, engine::CornerRadii(6.0f), rim);
    renderer.draw_rounded_rect(box.grown(-3.0f), engine::CornerRadii(4.0f),
                               engine::Color::from_rgba8(0xf4, 0xf1, 0xe8));
    if (!is_on()) return;
    const engine::Vec2 o = box.position;
    // The points are offsets within the 24-unit box, so a change of BOX needs new ones.
    const engine::Vec2 tick[] = {o + engine::Vec2{5.5f, 12.5f}, o + engine::Vec2{10.0f, 17.5f},
                                 o + engine::Vec2{19.0f, 6.5f}};
    renderer.draw_polyline(tick, face_.current.lerp(engine::Color(0, 0, 0, 1), 0.2f), 4.0f);
}

}  // namespace game
