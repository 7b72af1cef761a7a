#pragma once
// A ball, cube or snack drawn small on the menus' cards and summaries: a disc of its colour with
// its emoji, a rim, and optionally its score underneath; a grey disc with "?" while locked.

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
    /// A picture reference ("emoji:..." or none) drawn alone, `size` wide.
    static void draw_icon(engine::Renderer& renderer, const std::string& picture,
                          engine::Vec2 center, int size);
    /// The emoji alone on a clear ground, held while the window lasts; null for none.
    static engine::TexturePtr emoji_texture(const std::string& emoji);
};

}  // namespace game
