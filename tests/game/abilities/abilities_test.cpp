// Abilities as table entries, shown with test abilities: each test reads as rows of place,
// trigger, settle and expect, and a sequence of an ability runs in the game's task scope.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/wait.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using test::AbilityFixture;
using ::testing::ElementsAre;

/// A test ability that notes which id ran, at which level.
template <class P>
void note(AbilityFixture& f, const Event<P>& event, const char* id, std::vector<std::string>& ran) {
    f.ability(event, id,
              [&ran](Ability<P>& a) { ran.push_back(a.id + " " + std::to_string(a.level)); });
}

TEST(Abilities, EachRunsOnItsEventThroughTheGamesOwnPath) {
    struct Row {
        const char* what;
        const char* id;
        int level;
        std::function<void(AbilityFixture&, Ball&)> trigger;
        std::vector<std::string> want;
    };
    const std::vector<Row> rows = {
        {"its own pocketing", "APPLE", 2, [](auto& f, Ball& b) { f.pocket(b); }, {"APPLE 2"}},
        {"another ball's pocketing",
         "LADYBUG",
         1,
         [](auto& f, Ball&) { f.pocket(*f.ball_with("1-BALL")); },
         {"LADYBUG 1"}},
        {"a contact",
         "GOAT",
         3,
         [](auto& f, Ball& b) { f.hit(b, *f.ball_with("1-BALL")); },
         {"GOAT 3"}},
        {"a shot",
         "LUNA",
         1,
         [](auto& f, Ball&) {
             f.shoot({0.0f, -100.0f});
         },
         {"LUNA 1"}},
        {"a gain on a burning ball, twice",
         "BEE",
         4,
         [](auto&, Ball& b) {
             b.set_flame(true);
             b.upgrade(1);
         },
         {"BEE 4", "BEE 4"}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> ran;
        AbilityFixture f;
        f.use_deck({"1-BALL"});
        note(f, event::POCKET, "APPLE", ran);
        note(f, event::POCKET_ANOTHER, "LADYBUG", ran);
        note(f, event::HIT, "GOAT", ran);
        note(f, event::SHOOT, "LUNA", ran);
        note(f, event::BUFF, "BEE", ran);
        f.start_and_rack();
        Ball& ball = f.place(row.id, row.level);
        row.trigger(f, ball);
        f.settle();
        EXPECT_EQ(ran, row.want) << row.what;
    }
}

TEST(Abilities, AnObtainedBallAnswersFromTheNextRoundOn) {
    AbilityFixture f;
    f.use_deck({"1-BALL"});
    f.listen(event::SCORE, {"TENNIS"});
    f.start_and_rack();
    f.obtain("TENNIS");
    f.trace.clear();
    f.game->scoring.add_score({.amount = 1});
    EXPECT_THAT(f.trace_of({"SCORE"}), ElementsAre("SCORE *"));
    f.next_round();
    f.trace.clear();
    f.game->scoring.add_score({.amount = 1});
    EXPECT_THAT(f.trace_of({"SCORE"}), ElementsAre("SCORE *", "SCORE TENNIS"));
}

/// A sequence as an ability's family file holds one: handles and values in, the handle
/// checked again after the wait.
engine::Task<> look_back_later(engine::Handle<Ball> ball, std::vector<std::string>* seen) {
    co_await engine::wait(0.5);
    seen->push_back(ball ? "still there" : "gone");
}

TEST(Abilities, ASequenceOutlivesItsBallAndEndsWithTheGame) {
    std::vector<std::string> seen;
    AbilityFixture f;
    f.use_deck({"1-BALL"});
    f.ability(event::POCKET, "APPLE", [&seen](Ability<Pocketing>& a) {
        a.game.run(look_back_later(a.payload.ball, &seen));
    });
    f.start_and_rack();
    Ball& apple = f.place("APPLE");
    f.pocket(apple);
    apple.destroy();
    f.seconds(0.6);
    EXPECT_THAT(seen, ElementsAre("gone"));

    f.pocket(f.place("APPLE"));
    f.tree.root().remove_child(*f.game).reset();  // the game goes while the sequence waits
    f.seconds(0.6);
    EXPECT_THAT(seen, ElementsAre("gone"));
}

}  // namespace
}  // namespace game
