// The one-line text field through the input route: a click starts editing, typed text goes on
// its end up to its length, Backspace takes characters off whole, Enter ends editing, and
// printable keys do not move the focus away while it edits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/line_edit.h"
#include "tests/engine/ui/typing_input.h"

using namespace engine;

namespace {

struct Field : test::TypingInput {
    LineEdit& edit = tree.root().add_child<LineEdit>();
    Control& other = tree.root().add_child<Control>("Other");
    std::vector<std::string> changes;

    Field() : TypingInput({400, 300}) {
        edit.set_rect({10, 10, 200, 40});
        edit.set_max_length(5);
        other.set_rect({10, 100, 200, 40});
        other.set_focus_mode(FocusMode::ALL);
        edit.set_focus_neighbor(Side::BOTTOM, &other);
        edit.text_changed.connect(&edit, [this](const std::string& t) { changes.push_back(t); });
    }
};

TEST(LineEdit, TypedTextGoesOnItsEndUpToItsLength) {
    Field f;
    f.type("ab");
    EXPECT_EQ(f.edit.get_text(), "");  // not editing: nothing goes in
    f.click({50, 30});
    ASSERT_TRUE(f.edit.is_editing());
    f.type("ab");
    f.type("cdéfg");
    EXPECT_EQ(f.edit.get_text(), "abcdé");
    f.key(SDLK_BACKSPACE);
    EXPECT_EQ(f.edit.get_text(), "abcd");  // the two-byte letter went whole
    EXPECT_EQ(f.changes, (std::vector<std::string>{"ab", "abcdé", "abcd"}));
}

TEST(LineEdit, PrintableKeysStayInTheFieldAndEnterEndsEditing) {
    Field f;
    f.click({50, 30});
    f.key(SDLK_s);
    EXPECT_TRUE(f.edit.has_focus());
    f.key(SDLK_RETURN);
    EXPECT_FALSE(f.edit.is_editing());
    f.edit.set_text("toolongtext");
    EXPECT_EQ(f.edit.get_text(), "toolo");
    EXPECT_EQ(f.changes.size(), 0u);
}

}  // namespace
