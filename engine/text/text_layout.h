#pragma once
// Lays rich text out into positioned glyph and image quads: line breaks, word wrapping (between
// words, and between any two CJK characters), alignment and mixed sizes on one baseline.

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"

namespace engine {

/// The most glyphs and images one layout places: no label shows more, and a runaway text (a
/// broken translation, a pasted novel) must not stall drawing.
inline constexpr size_t MAX_LAID_CHARACTERS = 20'000;

enum class HAlign { LEFT, CENTER, RIGHT };

struct LaidGlyph {
    uint32_t page = 0;
    Rect2 source;
    Rect2 dest;  ///< relative to the layout's top-left
    Color color;
    bool colored = false;  ///< keeps its own colours (emoji)
    int style = 0;         ///< index into TextLayout::styles
    int char_index = 0;    ///< order of appearance, for progressive reveal
    int line = 0;
};

struct LaidImage {
    RichImage image;
    Rect2 dest;
    int style = 0;
    int char_index = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidImage> images;
    std::vector<TextStyle> styles;
    std::vector<float> line_tops;
    Vec2 size;           ///< the content size
    int char_count = 0;  ///< characters and images, for the visible ratio
};

struct LayoutOptions {
    int font_size = 16;
    float max_width = 0.0f;  ///< 0: no wrapping
    HAlign align = HAlign::LEFT;
    Color color = Color::white();
    float line_spacing = 0.0f;
};

/// A layout kept until it is invalidated or asked for at another wrap width.
class TextLayoutCache {
public:
    void invalidate() { layout_.reset(); }
    /// The kept layout for `width`, made by `make(width)` when there is none.
    template <class Make>
    const TextLayout& get(float width, Make&& make) {
        if (!layout_ || width != width_) {
            layout_ = make(width);
            width_ = width;
        }
        return *layout_;
    }

private:
    std::optional<TextLayout> layout_;
    float width_ = -1.0f;
};

TextLayout layout_rich_text(const std::vector<RichItem>& items, const LayoutOptions& options,
                            FontLibrary& fonts = FontLibrary::get(),
                            GlyphAtlas& atlas = GlyphAtlas::get());

}  // namespace engine
