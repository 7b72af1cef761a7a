/*
 * Fills values and plural choices into translated texts. apply_plural_forms reads a number from
 * each value's text, puts the values in, then resolves each choice by that number and the locale.
 * The overloads without a locale ask the translation server for the current one.
 */
#include "game/rules/plural_rules.h"
#include "game/utils/utils.h"

#include "engine/i18n/translation_server.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace game::rules {

namespace {

bool starts_with_any(std::string_view locale, std::initializer_list<std::string_view> prefixes) {
    for (auto prefix : prefixes)
        if (locale.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// Replaces every "{<marker>:form/form/...}" with the form at `index`, the last form when the
// index runs past them. A choice needs at least one character before its closing brace.
void resolve_choices(std::string& text, std::string_view marker, int index) {
    // The colon keeps marker "p" from matching a "{p2:" choice.
    std::string opening = "{" + std::string(marker) + ":";
    size_t at = text.find(opening);
    while (at != std::string::npos) {
        size_t forms_start = at + opening.size();
        size_t close = text.find('}', forms_start);
        // An unclosed choice ends the pass and leaves the rest of the text as it stands.
        if (close == std::string::npos) return;
        if (close == forms_start) {
            // An empty choice stays in the text, so the search has to move past it or it would
            // find it again forever.
            at = text.find(opening, forms_start);
            continue;
        }
        std::string_view forms(text.data() + forms_start, close - forms_start);
        std::string_view form;
        int position = 0;
        for (size_t start = 0;; ++position) {
            size_t slash = forms.find('/', start);
            // For "ball/balls" at index 1, the first turn cuts "ball" and moves start to 5; the
            // second finds no slash and takes the rest, "balls".
            form = forms.substr(start, slash == std::string_view::npos ? slash : slash - start);
            if (position >= index || slash == std::string_view::npos) break;
            start = slash + 1;
        }
        // The form is a view into the text that replace is about to change, so it is copied first.
        std::string chosen(form);
        text.replace(at, close + 1 - at, chosen);
        at = text.find(opening, at + chosen.size());
    }
}

}  // namespace

double leading_number(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits_start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    }
    // A sign or a dot without digits is no number: "-" and "." give 0, while "5." and ".5" pass.
    if (i == digits_start || (i == digits_start + 1 && text[digits_start] == '.')) return 0.0;
    return std::strtod(std::string(text.substr(0, i)).c_str(), nullptr);
}

int get_plural_index(double value, std::string_view locale) {
    // The sign does not matter: -1 takes the same form as 1.
    double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    bool is_whole = whole == magnitude;
    if (starts_with_any(locale, {"zh", "ja", "ko"})) return 0;
    if (starts_with_any(locale, {"ru", "uk", "be"})) {
        if (!is_whole) return 1;
        int mod10 = static_cast<int>(std::fmod(whole, 10.0));
        int mod100 = static_cast<int>(std::fmod(whole, 100.0));
        // The teens are the exception: 21 takes form 0 and 22 form 1, but 11 and 12 both take form
        // 2.
        if (mod10 == 1 && mod100 != 11) return 0;
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 10 || mod100 >= 20)) return 1;
        return 2;
    }
    if (!is_whole) return 1;
    return whole == 1.0 ? 0 : 1;
}

std::string apply_plural_forms(std::string_view text, std::string_view value1,
                               std::string_view value2, std::string_view locale) {
    // A value not given counts as 1, and its placeholder stays in the text.
    double first = value1.empty() ? 1.0 : leading_number(value1);
    double second = value2.empty() ? 1.0 : leading_number(value2);
    std::string result(text);
    // Values go in before the choices are resolved: in "{p:{} ball/{} balls}" the brace of an
    // unfilled "{}" would be taken for the end of the choice.
    if (!value1.empty()) Utils::replace_all(result, "{}", value1);
    if (!value2.empty()) Utils::replace_all(result, "{2}", value2);
    resolve_choices(result, "p", get_plural_index(first, locale));
    resolve_choices(result, "p2", get_plural_index(second, locale));
    return result;
}

int get_plural_index(double value) {
    return get_plural_index(value, engine::TranslationServer::get().get_locale());
}

std::string apply_plural_forms(std::string_view text, std::string_view value1,
                               std::string_view value2) {
    return apply_plural_forms(text, value1, value2, engine::TranslationServer::get().get_locale());
}

std::string replace_line_breaks(std::string text) {
    Utils::replace_all(text, "[br]", "\n");
    return text;
}

}  // namespace game::rules
