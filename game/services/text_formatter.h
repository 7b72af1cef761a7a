#pragma once
// Turns the game's markup in translated texts into rich-text markup: keyword tokens ("#BURN")
// become small tinted icons, colour tags ("[tech]..[/tech]") coloured and sometimes waving runs.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextFormatter {
public:
    struct Keyword {
        const char* token;
        const char* icon;
        const char* color;
        /// Translation keys of the hover card's keyword panel; null for keywords it skips.
        const char* title_key;
        const char* desc_key;
    };
    struct ColorTag {
        const char* tag;
        const char* color;
        bool waves;
    };

    /// In replacement order; the order is also the order of `extract_keywords`.
    static const std::array<Keyword, 27> KEYWORD_CONFIG;
    static const std::array<ColorTag, 30> FORMAT_CONFIG;

    /// The rich-text form of a text in the game's markup.
    static std::string format(std::string_view text);
    /// The keywords that occur in the text, each once, in table order.
    static std::vector<const Keyword*> extract_keywords(std::string_view text);
    /// Characters left after removing inline images and every bracket tag: what a speech bubble
    /// types out.
    static int calculate_text_length(std::string_view text);
    /// The icon markup of a keyword.
    static std::string icon_markup(const Keyword& keyword);
};

}  // namespace game
