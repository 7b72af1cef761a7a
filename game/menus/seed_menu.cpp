/*
 * Builds a row with a check box and a text field over a warning line, and shows the field and the
 * warning just while the box is ticked. The constructor, reset() and the box's own toggles go
 * through on_toggled(). It ends by emitting seed_updated, which typing emits as well, so an owner
 * follows both with one connection.
 */
#include "game/menus/seed_menu.h"

#include "engine/i18n/translation_server.h"
#include "game/ui/custom_checkbox.h"

namespace game {

SeedMenu::SeedMenu() : engine::BoxContainer(true, "SeedMenu") {
    set_separation(8.0f);
    auto& row = add_child<engine::BoxContainer>(false, "Row");
    row.set_separation(12.0f);
    row.set_alignment(Alignment::CENTER);
    toggle = &row.add_child<CustomCheckbox>("UI_SEED");
    seed_field = &row.add_child<engine::LineEdit>("SeedField");
    seed_field->set_custom_minimum_size({260.0f, 0.0f});
    seed_field->set_max_length(MAX_SEED_LENGTH);
    seed_field->set_placeholder(engine::TranslationServer::get().translate("UI_SEED_HINT"));
    warning = &add_child<engine::RichTextLabel>("", "Warning");
    warning->set_fit_content(true);
    warning->set_font_size(18);
    warning->set_default_color(engine::Color::from_rgba8(0xff, 0xd8, 0x6a));
    warning->set_horizontal_alignment(engine::HAlign::CENTER);
    warning->set_mouse_filter(engine::MouseFilter::IGNORE);
    warning->set_text(engine::TranslationServer::get().translate("UI_SEED_WARNING"));
    toggle->toggled.connect(this, [this](bool on) { on_toggled(on); });
    seed_field->text_changed.connect(this, [this](const std::string&) { seed_updated.emit(); });
    // Run by hand once the children exist, as the handler uses them, so the row starts with the
    // field and the warning hidden.
    on_toggled(false);
}

bool SeedMenu::is_on() const {
    return toggle->is_on();
}

void SeedMenu::reset() {
    toggle->set_disabled(false);
    // Set without the signal, so the handler runs once, from the call below.
    toggle->set_pressed_no_signal(false);
    on_toggled(false);
}

void SeedMenu::set_disabled(bool disabled) {
    toggle->set_disabled(disabled);
    if (disabled) seed_field->clear();
}

void SeedMenu::on_toggled(bool on) {
    seed_field->set_visible(on);
    warning->set_visible(on);
    if (on) {
        // Switching on starts from an empty field: a seed typed earlier does not come back.
        seed_field->clear();
        seed_field->grab_focus();
    } else {
        seed_field->stop_editing();
    }
    seed_updated.emit();
}

}  // namespace game
