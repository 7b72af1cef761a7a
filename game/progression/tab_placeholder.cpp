/*
 * Draws a fixed-size card centred on the node, its title translated anew at each draw so that it
 * follows the current language.
 */
#include "game/progression/tab_placeholder.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/table/table_text.h"

namespace game {

TabPlaceholder::TabPlaceholder(std::string key)
    : engine::Node2D("TabPlaceholder"), title_key(std::move(key)) {}

void TabPlaceholder::draw(engine::Renderer& r) {
    const engine::Rect2 card{-SIZE * 0.5f, SIZE};
    r.draw_rounded_rect(card.grown(6.0f), 30.0f, engine::Color(0, 0, 0, 0.35f));
    r.draw_rounded_rect(card, 26.0f, engine::Color(0.1f, 0.11f, 0.16f, 0.95f));
    r.draw_rounded_rect_outline(card, 26.0f, engine::Color::from_rgba8(0xf2, 0xc0, 0x5c), 3.0f);
    // The card's top edge is at -380, so the title sits at -320, 60 units below it.
    TableText::draw_centered(r, engine::tr(title_key), {0.0f, -SIZE.y * 0.5f + 60.0f}, 40,
                             engine::Color::from_rgba8(0xfb, 0xf4, 0xe2));
}

}  // namespace game
