/*
 * Lays a string out as a single unparsed rich-text item and draws it shifted back by half its
 * laid-out size; measuring and drawing share that layout step, so the two agree for the same text,
 * font size and weight.
 */
#include "game/table/table_text.h"

#include "engine/text/rich_text.h"
#include "engine/text/text_drawer.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace game {

namespace {

engine::TextLayout plain_layout(const std::string& text, int font_size, bool bold) {
    engine::RichItem item;
    item.text = engine::utf8_decode(text);
    item.style.bold = bold;
    engine::LayoutOptions options;
    options.font_size = font_size;
    return engine::layout_rich_text({item}, options);
}

}  // namespace

void TableText::draw_centered(engine::Renderer& renderer, const std::string& text,
                              engine::Vec2 center, int font_size, engine::Color color, bool bold) {
    if (text.empty()) return;
    engine::TextLayout layout = plain_layout(text, font_size, bold);
    engine::TextDrawOptions options;
    options.modulate = color;
    // A text that lays out 40 by 20 around (100, 50) is drawn from (80, 40).
    engine::TextDrawer::get().draw(renderer, layout, center - layout.size * 0.5f, options);
}

engine::Vec2 TableText::measure(const std::string& text, int font_size, bool bold) {
    return plain_layout(text, font_size, bold).size;
}

}  // namespace game
