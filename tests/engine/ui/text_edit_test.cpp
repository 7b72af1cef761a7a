// The text field of several lines through the input route: typing goes in at the caret, which
// the keys and a click move; Return starts a line; long lines wrap between words; a text taller
// than the box scrolls with the caret and the wheel; the length holds line feeds too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_edit.h"
#include "tests/engine/ui/typing_input.h"

using namespace engine;

namespace {

struct Field : test::TypingInput {
    TextEdit& edit = tree.root().add_child<TextEdit>();
    Control& other = tree.root().add_child<Control>("Other");
    std::vector<std::string> changes;

    explicit Field(Vec2 size = {300, 120}) : TypingInput({600, 400}) {
        edit.set_rect({10, 10, size.x, size.y});
        other.set_rect({10, 300, 200, 40});
        other.set_focus_mode(FocusMode::ALL);
        edit.set_focus_neighbor(Side::BOTTOM, &other);
        edit.text_changed.connect(&edit, [this](const std::string& t) { changes.push_back(t); });
    }
    /// A click on shown line `line` (from 0), `x` pixels into the text.
    void click_line(int line, float x) {
        click({10 + TextEdit::PAD_X + x,
               10 + TextEdit::PAD_Y + (line + 0.5f) * edit.line_height() - edit.get_scroll()});
    }
};

TEST(TextEdit, TypingGoesInAtTheCaretThatTheKeysMove) {
    Field f;
    f.type("no");
    EXPECT_EQ(f.edit.get_text(), "");  // not editing: nothing goes in
    f.click_line(0, 0);
    ASSERT_TRUE(f.edit.is_editing());
    f.type("hello world");
    f.key(SDLK_LEFT, KEY_MOD_NONE, 5);
    f.type("big ");
    EXPECT_EQ(f.edit.get_text(), "hello big world");
    f.key(SDLK_HOME);
    f.key(SDLK_DELETE);
    f.key(SDLK_END);
    f.key(SDLK_BACKSPACE);
    EXPECT_EQ(f.edit.get_text(), "ello big worl");

    // Return starts a line; Up and Down keep to the column they started from.
    f.key(SDLK_RETURN);
    f.type("el");
    EXPECT_EQ(f.edit.get_text(), "ello big worl\nel");
    EXPECT_EQ(f.edit.get_caret_line(), 1);
    f.key(SDLK_UP);
    EXPECT_EQ(f.edit.get_caret_line(), 0);
    EXPECT_EQ(f.edit.get_caret(), 2);  // "el|lo", as far in as "el|" below
    f.key(SDLK_RIGHT, KEY_MOD_NONE, 8);
    f.key(SDLK_DOWN);
    EXPECT_EQ(f.edit.get_caret(), 16);  // the short line's end
    f.key(SDLK_HOME, KEY_MOD_CTRL);
    EXPECT_EQ(f.edit.get_caret(), 0);
    f.key(SDLK_UP);  // above the first line: its start
    f.key(SDLK_LEFT);
    EXPECT_EQ(f.edit.get_caret(), 0);

    // Arrow keys and printable keys stay in the field; Tab moves on, Escape ends editing.
    f.key(SDLK_DOWN);
    f.key(SDLK_s);
    EXPECT_TRUE(f.edit.has_focus());
    f.key(SDLK_ESCAPE);
    EXPECT_FALSE(f.edit.is_editing());
    EXPECT_EQ(f.changes.size(), 6u);  // every typing, erasing and new line, and no caret move
}

TEST(TextEdit, ItHoldsItsLengthLineFeedsIncluded) {
    Field f;
    f.edit.set_max_length(6);
    f.click_line(0, 0);
    f.type("abcd");
    f.key(SDLK_RETURN);
    f.type("éfg");
    EXPECT_EQ(f.edit.get_text(), "abcd\né");
    f.key(SDLK_RETURN);
    EXPECT_EQ(f.edit.get_text(), "abcd\né");
    f.edit.set_text("one\r\ntwo\tthree");  // text from outside loses what a field cannot show
    EXPECT_EQ(f.edit.get_text(), "one\ntw");
}

TEST(TextEdit, LongLinesWrapBetweenWordsAndTheViewFollowsTheCaret) {
    Field f({200, 90});
    f.click_line(0, 0);
    std::string text;
    for (int i = 0; i < 30; ++i) text += "word" + std::to_string(i) + " ";
    f.type(text);
    const int lines = f.edit.get_line_count();
    ASSERT_GT(lines, 4);
    EXPECT_EQ(f.edit.get_caret_line(), lines - 1);
    EXPECT_GT(f.edit.get_scroll(), 0.0f);  // the caret's line is in view

    // Every shown line starts a word, and End stays on the shown line it was pressed on.
    f.key(SDLK_HOME, KEY_MOD_CTRL);
    EXPECT_EQ(f.edit.get_scroll(), 0.0f);
    for (int line = 0; line < lines; ++line) {
        f.key(SDLK_HOME);
        const int start = f.edit.get_caret();
        EXPECT_TRUE(start == 0 || text[static_cast<size_t>(start) - 1] == ' ') << start;
        f.key(SDLK_END);
        EXPECT_EQ(f.edit.get_caret_line(), line);
        f.key(SDLK_DOWN);
    }

    // A word wider than the box breaks where it meets the edge.
    f.edit.set_text(std::string(80, 'x'));
    EXPECT_GT(f.edit.get_line_count(), 2);

    // The wheel scrolls a text taller than the box, and no further than its end.
    f.edit.set_text(text);
    f.key(SDLK_HOME, KEY_MOD_CTRL);
    for (int i = 0; i < 20; ++i) f.mouse(MouseButton::WHEEL_DOWN, {60, 40});
    const float bottom = f.edit.get_scroll();
    EXPECT_NEAR(bottom, lines * f.edit.line_height() - (90 - 2 * TextEdit::PAD_Y), 0.5f);
    f.mouse(MouseButton::WHEEL_UP, {60, 40});
    EXPECT_LT(f.edit.get_scroll(), bottom);
}

TEST(TextEdit, AClickPutsTheCaretWhereItLands) {
    Field f;
    f.click_line(0, 0);
    f.type("abc");
    f.key(SDLK_RETURN);
    f.type("defgh");
    f.key(SDLK_RETURN);
    f.click_line(1, 0);
    EXPECT_EQ(f.edit.get_caret(), 4);
    f.click_line(0, 250);  // past a line's end: its end
    EXPECT_EQ(f.edit.get_caret(), 3);
    f.click_line(1, 250);
    f.type("!");
    EXPECT_EQ(f.edit.get_text(), "abc\ndefgh!\n");
    f.click({200, 125});  // below the text, in the box: the last line
    EXPECT_EQ(f.edit.get_caret_line(), 2);
}

}  // namespace
