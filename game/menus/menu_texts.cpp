/*
 * Builds the markup and labels for the run-flow screens; text is escaped before it is wrapped in
 * tags, so brackets inside it cannot open tags of their own.
 */
#include "game/menus/menu_texts.h"

#include "engine/i18n/translation_server.h"
#include "engine/text/rich_text.h"

namespace game {

engine::RichTextLabel& MenuTexts::label(engine::Control& parent, const char* name, int size) {
    // The label starts empty and belongs to the parent; callers keep only a reference or pointer
    // to it.
    auto& label = parent.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(size);
    label.set_default_color(engine::Color::from_rgba8(0xfb, 0xf4, 0xe2));
    label.set_horizontal_alignment(engine::HAlign::CENTER);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

std::string MenuTexts::gold(const std::string& text) {
    return "[color=#ffcc4d]" + engine::escape_rich_text(text) + "[/color]";
}

std::string MenuTexts::result_title(const std::string& key, bool good) {
    const char* color = good ? "#7ee08a" : "#ff6b6b";
    // Translation comes before escaping, so the key is looked up unaltered.
    return std::string("[b][color=") + color + "]" +
           engine::escape_rich_text(engine::TranslationServer::get().translate(key)) +
           "[/color][/b]";
}

}  // namespace game
