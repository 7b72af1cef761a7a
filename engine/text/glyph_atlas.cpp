/*
 * Packs glyph bitmaps onto shelves of fixed-size pages and remembers where each one went. A lookup
 * that misses renders the character, asks _place() for room, copies the pixels in row by row and
 * raises the page's version, which TextDrawer compares to decide on a new upload. The entry is
 * stored even when there was nothing to draw or no room, so the same character is not rendered
 * again. Only the last page takes new glyphs.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int PADDING = 1;  // keeps linear filtering from bleeding between glyphs
}

GlyphAtlas& GlyphAtlas::get() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::clear() {
    pages_.clear();
    glyphs_.clear();
    shelf_x_ = shelf_y_ = shelf_h_ = 0;
}

void GlyphAtlas::set_rasterizing(bool rasterizing) {
    if (rasterizing && !rasterizing_) clear();
    rasterizing_ = rasterizing;
}

// Shelves fill left to right, and a full one moves the next down by its tallest glyph plus
// padding. With 1024 px pages a glyph 1023 px wide still fits, one of 1024 is refused.
bool GlyphAtlas::_place(int w, int h, uint32_t& page, int& x, int& y) {
    if (w + PADDING > PAGE_SIZE || h + PADDING > PAGE_SIZE) return false;
    if (pages_.empty() || shelf_x_ + w + PADDING > PAGE_SIZE) {
        shelf_x_ = 0;
        shelf_y_ += shelf_h_;
        shelf_h_ = 0;
    }
    if (pages_.empty() || shelf_y_ + h + PADDING > PAGE_SIZE) {
        AtlasPage p;
        p.size = PAGE_SIZE;
        p.rgba.reset(static_cast<uint32_t*>(
            std::calloc(static_cast<size_t>(PAGE_SIZE) * PAGE_SIZE, sizeof(uint32_t))));
        if (!p.rgba) {
            Log::error("No memory for another glyph atlas page");
            return false;
        }
        pages_.push_back(std::move(p));
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    page = static_cast<uint32_t>(pages_.size() - 1);
    x = shelf_x_;
    y = shelf_y_;
    shelf_x_ += w + PADDING;
    shelf_h_ = std::max(shelf_h_, h + PADDING);
    return true;
}

const AtlasGlyph& GlyphAtlas::glyph(FontFace& face, char32_t cp) {
    // The face id takes the high 32 bits and the character the low 32, so one character in two
    // faces gets two entries.
    uint64_t key = static_cast<uint64_t>(face.id()) << 32 | cp;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    if (!rasterizing_) {
        AtlasGlyph blank;
        blank.advance = face.advance(cp);
        return glyphs_.emplace(key, blank).first->second;
    }
    GlyphBitmap bitmap = face.render(cp);
    AtlasGlyph g;
    g.advance = bitmap.advance;
    g.colored = bitmap.colored;
    g.offset = {bitmap.offset_x, bitmap.offset_y};
    int x = 0, y = 0;
    if (bitmap.width > 0 && _place(bitmap.width, bitmap.height, g.page, x, y)) {
        AtlasPage& page = pages_[g.page];
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.rgba.begin() + static_cast<ptrdiff_t>(row) * bitmap.width,
                        bitmap.width,
                        page.rgba.get() + static_cast<ptrdiff_t>(y + row) * page.size + x);
        ++page.version;
        g.source = Rect2(static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    } else if (bitmap.width > 0) {
        Log::warn("Glyph U+%X of %d px does not fit the glyph atlas", static_cast<uint32_t>(cp),
                  face.pixel_size());
    }
    // Later insertions leave this reference valid, since unordered_map never moves its elements;
    // clear() ends it.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
