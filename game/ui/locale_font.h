#pragma once
// The interface face a locale's texts are set in: the Latin face for most languages, a
// Cyrillic one for Russian and Ukrainian, and the Chinese-Japanese collection, at the member
// drawn for the language (Simplified or Traditional Chinese, Japanese), for Chinese and
// Japanese. Korean and Belarusian keep the Latin face; their letters come from its fallbacks.

#include <string>
#include <string_view>

namespace game {

struct LocaleFont {
    enum class Script { LATIN, CYRILLIC, CJK };

    /// The members of the Noto CJK collections, by index.
    static constexpr int CJK_JAPANESE = 0;
    static constexpr int CJK_SIMPLIFIED_CHINESE = 2;
    static constexpr int CJK_TRADITIONAL_CHINESE = 3;
    static constexpr int CJK_HONG_KONG = 4;

    Script script = Script::LATIN;
    /// The regular and bold files; empty for the font library's own face.
    std::string path;
    std::string bold_path;
    int face_index = 0;

    static LocaleFont for_locale(std::string_view locale);
};

}  // namespace game
