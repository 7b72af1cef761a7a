#pragma once
// A one-line text field: a click or the focus starts editing, typed text (TextInputEvents) goes
// on its end, Backspace takes the last character off, Enter or Escape ends editing. While it
// edits it keeps text input switched on, so phones show their keyboard over it. It holds at most
// `max_length` characters; what is typed beyond that is dropped.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class LineEdit : public Control {
public:
    static constexpr float PAD_X = 12.0f;

    explicit LineEdit(std::string name = "LineEdit");

    const std::string& get_text() const { return text_; }
    /// Replaces the text without `text_changed`.
    void set_text(std::string text);
    void clear() { set_text(""); }
    /// Shown greyed while the field is empty.
    void set_placeholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    void set_max_length(int characters) { max_length_ = characters; }
    void set_font_size(int size);
    bool is_editing() const { return editing_; }
    void start_editing();
    void stop_editing();

    Vec2 get_minimum_size() const override;
    void gui_input(InputEvent& event) override;
    void draw_control(Renderer& renderer) override;
    void exit_tree() override;

    /// The player typed or erased: the new text.
    Signal<std::string> text_changed;
    Signal<> editing_started;
    Signal<> editing_ended;

private:
    void _insert(const std::string& typed);
    void erase_last();

    std::string text_;
    std::string placeholder_;
    int max_length_ = 64;
    int font_size_ = 24;
    bool editing_ = false;
};

}  // namespace engine
