/*
 * Draws a ball from an existing item, adding its score and level to the base picture. show_ball
 * copies what is needed from the item, and draw adds the sparks and the score panel only once
 * show_ball has run.
 */
#include "game/ui/display_item_ball_complex.h"

#include "engine/render/renderer.h"
#include "game/rules/number_format.h"
#include "game/table/ball_sphere.h"
#include "game/table/table_text.h"

#include <algorithm>
#include <utility>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color SPARK = Color::from_rgba8(0xff, 0xd8, 0x6a);
const Color SCORE_PANEL{0.08f, 0.08f, 0.1f, 0.85f};
constexpr float SPARK_STEP = 9.0f;

}  // namespace

DisplayItemBallComplex::DisplayItemBallComplex() {
    set_name("DisplayItemBallComplex");
    has_hover = false;
}

// Hides the base version rather than overriding it: a call through a DisplayItemBall reference
// runs the base one, which makes an item and may lock the look.
void DisplayItemBallComplex::set_data(BallResourcePtr data) {
    display_resource = data;
    is_locked = false;
    is_pending = false;
    sphere_->set_visible(true);
    outline_color = data ? data->main_color.lerp(Color::black(), OUTLINE_DARKEN) : Color::black();
    sphere_->show(std::move(data));
}

void DisplayItemBallComplex::show_ball(const BallItem& item) {
    set_data(item.data);
    // Must follow set_data, which puts only the definition's face on the sphere; this call
    // replaces it with the item's.
    sphere_->show(item);
    score = item.get_score();
    level = item.level;
    score_shown = true;
}

void DisplayItemBallComplex::draw(engine::Renderer& r) {
    DisplayItemBall::draw(r);
    if (!score_shown) return;
    // The sparks stand above the ball, one per level up to the last one drawn.
    const int sparks = std::clamp(level, 1, BallItem::MAX_EFFECT_LEVEL);
    // Centres the row on the ball: three sparks stand at x = -9, 0 and 9, and two at -4.5 and 4.5.
    for (int i = 0; i < sparks; ++i)
        r.draw_circle({(static_cast<float>(i) - (sparks - 1) * 0.5f) * SPARK_STEP, -RADIUS - 6.0f},
                      3.2f, SPARK);
    const std::string text = rules::format_number(score, 4, 1);
    const Vec2 size = TableText::measure(text, 16);
    // Fits the text with 6 to spare on each side, starting 2 below the ball's edge.
    const engine::Rect2 panel{{-size.x * 0.5f - 6.0f, RADIUS + 2.0f}, {size.x + 12.0f, 20.0f}};
    r.draw_rounded_rect(panel, 7.0f, SCORE_PANEL);
    TableText::draw_centered(r, text, panel.position + panel.size * 0.5f, 16, Color::white());
}

}  // namespace game
