#pragma once
// Glyphs rasterized once into big RGBA pages. The renderer uploads a page whenever its
// version changes and draws glyphs as textured quads from it.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

struct AtlasGlyph {
    uint32_t page = 0;
    Rect2 source;  ///< in page pixels; empty for blanks
    Vec2 offset;   ///< from (pen x, line top) to the quad's top-left
    float advance = 0.0f;
    bool colored = false;
};

struct AtlasPage {
    struct Free {
        void operator()(uint32_t* pixels) const { std::free(pixels); }
    };
    int size = 0;
    /// 0xAABBGGRR, row by row. Taken zeroed from the system: the rows no glyph has reached yet
    /// cost no memory (a run that never draws fills a few rows of one page).
    std::unique_ptr<uint32_t[], Free> rgba;
    uint64_t version = 0;  ///< grows whenever pixels change
};

class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 1024;

    static GlyphAtlas& get();

    const AtlasGlyph& glyph(FontFace& face, char32_t cp);
    const std::vector<AtlasPage>& pages() const { return pages_; }
    size_t glyph_count() const { return glyphs_.size(); }
    /// Forgets every glyph (for example when fonts change).
    void clear();
    /// A process that never draws lays text out by the glyphs' advances alone: off, glyphs keep
    /// no pixels and lay out no quads. Turning it back on forgets the glyphs kept without them.
    void set_rasterizing(bool rasterizing);

private:
    bool _place(int w, int h, uint32_t& page, int& x, int& y);

    std::vector<AtlasPage> pages_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    // Shelf packing on the newest page.
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    bool rasterizing_ = true;
};

}  // namespace engine
