/*
 * Works in three passes: items become units, one per glyph or image, grouped into paragraphs at
 * line breaks; paragraphs are wrapped into lines; lines are placed from top to bottom. Units hold
 * pointers into the items, the fonts and the atlas, so they serve only within the one call, while
 * the returned layout keeps source rectangles, page numbers and its own copy of the styles.
 * Glyphs, images and spaces share one running character index in placement order, which is what a
 * progressive reveal counts against.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

// Kana, Han ideographs, Hangul syllables, and the CJK punctuation and full-width blocks.
// Punctuation counts as well, so a line may break on either side of it.
bool is_cjk(char32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

/// One glyph or image waiting to be placed.
struct Unit {
    bool image = false;
    bool space = false;
    bool break_after = false;  // a line may end after this unit
    char32_t cp = 0;
    FontFace* face = nullptr;
    Font* font = nullptr;
    const AtlasGlyph* glyph = nullptr;
    // Set for images only; points into the caller's items.
    const RichItem* item = nullptr;
    int style = 0;
    // For a glyph this includes the kerning against the character before it; for an image it is
    // the width.
    float advance = 0.0f;
    float height = 0.0f;  // images: their height; glyphs: their font's line height
    float ascent = 0.0f;
    // Read from a line's first unit only, which decides for the whole line.
    bool centered = false;
};

}  // namespace

TextLayout layout_rich_text(const std::vector<RichItem>& items, const LayoutOptions& options,
                            FontLibrary& fonts, GlyphAtlas& atlas) {
    TextLayout out;
    // Starts with one paragraph so that `back()` is valid before any line break is met.
    std::vector<std::vector<Unit>> paragraphs(1);
    size_t units = 0;
    bool cut = false;
    // Asked only while an item or character is still waiting, so a text of exactly the limit
    // raises no warning. Once set, the flag stays set and ends both loops.
    auto full = [&] { return cut = cut || units >= MAX_LAID_CHARACTERS; };

    for (const RichItem& item : items) {
        if (full()) break;
        if (item.kind == RichItem::Kind::LINE_BREAK) {
            paragraphs.emplace_back();
            continue;
        }
        int style = static_cast<int>(out.styles.size());
        // One entry per item that is not a line break; the index taken just before is how units,
        // and later quads, find their style.
        out.styles.push_back(item.style);
        int size = item.style.font_size > 0 ? item.style.font_size : options.font_size;
        Font& font = fonts.font(size, item.style.bold);
        if (item.kind == RichItem::Kind::IMAGE) {
            Unit u;
            u.image = true;
            u.item = &item;
            u.style = style;
            // A missing dimension follows the given one: width 32 alone gives 32x32, height 24
            // alone gives 24x24, and neither gives a square of the font's line height.
            float h =
                item.image.height > 0 ? static_cast<float>(item.image.height) : font.line_height();
            float w = item.image.width > 0 ? static_cast<float>(item.image.width) : h;
            if (item.image.height <= 0 && item.image.width > 0) h = w;
            u.advance = w;
            u.height = h;
            u.ascent = font.ascent();
            u.font = &font;
            u.break_after = true;
            u.centered = item.style.centered;
            paragraphs.back().push_back(u);
            ++units;
            continue;
        }
        // Zero means no previous character, so there is no kerning across two items.
        char32_t prev = 0;
        for (size_t k = 0; k < item.text.size() && !full(); ++k) {
            char32_t cp = item.text[k];
            Unit u;
            u.cp = cp;
            u.font = &font;
            // U+FE0F is the variation selector that asks for the emoji form of the character
            // before it, so the choice of face needs this look ahead.
            u.face = font.face_for(cp, k + 1 < item.text.size() && item.text[k + 1] == 0xFE0F);
            // A character without a face makes no unit and takes no character index.
            if (!u.face) continue;
            // The address is used again when lines are placed, so atlas entries must stay where
            // they are while later glyphs are looked up.
            u.glyph = &atlas.glyph(*u.face, cp);
            u.style = style;
            u.advance = u.glyph->advance + (prev ? u.face->kerning(prev, cp) : 0.0f);
            u.height = font.line_height();
            u.ascent = font.ascent();
            u.space = cp == U' ';
            u.break_after = u.space || is_cjk(cp);
            u.centered = item.style.centered;
            // Also allows a break before a CJK character: in "ab" followed by an ideograph, the
            // line may end after the "b".
            if (is_cjk(cp) && !paragraphs.back().empty())
                paragraphs.back().back().break_after = true;
            paragraphs.back().push_back(u);
            ++units;
            prev = cp;
        }
    }

    if (cut) Log::warn("A text longer than %d characters is cut there", MAX_LAID_CHARACTERS);

    // Break paragraphs into lines.
    std::vector<std::vector<Unit>> lines;
    for (auto& para : paragraphs) {
        std::vector<Unit> line;
        float width = 0.0f;
        for (Unit& u : para) {
            // Spaces never start a wrap; they hang over the edge. With width 50 and advances of
            // 10, "aaa bbb" overflows at the second "b": the search stops after the space, "aaa "
            // becomes a line and "b" is carried over. A unit wider than the whole width still gets
            // placed, because an empty line never wraps.
            if (options.max_width > 0.0f && width + u.advance > options.max_width &&
                !line.empty() && !u.space) {
                // Move the unfinished word to the next line, if the line has a break before it.
                size_t cut = line.size();
                while (cut > 0 && !line[cut - 1].break_after) --cut;
                std::vector<Unit> carry;
                // With no break to be found, the line ends right here and an overlong word is
                // split between characters.
                if (cut > 0) {
                    carry.assign(line.begin() + static_cast<ptrdiff_t>(cut), line.end());
                    line.resize(cut);
                }
                lines.push_back(std::move(line));
                line = std::move(carry);
                width = 0.0f;
                for (const Unit& c : line) width += c.advance;
            }
            // Only a non-space starts a wrap and it is then added at once, so a line is empty here
            // only at a paragraph's start: with wrapping on, paragraphs after the first lose their
            // leading spaces.
            if (u.space && line.empty() && !lines.empty() && options.max_width > 0.0f) continue;
            line.push_back(u);
            width += u.advance;
        }
        // Runs for empty paragraphs too, so a blank line keeps its place and empty input gives one
        // line.
        lines.push_back(std::move(line));
    }

    // Place the lines.
    Font& base = fonts.font(options.font_size);
    float y = 0.0f;
    int char_index = 0;
    float widest = 0.0f;
    std::vector<float> widths;
    for (auto& line : lines) {
        float width = 0.0f, ascent = 0.0f, height = 0.0f;
        for (const Unit& u : line) {
            width += u.advance;
            ascent = std::max(ascent, u.ascent);
            height =
                std::max(height, u.image ? std::max(u.height, u.font->line_height()) : u.height);
        }
        // Trailing spaces take no room at a wrapped line's end.
        float trimmed = width;
        for (auto it = line.rbegin(); it != line.rend() && it->space; ++it) trimmed -= it->advance;
        // Without the base font's metrics an empty line would have no height.
        if (line.empty()) {
            ascent = base.ascent();
            height = base.line_height();
        }
        widths.push_back(trimmed);
        widest = std::max(widest, trimmed);
        out.line_tops.push_back(y);
        // Takes effect only with a wrap width, since the shift below needs a box.
        bool centered = !line.empty() && line.front().centered;
        HAlign align = centered ? HAlign::CENTER : options.align;
        float box = options.max_width > 0.0f ? options.max_width : 0.0f;
        float x = 0.0f;
        if (box > 0.0f && align == HAlign::CENTER) x = (box - trimmed) * 0.5f;
        if (box > 0.0f && align == HAlign::RIGHT) x = box - trimmed;
        int line_index = static_cast<int>(out.line_tops.size() - 1);
        for (const Unit& u : line) {
            const TextStyle& st = out.styles[static_cast<size_t>(u.style)];
            if (u.image) {
                LaidImage img;
                img.image = u.item->image;
                // Images are centred in the line's height, not set on the baseline: a 24 high
                // image in a 40 high line starts 8 down.
                float top = y + (height - u.height) * 0.5f;
                img.dest = Rect2(x, top, u.advance, u.height);
                img.style = u.style;
                img.char_index = char_index++;
                img.line = line_index;
                out.images.push_back(std::move(img));
            } else if (u.glyph->source.size.x > 0.0f) {
                LaidGlyph g;
                g.page = u.glyph->page;
                g.source = u.glyph->source;
                // Mixed sizes share the tallest ascent as their baseline. With a line ascent of
                // 20, a face ascent of 12 and an offset of 3, the quad starts 11 below the line's
                // top.
                float baseline = y + ascent;
                g.dest =
                    Rect2(x + u.glyph->offset.x, baseline - u.face->ascent() + u.glyph->offset.y,
                          u.glyph->source.size.x, u.glyph->source.size.y);
                g.colored = u.glyph->colored;
                g.color = g.colored ? Color::white() : st.color.value_or(options.color);
                g.style = u.style;
                g.char_index = char_index++;
                g.line = line_index;
                out.glyphs.push_back(g);
            } else {
                ++char_index;  // spaces count for the reveal
            }
            x += u.advance;
        }
        y += height + options.line_spacing;
    }
    // Aligned lines without a wrap width line up on the widest line.
    if (options.max_width <= 0.0f && options.align != HAlign::LEFT) {
        // The widest line is known only now, so the shift is a second step: with a widest line of
        // 100, one of 60 moves 20 when centred and 40 when right-aligned.
        for (auto& g : out.glyphs) {
            float shift = widest - widths[static_cast<size_t>(g.line)];
            g.dest.position.x += options.align == HAlign::CENTER ? shift * 0.5f : shift;
        }
        for (auto& im : out.images) {
            float shift = widest - widths[static_cast<size_t>(im.line)];
            im.dest.position.x += options.align == HAlign::CENTER ? shift * 0.5f : shift;
        }
    }
    // Takes off the spacing added after the last line: two lines of 20 with spacing 4 reach 48 and
    // measure 44.
    out.size = {widest, std::max(0.0f, y - options.line_spacing)};
    out.char_count = char_index;
    return out;
}

}  // namespace engine
