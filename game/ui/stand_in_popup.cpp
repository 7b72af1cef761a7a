/*
 * Builds a popup from a description of its title and buttons, and reports one answer when it
 * closes. Opening loads the close answer, a press replaces it, and closing emits whichever is
 * held. Both ways out therefore end in close_menu.
 */
#include "game/ui/stand_in_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

const engine::Color DETAIL_COLOR = engine::Color::from_rgba8(0xc9, 0xcd, 0xe4);

}  // namespace

StandInPopup::StandInPopup(std::string name, StandInLook look)
    : CustomPopupMenu(std::move(name)), look_(std::move(look)) {
    set_title(look_.title);
    detail_ = &body->add_child<engine::RichTextLabel>("", "Detail");
    detail_->set_fit_content(true);
    detail_->set_font_size(22);
    detail_->set_default_color(DETAIL_COLOR);
    detail_->set_horizontal_alignment(engine::HAlign::CENTER);
    detail_->set_mouse_filter(engine::MouseFilter::IGNORE);
    detail_->hide();
    for (const StandInButton& b : look_.buttons) {
        CustomButton& button = add_button(b.text, b.preset);
        // The id is copied into the handler, which looks the button up again through press.
        button.pressed.connect(this, [this, id = b.id] { press(id); });
        buttons_.emplace_back(b.id, &button);
    }
    set_closable(!look_.close_answer.empty());
}

CustomButton* StandInPopup::button(const std::string& id) const {
    // With duplicate ids the first button added wins.
    for (const auto& [name, b] : buttons_)
        if (name == id) return b;
    return nullptr;
}

void StandInPopup::set_button_visible(const std::string& id, bool visible) {
    if (CustomButton* b = button(id)) b->set_visible(visible);
}

void StandInPopup::set_detail(const std::string& text) {
    // Escaped after translation, so markup characters in the translated text show as plain
    // characters.
    detail_->set_text(engine::escape_rich_text(engine::TranslationServer::get().translate(text)));
    detail_->set_visible(!text.empty());
}

bool StandInPopup::open_menu(double extra_delay) {
    // Reset on each opening, so an answer from an earlier one is not reported again.
    answer_ = look_.close_answer;
    return CustomPopupMenu::open_menu(extra_delay);
}

bool StandInPopup::close_menu(bool play_sound) {
    // A popup that is not open, or that the base class declines to close, emits nothing.
    if (!is_open || !CustomPopupMenu::close_menu(play_sound)) return false;
    if (!answer_.empty()) answered.emit(answer_);
    return true;
}

bool StandInPopup::press(const std::string& id) {
    CustomButton* b = button(id);
    if (!is_open || !b || !b->is_visible() || just_opened_or_closed) return false;
    // Must be set before close_menu, which emits it.
    answer_ = id;
    return close_menu();
}

}  // namespace game
