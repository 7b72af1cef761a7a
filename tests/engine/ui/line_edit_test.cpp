// The one-line text field through the input route: a click starts editing, typed text goes on
// its end up to its length, Backspace takes characters off whole, Enter ends editing, and
// printable keys do not move the focus away while it edits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/text_input_event.h"
#include "engine/ui/input_router.h"
#include "engine/ui/line_edit.h"

using namespace engine;

namespace {

struct Field {
    SceneTree tree;
    InputRouter route{tree, {400, 300}};
    LineEdit& edit = tree.root().add_child<LineEdit>();
    Control& other = tree.root().add_child<Control>("Other");
    std::vector<std::string> changes;

    Field() {
        edit.set_rect({10, 10, 200, 40});
        edit.set_max_length(5);
        other.set_rect({10, 100, 200, 40});
        other.set_focus_mode(FocusMode::ALL);
        edit.set_focus_neighbor(Side::BOTTOM, &other);
        edit.text_changed.connect(&edit, [this](const std::string& t) { changes.push_back(t); });
    }
    void send(std::unique_ptr<InputEvent> e) {
        route.begin_frame();
        route.push(std::move(e));
        tree.step(1.0 / 60.0);
    }
    void click(Vec2 at) {
        for (bool down : {true, false}) {
            auto e = std::make_unique<MouseButtonEvent>();
            e->button = MouseButton::LEFT;
            e->pressed = down;
            e->position = at;
            send(std::move(e));
        }
    }
    void type(const std::string& text) {
        auto e = std::make_unique<TextInputEvent>();
        e->text = text;
        send(std::move(e));
    }
    void key(SDL_Keycode code) {
        auto e = std::make_unique<KeyEvent>();
        e->keycode = code;
        e->pressed = true;
        send(std::move(e));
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
