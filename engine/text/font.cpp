/*
 * Opens font files through SDL_ttf, turns characters into cropped RGBA bitmaps and picks, per
 * character, the first face of a fallback chain that can draw it. FontLibrary caches faces by
 * path, index and size and fonts by size and weight; a Font holds plain pointers into that face
 * cache. Before a fallback face is opened for a character, the character map of its file is asked
 * whether opening could help. Mapped file memory must outlive both the open face and the character
 * map reading it, so each has a shared pointer kept beside it.
 */
#include "engine/text/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/mapped_file.h"
#include "engine/text/character_map.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

uint32_t g_next_face_id = 1;

/// The font library reads a face in thousands of small pieces: from a mapped file they cost no
/// call to the system each. Faces of one file at other sizes share its mapping.
std::shared_ptr<const MappedFile> map_font_file(const std::string& path) {
    static std::map<std::string, std::weak_ptr<const MappedFile>> mapped;
    // Weak, so the mapping goes when the last face or coverage entry lets go of it. A failed open
    // leaves the slot empty and is tried again next time.
    std::weak_ptr<const MappedFile>& slot = mapped[path];
    std::shared_ptr<const MappedFile> file = slot.lock();
    if (!file) slot = file = MappedFile::open(path);
    return file;
}

bool ensure_ttf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::error("Cannot start the font library: %s", TTF_GetError());
        return false;
    }
    return true;
}

std::string first_existing(std::initializer_list<const char*> candidates) {
    std::error_code unreadable;  // a folder we may not look into holds no font for us
    for (const char* c : candidates)
        if (std::filesystem::exists(c, unreadable)) return c;
    // Nothing found: the first name is still returned, so callers always get a path and the face
    // fails to open instead. The list must not be empty.
    return *candidates.begin();
}

// Emoji and other characters that never take the text's tint.
bool is_variation_selector(char32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E;
}

/// Converts an SDL surface into straight RGBA and crops it to its visible pixels.
GlyphBitmap to_bitmap(SDL_Surface* surface, float scale) {
    GlyphBitmap out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return out;
    int w = argb->w, h = argb->h;
    // An inside-out box: the first visible pixel sets all four edges, and x1 still at -1
    // afterwards means nothing was visible.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    // Captures argb by reference, so after the scaling below it reads the scaled surface. Rows may
    // be padded, hence the pitch in bytes over 4.
    auto pixel = [&](int x, int y) {
        return static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixel(x, y) >> 24) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        SDL_FreeSurface(argb);
        return out;
    }
    int cw = x1 - x0 + 1, ch = y1 - y0 + 1;
    if (scale != 1.0f) {
        // Scale the cropped glyph once, smoothly, so the atlas holds it at its drawn size.
        int sw = std::max(1, static_cast<int>(std::lround(cw * scale)));
        // At scale 0.25 a height of 90 becomes 23, while a height of 1 rounds to 0 and is raised
        // to 1, so a visible glyph never vanishes.
        int sh = std::max(1, static_cast<int>(std::lround(ch * scale)));
        SDL_Surface* scaled =
            SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect src{x0, y0, cw, ch};
        SDL_SoftStretchLinear(argb, &src, scaled, nullptr);
        SDL_FreeSurface(argb);
        argb = scaled;
        out.offset_x = x0 * scale;
        out.offset_y = y0 * scale;
        x0 = y0 = 0;
        cw = sw, ch = sh;
    } else {
        out.offset_x = static_cast<float>(x0);
        out.offset_y = static_cast<float>(y0);
    }
    out.width = cw;
    out.height = ch;
    out.rgba.resize(static_cast<size_t>(cw) * ch);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            uint32_t p = pixel(x0 + x, y0 + y);  // 0xAARRGGBB
            uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Red and blue change places: opaque red 0xFFFF0000 becomes 0xFF0000FF, which lies in
            // memory as R, G, B, A on a little-endian machine.
            out.rgba[static_cast<size_t>(y) * cw + x] = a << 24 | b << 16 | g << 8 | r;
        }
    SDL_FreeSurface(argb);
    return out;
}

}  // namespace

// --- FontFace
// -------------------------------------------------------------------------------------

FontFace::FontFace(std::string path, int face_index, int pixel_size)
    : path_(std::move(path)), pixel_size_(pixel_size), id_(g_next_face_id++) {
    // Each early return leaves font_ null, and the methods below then answer with false, empty
    // bitmaps, zeros or the asked size.
    if (!ensure_ttf()) return;
    file_ = map_font_file(path_);
    if (!file_) return;
    // SDL reads the mapped bytes in place without a copy, so file_ must stay held while font_ is
    // open; freesrc closes only the stream wrapper, not the mapping.
    font_ = TTF_OpenFontIndexRW(SDL_RWFromConstMem(file_->data(), static_cast<int>(file_->size())),
                                /*freesrc=*/1, pixel_size, face_index);
    if (!font_) {
        Log::warn("Cannot open font [%s]: %s", path_, TTF_GetError());
        return;
    }
    // Bitmap-only faces keep their one strike whatever size is asked: scale their glyphs.
    // Such a face does not change height when asked for another size.
    int height = TTF_FontHeight(font_);
    // With 32 pixels asked and a strike 128 high, scale_ becomes 32 / 128 * 1.17 = 0.2925.
    if (TTF_SetFontSize(font_, pixel_size + 16) == 0 && TTF_FontHeight(font_) == height) {
        // Scale its em square (about 1 / 1.17 of the strike's line height) to the asked size.
        scale_ = static_cast<float>(pixel_size) / static_cast<float>(std::max(1, height)) * 1.17f;
        color_ = true;
    }
    TTF_SetFontSize(font_, pixel_size);
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

FontFace::~FontFace() {
    // Runs before file_ is released, so the bytes are still mapped. Once the font library has shut
    // down, closing a font is no longer allowed.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

bool FontFace::has_glyph(char32_t cp) const {
    return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
}

GlyphBitmap FontFace::render(char32_t cp) const {
    GlyphBitmap out;
    if (!font_) return out;
    // Set before the early returns, so that blanks and failed renders still move the pen.
    out.advance = advance(cp);
    if (cp == U' ' || cp == U'\t' || is_variation_selector(cp)) return out;
    SDL_Surface* s =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), {255, 255, 255, 255});
    if (!s) return out;
    float adv = out.advance;
    out = to_bitmap(s, scale_);
    // to_bitmap builds a new bitmap without an advance, so the measured one goes back in.
    out.advance = adv;
    out.colored = color_;
    SDL_FreeSurface(s);
    return out;
}

GlyphBitmap FontFace::render_shaped(std::string_view utf8) const {
    GlyphBitmap out;
    if (!font_) return out;
    std::string text(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255});
    if (!s) return out;
    float width = static_cast<float>(s->w) * scale_;
    out = to_bitmap(s, scale_);
    out.advance = width;
    out.colored = color_;
    SDL_FreeSurface(s);
    return out;
}

float FontFace::advance(char32_t cp) const {
    if (!font_ || is_variation_selector(cp)) return 0.0f;
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0)
        return 0.0f;
    return static_cast<float>(adv) * scale_;
}

float FontFace::kerning(char32_t left, char32_t right) const {
    if (!font_ || scale_ != 1.0f) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(left),
                                                             static_cast<Uint32>(right)));
}

float FontFace::ascent() const {
    return font_ ? TTF_FontAscent(font_) * scale_ : 0.0f;
}

float FontFace::line_height() const {
    return font_ ? TTF_FontHeight(font_) * scale_ : static_cast<float>(pixel_size_);
}

// --- Font
// -----------------------------------------------------------------------------------------

Font::Font(FontLibrary& library, std::vector<Source> sources, int pixel_size)
    : library_(&library),
      sources_(std::move(sources)),
      faces_(sources_.size(), nullptr),
      opened_(sources_.size(), false),
      pixel_size_(pixel_size) {
    // Stops at the first source that opens, leaving later ones closed until a character calls for
    // them. With none, primary_ stays null.
    for (size_t i = 0; i < sources_.size() && !primary_; ++i) primary_ = face_at(i);
}

FontFace* Font::face_at(size_t i) const {
    if (!opened_[i]) {
        // Marked before the attempt, so a source that fails is not tried again and keeps its null.
        opened_[i] = true;
        FontFace& face = library_->face(sources_[i].path, sources_[i].face_index, pixel_size_);
        if (face.is_valid()) faces_[i] = &face;
    }
    return faces_[i];
}

bool Font::_may_draw(size_t i, char32_t cp) const {
    // An open face is asked directly through has_glyph, so the map matters only for those still
    // closed.
    return opened_[i] || library_->may_have(sources_[i].path, sources_[i].face_index, cp);
}

FontFace* Font::face_for(char32_t cp, bool emoji_presentation) const {
    // The first pass takes only colour faces; when none has the character, the plain chain order
    // below decides.
    if (emoji_presentation)
        for (size_t i = 0; i < sources_.size(); ++i)
            if (FontFace* f = _may_draw(i, cp) ? face_at(i) : nullptr;
                f && f->is_color() && f->has_glyph(cp))
                return f;
    for (size_t i = 0; i < sources_.size(); ++i)
        if (FontFace* f = _may_draw(i, cp) ? face_at(i) : nullptr; f && f->has_glyph(cp)) return f;
    // No face has the character: the primary one stands in, or null when no source opened at all.
    return primary_;
}

float Font::ascent() const {
    return primary_ ? primary_->ascent() : 0.0f;
}

float Font::line_height() const {
    return primary_ ? primary_->line_height() : static_cast<float>(pixel_size_);
}

// --- FontLibrary
// ----------------------------------------------------------------------------------

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Fonts point into faces_, so they go first.
    fonts_.clear();
    faces_.clear();
}

FontLibrary& FontLibrary::get() {
    static FontLibrary library;
    return library;
}

std::string FontLibrary::default_font_path(bool bold) {
    if (bold)
        return first_existing({"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
                               "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"});
    return first_existing({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"});
}

std::string FontLibrary::cjk_font_path(bool bold) {
    if (bold)
        return first_existing({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                               "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
    return first_existing({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.otf"});
}

std::string FontLibrary::display_font_path(bool bold) {
    if (bold)
        return first_existing({"/usr/share/fonts/truetype/noto/NotoSansDisplay-Bold.ttf",
                               "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"});
    return first_existing({"/usr/share/fonts/truetype/noto/NotoSansDisplay-Regular.ttf",
                           "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"});
}

std::string FontLibrary::emoji_font_path() {
    return first_existing({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
}

FontFace& FontLibrary::face(const std::string& path, int index, int size) {
    // Face 2 of a.ttc at 16 pixels gets the key a.ttc#2@16. An invalid face is cached too, so a
    // bad path is tried once per index and size.
    std::string key = path + "#" + std::to_string(index) + "@" + std::to_string(size);
    auto& slot = faces_[key];
    if (!slot) slot = std::make_unique<FontFace>(path, index, size);
    return *slot;
}

bool FontLibrary::may_have(const std::string& path, int index, char32_t cp) {
    // No size in the key, as coverage is the same at all sizes. Only the first call for a face
    // reads the file; without a map every character gets a yes and the face itself decides.
    auto [entry, added] = coverage_.try_emplace(path + "#" + std::to_string(index));
    Coverage& coverage = entry->second;
    if (added) {
        // A file that is missing or empty is left to its face, which says so on the log.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
            coverage.file = map_font_file(path);
        if (coverage.file)
            coverage.map = std::make_unique<CharacterMap>(
                std::span(static_cast<const uint8_t*>(coverage.file->data()),
                          coverage.file->size()),
                index);
    }
    return !coverage.map || coverage.map->may_have(cp);
}

Font& FontLibrary::font(int pixel_size, bool bold) {
    // Clamped before the lookup, so sizes 0 and 1 share one font, as do 512 and 600.
    pixel_size = std::clamp(pixel_size, 1, 512);
    auto& slot = fonts_[{pixel_size, bold}];
    if (!slot) {
        std::vector<Font::Source> chain;
        if (!primary_path_.empty())
            chain.push_back(
                {bold && !primary_bold_path_.empty() ? primary_bold_path_ : primary_path_,
                 primary_index_});
        chain.push_back({default_font_path(bold), 0});
        chain.push_back({cjk_font_path(), 0});
        chain.push_back({emoji_font_path(), 0});
        slot = std::make_unique<Font>(*this, std::move(chain), pixel_size);
    }
    return *slot;
}

void FontLibrary::set_primary_font(const std::string& path, int face_index,
                                   const std::string& bold_path) {
    if (path == primary_path_ && face_index == primary_index_ && bold_path == primary_bold_path_)
        return;
    primary_path_ = path;
    // A bold path counts only beside a primary path, since font() looks at it only then.
    primary_bold_path_ = path.empty() ? std::string() : bold_path;
    primary_index_ = face_index;
    // Destroys the fonts, so references handed out by font() end here; the signal follows, when
    // new ones can be asked for.
    fonts_.clear();  // faces stay cached; chains are rebuilt on demand
    fonts_changed.emit();
}

GlyphBitmap FontLibrary::render_text_image(std::string_view utf8, int pixel_size) {
    Font& f = font(pixel_size);
    std::u32string text = utf8_decode(utf8);
    // Emoji sequences (a keycap, joined or presentation-selected emoji) are one picture each,
    // which only the emoji face's own shaping finds.
    bool sequence = std::any_of(text.begin(), text.end(), [](char32_t cp) {
        return cp == 0xFE0F || cp == 0x200D || cp == 0x20E3;
    });
    if (sequence) {
        FontFace& emoji = face(emoji_font_path(), 0, pixel_size);
        if (emoji.is_valid()) {
            GlyphBitmap shaped = emoji.render_shaped(utf8);
            // No picture from the emoji face: the text is drawn character by character below.
            if (shaped.width > 0) {
                shaped.offset_x = shaped.offset_y = 0.0f;
                return shaped;
            }
        }
    }
    std::vector<std::pair<GlyphBitmap, float>> glyphs;  // bitmap and pen x
    // Extremes that a visible glyph replaces; if there is none, bottom stays less than top and an
    // empty image comes back.
    float pen = 0.0f, top = 1e9f, bottom = -1e9f;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        FontFace* face = f.face_for(cp, i + 1 < text.size() && text[i + 1] == 0xFE0F);
        if (!face) continue;
        GlyphBitmap g = face->render(cp);
        // Offsets count from the top of each face's line: with a primary ascent of 20 and 15 here,
        // the glyph moves down 5.
        if (g.width > 0) {
            // Align every face on the primary baseline.
            g.offset_y += f.ascent() - face->ascent();
            top = std::min(top, g.offset_y);
            bottom = std::max(bottom, g.offset_y + g.height);
        }
        float advance = g.advance;
        glyphs.emplace_back(std::move(g), pen);
        pen += advance;
    }
    GlyphBitmap out;
    if (bottom <= top) return out;
    out.width = std::max(1, static_cast<int>(std::ceil(pen)));
    out.height = static_cast<int>(std::ceil(bottom - top));
    out.rgba.assign(static_cast<size_t>(out.width) * out.height, 0);
    out.advance = pen;
    for (auto& [g, x] : glyphs) {
        out.colored = out.colored || g.colored;
        int ox = static_cast<int>(std::lround(x + g.offset_x));
        // The highest glyph lands in row 0: with top at 4, an offset_y of 9 gives row 5.
        int oy = static_cast<int>(std::lround(g.offset_y - top));
        for (int y = 0; y < g.height; ++y)
            for (int gx = 0; gx < g.width; ++gx) {
                int tx = ox + gx, ty = oy + y;
                // Overhang left of the image's start or right of the final pen position is cut
                // off.
                if (tx < 0 || ty < 0 || tx >= out.width || ty >= out.height) continue;
                uint32_t src = g.rgba[static_cast<size_t>(y) * g.width + gx];
                // Pixels are replaced, not blended; transparent ones leave an overlapping
                // neighbour as it is.
                if (src >> 24) out.rgba[static_cast<size_t>(ty) * out.width + tx] = src;
            }
    }
    return out;
}

}  // namespace engine
