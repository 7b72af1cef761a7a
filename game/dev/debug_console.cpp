/*
 * Builds a panel on a canvas layer of its own and turns input events into changes of one string,
 * field_text_. Typed text, backspace and enter go through set_field_text, which runs a line when
 * it meets a line feed, puts the prompt back and lets _refresh copy both strings to the labels.
 * Recalling older lines goes through _walk instead, which writes the field directly so that its
 * place in command_history is not reset.
 */
#include "game/dev/debug_console.h"

#include "engine/input/input.h"
#include "engine/input/key_event.h"
#include "engine/input/text_input.h"
#include "engine/input/text_input_event.h"
#include "engine/text/utf8.h"
#include "engine/ui/gui.h"

#include <algorithm>

namespace game {

DebugConsole::DebugConsole() : engine::Node("DebugConsole") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    layer_ = &add_child<engine::CanvasLayer>("ConsoleLayer");
    layer_->set_layer(LAYER);
    panel_ = &layer_->add_child<engine::ColorRect>(engine::Color(0.0f, 0.0f, 0.0f, 0.75f), "Panel");
    history_label_ = &panel_->add_child<engine::RichTextLabel>("", "HistoryLabel");
    history_label_->set_clip_contents(true);
    code_edit_ = &panel_->add_child<engine::Label>("", "CodeEdit");
    code_edit_->set_clip_text(true);
    _layout();
}

void DebugConsole::_layout() {
    // With no Gui to ask, the size falls back to 640 x 360. The size last used is kept, so the
    // call from process on each frame ends at a comparison until the window changes.
    engine::Gui* gui = engine::Gui::of(tree());
    const engine::Vec2 view = gui ? gui->get_viewport_size() : engine::Vec2{WIDTH, HEIGHT};
    if (view == laid_out_for_) return;
    laid_out_for_ = view;
    const float width = view.x;
    // A window lower than 360 shrinks the panel: at 300 the replies get 300 - 44 - 10 = 246.
    const float height = std::min(HEIGHT, view.y);
    panel_->set_rect({0.0f, 0.0f, width, height});
    code_edit_->set_rect({PAD, 8.0f, width - 2.0f * PAD, 30.0f});
    history_label_->set_rect({PAD, 44.0f, width - 2.0f * PAD, height - 44.0f - PAD});
}

void DebugConsole::process(double /*delta*/) {
    // The window may turn or be resized while it shows.
    if (is_open) _layout();
}

void DebugConsole::ready() {
    set_field_text("");
    close();
}

void DebugConsole::open() {
    is_open = true;
    _layout();
    layer_->show();
    engine::TextInput::start();
}

void DebugConsole::close() {
    is_open = false;
    layer_->hide();
    engine::TextInput::stop();
}

void DebugConsole::set_field_text(std::string text) {
    // One past the newest line, so the next step up lands on it: with 3 lines, 3 - 1 = 2. Any edit
    // therefore ends a walk through the history.
    history_idx = static_cast<int>(command_history.size());
    if (text.find('\n') != std::string::npos) {
        std::erase(text, '\n');
        // Kept with its "/", as _walk puts the entry back into the field without adding a prompt.
        command_history.push_back(text);
        history_idx = static_cast<int>(command_history.size());
        std::string line = text;
        std::erase(line, '/');
        history_text_ = commands.execute(line) + "\n" + history_text_;
        text.clear();
    }
    // The prompt stays: a field emptied or robbed of its "/" starts with one again.
    if (text.empty() || text.front() != '/') text = "/" + text;
    field_text_ = std::move(text);
    _refresh();
}

void DebugConsole::_walk(int step) {
    const int count = static_cast<int>(command_history.size());
    history_idx += step;
    // Both ends wrap: with 3 lines, up from 0 gives -1 and so 2, and down from 2 gives 3 and so 0.
    // With no lines the range check below fails and the field stays as it is.
    if (history_idx < 0) history_idx = count - 1;
    if (history_idx >= count) history_idx = 0;
    if (history_idx >= 0 && history_idx < count) {
        field_text_ = command_history[static_cast<size_t>(history_idx)];
        _refresh();
    }
}

void DebugConsole::input(engine::InputEvent& event) {
    engine::Gui* gui = engine::Gui::of(tree());
    engine::Input* in = gui ? gui->get_input() : nullptr;
    if (in && in->is_event_action_pressed(event, "debug")) {
        event.set_handled();
        if (is_open)
            close();
        else
            open();
        return;
    }
    if (in && in->is_event_action_pressed(event, "ui_up")) return _walk(-1);
    if (in && in->is_event_action_pressed(event, "ui_down")) return _walk(1);
    if (!is_open) return;
    if (auto* text = dynamic_cast<engine::TextInputEvent*>(&event)) {
        event.set_handled();
        return set_field_text(field_text_ + text->text);
    }
    auto* key = dynamic_cast<engine::KeyEvent*>(&event);
    if (!key || !key->pressed) return;
    if (key->keycode == SDLK_RETURN || key->keycode == SDLK_KP_ENTER) {
        event.set_handled();
        set_field_text(field_text_ + "\n");
    } else if (key->keycode == SDLK_BACKSPACE) {
        event.set_handled();
        // Removed as a code point, not a byte, so a letter of several bytes goes whole.
        std::u32string text = engine::utf8_decode(field_text_);
        if (!text.empty()) text.pop_back();
        set_field_text(engine::utf8_encode(text));
    }
}

void DebugConsole::_refresh() {
    code_edit_->set_text(field_text_);
    history_label_->set_text(history_text_);
}

}  // namespace game
