/*
 * Paints the card's panel, then the ring, then two rows of chips, reading colours, texts and
 * visibility flags from InfoDisplay at each draw. InfoDisplay's update() must have set the row
 * positions and panel height first. Each chip returns where the next one starts, so a hidden chip
 * leaves no gap in its row.
 */
#include "game/shop/info_card.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_manager.h"
#include "game/shop/info_display.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int CHIP_FONT = 16;
constexpr float TAG_ICON = 20.0f;
const Color INK = Color::from_rgba8(0x2b, 0x22, 0x2a);

}  // namespace

InfoCard::InfoCard(InfoDisplay& display) : engine::Control("InfoCard"), display_(display) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

float InfoCard::_chip(engine::Renderer& r, float x, float y, const std::string& text, Color fill,
                      Color ink, const std::string& icon) const {
    const engine::TexturePtr picture = icon.empty() ? nullptr : r.load_texture(icon);
    // Room for the icon is reserved only when there is a texture, so a chip without one closes up
    // round its text.
    const float icon_width = picture ? TAG_ICON + 4.0f : 0.0f;
    Vec2 size = TableText::measure(text, CHIP_FONT);
    // Text 60 wide gives a chip of 80, or 104 with an icon.
    engine::Rect2 chip{{x, y}, {size.x + icon_width + 20.0f, CHIP_HEIGHT}};
    r.draw_rounded_rect(chip, CHIP_HEIGHT * 0.5f, fill);
    if (picture)
        r.draw_texture_rect(
            picture, {{x + 10.0f, y + (CHIP_HEIGHT - TAG_ICON) * 0.5f}, {TAG_ICON, TAG_ICON}},
            std::nullopt, ink);
    // Shifting by half the icon's width centres the text in the space left of the chip's right
    // padding and after the icon.
    TableText::draw_centered(r, text, chip.center() + Vec2{icon_width * 0.5f, 0.0f}, CHIP_FONT,
                             ink);
    return chip.end().x + 8.0f;
}

void InfoCard::draw_control(engine::Renderer& r) {
    const InfoDisplay& d = display_;
    engine::Rect2 panel{{}, {WIDTH, panel_height}};
    // The shadow comes first, 6 lower, so that it shows beneath the panel's bottom edge.
    r.draw_rounded_rect({panel.position + Vec2{0, 6}, panel.size}, 20.0f, Color(0, 0, 0, 0.3f));
    r.draw_rounded_rect(panel, 20.0f, d.back_color);
    r.draw_rounded_rect_outline(panel, 20.0f, d.outline_color, 3.0f);
    // The picture's centre is (58, 58), the same point at which InfoDisplay places its picture
    // nodes.
    Vec2 picture{PAD + PICTURE_RADIUS, PAD + PICTURE_RADIUS};
    if (d.display_type != InfoDisplay::DisplayType::Passive)
        r.draw_ring(picture, PICTURE_RADIUS, PICTURE_RADIUS + 4.0f, d.outline_color);

    // The chips start at 116, clear of the picture and its padding.
    float x = 2.0f * PICTURE_RADIUS + 2.0f * PAD;
    if (d.rarity_visible) {
        // This grey stays when there is no item or its rarity has no entry in the colour table.
        Color tint = Color(0.35f, 0.35f, 0.4f);
        const auto& colors = EffectManager::get().rarity_colors;
        if (d.ball_item) {
            auto it = colors.find(d.ball_item->get_rarity());
            if (it != colors.end()) tint = it->second.with_alpha(1.0f);
        }
        // A light rarity colour takes dark ink.
        float light = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
        // A tint of (1, 0.8, 0.2) weighs about 0.79 and takes INK; the grey fallback weighs about
        // 0.36 and takes white.
        x = _chip(r, x, chips_top, d.rarity_text, tint, light > 0.6f ? INK : Color::white());
    }
    if (d.level_visible) {
        Color fill =
            d.is_previewing_other_level() ? Color::from_rgba8(0xff, 0xc9, 0x3c) : Color::white();
        x = _chip(r, x, chips_top, d.level_text, fill, INK);
    }
    if (d.score_visible) x = _chip(r, x, chips_top, d.score_text, INK, Color(1.0f, 0.9f, 0.55f));
    if (!d.temp_text.empty())
        _chip(r, x, chips_top, d.temp_text, Color::from_rgba8(0x2f, 0xae, 0x5c), Color::white());

    float tx = PAD;
    // tags and tag_icons are read by the same index, so they must have equal length; update() adds
    // one icon entry per tag, empty if it has none.
    for (size_t i = 0; i < d.tags.size(); ++i)
        tx = _chip(r, tx, tags_top, d.tags[i], Color(0, 0, 0, 0.12f), INK, d.tag_icons[i]);
}

}  // namespace game
