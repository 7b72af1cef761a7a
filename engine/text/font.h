#pragma once
// Fonts with a fallback chain. A Font is the chain at one pixel size: each character is drawn by
// the first face that has it (the interface font, then CJK, then colour emoji). The primary face
// can be swapped at run time (the locale chooses a Latin, Cyrillic or CJK interface font).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// A glyph rasterized to straight RGBA pixels. Ordinary glyphs are white with coverage in alpha
/// (so they take any tint); colour glyphs (emoji) keep their colours.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba;  ///< 0xAABBGGRR, row by row
    float offset_x = 0.0f;       ///< from the pen position to the bitmap's left edge
    float offset_y = 0.0f;       ///< from the line's top to the bitmap's top edge
    float advance = 0.0f;
    bool colored = false;
};

class CharacterMap;
class MappedFile;

/// One font file at one pixel size.
class FontFace {
public:
    FontFace(std::string path, int face_index, int pixel_size);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool is_valid() const { return font_ != nullptr; }
    bool has_glyph(char32_t cp) const;
    GlyphBitmap render(char32_t cp) const;
    /// Renders a whole run with the font's own shaping, so sequences (keycaps, joined emoji)
    /// become their single pictures.
    GlyphBitmap render_shaped(std::string_view utf8) const;
    float advance(char32_t cp) const;
    float kerning(char32_t left, char32_t right) const;
    float ascent() const;
    float line_height() const;
    int pixel_size() const { return pixel_size_; }
    /// A colour bitmap face (emoji).
    bool is_color() const { return color_; }
    const std::string& path() const { return path_; }
    uint32_t id() const { return id_; }

private:
    std::string path_;
    int pixel_size_;
    std::shared_ptr<const MappedFile> file_;  // shared by the faces of one file
    TTF_Font* font_ = nullptr;
    float scale_ = 1.0f;  // bitmap-only faces (emoji) render at their strike size and scale down
    bool color_ = false;
    uint32_t id_;
};

class FontLibrary;

/// A fallback chain at one pixel size. Only its first face that opens is opened with it: a
/// fallback opens when a character first reaches it, since a large fallback file (CJK, emoji)
/// costs far more to open than a whole interface's text to lay out.
class Font {
public:
    struct Source {
        std::string path;
        int face_index = 0;
    };

    Font(FontLibrary& library, std::vector<Source> sources, int pixel_size);

    /// The face that draws `cp`; the primary face when none has it (it shows its missing box).
    /// With `emoji_presentation` (the character is followed by U+FE0F) a colour face that has
    /// it wins over text faces.
    FontFace* face_for(char32_t cp, bool emoji_presentation = false) const;
    float ascent() const;
    float line_height() const;
    int pixel_size() const { return pixel_size_; }
    bool is_valid() const { return primary_ != nullptr; }

private:
    /// The face of `sources_[i]`, opened on first use; null when it does not open.
    FontFace* face_at(size_t i) const;
    /// Whether `sources_[i]` is worth a look for `cp`: it is open, or its file may have `cp`.
    bool _may_draw(size_t i, char32_t cp) const;

    FontLibrary* library_;
    std::vector<Source> sources_;
    mutable std::vector<FontFace*> faces_;  // parallel to sources_, null until opened
    mutable std::vector<bool> opened_;
    FontFace* primary_ = nullptr;
    int pixel_size_;
};

/// Opens and caches faces and chains. One per program; tests may make their own.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    static FontLibrary& get();

    /// The interface font: the primary face of every chain, then the fallbacks.
    Font& font(int pixel_size, bool bold = false);
    /// Swaps the primary font file (for example on a change of locale), with the file bold text
    /// takes (`path` itself when empty); both at `face_index` of their collections. An empty
    /// `path` restores the default. Emits `fonts_changed`.
    void set_primary_font(const std::string& path, int face_index = 0,
                          const std::string& bold_path = "");
    const std::string& primary_font() const { return primary_path_; }
    Signal<> fonts_changed;

    /// Renders a short text of emoji (or any characters) into one RGBA image of `pixel_size`
    /// height, centred; used to bake item faces.
    GlyphBitmap render_text_image(std::string_view utf8, int pixel_size);

    static std::string default_font_path(bool bold = false);
    static std::string cjk_font_path(bool bold = false);
    /// The display cut of the default face: its letters are set closer, for long words.
    static std::string display_font_path(bool bold = false);
    static std::string emoji_font_path();

    /// One file's face at one size, opened once and kept.
    FontFace& face(const std::string& path, int index, int size);
    /// False only when the file's face `index` surely has no glyph for `cp`, read from its
    /// character map without opening a face.
    bool may_have(const std::string& path, int index, char32_t cp);
    /// How many faces were opened (valid or not).
    size_t face_count() const { return faces_.size(); }

private:
    std::string primary_path_;
    std::string primary_bold_path_;
    int primary_index_ = 0;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts_;
    /// The character maps of the files asked about, with the mappings they read from.
    struct Coverage {
        std::shared_ptr<const MappedFile> file;
        std::unique_ptr<CharacterMap> map;
    };
    std::map<std::string, Coverage> coverage_;
};

}  // namespace engine
