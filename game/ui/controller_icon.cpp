/*
 * Draws a round badge with a text glyph and shows it only while a controller is the input device.
 * The glyph is a child label stretched over the whole control, so it stays centred at any size.
 */
#include "game/ui/controller_icon.h"

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/services/input_manager.h"

namespace game {

ControllerIcon::ControllerIcon(std::string pad_glyph, std::string name)
    : engine::Control(std::move(name)), glyph(std::move(pad_glyph)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& label = add_child<engine::Label>(glyph, "Glyph");
    label.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    label.set_horizontal_alignment(engine::HAlign::CENTER);
    label.set_vertical_alignment(engine::VAlign::CENTER);
    label.set_font_size(18);
    // Neither badge nor label takes the pointer, so what lies beneath stays clickable.
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ControllerIcon::enter_tree() {
    engine::Control::enter_tree();
    InputManager& input = InputManager::get();
    // The signal tells only of later changes, so the present mode is read here.
    set_visible(input.is_controller());
    // Entering the tree again would otherwise add a second handler.
    input.input_mode_changed.disconnect_all(this);
    input.input_mode_changed.connect(
        this, [this](InputMode mode) { set_visible(mode == InputMode::CONTROLLER); });
}

void ControllerIcon::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    const engine::Vec2 c = size * 0.5f;
    // Half the shorter side, so the badge stays round: 40 by 30 gives a radius of 15.
    const float r = std::min(size.x, size.y) * 0.5f;
    renderer.draw_circle(c + engine::Vec2{0, 2}, r, engine::Color(0, 0, 0, 0.35f));
    renderer.draw_circle(c, r, engine::Color::from_rgba8(0x2d, 0x2e, 0x36));
    renderer.draw_ring(c, r - 2.5f, r, engine::Color::from_rgba8(0xf4, 0xf1, 0xe8));
}

}  // namespace game
