/*
 * Draws the card centred on the node at its current size, from back to front: a translucent shadow
 * 6 units larger, the dark body, the gold outline.
 */
#include "game/progression/tab_backdrop.h"

#include "engine/render/renderer.h"

namespace game {

TabBackdrop::TabBackdrop() : engine::Node2D("TabBackdrop") {}

void TabBackdrop::draw(engine::Renderer& r) {
    const engine::Rect2 card{-size * 0.5f, size};
    r.draw_rounded_rect(card.grown(6.0f), 30.0f, engine::Color(0, 0, 0, 0.35f));
    r.draw_rounded_rect(card, 26.0f, engine::Color(0.1f, 0.11f, 0.16f, 0.95f));
    r.draw_rounded_rect_outline(card, 26.0f, engine::Color::from_rgba8(0xf2, 0xc0, 0x5c), 3.0f);
}

}  // namespace game
