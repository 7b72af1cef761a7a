/*
 * Wraps a ball picture in a fixed-size cell and turns pointer and key input into signals that
 * carry the cell itself. The constructor adds the picture, then setup() finds it as the first
 * child and centres it.
 */
#include "game/ui/ball_grid_item.h"

#include "game/ui/display_item_ball.h"

#include "engine/input/input.h"
#include "game/services/input_manager.h"

#include <utility>

namespace game {

BallGridItem::BallGridItem() : engine::Control("BallGridItem") {
    set_custom_minimum_size({SIZE, SIZE});
    set_size({SIZE, SIZE});
    auto& picture = add_child<DisplayItemBall>();
    // The cell reports hovering through its own signals instead.
    picture.has_hover = false;
    mouse_entered.connect(this, [this] { hovered.emit(*this); });
    mouse_exited.connect(this, [this] { unhovered.emit(*this); });
    setup();
}

void BallGridItem::setup() {
    // Relies on the picture being child 0. If it is not, the pointer is null and the data calls do
    // nothing.
    display = child_count() > 0 ? dynamic_cast<DisplayItemBall*>(child(0)) : nullptr;
    size_changed();
}

void BallGridItem::set_data(BallResourcePtr data) {
    if (!display) return;
    // Only here is the resource stored on the picture as well; update_data() passes its argument
    // on without changing that field.
    display->display_resource = data;
    display->set_data(std::move(data), false);
}

void BallGridItem::update_data(BallResourcePtr data) {
    if (display) display->set_data(std::move(data), false, false);
}

bool BallGridItem::is_locked() const {
    return display && display->is_locked;
}

void BallGridItem::size_changed() {
    // A cell of 64 puts the picture at (32, 32). Sizing in the constructor comes before the
    // picture is bound, hence the check.
    if (display) display->set_position(get_size() * 0.5f);
}

void BallGridItem::gui_input(engine::InputEvent& event) {
    const engine::Input* in = InputManager::get().input();
    if (!in || !(in->is_event_action_pressed(event, "click") ||
                 in->is_event_action_pressed(event, "ui_accept")))
        return;
    // Other events return above unhandled, so they stay free for other controls.
    event.set_handled();
    pressed.emit(*this);
}

}  // namespace game
