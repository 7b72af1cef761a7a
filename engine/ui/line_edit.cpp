/*
 * Runs a single-line text field that is edited at its end only: a click takes the focus and starts
 * editing, typed text is appended, backspace removes the last character, and Return or Escape
 * stops. The text is stored as UTF-8 but decoded for each change, so the length limit counts code
 * points, not bytes. Typing and erasing emit `text_changed`; `set_text` does not.
 */
#include "engine/ui/line_edit.h"

#include <cmath>

#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/text_input_event.h"
#include "engine/render/renderer.h"
#include "engine/text/text_drawer.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/theme.h"

namespace engine {

LineEdit::LineEdit(std::string name) : TextField(std::move(name)) {}

void LineEdit::set_text(std::string text) {
    std::u32string chars = utf8_decode(text);
    if (static_cast<int>(chars.size()) > max_length_) chars.resize(max_length_);
    text_ = utf8_encode(chars);
}

Vec2 LineEdit::get_minimum_size() const {
    // Depends on the font size alone, so typing does not resize the field: size 20 asks for 80 by
    // 36.
    return {4.0f * font_size_, std::round(font_size_ * 1.8f)};
}

void LineEdit::gui_input(InputEvent& event) {
    if (auto* click = dynamic_cast<MouseButtonEvent*>(&event)) {
        // The release is consumed along with the press, so neither climbs on to the parent
        // controls.
        event.set_handled();
        if (!click->pressed) return;
        if (!has_focus()) grab_focus();
        start_editing();
        return;
    }
    // Until editing starts, keys stay unhandled and can still move the focus.
    if (!editing_) return;
    if (auto* typed = dynamic_cast<TextInputEvent*>(&event)) {
        event.set_handled();
        _insert(typed->text);
        return;
    }
    auto* key = dynamic_cast<KeyEvent*>(&event);
    if (!key || !key->pressed) return;
    switch (key->keycode) {
        case SDLK_BACKSPACE:
            event.set_handled();
            erase_last();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
            event.set_handled();
            stop_editing();
            break;
        default:
            // Printable keys arrive again as text; they must not move the focus meanwhile.
            if (key->keycode >= SDLK_SPACE && key->keycode < SDLK_DELETE) event.set_handled();
            break;
    }
}

// Appends until the limit and drops the rest: with "abcd" held and a limit of 5, typing "xy" adds
// only "x". Untypeable characters are skipped, and listeners hear nothing if the text stayed the
// same.
void LineEdit::_insert(const std::string& typed) {
    std::u32string chars = utf8_decode(text_);
    for (char32_t cp : utf8_decode(typed)) {
        if (static_cast<int>(chars.size()) >= max_length_) break;
        if (is_typeable(cp)) chars.push_back(cp);
    }
    std::string next = utf8_encode(chars);
    if (next == text_) return;
    text_ = std::move(next);
    text_changed.emit(text_);
}

void LineEdit::erase_last() {
    std::u32string chars = utf8_decode(text_);
    if (chars.empty()) return;
    chars.pop_back();
    text_ = utf8_encode(chars);
    text_changed.emit(text_);
}

void LineEdit::draw_control(Renderer& renderer) {
    draw_frame(renderer);
    Rect2 rect{{}, get_size()};
    RichItem item;
    item.text = utf8_decode(text_.empty() ? placeholder_ : text_);
    LayoutOptions options;
    options.font_size = font_size_;
    options.color = Color::white();
    TextLayout layout = layout_rich_text({item}, options, get_effective_theme().get_font_library());
    Vec2 origin{PAD_X, std::round((rect.size.y - layout.size.y) * 0.5f)};
    TextDrawOptions draw;
    draw.modulate = text_color();
    if (!item.text.empty()) TextDrawer::get().draw(renderer, layout, origin, draw);
    if (editing_) {
        // With no text the layout holds the placeholder, whose width must not push the caret away
        // from the start.
        float x = PAD_X + (text_.empty() ? 0.0f : layout.size.x) + 2.0f;
        renderer.draw_rect({{x, rect.size.y * 0.22f}, {2.0f, rect.size.y * 0.56f}}, CARET_COLOR);
    }
}

}  // namespace engine
