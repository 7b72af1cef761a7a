// The cubes and snacks beside the table as the event system and the abilities meet them.

#include "game/run/cursed_balls_manager.h"
#include "game/table/camera.h"
#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"

#include "tests/game/support/game_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game::test {
namespace {

using testing::ElementsAre;

/// A racked second round whose snack slots hold these snacks ("" for an empty slot).
struct Snacks {
    // The listeners are set before the run starts, and the snacks are put straight into the
    // player's slots once the first round is racked.
    GameFixture f;
    explicit Snacks(std::vector<std::string> snacks) {
        f.use_deck({"LADYBUG"});
        f.listen(event::ROUND_START, {"ESPRESSO", "GUMMY-BRAIN"});
        f.start_and_rack();
        for (size_t i = 0; i < snacks.size(); ++i)
            if (!snacks[i].empty()) f.game->player_info.passives[i] = f.item(snacks[i]);
        // The next round's set-up seats them.
        f.trace.clear();
        // The trace was emptied just before, so it holds this round's events and none of the first
        // round's.
        f.next_round();
        f.seconds(0.5);
    }
    // Counts the snacks on display, not the slots: with slots {"", "GUMMY-BRAIN"} the brain is
    // snack 0. An index past the last one throws.
    PassiveItem& snack(size_t i) {
        std::vector<PassiveItem*> found;
        for (PassiveDisplay* d : f.game->cursed_balls.get_cursed_balls())
            if (auto* s = dynamic_cast<PassiveItem*>(d)) found.push_back(s);
        return *found.at(i);
    }
};

TEST(PassiveDisplays, TheCopyingSnackAnswersAsTheFirstSnackAndAloneAsItself) {
    Snacks copying({"ESPRESSO", "GUMMY-BRAIN"});
    PassiveItem& brain = copying.snack(1);
    // The item it answers with is the copied one, while has_id goes on asking about its own. Code
    // that looks for the snack itself must therefore use has_id. The trace below shows the effect:
    // ESPRESSO answers the round's start twice, once for each snack.
    EXPECT_EQ(brain.get_item()->get_id_list(), std::vector<std::string>{"ESPRESSO"});
    EXPECT_TRUE(brain.has_id("GUMMY-BRAIN")) << "its own id, whatever it copies";
    EXPECT_FALSE(brain.has_id("ESPRESSO"));
    EXPECT_THAT(copying.f.trace_of({"ROUND-START"}),
                ElementsAre("ROUND-START *", "ROUND-START ESPRESSO", "ROUND-START ESPRESSO"));

    Snacks alone({"", "GUMMY-BRAIN"});
    EXPECT_EQ(alone.snack(0).get_id_side(0), "GUMMY-BRAIN");
    Snacks first({"GUMMY-BRAIN"});
    EXPECT_EQ(first.snack(0).get_id_side(0), "GUMMY-BRAIN") << "copying itself changes nothing";
}

TEST(PassiveDisplays, ACubesFlashSpinsItOnceRoundAndAFlashMidSpinStartsTheTurnAgain) {
    GameFixture f;
    PassiveCube& cube = f.tree.root().add_child<PassiveCube>(f.item("DEMON"), f.game);
    cube.flash();
    // The twirl starts at 1 and runs down to 0. A second flash sets it back to 1 instead of adding
    // to what is left.
    EXPECT_EQ(cube.twirl, 1.0f);
    f.tree.step(0.4);
    EXPECT_NEAR(cube.twirl, 0.4f, 1e-5);
    cube.flash();
    EXPECT_EQ(cube.twirl, 1.0f);
    f.tree.step(1.0);
    // Compared exactly: the turn must stop on 0 and not run past it. Flashing alone shows no
    // label; a changed value does.
    EXPECT_EQ(cube.twirl, 0.0f);
    EXPECT_FALSE(cube.label_shown);
    cube.increase_value(2);
    EXPECT_EQ(cube.get_value(), 2);
    EXPECT_TRUE(cube.label_shown);
}

TEST(PassiveDisplays, PointingAtACubeOrASnackBesideTheTableOpensItsCard) {
    Snacks s({"ESPRESSO"});
    s.f.game->player_info.cubes.push_back(s.f.item("DEMON"));
    // The cube was added after the fixture's own round began, so another set-up is needed to seat
    // it beside the table.
    s.f.next_round();
    HoverState& hover = s.f.services.global->hover;
    for (PassiveDisplay* display : s.f.game->cursed_balls.get_cursed_balls()) {
        // Displays stand in world coordinates while the pointer moves in screen pixels, hence the
        // camera's conversion.
        const engine::Vec2 at = s.f.game->camera.world_to_screen(display->get_global_position());
        s.f.input.frame_of(ScriptedInput::move_to(at));
        s.f.frames(1);
        EXPECT_EQ(hover.hovered_item_object.get(), display);
        EXPECT_EQ(hover.hovered_item.get(), display->get_item());
    }
    // Near the window's corner no display lies under the pointer, and the hover must be given up,
    // not kept from the last display.
    s.f.input.frame_of(ScriptedInput::move_to({2.0f, 2.0f}));
    s.f.frames(1);
    EXPECT_EQ(hover.hovered_item_object.get(), nullptr);
}

}  // namespace
}  // namespace game::test
