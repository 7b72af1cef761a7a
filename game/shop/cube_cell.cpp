/*
 * Wraps a PassiveCube in a focusable control and turns mouse and focus events into requests to the
 * global hover service, which in turn drives the info card.
 */
#include "game/shop/cube_cell.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/passive_cube.h"

namespace game {

namespace {

const engine::Color PLATE_COLOR = engine::Color::from_rgba8(0x1c, 0x1a, 0x2b, 0xd0);
const engine::Color PLATE_EDGE = engine::Color::from_rgba8(0x5a, 0x4d, 0x7a);
constexpr float CUBE_SCALE = 1.7f;

}  // namespace

CubeCell::CubeCell(BallItemPtr item) : engine::Control("CubeCell") {
    // Created before any sizing, because size_changed() dereferences cube_ without a check.
    cube_ = &add_child<PassiveCube>(std::move(item), nullptr, true);
    cube_->set_scale({CUBE_SCALE, CUBE_SCALE});
    cube_->has_hover = false;
    set_custom_minimum_size({SIZE, SIZE});
    set_focus_mode(engine::FocusMode::ALL);
    mouse_entered.connect(this, [this] { _hover(); });
    focus_entered.connect(this, [this] {
        if (shows_focus()) _hover();
    });
    mouse_exited.connect(this, [this] { unhover(); });
    focus_exited.connect(this, [this] { unhover(); });
}

void CubeCell::size_changed() {
    // Centred but raised by 6: in a cell of 104 by 104 the cube sits at (52, 46).
    cube_->set_position(get_size() * 0.5f - engine::Vec2{0.0f, 6.0f});
}

void CubeCell::_hover() {
    // The cube, not the cell, is the hovered object, so CubesPopup compares against cube() to find
    // the cell.
    Global::get().hover.set_hovered_item(*cube_, cube_->item(), InfoKind::Cube);
}

void CubeCell::unhover() {
    Global::get().hover.unset_hovered_item(*cube_);
}

void CubeCell::draw_control(engine::Renderer& renderer) {
    const engine::Rect2 plate{{4.0f, 4.0f}, get_size() - engine::Vec2{8.0f, 8.0f}};
    renderer.draw_rounded_rect(plate, 18.0f, PLATE_COLOR);
    renderer.draw_rounded_rect_outline(plate, 18.0f, PLATE_EDGE, 2.0f);
}

}  // namespace game
