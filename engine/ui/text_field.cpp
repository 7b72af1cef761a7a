/*
 * Focus drives editing: gaining it runs start_editing, losing it or leaving the tree runs
 * stop_editing. Both set `editing_`, switch the platform's text input and then emit, so a listener
 * already sees the new state. Drawing reads the same flag to light the edge.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/input/text_input.h"
#include "engine/render/renderer.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

const Color FIELD_COLOR = Color::from_rgba8(0x1d, 0x21, 0x30);
const Color EDGE_COLOR = Color::from_rgba8(0x5a, 0x62, 0x84);
const Color PLACEHOLDER_COLOR = Color::from_rgba8(0x8a, 0x90, 0xa8);

}  // namespace

const Color TextField::CARET_COLOR = Color::from_rgba8(0xff, 0xd8, 0x6a);

TextField::TextField(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
    set_mouse_filter(MouseFilter::STOP);
    focus_entered.connect(this, [this] { start_editing(); });
    focus_exited.connect(this, [this] { stop_editing(); });
}

void TextField::set_font_size(int size) {
    font_size_ = size;
    update_minimum_size();
}

void TextField::start_editing() {
    // A direct call may have started editing before the focus arrives; the guard keeps it to one
    // TextInput::start and one signal.
    if (editing_) return;
    editing_ = true;
    TextInput::start(get_global_rect());
    editing_started.emit();
}

void TextField::stop_editing() {
    if (!editing_) return;
    editing_ = false;
    TextInput::stop();
    editing_ended.emit();
}

void TextField::exit_tree() {
    // Comes first so that a field removed in mid-edit does not leave text input on; harmless if
    // already stopped.
    stop_editing();
    Control::exit_tree();
}

void TextField::draw_frame(Renderer& renderer) const {
    Rect2 rect{{}, get_size()};
    // At most half the height: a field 12 high gets 6, not 10.
    float radius = std::min(10.0f, rect.size.y * 0.5f);
    renderer.draw_rounded_rect(rect, CornerRadii(radius), FIELD_COLOR);
    renderer.draw_rounded_rect_outline(rect, CornerRadii(radius),
                                       editing_ ? CARET_COLOR : EDGE_COLOR, 2.0f);
}

Color TextField::text_color() const {
    return text_.empty() ? PLACEHOLDER_COLOR : get_effective_theme().get_font_color();
}

}  // namespace engine
