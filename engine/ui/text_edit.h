#pragma once
// A text field of several lines. Its text wraps at the box's width (between words, inside a
// word too long for a line), Return starts a new line, and typed text goes in at the caret,
// which the arrow keys, Home and End move (Home and End along the shown line, with Ctrl to the
// text's start and end) and a click puts where it lands. A text taller than the box scrolls:
// the view follows the caret, and the wheel moves it. Escape ends editing. Line feeds count
// toward the length like any character.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/text_field.h"

namespace engine {

class TextEdit : public TextField {
public:
    static constexpr float PAD_Y = 8.0f;
    /// Lines a wheel step scrolls.
    static constexpr int WHEEL_LINES = 3;

    explicit TextEdit(std::string name = "TextEdit");

    /// Replaces the text (carriage returns dropped, cut to the length) and puts the caret at its
    /// end.
    void set_text(std::string text) override;

    /// The caret, in characters from the start.
    int get_caret() const { return caret_; }
    /// The shown line the caret stands on, counted from 0.
    int get_caret_line() const;
    /// The shown lines, wrapped ones included.
    int get_line_count() const { return static_cast<int>(rows().size()); }
    /// How far the view has scrolled down, in pixels.
    float get_scroll() const { return scroll_; }
    float line_height() const;

    Vec2 get_minimum_size() const override;
    void gui_input(InputEvent& event) override;
    void draw_control(Renderer& renderer) override;
    /// Another font (a change of locale) measures the text afresh.
    void on_theme_changed() override;

private:
    /// One shown line: characters [start, end), its line feed not among them. `wrapped` when the
    /// line goes on in the next row, so its end is also the next row's start.
    struct Row {
        int start = 0;
        int end = 0;
        bool wrapped = false;
    };

    /// A character's own advance, and the kerning it takes after the character before it,
    /// which the first character of a shown line does not take.
    struct Advance {
        float glyph = 0.0f;
        float kern = 0.0f;
    };

    /// The shown lines at the box's width, with `advances_` measured for them.
    const std::vector<Row>& rows() const;
    /// What a field of lines takes of a text: line feeds and typeable characters.
    static std::u32string typeable(const std::u32string& text);
    void invalidate();
    /// Each character's advance at the field's font, as the layout places it.
    void measure() const;
    /// How far character `k` moves the pen on a shown line that starts at `start`.
    float step(int k, int start) const;
    float text_width() const;
    /// The caret's x within its row, from the row's start.
    float x_in_row(const Row& row, int index) const;
    /// The character index nearest `x` in a row.
    int index_at(const Row& row, float x) const;
    /// Puts the caret at a row's index; at a wrapped row's end it stays on that row.
    void place_caret(int row, int index);
    void set_caret(int index);
    void move_vertically(int rows_down);
    void insert(const std::u32string& typed);
    void erase(int from, int to);
    void changed();
    void scroll_to_caret();
    void scroll_by(float pixels);
    float visible_height() const;
    float content_height() const { return static_cast<float>(rows().size()) * line_height(); }

    std::u32string chars_;
    int caret_ = 0;
    /// The caret stands at the end of a wrapped row rather than at the start of the next.
    bool caret_trails_ = false;
    /// Where Up and Down aim while they follow one another.
    std::optional<float> goal_x_;
    float scroll_ = 0.0f;
    mutable std::vector<Row> rows_;
    mutable std::vector<Advance> advances_;
    /// The width and the font size the rows were made for; none once the text changed.
    mutable std::optional<std::pair<float, int>> rows_for_;
    mutable TextLayoutCache layout_;
};

}  // namespace engine
