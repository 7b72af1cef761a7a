// Floating numbers and the table's score gauge: their looks, motion, life and easing, and a
// floating number as it is drawn over the table.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/services/global.h"
#include "game/table/camera.h"
#include "game/ui/score_display.h"
#include "game/ui/score_display_diamond.h"
#include "tests/game/support/game_picture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// In channels from 0 to 1 this is about 1.0, 0.94 and 0.84, which is why the picture test at the
// end asks for more than 0.9, 0.85 and 0.75.
const Color MONEY = *Color::from_hex("#ffefd5");

TEST(ScoreDisplayNumber, TheSquaresBrightnessPicksTheLabelAndTheDriftHeadsUpOrToTheMiddle) {
    Global global;
    engine::SceneTree tree;
    // This number never enters a tree: the set-up alone must settle its label, text and drift.
    ScoreDisplay money;
    money.set_position({300, 0});
    money.setup_display(12, "UI_POPUP_WIN", 2.0, true, MONEY, "€");
    EXPECT_EQ(money.label_used, ScoreDisplay::LabelStyle::MONEY);
    EXPECT_EQ(money.text, "12€");
    EXPECT_EQ(money.impulse, Vec2(0, -ScoreDisplay::DRIFT_SPEED));

    ScoreDisplay& score = tree.root().add_child<ScoreDisplay>();
    score.set_position({300, 0});
    score.setup_display(7, "", 2.0, false, Color::black());
    EXPECT_EQ(score.label_used, ScoreDisplay::LabelStyle::SCORE);
    EXPECT_EQ(score.text, "7");
    // From x = 300 the middle of the table lies to the left, so the drift is negative in x and has
    // no vertical part.
    EXPECT_EQ(score.impulse, Vec2(-ScoreDisplay::DRIFT_SPEED, 0));

    // It moves along its drift, which dies away with the spin.
    tree.step(1.0 / 60.0);
    // The step moves the number by its full drift first and slows it afterwards: the position has
    // changed by a whole DRIFT_SPEED / 60, while the drift left over is already down to nine
    // tenths.
    EXPECT_NEAR(score.get_position().x, 300.0f - ScoreDisplay::DRIFT_SPEED / 60.0f, 1e-3f);
    EXPECT_NEAR(score.impulse.x, -0.9f * ScoreDisplay::DRIFT_SPEED, 1e-2f);
    EXPECT_NEAR(score.rotate_impulse, 0.9f * ScoreDisplay::SPIN, 1e-2f);
    EXPECT_GT(score.get_scale().x, 0.0f);  // popping in from nothing
}

TEST(ScoreDisplayNumber, LivesASecondCountedInTheTreeAndARedisplayGivesAnother) {
    Global global;
    engine::SceneTree tree;
    // The count is shared by all numbers in the process, so the test compares with the value it
    // started from rather than with zero.
    const int before = ScoreDisplay::active_count();
    ScoreDisplay& number = tree.root().add_child<ScoreDisplay>();
    number.setup_display(1, "UI_POPUP_BONUS", 1.5, true, MONEY, "€");
    // The tree deletes the number when its life ends, which would leave the plain reference
    // dangling. The handle turns false instead, so it is asked before each later use.
    engine::Handle<ScoreDisplay> handle(&number);
    EXPECT_EQ(ScoreDisplay::active_count(), before + 1);

    tree.advance(0.8);
    ASSERT_TRUE(handle);
    const float faded = number.get_modulate().a;
    EXPECT_LT(faded, 1.0f);
    // The redisplay comes at 0.8 s and grants a fresh second, so the end moves from 1.0 s to about
    // 1.8 s. The checks at 1.3 s and 1.9 s lie on either side of it.
    number.redisplay(5, "€");
    EXPECT_EQ(number.text, "5€");
    EXPECT_EQ(number.rotate_impulse, ScoreDisplay::REDISPLAY_SPIN);
    tree.advance(0.5);
    ASSERT_TRUE(handle);  // 1.3 s after it appeared
    EXPECT_GT(number.get_modulate().a, faded);
    EXPECT_GT(number.get_scale().x, 0.0f);  // a redisplay does not pop in again from nothing
    tree.advance(0.6);
    EXPECT_FALSE(handle);
    EXPECT_EQ(ScoreDisplay::active_count(), before);
}

TEST(ScoreDisplayNumber, YoungerAndLowerNumbersDrawOnTop) {
    Global global;
    engine::SceneTree tree;
    tree.root().add_child<Camera>();  // looking at the middle of the table
    auto number_at = [&](Vec2 at) -> ScoreDisplay& {
        ScoreDisplay& number = tree.root().add_child<ScoreDisplay>();
        number.set_position(at);
        number.setup_display(1, "", 2.0, false, Color::black());
        return number;
    };
    // Old and young share one spot and differ only in age, by 0.3 s. Low and young are made in the
    // same frame and differ in height, with larger y being lower on the table.
    ScoreDisplay& old = number_at({0, 0});
    tree.advance(0.3);
    ScoreDisplay& young = number_at({0, 0});
    ScoreDisplay& low = number_at({0, 300});
    // The drawing order is read only after a step has run with all three numbers in the tree.
    tree.step_frames(1);
    EXPECT_GT(young.get_z_index(), old.get_z_index());
    EXPECT_GT(low.get_z_index(), young.get_z_index());
}

TEST(ScoreGauge, FillsTowardTheRequirementAndTenTimesIt) {
    Global global;
    struct Case {
        int64_t score, required;
        float first, second;
    };
    // The first fill is score over requirement, the second score over ten times that: 50 of 100
    // gives 0.5 and 0.05. The small requirement of 8 is measured against 100 rather than 80, so 4
    // gives 0.04. Neither target is capped at a full gauge, as 600 of 30 gives 20 and 2.
    for (auto [score, required, first, second] : std::vector<Case>{
             {50, 100, 0.5f, 0.05f}, {4, 8, 0.5f, 0.04f}, {0, 30, 0.0f, 0.0f}, {600, 30, 20, 2}}) {
        ScoreDisplayDiamond gauge;
        gauge.update_values(score, required);
        EXPECT_FLOAT_EQ(gauge.t_display_value, first) << score << "/" << required;
        EXPECT_FLOAT_EQ(gauge.t_display_value2, second) << score << "/" << required;
    }
    ScoreDisplayDiamond gauge;
    gauge.update_values(46, 120);
    EXPECT_EQ(gauge.current_label, "46");
    EXPECT_EQ(gauge.target_label, "/120");

    // Creative play has no requirement. The same gauge is reused, so the target label and the
    // fills left by the previous update must be cleared, not merely left unset.
    global.set_creative(true);
    gauge.update_values(46, 120);
    EXPECT_EQ(gauge.current_label, "46");
    EXPECT_EQ(gauge.target_label, "");
    EXPECT_EQ(gauge.t_display_value, 0.0f);
    EXPECT_EQ(gauge.t_display_value2, 0.0f);
}

TEST(ScoreGauge, FillsAndColoursEaseAndAFlashSettlesOnThePalette) {
    Global global;
    engine::SceneTree tree;
    ScoreDisplayDiamond& gauge = tree.root().add_child<ScoreDisplayDiamond>();
    // The gauge takes its fill and border from entry 3, and its label and second fill from entry
    // 4. The black entries before them would expose a wrong index.
    const std::vector<Color> palette{Color::black(), Color::black(), Color::black(),
                                     Color(0.2f, 0.4f, 0.9f), Color(0.9f, 0.8f, 0.1f)};
    gauge.set_colors(palette);
    EXPECT_EQ(gauge.fill_color.to_hex(), palette[3].to_hex());
    EXPECT_EQ(gauge.label_color.to_hex(), palette[4].to_hex());

    gauge.update_values(50, 100);
    tree.step(1.0 / 60.0);
    // The targets are 0.5 and 0.05, so one step reaches 0.5 * 0.2 = 0.1 and 0.05 * 0.2 = 0.01.
    EXPECT_NEAR(gauge.display_value, 0.1f, 1e-4f);  // a fifth of the way each 1/60 s
    EXPECT_NEAR(gauge.display_value2, 0.01f, 1e-4f);

    gauge.flash();
    EXPECT_EQ(gauge.label_color.to_hex(), Color::white().to_hex());
    EXPECT_EQ(gauge.border_color.to_hex(), Color::white().to_hex());
    // Two seconds of frames let the fill and the flash both settle. The white must ease back to
    // the palette's own entries, not to whatever colour was showing.
    tree.step_frames(120, 1.0 / 60.0);
    EXPECT_NEAR(gauge.display_value, 0.5f, 1e-3f);
    EXPECT_EQ(gauge.label_color.to_hex(), palette[4].to_hex());
    EXPECT_EQ(gauge.fill2_color.to_hex(), palette[4].to_hex());
    EXPECT_EQ(gauge.border_color.to_hex(), palette[3].to_hex());
}

TEST(ScoreDisplayPicture, AMoneyNumberIsDrawnOverTheCloth) {
    test::GamePicture game(8);
    // Without a window to render into there is no picture to judge, so the test is skipped rather
    // than failed.
    if (!game.available()) GTEST_SKIP() << "no offscreen window here";
    auto image = game.play([](engine::SceneTree& tree) {
        ScoreDisplay& number = tree.root().add_child<ScoreDisplay>();
        number.set_position({0, 100});
        number.setup_display(7, "UI_POPUP_WIN", 2.0, true, MONEY, "€");
    });
    ASSERT_TRUE(image);
    // At 1280 x 720 the table's 930 units fill the height: zoom 0.774, centre (640, 360). The
    // number has risen some 40 units; its pale square covers the cloth just under its label.
    const Color square = image->get_pixel(640, static_cast<int>(360 + 90 * 0.7742f));
    // The sampled row is 360 + 90 * 0.7742, cut to 429. That is 90 units below the table's middle,
    // and about 30 below the number, which has risen from 100 to around 60.
    EXPECT_GT(square.r, 0.9f) << square.to_hex();
    EXPECT_GT(square.g, 0.85f) << square.to_hex();
    EXPECT_GT(square.b, 0.75f) << square.to_hex();
}

}  // namespace
}  // namespace game
