/*
 * Chooses font files and a face index from the prefix of a locale name, so regional forms such as
 * "ru_RU" follow their language.
 */
#include "game/ui/locale_font.h"

#include "engine/text/font.h"

namespace game {

namespace {

bool starts(std::string_view locale, std::string_view prefix) {
    // substr stops at the end, so a locale shorter than the prefix simply fails to match.
    return locale.substr(0, prefix.size()) == prefix;
}

int cjk_member(std::string_view locale) {
    if (starts(locale, "ja")) return LocaleFont::CJK_JAPANESE;
    if (starts(locale, "zh_HK")) return LocaleFont::CJK_HONG_KONG;
    if (starts(locale, "zh_TW") || starts(locale, "zh_Hant"))
        return LocaleFont::CJK_TRADITIONAL_CHINESE;
    // Plain "zh" and every other Chinese form not matched above end here.
    return LocaleFont::CJK_SIMPLIFIED_CHINESE;
}

}  // namespace

LocaleFont LocaleFont::for_locale(std::string_view locale) {
    using engine::FontLibrary;
    if (starts(locale, "zh") || starts(locale, "ja"))
        return {Script::CJK, FontLibrary::cjk_font_path(), FontLibrary::cjk_font_path(true),
                cjk_member(locale)};
    if (starts(locale, "ru") || starts(locale, "uk"))
        return {Script::CYRILLIC, FontLibrary::display_font_path(),
                FontLibrary::display_font_path(true), 0};
    // The default members stand for the Latin face: empty paths and index 0.
    return {};
}

}  // namespace game
