#pragma once
// What the interface's text fields share: the text they hold up to `max_length` characters, a
// placeholder shown greyed while empty, and editing, which a click or the focus starts. While a
// field edits it keeps text input switched on, so phones show their keyboard over it. The
// fields differ in how typing moves through their text.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class TextField : public Control {
public:
    static constexpr float PAD_X = 12.0f;

    const std::string& get_text() const { return text_; }
    /// Replaces the text without `text_changed`.
    virtual void set_text(std::string text) = 0;
    void clear() { set_text(""); }
    void set_placeholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    void set_max_length(int characters) { max_length_ = characters; }
    void set_font_size(int size);
    bool is_editing() const { return editing_; }
    void start_editing();
    void stop_editing();

    void exit_tree() override;

    /// The player typed or erased: the new text.
    Signal<std::string> text_changed;
    Signal<> editing_started;
    Signal<> editing_ended;

protected:
    explicit TextField(std::string name);

    /// The field's box and its edge, lit while it edits.
    void draw_frame(Renderer& renderer) const;
    /// The colour of the text, or of the placeholder while the field is empty.
    Color text_color() const;
    /// A typed character a field takes: no control characters.
    static bool is_typeable(char32_t cp) { return cp >= 0x20 && cp != 0x7f; }

    static const Color CARET_COLOR;

    std::string text_;
    std::string placeholder_;
    int max_length_ = 64;
    int font_size_ = 24;
    bool editing_ = false;
};

}  // namespace engine
