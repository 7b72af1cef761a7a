/*
 * Asks a yes-or-no question in a reusable popup and gives each question its own signal.
 * open_menu() replaces the signal and shows the current texts, so callers set those first and
 * connect to selected() after opening. A press emits the answer and then closes; closing without
 * an answer replaces the signal, which lets go of its handlers.
 */
#include "game/ui/confirm_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);

}  // namespace

ConfirmPopup::ConfirmPopup()
    : CustomPopupMenu("ConfirmPopup"), question_(std::make_shared<engine::Signal<bool>>()) {
    description_label = &body->add_child<engine::RichTextLabel>("", "Description");
    description_label->set_fit_content(true);
    description_label->set_font_size(22);
    description_label->set_default_color(TEXT_COLOR);
    description_label->set_horizontal_alignment(engine::HAlign::CENTER);
    description_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    yes_button = &add_button("UI_YES", Colors::PRESETS::POSITIVE);
    no_button = &add_button("UI_NO", Colors::PRESETS::NEGATIVE);
    no_button->is_negative = true;
    yes_button->pressed.connect(this, [this] { _answer(true); });
    no_button->pressed.connect(this, [this] { _answer(false); });
}

bool ConfirmPopup::open_menu(double) {
    // A new question: whatever still listens to the last one hears nothing of this one.
    question_ = std::make_shared<engine::Signal<bool>>();
    answered_ = false;
    ++question_number_;
    set_title(text_title);
    description_label->set_text(engine::TranslationServer::get().translate(text_description));
    description_label->set_visible(!text_description.empty());
    no_button->set_visible(!is_only_confirm);
    // Set at each open, because the same button serves both kinds and would keep the last notice's
    // caption.
    yes_button->set_text(is_only_confirm ? "UI_OKAY" : "UI_YES");
    return CustomPopupMenu::open_menu(0.0);
}

bool ConfirmPopup::close_menu(bool play_sound) {
    // When the base menu does not close, the question stays open with its handlers.
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    if (!answered_) {
        answered_ = true;
        question_ = std::make_shared<engine::Signal<bool>>();
    }
    return true;
}

void ConfirmPopup::_answer(bool ok) {
    // `answered_` starts true, so nothing is emitted before the first open, and a second press on
    // the same question is ignored.
    if (answered_ || !is_open) return;
    // Set before emitting, so a handler that closes the popup is not taken for a dismissal.
    answered_ = true;
    // Kept alive through the emission: a handler may ask the next question at once.
    std::shared_ptr<engine::Signal<bool>> question = question_;
    question->emit(ok);
    close_menu();
}

}  // namespace game
