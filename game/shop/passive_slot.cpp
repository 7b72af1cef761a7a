/*
 * Holds a place for one snack and tests each frame whether the pointer is over it, reporting the
 * result to the shop. Disabling hides the slot and makes its snack unresponsive but keeps it in
 * place. Drawing reads the hover flag and the shop's grabbed snack to choose between a resting, a
 * pulsing and a lit square.
 */
#include "game/shop/passive_slot.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_passive.h"
#include "game/ui/ui_manager.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color LIT = Color(1.0f, 0.9f, 0.5f);

}  // namespace

PassiveSlot::PassiveSlot(ShopManager& shop, std::string name, bool inventory)
    : engine::Node2D(std::move(name)), is_inventory(inventory), shop_(shop) {
    focus = &add_child<ShopFocus>(HOVER_RADIUS);
}

bool PassiveSlot::is_empty() const {
    return !item;
}

ShopPassive* PassiveSlot::get_passive() const {
    return item.get();
}

// Records the snack on this side only; the snack's own slot pointer is not touched here.
void PassiveSlot::set_item(ShopPassive& taken) {
    item = &taken;
}

void PassiveSlot::remove_passive_item(ShopPassive& leaving) {
    // The check keeps a snack that leaves late from clearing a different one that has since taken
    // the place.
    if (item.get() == &leaving) item.reset();
}

void PassiveSlot::empty() {
    if (ShopPassive* held = item.get()) {
        held->set_slot(nullptr);
        held->queue_free();
    }
    item.reset();
}

void PassiveSlot::disable_slot() {
    disabled_slot = true;
    hide();
    if (ShopPassive* held = item.get()) held->interactable = false;
}

void PassiveSlot::enable_slot() {
    disabled_slot = false;
    show();
    if (ShopPassive* held = item.get()) held->interactable = true;
}

void PassiveSlot::process(double) {
    if (disabled_slot || UIManager::get().is_popup_open()) {
        hovered = false;
        return;
    }
    hovered = (shop_.pointer_position() - get_global_position()).length() < HOVER_RADIUS;
    if (hovered)
        shop_.hover_passive_slot(*this);
    else
        shop_.unhover_passive_slot(*this);
}

void PassiveSlot::draw(engine::Renderer& r) {
    // While a snack is held every board slot pulses, so the places it may go show.
    const ShopPassive* held = is_inventory ? shop_.get_grabbed_passive() : nullptr;
    const float wave = held ? static_cast<float>(Global::get().global_sin()) : 0.0f;
    // The absolute value makes the square swell on both halves of the wave: at 1 or -1 it is 11%
    // larger with opacity 0.5, at 0 it has its plain size and 0.35.
    const float half = HALF_SIZE * (1.0f + 0.11f * std::abs(wave));
    const float opacity = held ? 0.35f + 0.15f * wave * wave : 0.3f;
    const engine::Rect2 square{Vec2{-half, -half}, Vec2{2.0f * half, 2.0f * half}};
    // The slot the held snack belongs to is left unlit, since dropping it there would change
    // nothing.
    const bool lit = hovered && held && held->get_slot() != this;
    r.draw_rounded_rect(square, 12.0f, Color(0, 0, 0, opacity));
    r.draw_rounded_rect_outline(square, 12.0f, lit ? LIT : Color(1, 1, 1, opacity * 0.5f), 2.0f);
    if (lit) r.draw_rounded_rect(square, 12.0f, LIT.with_alpha(0.18f));
}

}  // namespace game
