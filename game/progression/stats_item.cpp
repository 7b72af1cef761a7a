/*
 * Shows a title on the left and a value on the right of a tinted plate. `refresh` stores the value
 * as finished text and `draw_control` only paints it, so a change in the tab's numbers appears
 * after the next `refresh`.
 */
#include "game/progression/stats_item.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/progression/stats_tab.h"
#include "game/rules/number_format.h"
#include "game/table/table_text.h"

#include <utility>

namespace game {

using engine::Color;

namespace {

const Color TEXT = Color::from_rgba8(0xfb, 0xf4, 0xe2);
constexpr float INSET = 20.0f;

}  // namespace

StatsItem::StatsItem(std::string title_key, std::string key, std::string key2,
                     Colors::PRESETS preset, DisplayType type)
    : engine::Control("StatsItem"),
      title(std::move(title_key)),
      value_key(std::move(key)),
      value2_key(std::move(key2)),
      color(preset),
      display_type(type) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size(SIZE);
}

void StatsItem::refresh(const StatsTab& tab) {
    // A capped row with 3 of 12 reads "3 / 12" in plain digits; a single value goes through the
    // game's number format instead.
    if (display_type == DisplayType::Capped)
        value_text = std::to_string(tab.get_value(value_key)) + " / " +
                     std::to_string(tab.get_value(value2_key));
    else
        value_text = rules::format_number(tab.get_value(value_key));
}

void StatsItem::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    const Color tint = Colors::get().get_color(color);
    renderer.draw_rounded_rect({{}, size}, 14.0f, tint.lerp(Color::black(), 0.45f));
    renderer.draw_rounded_rect({{0.0f, 0.0f}, {8.0f, size.y}}, 4.0f, tint);
    const std::string text = engine::TranslationServer::get().translate(title);
    // `draw_centered` wants a middle point, so half the measured width is added to the inset: a
    // title 100 wide is centred at 70 and begins at 20.
    const engine::Vec2 title_size = TableText::measure(text, 20);
    TableText::draw_centered(renderer, text, {INSET + title_size.x * 0.5f, size.y * 0.5f}, 20,
                             TEXT);
    // The same from the right edge: in a row 600 wide, a value 80 wide is centred at 540 and ends
    // at 580, whatever its length.
    const engine::Vec2 value_size = TableText::measure(value_text, 22);
    TableText::draw_centered(renderer, value_text,
                             {size.x - INSET - value_size.x * 0.5f, size.y * 0.5f}, 22,
                             tint.lerp(Color::white(), 0.55f));
}

}  // namespace game
