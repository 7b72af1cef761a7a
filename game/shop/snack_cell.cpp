/*
 * Links a button's pointer and focus events to the shared hover card and animates the snack's
 * picture. set_item changes the content, process eases the picture's size and tint, and
 * draw_control paints the plate and the optional name.
 */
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

SnackCell::SnackCell(bool shows_name) : engine::BaseButton("SnackCell"), shows_name_(shows_name) {
    visuals_ = &add_child<PassiveVisuals>();
    visuals_->set_scale({1.4f, 1.4f});
    // With a name the cell is 147.2 by 118, without one 92 by 92.
    set_custom_minimum_size({shows_name ? SIZE * 1.6f : SIZE, SIZE + (shows_name ? NAME_BAND : 0)});
    set_focus_mode(engine::FocusMode::ALL);
    mouse_entered.connect(this, [this] { _hover(); });
    focus_entered.connect(this, [this] {
        if (shows_focus()) _hover();
    });
    mouse_exited.connect(this, [this] { unhover(); });
    focus_exited.connect(this, [this] { unhover(); });
}

// The old item's card is withdrawn before the item changes. Setting the same item again returns
// early and leaves an open card alone.
void SnackCell::set_item(BallItemPtr item) {
    if (item == item_) return;
    unhover();
    item_ = std::move(item);
    visuals_->update(item_);
    // A missing item or missing data gives an empty name, which draw_control skips.
    name_ = item_ && item_->data ? item_->data->get_formatted_name() : "";
}

void SnackCell::size_changed() {
    visuals_->set_position({get_size().x * 0.5f, SIZE * 0.5f + 4.0f});
}

void SnackCell::_hover() {
    if (item_) Global::get().hover.set_hovered_item(*visuals_, item_, InfoKind::Passive);
}

void SnackCell::unhover() {
    Global::get().hover.unset_hovered_item(*visuals_);
}

void SnackCell::process(double delta) {
    const bool lifted =
        item_ && !is_disabled() && (get_draw_mode() == DrawMode::HOVER || shows_focus());
    // Covers a share of the remaining way: at 60 frames a second 24 / 60 = 0.4. The clamp makes a
    // long frame land on the target instead of overshooting it.
    lift_ += (static_cast<float>(lifted) - lift_) *
             std::clamp(static_cast<float>(delta) * 24.0f, 0.0f, 1.0f);
    const float scale = 1.4f + 0.2f * lift_;
    visuals_->set_scale({scale, scale});
    // Greyed only when there is a snack to grey; an empty cell keeps its normal tint.
    visuals_->set_modulate(is_disabled() && item_ ? Color(0.5f, 0.5f, 0.55f) : Color::white());
}

void SnackCell::draw_control(engine::Renderer& renderer) {
    const float w = get_size().x;
    const engine::Rect2 slot{{(w - SIZE) * 0.5f + 4.0f, 4.0f}, {SIZE - 8.0f, SIZE - 8.0f}};
    renderer.draw_rounded_rect(slot, SIZE * 0.5f, SLOT_COLOR);
    renderer.draw_rounded_rect_outline(slot, SIZE * 0.5f, SLOT_EDGE, 2.0f);
    if (shows_name_ && !name_.empty())
        TableText::draw_centered(renderer, name_, {w * 0.5f, SIZE + NAME_BAND * 0.4f}, 16,
                                 NAME_COLOR);
}

}  // namespace game
