#include "game/shop/shop_slot.h"

#include "engine/render/renderer.h"
#include "game/effects/effect.h"
#include "game/effects/effect_manager.h"
#include "game/services/global.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_manager.h"
#include "game/table/table_text.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color AFFORDABLE = Color::from_rgba8(0x20, 0x20, 0x20);
const Color UNAFFORDABLE = Color::from_rgba8(0x75, 0x02, 0x04, 0xaa);

}  // namespace

ShopSlot::ShopSlot(ShopManager& shop, bool inventory, bool priced, std::string name)
    : engine::Node2D(std::move(name)), is_inventory(inventory), has_price(priced), shop_(shop) {
    focus = &add_child<ShopFocus>(HOVER_RADIUS);
}

void ShopSlot::set_ball(ShopBall& taken) {
    ball = &taken;
    taken.interactable = !disabled_slot;
    if (!is_inventory) {
        price = taken.ball_item->get_buy_price();
        update_price();
        spawn_rarity_sparks();
    }
    drop_item.emit();
}

void ShopSlot::remove_ball(ShopBall& leaving) {
    if (ball.get() != &leaving) return;
    ball.reset();
    has_rarity_star = false;
    remove_item.emit();
}

void ShopSlot::update_price() {
    if (is_inventory || !has_price) return;
    ShopBall* held = ball.get();
    if (!held) {
        has_rarity_star = false;
        return;
    }
    const BallItem& item = *held->ball_item;
    RARITY rarity = item.is_mixed() ? RARITY::MIXED : item.get_rarity();
    const auto& colors = EffectManager::get().rarity_colors;
    auto it = colors.find(rarity);
    rarity_col = it != colors.end() ? it->second : Color::white();
    has_rarity_star = rarity != RARITY::COMMON;
    if (rarity == RARITY::UNCOMMON) rarity_col.a *= 0.5f;
    if (rarity == RARITY::RARE || rarity == RARITY::MIXED) rarity_col.a *= 0.75f;
    price_color = price <= shop_.player_money() ? AFFORDABLE : UNAFFORDABLE;
}

void ShopSlot::spawn_rarity_sparks() {
    const BallItem& item = *ball->ball_item;
    static const char* NAMES[] = {"", "rarity_spark_uncommon", "rarity_spark_rare",
                                  "rarity_spark_legendary", "rarity_spark_mixed"};
    RARITY rarity = item.is_mixed() ? RARITY::MIXED : item.get_rarity();
    EffectManager& effects = EffectManager::get();
    if (rarity != RARITY::COMMON)
        if (Effect* e = effects.spawn(NAMES[static_cast<int>(rarity)], get_global_position()))
            e->set_z_index(100);
    if (item.data && item.data->from_set == "CHRISTMAS")
        if (Effect* e = effects.spawn("rarity_spark_christmas", get_global_position()))
            e->set_z_index(101);
}

void ShopSlot::empty() {
    if (ShopBall* held = ball.get()) {
        held->set_slot(nullptr);
        held->queue_free();
    }
    ball.reset();
    has_rarity_star = false;
    drop_item.emit();
}

void ShopSlot::disable_slot() {
    disabled_slot = true;
    hide();
    if (ShopBall* held = ball.get()) held->interactable = false;
}

void ShopSlot::enable_slot() {
    disabled_slot = false;
    show();
    if (ShopBall* held = ball.get()) held->interactable = true;
}

void ShopSlot::process(double delta) {
    if (disabled_slot || UIManager::get().is_popup_open()) {
        hovered = false;
    } else {
        hovered = (shop_.pointer_position() - get_global_position()).length() < HOVER_RADIUS;
        if (hovered)
            shop_.hover_slot(*this);
        else
            shop_.unhover_slot(*this);
    }
    float step = std::clamp(static_cast<float>(STAR_EASE * delta), 0.0f, 1.0f);
    star_scale += ((has_rarity_star ? 1.0f : 0.0f) - star_scale) * step;
    star_turn += static_cast<float>(delta);
}

void ShopSlot::draw(engine::Renderer& r) {
    const float R = PLATE_RADIUS;
    bool lit = hovered && shop_.get_grabbed_ball() && shop_.get_grabbed_ball()->get_slot() != this;
    Color plate = set_white ? Color(0.93f, 0.93f, 0.95f) : Color(0.08f, 0.12f, 0.1f, 0.55f);
    r.draw_circle({0, 3}, R, Color(0, 0, 0, 0.22f));
    r.draw_circle({}, R, plate);
    r.draw_ring({}, R - 3.0f, R, lit ? Color(1.0f, 0.9f, 0.5f) : Color(1, 1, 1, 0.16f));
    if (lit) r.draw_circle({}, R - 3.0f, Color(1.0f, 0.9f, 0.5f, 0.18f));
    if (is_inventory || !has_price || !ball) return;

    double t = Global::get().global_t();
    Vec2 tag_center{0.0f, R + 26.0f};
    std::string text = std::to_string(price) + "€";
    Vec2 text_size = TableText::measure(text, 24);
    engine::Rect2 tag{tag_center - Vec2{text_size.x * 0.5f + 16.0f, 18.0f},
                      {text_size.x + 32.0f, 36.0f}};
    Color tag_color = rarity_col.a > 0.0f ? rarity_col : Color::white();
    if (!has_rarity_star) tag_color = Color(0.96f, 0.93f, 0.86f);
    r.draw_rounded_rect({tag.position + Vec2{0, 3}, tag.size}, 12.0f, Color(0, 0, 0, 0.25f));
    r.draw_rounded_rect(tag, 12.0f, Color(0.98f, 0.96f, 0.9f));
    r.draw_rounded_rect_outline(tag, 12.0f, tag_color.with_alpha(1.0f), 3.0f);
    TableText::draw_centered(r, text, tag_center, 24, price_color);
    if (star_scale < 0.01f) return;
    const auto& stars = EffectManager::get().rarity_slot_stars();
    RARITY rarity = ball->ball_item->is_mixed() ? RARITY::MIXED : ball->ball_item->get_rarity();
    auto star = stars.find(rarity);
    if (star == stars.end() || !star->second) return;
    float wave = 0.5f + 0.25f * std::abs(static_cast<float>(std::sin(2.8 * t)));
    Color tint = rarity_col.lerp(Color::white().with_alpha(rarity_col.a), wave);
    float size = 34.0f * star_scale * (0.805f + 0.04f * static_cast<float>(std::sin(5.0 * t)));
    Vec2 at{tag.end().x + 6.0f, tag_center.y - 4.0f};
    engine::Transform2D saved = r.transform();
    r.set_transform(saved * engine::Transform2D::make(at, star_turn, {1, 1}));
    r.draw_texture_rect(star->second, {{-size * 0.5f, -size * 0.5f}, {size, size}}, std::nullopt,
                        tint);
    r.set_transform(saved);
}

}  // namespace game
