/*
 * Joins the engine button's press signals to a ButtonFace, which eases and draws, and a
 * WiggleLabel child, which shows the caption. Presses only set the face's target; process eases
 * towards it each visible frame and moves the caption along with the sinking face. Changes of
 * text, icon, language or disabled state go through refresh_caption, which also renews the minimum
 * size. Subclasses alter the behaviour through the virtual refresh_caption, on_click, on_down,
 * on_up and ease_face.
 */
#include "game/ui/custom_button.h"

#include <algorithm>
#include <cmath>

#include "engine/i18n/translation_server.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/ui/wiggle_label.h"

namespace game {

namespace {

constexpr float PAD_Y = 10.0f;
constexpr float ALERT_ROCK = 0.125f;
constexpr float ALERT_SPEED = 3.5f;
constexpr int CAPTION_SIZE = 22;

}  // namespace

CustomButton::CustomButton(std::string text_key, std::optional<Colors::PRESETS> preset,
                           std::string name)
    : engine::BaseButton(std::move(name)), text(std::move(text_key)) {
    // The button runs or pauses with its parent, so one inside a popup that always processes keeps
    // easing while the game is paused.
    set_process_mode(engine::ProcessMode::INHERIT);
    caption_ = &add_child<WiggleLabel>("Caption");
    caption_->set_font_size(CAPTION_SIZE);
    if (preset) set_color_preset(*preset);
    // In a constructor this call reaches CustomButton's own version, never an override, so a
    // subclass that overrides it must call it again from its own constructor.
    refresh_caption(false);
    face_.snap(false);
    // The lambdas call virtual methods when the signal fires, so overrides in subclasses do take
    // effect here.
    BaseButton::pressed.connect(this, [this] { on_click(); });
    button_down.connect(this, [this] { on_down(); });
    button_up.connect(this, [this] { on_up(); });
    // A caption in another language has another width: the button takes its size again.
    engine::TranslationServer::get().locale_changed.connect(
        this, [this](const std::string&) { refresh_caption(caption_->last_amp == 0.0f); });
}

void CustomButton::ready() {
    face_.snap(disabled());
    size_changed();
}

void CustomButton::set_color(engine::Color new_color) {
    face_.color = new_color;
}

void CustomButton::set_color_preset(Colors::PRESETS preset) {
    set_color(Colors::get().get_color(preset));
}

void CustomButton::set_text(std::string string) {
    text = std::move(string);
    refresh_caption(disabled());
}

void CustomButton::set_icon(std::string string) {
    icon = std::move(string);
    refresh_caption(disabled());
}

void CustomButton::set_disabled(bool is_disabled) {
    BaseButton::set_disabled(is_disabled);
    // Lets go of a press in progress, so the face rises again even if the button is disabled while
    // held down.
    if (is_disabled) face_.tpress = 0.0f;
    refresh_caption(is_disabled);
}

void CustomButton::set_alert(bool on) {
    is_alert = on;
}

void CustomButton::refresh_caption(bool still) {
    caption_->set_text_w(text, still ? 0.0f : WiggleLabel::NORMAL_AMP, icon);
    update_minimum_size();
    place_caption();
}

void CustomButton::on_click() {
    AudioManager::get().play(is_negative ? "button_neg" : "button_pos");
}

// The width counts caption_left rather than a second PAD_X, so a subclass that moves the caption
// right widens the button too. A caption 100 wide with the default 22 on both sides asks for 144.
engine::Vec2 CustomButton::get_minimum_size() const {
    engine::Vec2 caption = caption_->get_content_size();
    return {caption.x + caption_left + PAD_X, caption.y + 2.0f * PAD_Y + ButtonFace::DEPTH};
}

void CustomButton::size_changed() {
    place_caption();
}

void CustomButton::place_caption() {
    engine::Vec2 size = get_size();
    engine::Vec2 caption = caption_->get_content_size();
    float face_h = size.y - ButtonFace::DEPTH;
    // The label never gets less than the caption's own width, so on a button that is too narrow
    // the text runs over instead of being squeezed.
    float room = std::max(size.x - caption_left - PAD_X, caption.x);
    caption_->set_rect(
        {{caption_left, face_.sink() + (face_h - caption.y) * 0.5f}, {room, caption.y}});
}

void CustomButton::process(double delta) {
    if (!is_visible_in_tree()) return;
    const float before = face_.sink();
    ease_face(delta);
    // The caption is laid out again only in frames where the face has moved.
    if (face_.sink() != before) place_caption();
}

void CustomButton::ease_face(double delta) {
    // The rates are shares of the remaining way per frame at 60 frames a second: PRESS_RATE gives
    // 0.5 there and reaches the cap of 1 at 30. The cap keeps a long frame from overshooting the
    // target.
    const float k = std::min(PRESS_RATE * static_cast<float>(delta) * 60.0f, 1.0f);
    const float color_k = std::min(COLOR_RATE * static_cast<float>(delta) * 60.0f, 1.0f);
    face_.ease(k, color_k, disabled(), HELD_WHITEN);
    if (face_.press > 0.5f && !disabled()) held.emit(delta);
}

void CustomButton::draw_control(engine::Renderer& renderer) {
    engine::Rect2 rect{{}, get_size()};
    face_.draw(renderer, rect, is_hovered() && !disabled());
    if (is_alert) {
        // A disabled button's mark stands still and grey.
        float angle =
            disabled()
                ? 0.0f
                : ALERT_ROCK * static_cast<float>(std::sin(ALERT_SPEED * Global::get().global_t()));
        ButtonFace::draw_alert(renderer, {rect.size.x - 4.0f, face_.sink() + 4.0f}, angle,
                               disabled());
    }
}

void CustomButton::draw_focus_indicator(engine::Renderer& renderer) {
    ButtonFace::draw_focus(renderer, {{}, get_size()}, Global::get().global_t());
}

}  // namespace game
