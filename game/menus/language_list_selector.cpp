#include "game/menus/language_list_selector.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"
#include "game/ui/custom_toggle.h"

namespace game {

LanguageListSelector::LanguageListSelector(std::string name)
    : engine::BoxContainer(/*vertical=*/true, std::move(name)) {
    set_separation(10.0f);
}

void LanguageListSelector::ready() {
    if (codes.empty()) _build();
}

void LanguageListSelector::_build() {
    const engine::TranslationServer& translations = engine::TranslationServer::get();
    for (const std::string& code : translations.loaded_locales()) {
        // A locale that does not name itself is not a translation the player can read whole.
        std::string native = translations.translate_in(code, NATIVE_NAME_KEY);
        if (native.empty() || native == NATIVE_NAME_KEY) continue;
        // The caption is the name itself, which no translation holds as a key: every locale
        // shows it as written.
        auto& toggle = add_child<CustomToggle>(native, false, Colors::PRESETS::SETTINGS, code);
        toggle.set_hide_icon(true);
        toggle.set_custom_minimum_size({0.0f, TOGGLE_HEIGHT});
        toggle.toggled.connect(this, [this, code](bool) { select(code, /*silent=*/false); });
        codes.push_back(code);
        toggles_.push_back(&toggle);
    }
}

CustomToggle* LanguageListSelector::toggle_of(const std::string& code) const {
    auto it = std::ranges::find(codes, code);
    return it == codes.end() ? nullptr : toggles_[it - codes.begin()];
}

void LanguageListSelector::select(const std::string& code, bool silent) {
    for (size_t i = 0; i < codes.size(); ++i) toggles_[i]->update_state(codes[i] == code);
    if (!silent && toggle_of(code)) selected.emit(code);
}

}  // namespace game
