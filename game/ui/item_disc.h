#pragma once
// A ball, cube or snack drawn small on the menus' cards and summaries: a disc of its colour with
// its picture, a rim, and optionally its score underneath; a grey disc with "?" while locked.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/data/ball_resource.h"

namespace game {

class ItemDisc {
public:
    static void draw(engine::Renderer& renderer, engine::Vec2 center, float radius,
                     const BallResource* definition, bool locked = false,
                     std::optional<int64_t> score = std::nullopt);
    /// A picture reference (see BallFace) drawn alone, `size` wide; rimmed to stand out from
    /// `ground` when it lies on a disc of that colour.
    static void draw_icon(engine::Renderer& renderer, const std::string& picture,
                          engine::Vec2 center, int size,
                          std::optional<engine::Color> ground = std::nullopt);
    /// The emoji alone on a clear ground, held while the window lasts; null for none.
    static engine::TexturePtr emoji_texture(const std::string& emoji);
    /// A picture reference alone on a clear ground, held while the window lasts; null for none.
    static engine::TexturePtr picture_texture(const std::string& reference,
                                              std::optional<engine::Color> ground = std::nullopt);
};

}  // namespace game
