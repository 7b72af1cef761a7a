// The menus' parts on their own: the rounds map's marks and cursor, the swipe strip's drags,
// the summary of a short run, and which command lines start a run at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/command_line.h"
#include "game/app/services.h"
#include "game/menus/continue_run_info.h"
#include "game/menus/swipe_carousel.h"
#include "game/rules/number_format.h"
#include "game/ui/map_pip.h"
#include "game/ui/rounds_map.h"
#include "tests/game/support/scripted_input.h"

namespace game {
namespace {

using engine::Vec2;
using test::ScriptedInput;

// Builds single widgets and reads their public state back, apart from the menus that normally hold
// them. The map tests pass a made-up difficulty to set_round, then turn the resulting pips into
// lists of round numbers or into rectangles that can be compared. The carousel tests send pointer
// events through a scene tree, since a snap needs stepped frames to finish. The run summary and
// the command-line parser are called directly. Wherever a RoundsMap or ContinueRunInfo is made, a
// Services object is made before it and so outlives it.
DifficultyResource difficulty(int rounds, bool cocktail, bool snacks, int cubes = 0) {
    DifficultyResource d;
    d.id = "test_diff";
    d.numRounds = rounds;
    d.hasCocktailBar = cocktail;
    d.has_tapas_bar = snacks;
    d.cursedBallAmount = cubes;
    return d;
}

/// The 1-based pips with each mark.
struct Marks {
    std::vector<int> cocktail, snack, cubes;
};
// One pip can land in several lists, as each mark is tested on its own. For cubes only their
// presence counts: a pip with two cursed balls is listed once.
Marks marks_of(const RoundsMap& map) {
    Marks out;
    for (size_t i = 0; i < map.pips.size(); ++i) {
        int pip = static_cast<int>(i) + 1;
        if (map.pips[i]->has_cocktail) out.cocktail.push_back(pip);
        if (map.pips[i]->has_snack) out.snack.push_back(pip);
        if (map.pips[i]->cursed_balls > 0) out.cubes.push_back(pip);
    }
    return out;
}

TEST(RoundsMap, MarksWhatEachRoundBrings) {
    Services services;
    RoundsMap map;
    map.set_size({500, 112});
    // The round passed in counts from zero, while the lists below count from one. With ten rounds
    // the bar marks fall on every third pip from 4 and the snacks on every second, so pips 4 and
    // 10 carry both.
    map.set_round(0, difficulty(10, true, true));
    Marks both = marks_of(map);
    EXPECT_THAT(both.cocktail, testing::ElementsAre(4, 7, 10));
    EXPECT_THAT(both.snack, testing::ElementsAre(2, 4, 6, 8, 10));

    // The same map is set again on purpose: marks left from the call above would show up here.
    map.set_round(0, difficulty(10, false, false));
    EXPECT_TRUE(marks_of(map).cocktail.empty());
    EXPECT_TRUE(marks_of(map).snack.empty());
}

TEST(RoundsMap, EveryMarkStandsApartAndLargeAtEveryLengthOfTrack) {
    Services services;
    for (int rounds : {8, 10, 12, 14, 15}) {
        for (int cubes : {1, 2}) {
            SCOPED_TRACE(std::to_string(rounds) + " rounds, cubes " + std::to_string(cubes));
            RoundsMap map;
            // The smallest size leaves the least space between marks, and fifteen rounds with both
            // bars and cubes crowd it most.
            map.set_size(RoundsMap::MIN_SIZE);
            map.set_round(3, difficulty(rounds, true, true, cubes), /*instant=*/true);
            // The marks, the current round's ring and the caption over them all.
            std::vector<engine::Rect2> taken;
            for (const MapPip* pip : map.pips) {
                for (engine::Rect2 mark : pip->mark_rects()) {
                    EXPECT_GE(mark.size.y, 18.0f);
                    // A mark's rectangle is relative to its pip, so the pip's position is added to
                    // compare marks of different pips in the map's own units.
                    taken.push_back({pip->get_position() + mark.position, mark.size});
                }
            }
            // With no marks collected the pair check below would have almost nothing to compare
            // and would pass.
            ASSERT_GE(taken.size(), 6u);
            const float ring = MapPip::RADIUS + 8.0f;
            // Index 3 matches the 3 given to set_round: the fourth pip holds the ring.
            const Vec2 current = map.pips[3]->get_position();
            taken.push_back({current - Vec2{ring, ring}, Vec2{ring, ring} * 2.0f});
            // The caption is taken as a band 22 high across the full width, so a mark may not
            // enter that band even where no letters stand. It is the last box, after the ring,
            // which helps to read the index in a failure message.
            taken.push_back({{0.0f, 0.0f}, {RoundsMap::MIN_SIZE.x, 22.0f}});
            for (size_t i = 0; i < taken.size(); ++i) {
                const engine::Rect2& box = taken[i];
                EXPECT_TRUE(box.position.x >= 0 && box.position.y >= 0 &&
                            box.end().x <= RoundsMap::MIN_SIZE.x &&
                            box.end().y <= RoundsMap::MIN_SIZE.y)
                    << i << " leaves the map";
                // Starting at i + 1 compares each pair once and never a box with itself.
                for (size_t j = i + 1; j < taken.size(); ++j)
                    EXPECT_FALSE(taken[i].intersects(taken[j])) << i << " meets " << j;
            }
        }
    }
}

TEST(RoundsMap, EndlessRoundsStartTheTrackOverButKeepTheirNumber) {
    Services services;
    RoundsMap map;
    map.set_size({500, 112});
    // Round 12 on a track of ten wraps to 12 - 10 = 2, the third pip, while the shown number goes
    // on to 13. The instant flag puts the cursor there at once, as no frames are stepped here.
    map.set_round(12, difficulty(10, false, false), /*instant=*/true);
    EXPECT_EQ(map.round_number, 13);
    EXPECT_EQ(map.cursor_x, map.pips[2]->get_position().x);
    float before = map.cursor_x;
    // Creative mode hides the pips but must leave the cursor where it stood.
    map.set_creative();
    EXPECT_EQ(map.cursor_x, before);
    for (MapPip* pip : map.pips) EXPECT_FALSE(pip->is_visible());
}

TEST(RoundsMap, ADifficultyOfOneRoundHasOnePipInTheMiddle) {
    Services services;
    RoundsMap map;
    map.set_size({500, 112});
    // A single pip has no gap to a neighbour from which to work out its place, so it stands at
    // half the width: 500 / 2 = 250.
    map.set_round(0, difficulty(1, false, false), /*instant=*/true);
    ASSERT_EQ(map.pips.size(), 1u);
    EXPECT_EQ(map.pips[0]->get_position().x, 250.0f);
    EXPECT_EQ(map.cursor_x, 250.0f);
}

// A carousel of three cards in its own scene tree. The members are built in the order written, so
// the tree must stay above the input and the strip that use it.
struct Strip {
    engine::SceneTree tree;
    ScriptedInput input{tree};
    SwipeCarousel& strip = tree.root().add_child<SwipeCarousel>();
    std::vector<bool> ends;

    Strip() {
        strip.set_rect({100, 100, SwipeCarousel::ITEM_WIDTH, 300});
        for (int i = 0; i < 3; ++i) strip.add_card<engine::Control>("Card");
        // Each finished drag adds one entry, true if it changed the card, so an empty list means
        // that no drag began at all.
        strip.drag_ended.connect(&strip, [this](bool changed) { ends.push_back(changed); });
    }
    /// A press at `from`, moved by `dx` in steps, and let go.
    void drag(Vec2 from, float dx) {
        input.frame_of(ScriptedInput::move_to(from), ScriptedInput::press(from));
        // Four equal moves, one per frame: a dx of -260 goes through -65, -130, -195 and -260. The
        // release comes at the last point, so it adds no movement.
        for (int i = 1; i <= 4; ++i)
            input.frame_of(ScriptedInput::move_to(from + Vec2{dx * i / 4.0f, 0.0f}));
        input.frame_of(ScriptedInput::release(from + Vec2{dx, 0.0f}));
    }
};

TEST(SwipeCarousel, AShortPressMovesNothingAndALongDragSnapsToTheNearestCard) {
    Strip s;
    s.drag({300, 200}, -8.0f);
    EXPECT_EQ(s.strip.index(), 0);
    EXPECT_TRUE(s.ends.empty());  // never became a drag

    s.drag({300, 200}, -260.0f);
    // The index has changed by the time of the release, while the scroll offset needs the idle
    // frames below to slide there.
    EXPECT_EQ(s.strip.index(), 1);
    EXPECT_THAT(s.ends, testing::ElementsAre(true));
    s.input.idle(60);
    EXPECT_EQ(s.strip.scroll_offset(), SwipeCarousel::ITEM_WIDTH);
}

TEST(SwipeCarousel, PastTheFirstCardItResistsAndSpringsBack) {
    Strip s;
    s.drag({300, 200}, 300.0f);
    // Held past the start it stood no more than the overscroll distance beyond it.
    EXPECT_GE(s.strip.scroll_offset(), -SwipeCarousel::OVERSCROLL_DIST);
    EXPECT_EQ(s.strip.index(), 0);
    // This did count as a drag, unlike the short press, but it ended on the same card.
    EXPECT_THAT(s.ends, testing::ElementsAre(false));
    s.input.idle(60);
    // The comparison is exact, so the spring must land on zero and not merely come near it.
    EXPECT_EQ(s.strip.scroll_offset(), 0.0f);
}

TEST(ContinueRunInfo, AShortRunFillsItsFirstSlotsAndHidesWhatItsDifficultyLacks) {
    Services services;
    // The ball database is read below to fill the build, so the services are started first.
    services.start();
    ContinueRunInfo info;
    RunState state;
    state.chosen_deck_id = "1_CLASSIC";
    state.chosen_difficulty_id = "diff_1";  // no bars
    // An id that matches no cue must hide the cue picture.
    state.cue_id = "no_such_cue";
    // Counted from zero: level 2 is the third round, which the rounds map shows as 3.
    state.level_number = 2;
    state.money = 17;
    state.hp = 2;
    auto item = std::make_shared<BallItem>();
    item->set_data(services.ball_database->get_ball_by_id("1-BALL"));
    state.current_build = {item};
    info.set_info(state);
    EXPECT_TRUE(info.target_visible);
    EXPECT_FALSE(info.daily_visible);
    EXPECT_FALSE(info.passives_visible);
    EXPECT_FALSE(info.snack_visible);
    EXPECT_FALSE(info.cue_visible);
    // The expected text comes from the same score lookup and formatter, so a change to the
    // difficulty's scores does not break this test.
    EXPECT_EQ(info.required_text,
              rules::format_number(
                  services.global->get_required_score_from_diff_id(2, "diff_1", nullptr), 4, 3));
    EXPECT_EQ(info.rounds_map->round_number, 3);
}

TEST(CommandLine, ARunOptionStartsTheRunAndAnyOtherOpensTheMenu) {
    // Options that only shape the window or ask for a report leave the menu in charge, even when
    // they take values. A new option that starts a run needs its own row here.
    for (auto [args, starts] : std::vector<std::pair<std::vector<std::string>, bool>>{
             {{}, false},
             {{"--headless", "--frames", "1", "--size", "720x1280"}, false},
             {{"--report", "--rounds", "2"}, false},
             {{"--seed", "7"}, true},
             {{"--deck", "2_NATURE"}, true},
             {{"--difficulty", "diff_2"}, true},
             {{"--cue", "long_cue"}, true},
             {{"--continue"}, true},
             {{"--autoplay"}, true}}) {
        std::string error;
        std::optional<CommandLine> cl = CommandLine::parse(args, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->starts_run(), starts) << (args.empty() ? "" : args[0]);
    }
}

}  // namespace
}  // namespace game
