/*
 * Works out each frame whether the pointer is over the zone and which price to show, then paints
 * from those two results. The per-frame step refreshes the hover flag and rebuilds the price text,
 * and drawing only reads them, so an empty text means there is no price to show. The sale itself
 * is not made here: a released ball makes it in its own drop code.
 */
#include "game/shop/sell_zone.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/services/hover_state.h"
#include "game/services/input_manager.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_passive.h"
#include "game/shop/shop_slot.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float TAG_WIDTH = 120.0f;
constexpr float TAG_HEIGHT = 48.0f;

}  // namespace

SellZone::SellZone(ShopManager& shop) : engine::Node2D("SellZone"), shop_(shop) {
    focus = &add_child<ShopFocus>(56.0f);
}

void SellZone::set_size(Vec2 new_size) {
    size = new_size;
}

bool SellZone::refresh_hover() {
    // The pointer is taken into the zone's own space, where the zone is centred on the origin, so
    // half sizes are enough. At the default 250 by 110, x must lie between -125 and 125 and y
    // between -55 and 55; a point on the edge is outside.
    Vec2 p = to_local(shop_.pointer_position());
    Vec2 h = size * 0.5f;
    is_hovered = p.x > -h.x && p.x < h.x && p.y > -h.y && p.y < h.y;
    return is_hovered;
}

void SellZone::process(double) {
    refresh_hover();
    // Cleared first, so a price does not outlive the release of its item.
    price_text.clear();
    const ShopBall* held = shop_.get_grabbed_ball();
    const ShopPassive* held_snack = shop_.get_grabbed_passive();
    if (held && held->get_slot() && held->get_slot()->is_inventory) {
        price_text = std::to_string(held->get_price()) + "€";
    } else if (held_snack && held_snack->get_slot()) {
        price_text = std::to_string(held_snack->get_price()) + "€";
    } else if (!held && !held_snack && InputManager::get().is_touch()) {
        // The cast gives null when nothing is hovered or when the hovered object is not a ball,
        // and the text then stays empty.
        auto* hovered =
            dynamic_cast<const ShopBall*>(Global::get().hover.hovered_item_object.get());
        if (hovered && hovered->get_slot() && hovered->get_slot()->is_inventory)
            price_text = std::to_string(hovered->get_price()) + "€";
    }
}

bool SellZone::is_lit() const {
    return is_hovered && (shop_.get_grabbed_ball() || shop_.get_grabbed_passive());
}

Vec2 SellZone::price_position() const {
    // At the default height the tag's centre is at -55 - 24 - 10 = -89, which leaves a gap of 10
    // above the top edge.
    return is_lit() ? Vec2{0.0f, -size.y * 0.5f - TAG_HEIGHT * 0.5f - 10.0f} : Vec2{0.0f, 20.0f};
}

void SellZone::draw(engine::Renderer& r) {
    bool lit = is_lit();
    engine::Rect2 rect{size * -0.5f, size};
    r.draw_rounded_rect({rect.position + Vec2{0, 6}, rect.size}, 18.0f, Color(0, 0, 0, 0.3f));
    r.draw_rounded_rect(rect, 18.0f, lit ? Color(0.97f, 0.95f, 0.9f) : Color(0.1f, 0.09f, 0.1f));
    r.draw_rounded_rect_outline(rect, 18.0f, Color(0.85f, 0.7f, 0.45f, 0.8f), 3.0f);
    Color text = lit ? Color(0.12f, 0.1f, 0.1f) : Color(0.95f, 0.88f, 0.75f);
    const std::string caption = engine::TranslationServer::get().translate("UI_SELL");
    if (price_text.empty()) {
        TableText::draw_centered(r, caption, {0, 0}, 30, text);
        return;
    }
    if (lit) {
        TableText::draw_centered(r, caption, {0, 0}, 30, text);
        Vec2 at = price_position();
        r.draw_rounded_rect({at - Vec2{TAG_WIDTH, TAG_HEIGHT} * 0.5f, {TAG_WIDTH, TAG_HEIGHT}},
                            TAG_HEIGHT * 0.5f, Color(0.97f, 0.95f, 0.9f));
        TableText::draw_centered(r, price_text, at, 30, Color(0.1f, 0.5f, 0.2f));
        return;
    }
    // Caption and price share the zone here, so the caption is smaller and moves up to leave room
    // for the price at y 20.
    TableText::draw_centered(r, caption, {0, -18}, 24, text);
    TableText::draw_centered(r, price_text, price_position(), 34, text);
}

}  // namespace game
