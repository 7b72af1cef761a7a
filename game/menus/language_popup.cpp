/*
 * Puts the list of languages into a clipped scroll view and hands a picked code to
 * SettingsManager, whose stored language is read back for the mark and the focus.
 */
#include "game/menus/language_popup.h"

#include "game/menus/language_list_selector.h"
#include "game/services/settings_manager.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_toggle.h"

namespace game {

namespace {

constexpr const char* TITLE = "UI_LANGUAGE";

}  // namespace

LanguagePopup::LanguagePopup() : CustomPopupMenu("LanguagePopup") {
    set_title(TITLE);
    scroll_view = &body->add_child<CustomScrollView>("Languages");
    scroll_view->set_custom_minimum_size(LIST_SIZE);
    scroll_view->do_clip = true;
    lang_selector = &scroll_view->add_child<LanguageListSelector>();
    // The zero height lets the list grow with its toggles past the view, which then scrolls.
    lang_selector->set_custom_minimum_size({LIST_SIZE.x, 0.0f});
    scroll_view->set_content(lang_selector);
    lang_selector->selected.connect(
        this, [](const std::string& code) { SettingsManager::get().set_language(code); });
}

bool LanguagePopup::open_menu(double extra_delay) {
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    scroll_view->scroll_to_top();
    // Silent by default, so marking the language does not set it again.
    lang_selector->select(SettingsManager::get().language);
    return true;
}

engine::Control* LanguagePopup::default_focus() const {
    // Null when the current language is not listed; the base class then picks the focus.
    if (CustomToggle* current = lang_selector->toggle_of(SettingsManager::get().language))
        return current;
    return CustomPopupMenu::default_focus();
}

}  // namespace game
