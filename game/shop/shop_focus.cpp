/*
 * Builds a square focus area centred on its parent's origin and draws a pulsing double ring in it.
 */
#include "game/shop/shop_focus.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"

#include <cmath>

namespace game {

ShopFocus::ShopFocus(float radius) : engine::Control("ShopFocus"), radius(radius) {
    set_rect({{-radius, -radius}, {2.0f * radius, 2.0f * radius}});
    set_focus_mode(engine::FocusMode::ALL);
    // Reached by navigation only: the mouse goes to the items themselves.
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

engine::Vec2 ShopFocus::world_center() const {
    // Local coordinates start at the area's corner, so half the size is the centre.
    return get_global_transform().xform(get_size() * 0.5f);
}

void ShopFocus::draw_focus_indicator(engine::Renderer& r) {
    // The pulse runs from 0 to 1. It moves the outer ring's outer edge from radius + 3 to radius +
    // 5 and its opacity from 0.35 to 0.65.
    float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(Global::get().global_t() * 6.0));
    engine::Vec2 c = get_size() * 0.5f;
    r.draw_ring(c, radius - 3.0f, radius + 1.0f, engine::Color(1.0f, 0.93f, 0.55f, 0.9f));
    r.draw_ring(c, radius + 2.0f, radius + 3.0f + 2.0f * pulse,
                engine::Color(1.0f, 0.85f, 0.3f, 0.35f + 0.3f * pulse));
}

}  // namespace game
