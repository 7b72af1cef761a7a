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
    if (emoji.empty()) return image;
    const int glyph_size = size * 3 / 4;
    engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, glyph_size);
    if (glyph.width <= 0 || glyph.height <= 0) return image;
    // Fit the glyph into the middle 80 % of the face, keeping its proportions.
    float fit = std::min(1.0f, size * 0.8f / std::max(glyph.width, glyph.height));
    int w = static_cast<int>(glyph.width * fit), h = static_cast<int>(glyph.height * fit);
    int x0 = (size - w) / 2, y0 = (size - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int gx = std::min(glyph.width - 1, static_cast<int>(x / fit));
            int gy = std::min(glyph.height - 1, static_cast<int>(y / fit));
            uint32_t p = glyph.rgba[static_cast<size_t>(gy * glyph.width + gx)];
            float a = ((p >> 24) & 0xff) / 255.0f;
            if (a <= 0.0f) continue;
            engine::Color src =
                engine::Color::from_rgba8(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff);
            if (!glyph.colored) src = engine::Color::white();
            engine::Color dst = image.get_pixel(x0 + x, y0 + y);
            image.set_pixel(x0 + x, y0 + y, dst.lerp(src, a).with_alpha(1.0f));
        }
    }
    return image;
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
