// The displays on the table that hold run state: the candles' figure and the planets row,
// played through the game on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/events/event_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/ball_sphere.h"
#include "game/table/display_layout.h"
#include "game/table/pentagram.h"
#include "game/table/planets_display.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/table.h"
#include "game/ui/display_item_ball.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;

// Plays the candles' figure and the planets row inside a whole game that has been started and
// racked with a small deck. Candles are pocketed through the fixture, and the figure, the ritual
// count and the round's strength are read as the virtual clock advances. The planets row is
// compared with the ball database, laid out for both orientations, and watched as a planet enters
// a run. Drawing and fading take time, so the checks rely on the frames or seconds run before
// them.
struct Widgets : AbilityFixture {
    Widgets() {
        use_deck({"BOXING-GLOVE", "FISH", "JACK-O-LANTERN"});
        start_and_rack();
    }
    Pentagram& pentagram() { return *game->table.pentagram; }
};

TEST(Pentagram, FiveCandlesDrawFiveStrokesThenTheRitualOnceAndTheFade) {
    Widgets f;
    Pentagram& figure = f.pentagram();
    int rituals = 0;
    // Owns the connection below, so it has to live as long as rituals are being counted.
    engine::Object scope;
    figure.completed.connect(&scope, [&] { ++rituals; });
    for (int candle = 1; candle <= 5; ++candle) {
        f.pocket(f.place("CANDLE", 1));
        // One frame is enough for the count to rise while the stroke is still under way; the 0.34
        // s that follow just outlast its third of a second.
        f.frames(1);
        EXPECT_EQ(figure.value, candle);
        EXPECT_LT(figure.progress, 1.0f) << "a stroke takes a third of a second";
        f.seconds(0.34);
        EXPECT_EQ(figure.progress, 1.0f);
        // Stroke n ends at point n, and the fifth wraps round: 5 % 5 = 0, so it closes the figure
        // at its starting point.
        const engine::Vec2 vertex = figure.points[static_cast<size_t>(candle % 5)];
        EXPECT_LT((figure.line.back() - vertex).length(), 1e-3f) << "the stroke reached its vertex";
    }
    EXPECT_TRUE(figure.done);
    EXPECT_EQ(rituals, 1);
    EXPECT_NEAR(figure.circle_tint.a, 1.0f, 1e-3f);
    EXPECT_EQ(figure.get_z_index(), Pentagram::Z_DONE);
    EXPECT_EQ(figure.figure_tint.a, 1.0f) << "lit for a second";
    f.seconds(2.0);
    EXPECT_LT(figure.figure_tint.a, 0.05f) << "then fading out";

    f.pocket(f.place("CANDLE", 1));
    f.seconds(0.5);
    EXPECT_EQ(figure.value, 5) << "a sixth candle draws nothing";
    EXPECT_EQ(rituals, 1);
    EXPECT_EQ(f.game->round.ritual_strength, 5);
}

TEST(Pentagram, ARitualSendsAShieldingNudgePerPointOfStrength) {
    Widgets f;
    // Two candles of level 2 and three of level 1 give 2 x 2 + 3 x 1 = 7, so strength sums levels
    // rather than counting candles.
    for (int i = 0; i < 5; ++i) f.pocket(f.place("CANDLE", i < 2 ? 2 : 1));
    EXPECT_EQ(f.game->round.ritual_strength, 7);
    // Nudges come and go, so the highest number in flight over 120 frames is kept. At least two
    // must overlap, and there can't be more than the seven points of strength.
    size_t most = 0;
    for (int i = 0; i < 120; ++i) {
        f.frames(1);
        most = std::max(most, Global::get().wisps.active_wisps.size());
    }
    EXPECT_GE(most, 2u) << "the nudges follow each other 0.2 s apart";
    EXPECT_LE(most, 7u);
}

TEST(Pentagram, ANewRoundClearsIt) {
    Widgets f;
    f.pocket(f.place("CANDLE", 1));
    f.seconds(0.5);
    ASSERT_EQ(f.pentagram().value, 1);
    EXPECT_GT(f.pentagram().figure_tint.a, 0.0f) << "the first candle shows the faint figure";
    f.next_round();
    // A new round must drop the count, the drawn line and the circle together, or old strokes
    // would carry over.
    EXPECT_EQ(f.pentagram().value, 0);
    EXPECT_TRUE(f.pentagram().line.empty());
    EXPECT_EQ(f.pentagram().circle_tint.a, 0.0f);
}

TEST(PlanetsRow, ShowsEveryPlanetOnceClearOfWhereAPocketedBallComesIn) {
    Widgets f;
    PlanetsDisplay& row = *f.game->table.planets_display;
    std::vector<std::string> planets;
    // A ball with either tag is listed once, even if it has both.
    for (const BallResourcePtr& ball : f.services.ball_database->balls)
        if (std::count(ball->tags.begin(), ball->tags.end(), "TAG_PLANET") ||
            std::count(ball->tags.begin(), ball->tags.end(), "TAG_PLANET?"))
            planets.push_back(ball->id);
    // Both lists are sorted, so the row's own order doesn't matter, but a missing or doubled
    // planet still fails.
    std::vector<std::string> shown = row.planet_id_list;
    std::sort(planets.begin(), planets.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, planets);
    ASSERT_EQ(row.slots.size(), row.planet_id_list.size());

    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        const DisplayLayout layout(portrait);
        row.place(layout.planets_first, layout.planets_step, layout.planets_per_line,
                  layout.planets_line_step);
        // The point where a pocketed ball appears: back from the newest place, against the row's
        // direction, by the enter distance.
        const engine::Vec2 comes_in = layout.pocketed_newest - layout.pocketed_step.normalized() *
                                                                   PocketedBallRow::ENTER_DISTANCE;
        for (const DisplayItemBall* slot : row.slots) {
            // Centres further apart than the two radii together mean the circles don't touch, here
            // at the entry point and below at the resting place.
            EXPECT_GT(slot->get_position().distance_to(comes_in),
                      PlanetsDisplay::RADIUS + Ball::RADIUS);
            EXPECT_GT(slot->get_position().distance_to(layout.pocketed_newest),
                      PlanetsDisplay::RADIUS + Ball::RADIUS);
        }
    }
}

TEST(PlanetsRow, APlanetNeverMetWearsTheLockedLookUntilItShowsUpInARun) {
    Widgets f;
    PlanetsDisplay& row = *f.game->table.planets_display;
    // Ids and slots share their indices, so the id's position picks its slot. The id must be in
    // the row, or the index would run past the end.
    const auto slot_of = [&](const std::string& id) {
        auto at = std::find(row.planet_id_list.begin(), row.planet_id_list.end(), id);
        return row.slots[static_cast<size_t>(at - row.planet_id_list.begin())];
    };
    EXPECT_TRUE(slot_of("EARTH")->is_locked);
    EXPECT_TRUE(slot_of("MARS")->is_locked);
    f.obtain("MARS", 1);
    f.next_round();  // the build is marked seen when it is racked
    EXPECT_FALSE(slot_of("MARS")->is_locked);
    // EARTH never joins the run and shows that only the planet met is unlocked.
    EXPECT_TRUE(slot_of("EARTH")->is_locked);
}

}  // namespace
}  // namespace game
