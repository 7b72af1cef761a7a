#pragma once
// A ball's face, baked once per definition: the record's colour filling the square with its
// emoji (the "emoji:" texture reference) in the middle. The sphere shader wraps it onto the
// front of the ball and spreads the rim colour round the back.

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/data/ball_resource.h"

#include <string>

namespace game {

class BallFace {
public:
    static constexpr int SIZE = 128;

    /// The face picture of a definition; a plain disc of its colour when it has no emoji.
    static engine::Image bake_image(const BallResource& definition, int size = SIZE);
    /// The baked face as a texture, made once per definition and kept.
    static engine::TexturePtr texture(const BallResource& definition);
    /// An emoji alone on a clear ground, made once per character and kept; null for none.
    static engine::TexturePtr emoji_texture(const std::string& emoji);
    /// Draws `emoji`, rendered at `glyph_size` and shrunk to fit `box`, centred in the square of
    /// `side` at (`x`, `y`) of `image`.
    static void draw_emoji(engine::Image& image, const std::string& emoji, int x, int y, int side,
                           int glyph_size, float box);
    /// The character of an "emoji:" reference, "" for anything else.
    static std::string emoji_of(const std::string& texture_reference);
};

}  // namespace game
