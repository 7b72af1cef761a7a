#pragma once
// One sticker on the game table: its picture at its place and turn, under the balls.

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/table/sticker_layout.h"

namespace game {

class Sticker : public engine::Node2D {
public:
    static constexpr float SIZE = 128.0f;
    /// The emoji is drawn at this size, so a sticker at full size stays sharp.
    static constexpr int GLYPH_SIZE = 109;

    Sticker();

    void setup(const StickerLayout::Entry& entry);
    void draw(engine::Renderer& renderer) override;

    /// Draws a sticker's picture `size` wide centred on the origin of the current transform.
    static void draw_picture(engine::Renderer& renderer, const StickerData& data, float size,
                             engine::Color tint = engine::Color::white());

    /// The sticker's picture, made once per emoji and window; null for a texture that is no
    /// emoji.
    static engine::TexturePtr picture_of(const StickerData& data);

    StickerDataPtr data;
};

}  // namespace game
