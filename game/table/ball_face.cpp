/*
 * Turns picture references into pixels and shared textures. parse splits a reference into fields,
 * picture_image paints them on a clear square, and bake_image lays that square over the
 * definition's main colour. Discs and glyphs go through blend pixel by pixel in CPU memory, so the
 * order of the draw calls decides what covers what. texture, emoji_texture and picture_texture
 * upload the results, each with its own static map of weak pointers, so a texture is reused only
 * while some caller still holds it.
 */
#include "game/table/ball_face.h"

#include "engine/text/font.h"
#include "game/table/drawn_face.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace game {

using engine::Color;

namespace {

const std::string EMOJI_PREFIX = "emoji:";
const std::string POOL_PREFIX = "pool:";
const std::string DRAWN_PREFIX = "drawn:";
const Color POOL_INK = Color::from_rgba8(0x1a, 0x1a, 0x1a);

/// Lays `src` at coverage `a` over the pixel, keeping the stronger of the two coverages.
void blend(engine::Image& image, int x, int y, Color src, float a) {
    // Pixels outside the image are dropped here, so callers may pass shapes that hang over its
    // edge.
    if (a <= 0.0f || x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    Color dst = image.get_pixel(x, y);
    // A clear pixel takes on the new colour first; otherwise the lerp would mix in its unseen
    // colour and stain soft edges.
    if (dst.a <= 0.0f) dst = src.with_alpha(0.0f);
    // Coverages do not add up: 0.5 laid over 0.5 stays 0.5, and anything laid over an opaque pixel
    // leaves it opaque.
    image.set_pixel(x, y, dst.lerp(src, a).with_alpha(std::max(dst.a, a)));
}

void draw_disc(engine::Image& image, float cx, float cy, float radius, Color color) {
    int x0 = static_cast<int>(cx - radius - 1), x1 = static_cast<int>(cx + radius + 1);
    int y0 = static_cast<int>(cy - radius - 1), y1 = static_cast<int>(cy + radius + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Coverage falls from 1 to 0 across one pixel at the edge: with radius 10, a pixel
            // centre 9.5 away gets 1, one 10 away 0.5, and one 10.5 away 0.
            blend(image, x, y, color,
                  std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f));
        }
}

/// The glyph's light and shade carried over to `tint`: dark parts darken it, light parts
/// lighten it towards white, so outlines and highlights survive the recolouring.
Color recoloured(Color src, Color tint) {
    float light = 0.3f * src.r + 0.59f * src.g + 0.11f * src.b;
    // Most emoji sit in the middle of the light range; centre them on the tint itself.
    float t = std::clamp((light - 0.5f) * 1.6f, -1.0f, 1.0f);
    // A lightness of 0.5 gives the tint itself, 0.75 gives t = 0.4 and so 32 % towards white, and
    // black gives t = -0.8 and so 64 % towards black.
    return t < 0.0f ? tint.lerp(Color::black(), -t * 0.8f) : tint.lerp(Color::white(), t * 0.8f);
}

/// `picture` over a rim of the colour that stands furthest from `ground`, so a face never melts
/// into the sphere or plate it lies on (a purple potion on a purple ball).
engine::Image with_halo(const engine::Image& picture, Color ground) {
    // The width serves for both axes, so the picture must be square.
    const int size = picture.width();
    const int reach = std::max(2, size / 40);
    // Lightness in the eye's measure: a dark rim above the middle grey, a light one below.
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    // The channels are made linear before weighting, so a half grey counts as about 0.21, not 0.5,
    // and gets the light rim.
    float seen =
        0.2126f * linear(ground.r) + 0.7152f * linear(ground.g) + 0.0722f * linear(ground.b);
    Color rim =
        seen > 0.25f ? Color::from_rgba8(0x24, 0x1e, 0x1c) : Color::from_rgba8(0xfa, 0xf6, 0xee);
    engine::Image out(size, size, rim.with_alpha(0.0f));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cover = 0.0f;
            // The strongest coverage within a circle of `reach` pixels becomes the rim's, which
            // grows the picture's outline by that much on each side.
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (dx * dx + dy * dy > reach * reach || sx < 0 || sy < 0 || sx >= size ||
                        sy >= size)
                        continue;
                    cover = std::max(cover, picture.get_pixel(sx, sy).a);
                }
            // The rim is also laid beneath the picture, so the picture's soft edges fade into the
            // rim and not into the ground.
            if (cover > 0.0f) out.set_pixel(x, y, rim.with_alpha(cover * 0.85f));
            Color p = picture.get_pixel(x, y);
            // Colour and coverage go in separately: blend works out the alpha itself from the last
            // argument.
            if (p.a > 0.0f) blend(out, x, y, p.with_alpha(1.0f), p.a);
        }
    return out;
}

}  // namespace

// A reference with no known prefix gives an empty Picture, which the callers treat as nothing to
// draw.
BallFace::Picture BallFace::parse(const std::string& texture_reference) {
    Picture picture;
    std::string_view rest = texture_reference;
    if (rest.rfind(POOL_PREFIX, 0) == 0) {
        std::string_view digits = rest.substr(POOL_PREFIX.size());
        // Just one digit from 1 to 8 counts; "pool:9" and "pool:12" leave the number at 0.
        if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '8')
            picture.pool = digits[0] - '0';
        return picture;
    }
    if (rest.rfind(DRAWN_PREFIX, 0) == 0) {
        picture.drawn = std::string(rest.substr(DRAWN_PREFIX.size()));
        // An unknown name is emptied, so later checks for an empty name also cover it.
        if (!DrawnFace::has(picture.drawn)) picture.drawn.clear();
        return picture;
    }
    if (rest.rfind(EMOJI_PREFIX, 0) != 0) return picture;
    rest.remove_prefix(EMOJI_PREFIX.size());
    size_t bar = rest.find('|');
    picture.emoji = std::string(rest.substr(0, bar));
    // Each round drops everything up to the last bar found and reads up to the next.
    // "emoji:X|tint:#ff0000|mark:Y" yields "tint:#ff0000", then "mark:Y". Unknown parts are
    // skipped, and a repeated modifier replaces the earlier one.
    while (bar != std::string_view::npos) {
        rest.remove_prefix(bar + 1);
        bar = rest.find('|');
        std::string_view part = rest.substr(0, bar);
        if (part.rfind("tint:", 0) == 0)
            picture.tint = Color::from_hex(part.substr(5));
        else if (part.rfind("mark:", 0) == 0)
            picture.mark = std::string(part.substr(5));
    }
    return picture;
}

std::string BallFace::emoji_of(const std::string& texture_reference) {
    return parse(texture_reference).emoji;
}

Color BallFace::pool_color(int number) {
    // Indexed by number minus one after clamping, so 0 gives the first colour and 12 the eighth.
    static const std::array<Color, 8> COLORS = {
        Color::from_rgba8(0xe8, 0xc1, 0x24), Color::from_rgba8(0x2b, 0x5f, 0xb8),
        Color::from_rgba8(0xd1, 0x3b, 0x30), Color::from_rgba8(0x6b, 0x3f, 0xa0),
        Color::from_rgba8(0xe8, 0x77, 0x2e), Color::from_rgba8(0x2f, 0x8f, 0x4e),
        Color::from_rgba8(0x8a, 0x2d, 0x2d), Color::from_rgba8(0x22, 0x22, 0x22)};
    return COLORS[static_cast<size_t>(std::clamp(number, 1, 8) - 1)];
}

engine::Image BallFace::picture_image(const std::string& reference, int size, float fill,
                                      std::optional<Color> ground) {
    engine::Image image = picture_image(reference, size, fill);
    // A pool ball gets no rim, even when a ground is given.
    return ground && !parse(reference).pool ? with_halo(image, *ground) : image;
}

engine::Image BallFace::picture_image(const std::string& reference, int size, float fill) {
    engine::Image image(size, size, Color::transparent().with_alpha(0.0f));
    Picture picture = parse(reference);
    const float half = size * 0.5f;
    if (picture.pool) {
        // Full-bleed on a face (whose ground is the same colour), a ball of its own on an icon.
        draw_disc(image, half, half, half * fill, pool_color(picture.pool));
        // The floor of 0.8 stops the white disc and the number from shrinking further when `fill`
        // is small, which keeps the number readable.
        draw_disc(image, half, half, half * 0.56f * std::max(fill, 0.8f), Color::white());
        float box = size * 0.42f * std::max(fill, 0.8f);
        draw_emoji(image, std::to_string(picture.pool), 0, 0, size, static_cast<int>(box * 1.3f),
                   box, std::nullopt, POOL_INK);
        return image;
    }
    if (!picture.drawn.empty()) {
        DrawnFace::draw(image, picture.drawn, fill);
        return image;
    }
    if (picture.emoji.empty()) return image;
    float box = size * fill;
    // The glyph is rendered at no less than three quarters of the square, because draw_emoji can
    // shrink a glyph but never enlarge it.
    draw_emoji(image, picture.emoji, 0, 0, size, static_cast<int>(std::max(box, size * 0.75f)), box,
               picture.tint);
    if (!picture.mark.empty()) {
        // A badge at the lower right, large enough to read at the planets row's 18 px.
        float badge = size * 0.2f * fill / 0.8f;
        // The badge's outer edge meets the box's edge: at size 128 and fill 0.8 the box is 102.4
        // and the badge radius 25.6, so the centre is at 89.6 and the edge at 115.2.
        float at = size * 0.5f + box * 0.5f - badge;
        draw_disc(image, at, at, badge, Color::from_rgba8(0x30, 0x2a, 0x26));
        // The smaller white disc leaves the dark one showing as a thin ring.
        draw_disc(image, at, at, badge * 0.88f, Color::white());
        int side = static_cast<int>(badge * 2.0f);
        draw_emoji(image, picture.mark, static_cast<int>(at - badge), static_cast<int>(at - badge),
                   side, side * 2, badge * 1.45f);
    }
    return image;
}

engine::Image BallFace::bake_image(const BallResource& definition, int size) {
    engine::Image image(size, size, definition.main_color.with_alpha(1.0f));
    if (definition.texture.empty()) return image;
    // Emoji in the middle 80 % of the face; a pool ball's colour runs out to the edge.
    bool pool = parse(definition.texture).pool != 0;
    // The main colour doubles as the ground, so the rim is chosen to stand out against this very
    // face.
    engine::Image picture =
        picture_image(definition.texture, size, pool ? 1.0f : 0.8f, definition.main_color);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color p = picture.get_pixel(x, y);
            // The image starts opaque and blend keeps the stronger coverage, so the face stays
            // opaque throughout.
            if (p.a > 0.0f) blend(image, x, y, p.with_alpha(1.0f), p.a);
        }
    return image;
}

void BallFace::draw_emoji(engine::Image& image, const std::string& emoji, int x, int y, int side,
                          int glyph_size, float box, std::optional<Color> tint, Color ink) {
    engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, glyph_size);
    // Leaving here also keeps the division below from meeting a zero size.
    if (glyph.width <= 0 || glyph.height <= 0) return;
    // Fit the glyph into the box, keeping its proportions.
    float fit = std::min(1.0f, box / std::max(glyph.width, glyph.height));
    // A 120 by 100 glyph in a box of 60 gets fit 0.5 and becomes 60 by 50; one already smaller
    // than the box keeps its size.
    int w = static_cast<int>(glyph.width * fit), h = static_cast<int>(glyph.height * fit);
    int x0 = x + (side - w) / 2, y0 = y + (side - h) / 2;
    for (int gy_out = 0; gy_out < h; ++gy_out) {
        for (int gx_out = 0; gx_out < w; ++gx_out) {
            // Takes the nearest source pixel; the min keeps float rounding from stepping past the
            // last column.
            int gx = std::min(glyph.width - 1, static_cast<int>(gx_out / fit));
            int gy = std::min(glyph.height - 1, static_cast<int>(gy_out / fit));
            // Rows are packed one after another, each pixel with red in the lowest byte and alpha
            // in the highest.
            uint32_t p = glyph.rgba[static_cast<size_t>(gy * glyph.width + gx)];
            float a = ((p >> 24) & 0xff) / 255.0f;
            if (a <= 0.0f) continue;
            Color src = Color::from_rgba8(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff);
            // A plain glyph supplies only its coverage; its own colour and any tint are ignored.
            if (!glyph.colored)
                src = ink;
            else if (tint)
                src = recoloured(src, *tint);
            blend(image, x0 + gx_out, y0 + gy_out, src, a);
        }
    }
}

engine::TexturePtr BallFace::texture(const BallResource& definition) {
    // Weak, so faces go with the last ball that shows them (and before the window's context).
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    // Picture and colour are part of the key, so a definition whose look changes under the same id
    // is baked anew.
    std::string key =
        definition.id + "|" + definition.texture + "|" + definition.main_color.to_hex();
    if (engine::TexturePtr kept = cache[key].lock()) return kept;
    engine::TexturePtr tex = engine::Texture::from_image(bake_image(definition));
    // The map does not keep the texture alive: the caller must hold the result, or the next call
    // bakes it again.
    cache[key] = tex;
    return tex;
}

engine::TexturePtr BallFace::emoji_texture(const std::string& emoji) {
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    if (emoji.empty()) return nullptr;
    if (engine::TexturePtr kept = cache[emoji].lock()) return kept;
    engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, 48);
    // Nothing is stored on this path, so the next call tries the glyph again.
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    engine::TexturePtr made = engine::Texture::create(
        glyph.width, glyph.height, reinterpret_cast<const uint8_t*>(glyph.rgba.data()));
    cache[emoji] = made;
    return made;
}

engine::TexturePtr BallFace::picture_texture(const std::string& reference,
                                             std::optional<Color> ground) {
    Picture picture = parse(reference);
    // A bare emoji keeps its own proportions, as the menus have always drawn it.
    if (!ground && !picture.pool && picture.drawn.empty() && !picture.tint && picture.mark.empty())
        return emoji_texture(picture.emoji);
    // Catches modifiers without a character too, such as "emoji:|mark:Y".
    if (picture.emoji.empty() && !picture.pool && picture.drawn.empty()) return nullptr;
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    // The rim depends on the ground, so each ground needs its own entry.
    std::string key = reference + (ground ? "|on:" + ground->to_hex() : "");
    if (engine::TexturePtr kept = cache[key].lock()) return kept;
    engine::TexturePtr made =
        engine::Texture::from_image(picture_image(reference, 96, 0.9f, ground));
    cache[key] = made;
    return made;
}

}  // namespace game
