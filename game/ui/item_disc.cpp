/*
 * Draws a small disc with a picture or a "?", and supplies the textures such pictures need.
 * Drawing goes from draw to draw_icon to picture_texture, which looks in a cache shared by the
 * whole program and asks BallFace only when an entry is empty. The cache belongs to one window
 * context and is emptied when another becomes current.
 */
#include "game/ui/item_disc.h"

#include <functional>
#include <map>

#include "engine/render/window.h"
#include "game/rules/number_format.h"
#include "game/table/ball_face.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;

// A null definition is drawn like a locked item, so callers may pass one. The shadow, face and rim
// are drawn in that order, each over the last.
void ItemDisc::draw(engine::Renderer& renderer, engine::Vec2 center, float radius,
                    const BallResource* definition, bool locked, std::optional<int64_t> score) {
    Color face = locked || !definition ? Color(0.35f, 0.36f, 0.42f) : definition->main_color;
    renderer.draw_circle(center + engine::Vec2{0, 3}, radius, Color(0, 0, 0, 0.35f));
    renderer.draw_circle(center, radius, face);
    renderer.draw_ring(center, radius - 2.0f, radius, face.lightened(0.35f));
    // The picture is slightly wider than the radius: a radius of 20 gives a size of 22.
    int size = static_cast<int>(radius * 1.1f);
    if (locked || !definition)
        TableText::draw_centered(renderer, "?", center, size, Color::white());
    else
        draw_icon(renderer, definition->texture, center, size, face);
    // Tests whether a score was given, not its value, so a score of 0 is still written.
    if (score)
        TableText::draw_centered(renderer, rules::format_number(*score, 4, 2),
                                 center + engine::Vec2{0, radius + 11.0f}, 16, Color::white());
}

namespace {

/// The faces keep a picture's texture only while something holds it, and a draw only queues its
/// texture: the menus hold theirs here, for the window they were made in.
engine::TexturePtr held(const std::string& key, const std::function<engine::TexturePtr()>& make) {
    static std::map<std::string, engine::TexturePtr> held;
    static uint64_t held_for = 0;
    // A texture belongs to the context it was made in, so entries from an earlier window must not
    // be handed out in a new one.
    uint64_t context = engine::Window::current_context_id();
    if (context != held_for) {
        held.clear();
        held_for = context;
    }
    // A missing key creates a null entry. If make returns null, the entry stays null and the next
    // request tries again.
    engine::TexturePtr& texture = held[key];
    if (!texture) texture = make();
    return texture;
}

}  // namespace

engine::TexturePtr ItemDisc::emoji_texture(const std::string& emoji) {
    return held("emoji:" + emoji, [&] { return BallFace::emoji_texture(emoji); });
}

engine::TexturePtr ItemDisc::picture_texture(const std::string& reference,
                                             std::optional<Color> ground) {
    // The ground colour is part of the key, because the same picture made for two grounds gives
    // two different textures.
    return held(reference + (ground ? "|on:" + ground->to_hex() : ""),
                [&] { return BallFace::picture_texture(reference, ground); });
}

void ItemDisc::draw_icon(engine::Renderer& renderer, const std::string& picture,
                         engine::Vec2 center, int size, std::optional<Color> ground) {
    engine::TexturePtr texture = picture_texture(picture, ground);
    // Without a texture nothing is drawn, and the disc beneath stays plain.
    if (!texture) return;
    float half = size * 0.5f;
    renderer.draw_texture_rect(texture, {center - engine::Vec2{half, half},
                                         {static_cast<float>(size), static_cast<float>(size)}});
}

}  // namespace game
