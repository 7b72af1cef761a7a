// The interface face each locale takes, and that each face draws its languages' letters
// itself rather than leaving them to a fallback face.

#include "game/ui/locale_font.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace game {
namespace {

using Script = LocaleFont::Script;

// Checks the script, the face index and the two font paths together, since a locale that got the
// right script with the wrong index would still draw another region's letter shapes.
TEST(LocaleFont, EachLocaleTakesTheFaceOfItsScript) {
    struct Case {
        const char* locale;
        Script script;
        int face_index;
    };
    // The Chinese and Japanese rows share one script and differ only by index. A bare "zh"
    // resolves to the same face as "zh_CN".
    const Case cases[] = {
        {"en", Script::LATIN, 0},
        {"de", Script::LATIN, 0},
        {"es", Script::LATIN, 0},
        {"be", Script::LATIN, 0},  // Belarusian keeps the Latin face
        {"ko", Script::LATIN, 0},  // and so does Korean, drawn by the fallbacks
        {"ru", Script::CYRILLIC, 0},
        {"uk", Script::CYRILLIC, 0},
        {"zh", Script::CJK, LocaleFont::CJK_SIMPLIFIED_CHINESE},
        {"zh_CN", Script::CJK, LocaleFont::CJK_SIMPLIFIED_CHINESE},
        {"zh_TW", Script::CJK, LocaleFont::CJK_TRADITIONAL_CHINESE},
        {"zh_HK", Script::CJK, LocaleFont::CJK_HONG_KONG},
        {"ja", Script::CJK, LocaleFont::CJK_JAPANESE},
    };
    for (const Case& c : cases) {
        LocaleFont face = LocaleFont::for_locale(c.locale);
        EXPECT_EQ(face.script, c.script) << c.locale;
        EXPECT_EQ(face.face_index, c.face_index) << c.locale;
        // An empty path means the locale brings no face of its own. Both weights must agree on it:
        // a Latin locale leaves the two paths empty, any other fills both.
        EXPECT_EQ(face.path.empty(), c.script == Script::LATIN) << c.locale;
        EXPECT_EQ(face.bold_path.empty(), c.script == Script::LATIN) << c.locale;
    }
}

TEST(LocaleFont, EveryFaceHasTheLettersOfItsLanguages) {
    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {"de", "Größe"},
        {"es", "¿Señal?"},
        {"ru", "Настройки ЁЖЩ ёжщ"},
        {"uk", "Налаштування ЇЄІҐ"},
        {"zh_CN", "设置语言"},
        {"ja", "設定 ことば カタカナ"},
    };
    engine::FontLibrary fonts;
    for (const Case& c : cases) {
        LocaleFont face = LocaleFont::for_locale(c.locale);
        for (bool bold : {false, true}) {
            // An empty path is replaced by the engine's default font of the same weight, so Latin
            // rows check the default files.
            const std::string& path = face.path.empty()
                                          ? engine::FontLibrary::default_font_path(bold)
                                          : (bold ? face.bold_path : face.path);
            engine::FontFace& file = fonts.face(path, face.face_index, 24);
            ASSERT_TRUE(file.is_valid()) << path;
            for (char32_t cp : engine::utf8_decode(c.text)) {
                // The lookup asks this one file, so a letter that only a fallback could draw fails
                // here. Spaces are exempt, and a failure names the code point in hexadecimal.
                EXPECT_TRUE(cp == U' ' || file.has_glyph(cp))
                    << c.locale << " U+" << std::hex << static_cast<uint32_t>(cp);
            }
        }
    }
}

}  // namespace
}  // namespace game
