/*
 * Keeps the marker out of mouse handling and gives null when the first child is no control.
 */
#include "game/ui/ui_anchor.h"

namespace game {

UiAnchor::UiAnchor(Anchor anchor, std::string name)
    : engine::Control(std::move(name)), anchor(anchor) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

engine::Control* UiAnchor::target() const {
    return child_count() > 0 ? dynamic_cast<engine::Control*>(child(0)) : nullptr;
}

}  // namespace game
