#include "game/shop/snack_cell.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/passive_visuals.h"
#include "game/table/table_text.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float NAME_BAND = 26.0f;
const Color SLOT_COLOR = Color::from_rgba8(0x1c, 0x1a, 0x2b, 0xd0);
const Color SLOT_EDGE = Color::from_rgba8(0x5a, 0x4d, 0x7a);
const Color NAME_COLOR = Color::from_rgba8(0xfb, 0xf4, 0xe2);

}  // namespace

SnackCell::SnackCell(bool shows_name) : engine::BaseButton("SnackCell"), _shows_name(shows_name) {
    _visuals = &add_child<PassiveVisuals>();
    _visuals->set_scale({1.4f, 1.4f});
    set_custom_minimum_size({shows_name ? SIZE * 1.6f : SIZE, SIZE + (shows_name ? NAME_BAND : 0)});
    set_focus_mode(engine::FocusMode::ALL);
    mouse_entered.connect(this, [this] { _hover(); });
    focus_entered.connect(this, [this] {
        if (shows_focus()) _hover();
    });
    mouse_exited.connect(this, [this] { _unhover(); });
    focus_exited.connect(this, [this] { _unhover(); });
}

void SnackCell::set_item(BallItemPtr item) {
    if (item == _item) return;
    _unhover();
    _item = std::move(item);
    _visuals->update(_item);
    _name = _item && _item->data ? _item->data->get_formatted_name() : "";
}

void SnackCell::size_changed() {
    _visuals->set_position({get_size().x * 0.5f, SIZE * 0.5f + 4.0f});
}

void SnackCell::_hover() {
    if (_item) Global::get().hover.set_hovered_item(*_visuals, _item, InfoKind::Passive);
}

void SnackCell::_unhover() {
    Global::get().hover.unset_hovered_item(*_visuals);
}

void SnackCell::process(double delta) {
    const bool lifted =
        _item && !is_disabled() && (get_draw_mode() == DrawMode::HOVER || shows_focus());
    _lift += (static_cast<float>(lifted) - _lift) *
             std::clamp(static_cast<float>(delta) * 24.0f, 0.0f, 1.0f);
    const float scale = 1.4f + 0.2f * _lift;
    _visuals->set_scale({scale, scale});
    _visuals->set_modulate(is_disabled() && _item ? Color(0.5f, 0.5f, 0.55f) : Color::white());
}

void SnackCell::draw_control(engine::Renderer& renderer) {
    const float w = get_size().x;
    const engine::Rect2 slot{{(w - SIZE) * 0.5f + 4.0f, 4.0f}, {SIZE - 8.0f, SIZE - 8.0f}};
    renderer.draw_rounded_rect(slot, SIZE * 0.5f, SLOT_COLOR);
    renderer.draw_rounded_rect_outline(slot, SIZE * 0.5f, SLOT_EDGE, 2.0f);
    if (_shows_name && !_name.empty())
        TableText::draw_centered(renderer, _name, {w * 0.5f, SIZE + NAME_BAND * 0.4f}, 16,
                                 NAME_COLOR);
}

}  // namespace game
