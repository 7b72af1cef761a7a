/*
 * A grid cell that owns a snack picture, keeps it near its middle and turns pointer and accept
 * input into signals carrying the cell itself.
 */
#include "game/ui/snack_grid_item.h"

#include "game/table/passive_visuals.h"

#include "engine/input/input.h"
#include "game/services/input_manager.h"

#include <utility>

namespace game {

SnackGridItem::SnackGridItem() : engine::Control("SnackGridItem") {
    set_custom_minimum_size({SIZE, SIZE});
    set_size({SIZE, SIZE});
    // Must come before setup, which looks for the picture at child 0.
    add_child<PassiveVisuals>();
    mouse_entered.connect(this, [this] { hovered.emit(*this); });
    mouse_exited.connect(this, [this] { unhovered.emit(*this); });
    setup();
}

void SnackGridItem::setup() {
    display = child_count() > 0 ? dynamic_cast<PassiveVisuals*>(child(0)) : nullptr;
    // Places the picture now, since display was still null when the constructor set the size.
    size_changed();
}

void SnackGridItem::set_data(BallItemPtr item) {
    if (display) display->update(std::move(item));
}

void SnackGridItem::size_changed() {
    if (display) display->set_position(get_size() * 0.5f + engine::Vec2{0.0f, 4.0f});
}

void SnackGridItem::gui_input(engine::InputEvent& event) {
    const engine::Input* in = InputManager::get().input();
    if (!in || !(in->is_event_action_pressed(event, "click") ||
                 in->is_event_action_pressed(event, "ui_accept")))
        return;
    // Marked before the signal goes out, so the event already counts as used while listeners run.
    event.set_handled();
    pressed.emit(*this);
}

}  // namespace game
