/*
 * Runs a lamp's flicker as a countdown: turn_on() arms it, process() flips the visibility at each
 * expiry with a shorter step, and the end leaves the lamp shown.
 */
#include "game/shop/shop_light.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float SPREAD = 150.0f;
constexpr int64_t FLICKER_SEED = 0x5110;

}  // namespace

ShopLight::ShopLight(float light_reach, Color shade_color, Color light_color)
    : engine::Node2D("ShopLight"),
      reach(light_reach),
      shade(shade_color),
      light(light_color),
      random_(FLICKER_SEED) {
    hide();
}

void ShopLight::enter_tree() {
    engine::Node2D::enter_tree();
    add_to_group(GROUP);
}

void ShopLight::turn_on() {
    // Visibility is left as it stands, so the flicker starts hidden or lit.
    flickering = true;
    step = FIRST_STEP;
    step_left = FIRST_STEP;
}

float ShopLight::brightness() const {
    // With `dim_amount` 0.08 this swings between 0.84 and 1.
    return 1.0f - dim_amount +
           dim_amount * static_cast<float>(std::sin(Global::get().global_t() * speed));
}

void ShopLight::process(double delta) {
    if (!flickering) return;
    step_left -= delta;
    if (step_left > 0.0) return;
    // Shortened by 0.18 each time, the steps run 0.4, 0.22, then 0.04, which is under 0.05 and
    // ends the flicker.
    step -= random_.randf_range(STEP_SHORTENING_MIN, STEP_SHORTENING_MAX);
    if (step < LEAST_STEP) {
        flickering = false;
        // The number of flips is random and may end on hidden.
        show();
        return;
    }
    set_visible(!is_visible());
    step_left = step;
}

void ShopLight::draw(engine::Renderer& r) {
    float lit = brightness();
    Vec2 bulb{0.0f, 72.0f};
    Vec2 glow[3] = {bulb, bulb + Vec2{-SPREAD, reach}, bulb + Vec2{SPREAD, reach}};
    Color colors[3] = {light.with_alpha(light.a * lit), light.with_alpha(0.0f),
                       light.with_alpha(0.0f)};
    r.draw_polygon_colors(glow, colors);
    r.draw_circle(bulb, 10.0f, Color(1.0f, 0.92f, 0.6f).lerp(light, 0.4f).with_alpha(lit));
}

}  // namespace game
