/*
 * Builds a styled box holding a column with a name above a wrapped description. The constructor
 * makes both labels and keeps pointers to them, so set_info can be called at any time to replace
 * the texts without rebuilding anything.
 */
#include "game/ui/keyword_panel.h"

#include "engine/ui/box_container.h"
#include "game/services/text_formatter.h"

namespace game {

KeywordPanel::KeywordPanel(std::string name) : engine::PanelContainer(std::move(name)) {
    engine::StyleBox style;
    style.bg_color = engine::Color::from_rgba8(0x23, 0x26, 0x38, 0xf0);
    style.border_color = engine::Color::from_rgba8(0x4b, 0x50, 0x78);
    style.border_width = 2.0f;
    style.corner_radii = engine::CornerRadii(10.0f);
    style.set_content_margins(10.0f);
    set_style(style);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& column = add_child<engine::BoxContainer>(true, "Column");
    name_label = &column.add_child<engine::Label>("", "Name");
    name_label->set_font_size(18);
    name_label->set_font_color(engine::Color::from_rgba8(0xff, 0xd8, 0x6a));
    description_label = &column.add_child<engine::RichTextLabel>("", "Description");
    description_label->set_font_size(16);
    description_label->set_autowrap(true);
    description_label->set_fit_content(true);
    description_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The fixed minimum width gives the wrapping a line length to work with, while the height of 0
    // leaves fit-to-content to decide how tall the text is.
    description_label->set_custom_minimum_size({220.0f, 0.0f});
}

void KeywordPanel::set_info(const std::string& n, const std::string& d) {
    name_label->set_text(n);
    // Only the description passes through the formatter; the name is shown as given.
    description_label->set_text(TextFormatter::format(d));
}

}  // namespace game
