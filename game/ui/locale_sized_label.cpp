/*
 * Keeps a translated caption and its font size in step with the current locale. The constructor,
 * entering the tree and the locale signal all go through update_for_locale; after changing the
 * public key or sizes, call it to show them.
 */
#include "game/ui/locale_sized_label.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"

namespace game {

LocaleSizedLabel::LocaleSizedLabel(std::string key_, std::vector<std::string> langs_,
                                   std::string name)
    : engine::Label("", std::move(name)), key(std::move(key_)), langs(std::move(langs_)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    update_for_locale();
}

void LocaleSizedLabel::enter_tree() {
    engine::Label::enter_tree();
    engine::TranslationServer& translations = engine::TranslationServer::get();
    // Clears any earlier connection, so entering the tree again does not leave two callbacks.
    translations.locale_changed.disconnect_all(this);
    translations.locale_changed.connect(this, [this](const std::string&) { update_for_locale(); });
    update_for_locale();
}

void LocaleSizedLabel::update_for_locale() {
    engine::TranslationServer& translations = engine::TranslationServer::get();
    // Matches the whole locale name: "de" in the list does not cover "de_AT".
    bool minified = std::ranges::find(langs, translations.get_locale()) != langs.end();
    set_font_size(minified ? minified_size : normal_size);
    set_text(translations.translate(key));
}

}  // namespace game
