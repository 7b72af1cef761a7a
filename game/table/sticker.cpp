/*
 * Draws a sticker's emoji as a textured square around the node's origin. `setup` gives the node
 * its data, place and turn, and before that it draws nothing unless `data` is set directly. The
 * pictures come from one shared cache, filled as each emoji is first asked for.
 */
#include "game/table/sticker.h"

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/text/font.h"
#include "game/table/ball_face.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

Sticker::Sticker() : engine::Node2D("Sticker") {}

void Sticker::setup(const StickerLayout::Entry& entry) {
    data = entry.data;
    set_position(entry.pos);
    set_rotation(entry.rot);
}

void Sticker::draw(engine::Renderer& r) {
    if (data) draw_picture(r, *data, SIZE);
}

engine::TexturePtr Sticker::picture_of(const StickerData& data) {
    // A draw only queues its texture, so the pictures are held here, for the window they were
    // made in, drawn large enough for the sticker's full size.
    static std::map<std::string, engine::TexturePtr> held;
    static uint64_t held_for = 0;
    const uint64_t context = engine::Window::current_context_id();
    // Textures belong to the window's graphics context, so those made for an earlier one are
    // dropped before the lookup.
    if (context != held_for) {
        held.clear();
        held_for = context;
    }
    const std::string emoji = BallFace::emoji_of(data.texture);
    if (emoji.empty()) return nullptr;
    // A reference into the map, so assigning the new texture also stores it; a glyph without
    // pixels leaves the entry null and is tried again next time.
    engine::TexturePtr& texture = held[emoji];
    if (!texture) {
        engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, GLYPH_SIZE);
        if (glyph.width > 0 && glyph.height > 0)
            texture = engine::Texture::create(glyph.width, glyph.height,
                                              reinterpret_cast<const uint8_t*>(glyph.rgba.data()));
    }
    return texture;
}

void Sticker::draw_picture(engine::Renderer& r, const StickerData& data, float size,
                           engine::Color tint) {
    engine::TexturePtr picture = picture_of(data);
    if (!picture) return;
    r.draw_texture_rect(picture, {{-size * 0.5f, -size * 0.5f}, {size, size}}, std::nullopt, tint);
}

}  // namespace game
