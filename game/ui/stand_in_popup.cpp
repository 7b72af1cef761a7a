#include "game/ui/stand_in_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

const engine::Color DETAIL_COLOR = engine::Color::from_rgba8(0xc9, 0xcd, 0xe4);

}  // namespace

StandInPopup::StandInPopup(std::string name, StandInLook look)
    : CustomPopupMenu(std::move(name)), _look(std::move(look)) {
    set_title(_look.title);
    _detail = &body->add_child<engine::RichTextLabel>("", "Detail");
    _detail->set_fit_content(true);
    _detail->set_font_size(22);
    _detail->set_default_color(DETAIL_COLOR);
    _detail->set_horizontal_alignment(engine::HAlign::CENTER);
    _detail->set_mouse_filter(engine::MouseFilter::IGNORE);
    _detail->hide();
    for (const StandInButton& b : _look.buttons) {
        CustomButton& button = add_button(b.text, b.preset);
        button.pressed.connect(this, [this, id = b.id] { press(id); });
        _buttons.emplace_back(b.id, &button);
    }
    set_closable(!_look.close_answer.empty());
}

CustomButton* StandInPopup::button(const std::string& id) const {
    for (const auto& [name, b] : _buttons)
        if (name == id) return b;
    return nullptr;
}

void StandInPopup::set_button_visible(const std::string& id, bool visible) {
    if (CustomButton* b = button(id)) b->set_visible(visible);
}

void StandInPopup::set_detail(const std::string& text) {
    _detail->set_text(engine::escape_rich_text(engine::TranslationServer::get().translate(text)));
    _detail->set_visible(!text.empty());
}

bool StandInPopup::open_menu(double extra_delay) {
    _answer = _look.close_answer;
    return CustomPopupMenu::open_menu(extra_delay);
}

bool StandInPopup::close_menu(bool play_sound) {
    if (!is_open || !CustomPopupMenu::close_menu(play_sound)) return false;
    if (!_answer.empty()) answered.emit(_answer);
    return true;
}

bool StandInPopup::press(const std::string& id) {
    CustomButton* b = button(id);
    if (!is_open || !b || !b->is_visible() || just_opened_or_closed) return false;
    _answer = id;
    return close_menu();
}

}  // namespace game
