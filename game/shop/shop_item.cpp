/*
 * Turns the pointer's state into motion for a draggable item. A frame runs hover, selection, grab,
 * follow and release in that order, and the shop, not the item, holds which item is grabbed. The
 * frame's work sets the targets `tpos` and `tscale`; a subclass has to call ease() to move toward
 * them, as the base process() does not.
 */
#include "game/shop/shop_item.h"

#include "game/services/input_manager.h"
#include "game/shop/shop_manager.h"

#include <algorithm>

namespace game {

using engine::Vec2;

ShopItem::ShopItem(ShopManager& owner, std::string name)
    : engine::Node2D(std::move(name)), shop(owner) {}

Vec2 ShopItem::rest_position() const {
    const engine::Node2D* at = slot_node();
    // With no slot or no parent the current target is handed back, so the item keeps heading where
    // it was.
    if (!at || !parent()) return tpos;
    const auto* holder = dynamic_cast<const engine::Node2D*>(parent());
    Vec2 world = at->get_global_position();
    return (holder ? holder->to_local(world) : world) + offset;
}

bool ShopItem::hover_test(bool) {
    return (shop.pointer_position() - get_global_position()).length() < HOVER_RADIUS;
}

void ShopItem::follow_pointer() {
    if (!interactable) {
        hovered_ = false;
        tpos = rest_position();
        return;
    }
    // A finger has no hover: the item is tested only on the frame it touches down, so a tap
    // selects and a tap elsewhere lets go.
    bool touch = InputManager::get().is_touch();
    bool pressed = shop.pointer_pressed();
    if (!shop.can_select())
        hovered_ = false;
    else if (!touch || pressed)
        hovered_ = hover_test(touch && pressed);
    if (shop.is_grabbed(*this))
        tscale = HELD_SCALE;
    else
        select_logic(hovered_);
    if (pressed) shop.try_grab(*this);
    _follow();
    if (shop.pointer_released() && shop.is_grabbed(*this)) {
        shop.drop();
        try_drop();
    }
}

void ShopItem::come_to_rest() {
    hovered_ = false;
    select_logic(false);
    // The scale is set outright because a disabled shop runs no more frames to ease it in.
    body_scale_ = tscale;
    set_scale({body_scale_, body_scale_});
}

void ShopItem::_follow() {
    bool held = shop.is_grabbed(*this);
    set_z_index(held ? HELD_LAYER : REST_LAYER);
    tpos = rest_position();
    if (!held) return;
    const engine::Node2D* at = slot_node();
    Vec2 pointer = shop.pointer_position();
    // Up to 30 units from the slot the rest position set above stands.
    if (at && (pointer - at->get_global_position()).length() <= FOLLOW_DISTANCE) return;
    const auto* holder = dynamic_cast<const engine::Node2D*>(parent());
    tpos = holder ? holder->to_local(pointer) : pointer;
}

void ShopItem::ease(double delta, bool move) {
    // At 60 frames a second the step is 0.4; a 0.05 s frame gives 1.2, clamped to 1 so the item
    // lands without overshooting.
    float step = std::clamp(static_cast<float>(EASE * 60.0 * delta), 0.0f, 1.0f);
    if (move) set_position(get_position().lerp(tpos, step));
    body_scale_ += (tscale - body_scale_) * step;
    set_scale({body_scale_, body_scale_});
}

}  // namespace game
