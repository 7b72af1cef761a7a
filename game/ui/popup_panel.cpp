/*
 * Styles a popup's card and lays a light over its upper part. The constructor hands the face, rim,
 * shadow and margins to the base panel, whose drawing runs first so that the light falls on top of
 * the face.
 */
#include "game/ui/popup_panel.h"

#include "engine/render/renderer.h"

namespace game {

namespace {

constexpr float RADIUS = 22.0f;
const engine::Color FACE = engine::Color::from_rgba8(0x2b, 0x2f, 0x45);
const engine::Color RIM = engine::Color::from_rgba8(0x14, 0x16, 0x24);

}  // namespace

PopupPanel::PopupPanel(std::string name) : engine::PanelContainer(std::move(name)) {
    engine::StyleBox style;
    style.bg_color = FACE;
    style.border_color = RIM;
    style.border_width = 5.0f;
    style.corner_radii = engine::CornerRadii(RADIUS);
    style.shadow_color = engine::Color(0, 0, 0, 0.45f);
    style.shadow_size = 18.0f;
    style.shadow_offset = {0.0f, 8.0f};
    style.set_content_margins(MARGIN);
    set_style(style);
}

void PopupPanel::draw_control(engine::Renderer& renderer) {
    engine::PanelContainer::draw_control(renderer);
    const engine::Vec2 size = get_size();
    // The light takes 45% of the height up to 140: a card 200 high gets 90, one 400 high gets 140.
    const float band = std::min(size.y * 0.45f, 140.0f);
    // The 5 is the border's width and must follow it, or the light's sides shift against the rim.
    const float inset = 5.0f + RADIUS * 0.5f;
    const engine::Color lit(1, 1, 1, 0.09f), clear(1, 1, 1, 0.0f);
    const engine::Vec2 corners[] = {
        {inset, 6.0f}, {size.x - inset, 6.0f}, {size.x - inset, band}, {inset, band}};
    const engine::Color colors[] = {lit, lit, clear, clear};
    renderer.draw_polygon_colors(corners, colors);
}

}  // namespace game
