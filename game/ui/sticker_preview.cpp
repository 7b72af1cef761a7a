/*
 * Draws a sticker picture over its own shadow and tilts the whole control a little each frame.
 * setup only stores the reference; the picture is fetched at the next draw.
 */
#include "game/ui/sticker_preview.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/ball_face.h"
#include "game/ui/item_disc.h"

namespace game {

StickerPreview::StickerPreview() : engine::Control("StickerPreview") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size({56.0f, 56.0f});
}

void StickerPreview::setup(const std::string& sticker_texture, bool is_unlocked) {
    texture = sticker_texture;
    unlocked = is_unlocked;
}

void StickerPreview::process(double) {
    // The swing comes from a shared value, so several previews rock in step.
    rock = static_cast<float>(Global::get().global_sin()) * ROCK;
    // Set each frame so the tilt stays about the centre when the size changes.
    set_pivot_offset(get_size() * 0.5f);
    set_rotation(rock);
}

void StickerPreview::draw_control(engine::Renderer& renderer) {
    if (picture_of_ != texture) {
        // Remembered before the lookup, so a lookup without a picture is not repeated until the
        // reference changes.
        picture_of_ = texture;
        picture_ = ItemDisc::picture_texture(texture);
    }
    if (!picture_) return;
    const engine::Rect2 at{{}, get_size()};
    renderer.draw_texture_rect(picture_, {at.position + engine::Vec2{3.0f, 4.0f}, at.size},
                               std::nullopt, engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
    renderer.draw_texture_rect(picture_, at, std::nullopt,
                               unlocked ? engine::Color::white() : engine::Color::black());
}

}  // namespace game
