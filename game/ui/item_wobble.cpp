/*
 * Draws one picture that sways about a stored rest position. Each process step computes the
 * position afresh from Global's clock instead of adding to the last one, so errors do not build
 * up. A plain set_position is therefore overwritten at the next step; moving the picture takes
 * set_rest_position.
 */
#include "game/ui/item_wobble.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/ball_face.h"
#include "game/ui/item_disc.h"

#include <cmath>
#include <utility>

namespace game {

ItemWobble::ItemWobble(std::string picture, std::string name)
    : engine::Control(std::move(name)), picture(std::move(picture)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ItemWobble::set_rest_position(engine::Vec2 position) {
    rest_position = position;
    set_position(position);
}

float ItemWobble::wobbled_y(double t) const {
    // Rest positions 40 units apart differ by 180 radians, about 4.07 after whole turns, so
    // neighbours move out of step.
    const double phase = (rest_position.x + rest_position.y) * PHASE_PER_UNIT;
    return rest_position.y + AMPLITUDE * static_cast<float>(std::sin(RATE * t + phase));
}

void ItemWobble::process(double) {
    set_position({rest_position.x, wobbled_y(Global::get().global_t())});
}

void ItemWobble::draw_control(engine::Renderer& renderer) {
    // Baked at the first draw: only a window has the context a texture needs.
    if (!texture_) texture_ = ItemDisc::picture_texture(picture);
    // A null texture skips this draw, and the next draw asks again.
    if (!texture_) return;
    const engine::Rect2 at{{}, get_size()};
    if (shadow)
        renderer.draw_texture_rect(texture_, {at.position + engine::Vec2{6.0f, 8.0f}, at.size},
                                   std::nullopt, engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
    renderer.draw_texture_rect(texture_, at, std::nullopt, tint);
}

}  // namespace game
