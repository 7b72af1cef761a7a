#pragma once
// A ball's face, baked once per definition: the record's colour filling the square with its
// picture in the middle. The sphere shader wraps it onto the front of the ball and spreads the
// rim colour round the back.
//
// A picture reference is one of
//   "emoji:X"             the character X;
//   "emoji:X|tint:#rrggbb" X recoloured to that colour, its light and shade kept (a yellow sweet
//                         where the font only has a red one);
//   "emoji:X|mark:Y"      X with a small Y on a white badge at its lower right, to tell kinds of
//                         one thing apart (the tacos, the cookies);
//   "pool:N"              the pool ball numbered N in its colour, with a white disc and number;
//   "drawn:NAME"          one of the faces DrawnFace draws, for things no emoji shows.
// Modifiers may be combined: "emoji:X|tint:#rrggbb|mark:Y".

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/data/ball_resource.h"

#include <optional>
#include <string>

namespace game {

class BallFace {
public:
    static constexpr int SIZE = 128;

    /// What a picture reference asks for; empty fields for none.
    struct Picture {
        std::string emoji;
        std::optional<engine::Color> tint;
        std::string mark;
        /// 1 to 8 for a pool ball, 0 otherwise.
        int pool = 0;
        /// A face DrawnFace draws.
        std::string drawn;
    };

    /// The face picture of a definition; a plain disc of its colour when it has no picture.
    static engine::Image bake_image(const BallResource& definition, int size = SIZE);
    /// The picture alone on a clear ground, filling `fill` of the square's side.
    static engine::Image picture_image(const std::string& reference, int size, float fill);
    /// The same, rimmed in the colour that stands out most from `ground`, the sphere or plate it
    /// will lie on.
    static engine::Image picture_image(const std::string& reference, int size, float fill,
                                       std::optional<engine::Color> ground);
    /// The baked face as a texture, made once per definition and kept.
    static engine::TexturePtr texture(const BallResource& definition);
    /// An emoji alone on a clear ground, made once per character and kept; null for none.
    static engine::TexturePtr emoji_texture(const std::string& emoji);
    /// A picture reference alone on a clear ground (rimmed for `ground` when given), made once
    /// per reference and ground and kept; null for a reference that draws nothing.
    static engine::TexturePtr picture_texture(const std::string& reference,
                                              std::optional<engine::Color> ground = std::nullopt);
    /// Draws `emoji`, rendered at `glyph_size` and shrunk to fit `box`, centred in the square of
    /// `side` at (`x`, `y`) of `image`; a plain glyph in `ink`, a coloured one recoloured to
    /// `tint` when given.
    static void draw_emoji(engine::Image& image, const std::string& emoji, int x, int y, int side,
                           int glyph_size, float box,
                           std::optional<engine::Color> tint = std::nullopt,
                           engine::Color ink = engine::Color::white());
    static Picture parse(const std::string& texture_reference);
    /// The character of an "emoji:" reference, "" for anything else.
    static std::string emoji_of(const std::string& texture_reference);
    /// The colour of pool ball `number` (1 to 8).
    static engine::Color pool_color(int number);
};

}  // namespace game
