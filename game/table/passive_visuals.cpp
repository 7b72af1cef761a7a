/*
 * Draws a snack on its plate from the resource that update took out of the item. process advances
 * the clock behind the rocking and squashing and lets the flash die down; draw only reads those
 * values. The picture's texture is kept between frames and fetched again when the resource names
 * another one.
 */
#include "game/table/passive_visuals.h"

#include "engine/render/renderer.h"
#include "game/services/effect_player.h"
#include "game/table/ball_face.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color LOCKED_TINT(0.05f, 0.05f, 0.05f);
const Color PLATE = Color::from_rgba8(0xfa, 0xf7, 0xf0);

/// The plate's rim: common, uncommon and rare plates; anything else keeps the common one.
Color rim_color(RARITY rarity) {
    switch (rarity) {
        case RARITY::UNCOMMON:
            return Color::from_rgba8(0x5f, 0xc8, 0x5a);
        case RARITY::RARE:
            return Color::from_rgba8(0x4f, 0xa3, 0xff);
        default:
            return Color::from_rgba8(0xd8, 0xd2, 0xc4);
    }
}

}  // namespace

PassiveVisuals::PassiveVisuals() : engine::Node2D("PassiveVisuals") {}

void PassiveVisuals::update(BallItemPtr item) {
    ball_item = std::move(item);
    // A null item clears the resource too, and draw then paints nothing, not even the plate.
    display_resource = ball_item ? ball_item->data : nullptr;
}

void PassiveVisuals::set_locked(bool locked) {
    is_locked = locked;
    // White multiplies every colour by one, so unlocking restores the picture as it was.
    set_modulate(locked ? LOCKED_TINT : Color::white());
}

void PassiveVisuals::flash() {
    flash_amount = 1.0f;
    EffectPlayer::get().spawn("upgrade", get_global_position() + Vec2{0.0f, -10.0f});
}

void PassiveVisuals::process(double delta) {
    t += delta;
    // Falls from 1 to 0 in FLASH_TIME: a frame of 0.07 s takes off 0.2. The floor keeps the
    // flash's alpha from going negative.
    flash_amount = std::max(0.0f, flash_amount - static_cast<float>(delta / FLASH_TIME));
}

void PassiveVisuals::draw(engine::Renderer& renderer) {
    if (!display_resource) return;
    // Baked at the first draw: only a window has the context a texture needs.
    if (picture_of_ != display_resource->texture) {
        // The name is recorded whatever comes back, so a null texture is not asked for again each
        // frame; the plain circle below stands in for it.
        picture_of_ = display_resource->texture;
        picture_ = BallFace::picture_texture(display_resource->texture, PLATE);
    }
    const float rock = 0.1f * static_cast<float>(std::sin(3.0 * t));
    const float r = PLATE_RADIUS;
    const Vec2 tilt{std::sin(rock) * 3.0f, 0.0f};
    renderer.draw_circle(Vec2{2.0f, 5.0f} + tilt, r, Color(0, 0, 0, 0.3f));
    renderer.draw_circle(tilt, r, rim_color(display_resource->rarity));
    renderer.draw_circle(tilt, r * 0.8f, PLATE);
    renderer.draw_ring(tilt, r * 0.55f, r * 0.6f, Color(0, 0, 0, 0.06f));
    const float squash = 0.01f * static_cast<float>(std::sin(3.0 * t));
    // Width and height change in opposite directions: around 39 units each, one reaches about 40
    // while the other shrinks to 38.
    const Vec2 size{r * 1.5f * (1.0f - squash * 2.5f), r * 1.5f * (1.0f + squash * 2.5f)};
    // Six tenths of the height lie above the plate's centre, so the snack sits a little high.
    const engine::Rect2 at{Vec2{-size.x * 0.5f, -size.y * 0.6f}, size};
    if (picture_) {
        renderer.draw_texture_rect(picture_, engine::Rect2{at.position + Vec2{2, 4}, size},
                                   std::nullopt, Color(0, 0, 0, 0.25f));
        renderer.draw_texture_rect(picture_, at);
    } else {
        renderer.draw_circle({0.0f, -4.0f}, r * 0.5f, display_resource->main_color);
    }
    if (flash_amount > 0.0f) renderer.draw_circle({}, r, Color(1, 1, 1, 0.7f * flash_amount));
}

}  // namespace game
