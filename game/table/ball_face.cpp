#include "game/table/ball_face.h"

#include "engine/text/font.h"

#include <algorithm>
#include <map>

namespace game {

std::string BallFace::emoji_of(const std::string& texture_reference) {
    static const std::string PREFIX = "emoji:";
    if (texture_reference.rfind(PREFIX, 0) != 0) return {};
    return texture_reference.substr(PREFIX.size());
}

engine::Image BallFace::bake_image(const BallResource& definition, int size) {
    engine::Image image(size, size, definition.main_color.with_alpha(1.0f));
    std::string emoji = emoji_of(definition.texture);
    // In the middle 80 % of the face.
    if (!emoji.empty()) draw_emoji(image, emoji, 0, 0, size, size * 3 / 4, size * 0.8f);
    return image;
}

void BallFace::draw_emoji(engine::Image& image, const std::string& emoji, int x, int y, int side,
                          int glyph_size, float box) {
    engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, glyph_size);
    if (glyph.width <= 0 || glyph.height <= 0) return;
    // Fit the glyph into the box, keeping its proportions.
    float fit = std::min(1.0f, box / std::max(glyph.width, glyph.height));
    int w = static_cast<int>(glyph.width * fit), h = static_cast<int>(glyph.height * fit);
    int x0 = x + (side - w) / 2, y0 = y + (side - h) / 2;
    for (int gy_out = 0; gy_out < h; ++gy_out) {
        for (int gx_out = 0; gx_out < w; ++gx_out) {
            int gx = std::min(glyph.width - 1, static_cast<int>(gx_out / fit));
            int gy = std::min(glyph.height - 1, static_cast<int>(gy_out / fit));
            uint32_t p = glyph.rgba[static_cast<size_t>(gy * glyph.width + gx)];
            float a = ((p >> 24) & 0xff) / 255.0f;
            if (a <= 0.0f) continue;
            engine::Color src =
                engine::Color::from_rgba8(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff);
            if (!glyph.colored) src = engine::Color::white();
            engine::Color dst = image.get_pixel(x0 + gx_out, y0 + gy_out);
            image.set_pixel(x0 + gx_out, y0 + gy_out,
                            dst.lerp(src, a).with_alpha(std::max(dst.a, a)));
        }
    }
}

engine::TexturePtr BallFace::texture(const BallResource& definition) {
    // Weak, so faces go with the last ball that shows them (and before the window's context).
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    std::string key =
        definition.id + "|" + definition.texture + "|" + definition.main_color.to_hex();
    if (engine::TexturePtr kept = cache[key].lock()) return kept;
    engine::TexturePtr tex = engine::Texture::from_image(bake_image(definition));
    cache[key] = tex;
    return tex;
}

engine::TexturePtr BallFace::emoji_texture(const std::string& emoji) {
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    if (emoji.empty()) return nullptr;
    if (engine::TexturePtr kept = cache[emoji].lock()) return kept;
    engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, 48);
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    engine::TexturePtr made = engine::Texture::create(
        glyph.width, glyph.height, reinterpret_cast<const uint8_t*>(glyph.rgba.data()));
    cache[emoji] = made;
    return made;
}

}  // namespace game
