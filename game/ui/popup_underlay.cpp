/*
 * Draws a dark sheet that grows denser toward the bottom and swallows the input it receives. It
 * closes nothing itself: a left press goes out as a signal for the owner to act on. Input handling
 * does not look at `opacity`, so a fully clear sheet still blocks.
 */
#include "game/ui/popup_underlay.h"

#include "engine/input/mouse_button_event.h"
#include "engine/render/renderer.h"

namespace game {

namespace {

const engine::Color DIM = engine::Color::from_rgba8(8, 10, 18);

}  // namespace

PopupUnderlay::PopupUnderlay(std::string name) : engine::Control(std::move(name)) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::STOP);
}

void PopupUnderlay::gui_input(engine::InputEvent& event) {
    // Marked before the type is checked, so right clicks and releases are swallowed too, though
    // not reported.
    event.set_handled();
    auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event);
    if (button && button->pressed && button->button == engine::MouseButton::LEFT)
        backdrop_pressed.emit();
}

void PopupUnderlay::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    engine::Color top = DIM, bottom = DIM;
    top.a = opacity * 0.85f;
    bottom.a = opacity;
    const engine::Vec2 corners[] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
    const engine::Color colors[] = {top, top, bottom, bottom};
    renderer.draw_polygon_colors(corners, colors);
}

}  // namespace game
