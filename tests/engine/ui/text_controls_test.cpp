// Labels measure their text with the theme's font, and follow a font swap at run time.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/text/font.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/theme.h"
#include "engine/ui/v_box_container.h"

using namespace engine;

namespace {

// Labels are added under `root`, so they find the shared theme through their parent. `root` is a
// plain pointer because the control is made in SetUp and belongs to the tree.
struct TextControls : ::testing::Test {
    SceneTree tree;
    Gui gui{tree, nullptr, {800, 600}};
    std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    Control* root = nullptr;

    void SetUp() override {
        root = &tree.root().add_child<Control>();
        root->set_theme(theme);
    }
    // The font library is one object for the whole process, so a face left behind by one test
    // would change what the next one measures. TearDown runs after a failed assertion as well.
    void TearDown() override { FontLibrary::get().set_primary_font(""); }
    void settle() { tree.step(1.0 / 60.0); }
};

}  // namespace

TEST_F(TextControls, LabelMinimumSizeFollowsTextSizeAndAFontSwap) {
    Label& label = root->add_child<Label>("Wide wide text");
    Vec2 regular = label.get_combined_minimum_size();
    EXPECT_GT(regular.x, 50);
    EXPECT_GT(regular.y, 10);
    EXPECT_EQ(label.get_size(), regular);  // a label is never smaller than its text

    label.set_text("Wide wide text\nand a second line");
    // The bounds in this test are loose ratios, since exact sizes depend on the font. Two lines
    // should come to about twice the height, and 1.8 leaves room for spacing and rounding.
    EXPECT_GT(label.get_combined_minimum_size().y, regular.y * 1.8f);
    // Back to the first text, so the later comparisons with `regular` differ in font alone.
    label.set_text("Wide wide text");

    theme->set_default_font_size(32);
    Vec2 large = label.get_combined_minimum_size();
    EXPECT_GT(large.x, regular.x * 1.6f);

    // Swapping the primary face at run time reaches the label with no call of its own.
    theme->set_default_font_size(16);
    int signals = 0;
    // Connected only now, so the changes of text and size above are not counted.
    label.minimum_size_changed.connect(&label, [&] { ++signals; });
    theme->set_default_font(FontLibrary::default_font_path(/*bold=*/true));
    Vec2 bold = label.get_combined_minimum_size();
    EXPECT_GT(bold.x, regular.x);
    EXPECT_GE(signals, 1);
    theme->set_default_font("");
    // Exact equality shows that nothing measured with the bold face is kept after the swap back.
    EXPECT_EQ(label.get_combined_minimum_size(), regular);
}

TEST_F(TextControls, AutowrapLabelAsksForTheWrappedHeightAtItsWidth) {
    VBoxContainer& box = root->add_child<VBoxContainer>();
    box.set_size({120, 10});
    Label& label = box.add_child<Label>("one two three four five six seven eight nine ten");
    label.set_autowrap(true);
    // Wrapping needs a width before it can give a height, so the test allows two steps: one to
    // hand the label its 120 pixels, one for the new height to reach the box.
    settle();
    settle();
    EXPECT_EQ(label.get_size().x, 120);
    float one_line = Label("x").get_combined_minimum_size().y;
    // More than 2.5 times one line means at least three lines.
    EXPECT_GT(label.get_size().y, one_line * 2.5f);
    EXPECT_EQ(box.get_size().y, label.get_size().y);  // the box grew with it
}

TEST_F(TextControls, RichTextFitsItsContentAndRevealsByRatio) {
    VBoxContainer& box = root->add_child<VBoxContainer>();
    box.set_size({150, 10});
    RichTextLabel& rich = box.add_child<RichTextLabel>(
        "[wave amp=12 freq=7 connected=1]Hello there, a longer "
        "caption that wraps[/wave]");
    // Until it is told to fit its content, the rich label asks for no room at all.
    EXPECT_EQ(rich.get_combined_minimum_size(), Vec2());
    rich.set_fit_content(true);
    settle();
    settle();
    EXPECT_EQ(rich.get_size().x, 150);
    EXPECT_GT(rich.get_content_height(), 30);
    EXPECT_EQ(rich.get_size().y, rich.get_content_height());
    EXPECT_LE(rich.get_content_width(), 150);

    int total = rich.get_total_character_count();
    // Tags are not part of the parsed text. The caption is plain ASCII, so its size in bytes is
    // also its number of characters.
    EXPECT_EQ(total, static_cast<int>(rich.get_parsed_text().size()));
    rich.set_visible_ratio(0.5f);
    EXPECT_EQ(rich.get_visible_characters(), total / 2);
    rich.set_visible_ratio(2.0f);
    // A ratio above 1 is stored as -1, no limit, and not as twice the count.
    EXPECT_EQ(rich.get_visible_characters(), -1);
    rich.set_visible_characters(3);
    EXPECT_EQ(rich.get_visible_characters(), 3);
}
