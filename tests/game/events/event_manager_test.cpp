/*
 * Pins down how the event manager delivers events: who is reached, in what order, how often, and
 * what is refused. The fixture keeps a text trace in which "SCORE *" marks a broadcast and "SCORE
 * TENNIS" its delivery to the side with that id. Deck and abilities are set before
 * start_and_rack(), and tests that read the trace clear it afterwards, so what racking raised is
 * not counted. Cases that need only a trace share one table and loop; the later tests check
 * levels, payloads, limits and listener counts.
 */
#include "game/events/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/services/ball_database.h"
#include "game/table/virtual_pocket.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/content_folder.h"

using namespace game;
using game::test::AbilityFixture;
using ::testing::ElementsAre;

namespace {

/// A listener with no ball behind it: the shop's inventory listeners, and more listeners than
/// the table holds balls.
class FakeListener : public engine::Node, public EventListener {
public:
    FakeListener(const std::string& id, bool shop) : shop_(shop) {
        // Only the id is filled in, because abilities are listed by id: a listener built with
        // "CAULDRON" is taken up by the SELL_ANOTHER list that names it.
        auto definition = std::make_shared<BallResource>();
        definition->id = id;
        item_.data = definition;
    }
    engine::Object& listener_object() override { return *this; }
    // Points into this object, so it is never null but holds only while the listener lives.
    BallItem* get_item() override { return &item_; }
    engine::Vec2 listener_position() const override { return {}; }
    // Decides whether deregister_shop_balls() drops the listener: with one true and one false
    // registered, one stays.
    bool is_shop_listener() const override { return shop_; }

private:
    BallItem item_;
    bool shop_;
};

// Spawns a ball with two sides. The order of the ids shows in the traces: the first side's line
// comes before the second's, even where only the second id has an ability.
Ball& mixed(AbilityFixture& f, const std::string& first, const std::string& second) {
    BallDatabase& balls = *f.services.ball_database;
    Ball* ball = f.game->spawner.spawn(
        {.data = balls.get_ball_by_id(first), .mixed_data = balls.get_ball_by_id(second)});
    EXPECT_NE(ball, nullptr) << first << "+" << second;
    return *ball;
}

}  // namespace

TEST(EventManager, DeliveryOrderTable) {
    // Each case gives abilities and a deck, raises events through the game once the build is
    // racked, and expects the trace of the events named.
    struct Case {
        const char* what;
        std::vector<std::string> deck;
        std::function<void(AbilityFixture&)> abilities;
        std::function<void(AbilityFixture&)> act;
        std::vector<std::string_view> events;
        // The exact lines in order; an empty list asserts that none of the named events was
        // traced.
        std::vector<std::string> want;
    };
    std::vector<Case> cases = {
        {"a broadcast reaches the items that answer it, in registration order",
         {"FOOTBALL", "APPLE", "TENNIS"},
         [](AbilityFixture& f) {
             // This order does not decide delivery: FOOTBALL goes first because the deck has it
             // first. BASKETBALL is not in the deck and APPLE is not listed here, so neither
             // leaves a line.
             f.listen(event::SCORE, {"TENNIS", "BASKETBALL", "FOOTBALL"});
         },
         [](AbilityFixture& f) { f.game->scoring.add_score({.amount = 5}); },
         {"SCORE"},
         {"SCORE *", "SCORE FOOTBALL", "SCORE TENNIS"}},
        {"removal moves the last listener into the freed slot",
         {"FOOTBALL", "TENNIS", "BASKETBALL"},
         [](AbilityFixture& f) {
             f.listen(event::SCORE, {"TENNIS", "BASKETBALL", "FOOTBALL"});
         },
         [](AbilityFixture& f) {
             // The listeners stand as FOOTBALL, TENNIS, BASKETBALL. Freeing slot 0 moves
             // BASKETBALL into it; shifting the others down would put TENNIS first instead.
             f.game->events.unregister_ball(*f.ball_with("FOOTBALL"));
             f.game->scoring.add_score({.amount = 1});
         },
         {"SCORE"},
         {"SCORE *", "SCORE BASKETBALL", "SCORE TENNIS"}},
        {"a mixed item answering by both ids is registered once and runs both sides",
         {"1-BALL"},
         [](AbilityFixture& f) {
             f.listen(event::SCORE, {"TENNIS", "FOOTBALL"});
         },
         [](AbilityFixture& f) {
             // One entry per matching id would run the sides twice and give four ability lines;
             // the two expected ones come from a single entry.
             mixed(f, "TENNIS", "FOOTBALL");
             f.game->scoring.add_score({.amount = 1});
         },
         {"SCORE"},
         {"SCORE *", "SCORE TENNIS", "SCORE FOOTBALL"}},
        {"a mixed item answering by one id also runs its other side",
         {"1-BALL"},
         [](AbilityFixture& f) { f.listen(event::SCORE, {"TENNIS"}); },
         [](AbilityFixture& f) {
             mixed(f, "APPLE", "TENNIS");
             f.game->scoring.add_score({.amount = 1});
         },
         {"SCORE"},
         {"SCORE *", "SCORE APPLE", "SCORE TENNIS"}},
        {"broadcasts raised by abilities wait; direct events run at once",
         {"BUNNY", "MUFFIN", "TENNIS"},
         [](AbilityFixture& f) {
             f.ability(event::ROUND_END, "BUNNY", [](Ability<NoPayload>& a) {
                 // Waits in the queue, since the ROUND_END broadcast is still going: SCORE starts
                 // only after MUFFIN has had its turn.
                 a.events.run_event(event::SCORE, {1});
                 // Runs inside this call, so its line lands between BUNNY and MUFFIN. Being
                 // addressed to one ball, it has no "*" line.
                 a.events.run_event_on_ball(event::HIT_WALL, a.self);
             });
             f.listen(event::ROUND_END, {"MUFFIN"});
             f.listen(event::SCORE, {"TENNIS"});
         },
         [](AbilityFixture& f) { f.game->round_end_event(); },
         {"ROUND-END", "SCORE", "HIT-WALL"},
         {"ROUND-END *", "ROUND-END BUNNY", "HIT-WALL BUNNY", "ROUND-END MUFFIN", "SCORE *",
          "SCORE TENNIS"}},
        {"BUFF reaches only items that answer it; such a mixed item runs both sides",
         {"APPLE"},
         [](AbilityFixture& f) { f.listen(event::BUFF, {"BEE"}); },
         [](AbilityFixture& f) {
             // Looked up before the mixed ball exists, so APPLE can only mean the racked one. Its
             // upgrade leaves no line; the "BUFF APPLE" expected below comes from the mixed ball's
             // second side.
             f.ball_with("APPLE")->upgrade(2);
             mixed(f, "BEE", "APPLE").upgrade(2);
         },
         {"BUFF"},
         {"BUFF BEE", "BUFF APPLE"}},
        {"the cue ball never runs an ability",
         {"1-BALL"},
         [](AbilityFixture& f) { f.listen(event::HIT_WALL, {"PLAYER"}); },
         [](AbilityFixture& f) {
             // PLAYER is listed for HIT_WALL, so the empty trace comes from the cue ball being
             // left out, not from a missing ability.
             f.game->table_balls.player_ball->hit_wall({1.0f, 0.0f});
         },
         {"HIT-WALL"},
         {}},
        {"a ball that went down during a broadcast is skipped by it",
         {"FOOTBALL", "TENNIS"},
         [](AbilityFixture& f) {
             // FOOTBALL is served first, so TENNIS is already down when its turn comes in the same
             // broadcast.
             f.ability(event::SCORE, "FOOTBALL",
                       [&f](Ability<ScoreAdded>&) { f.pocket(*f.ball_with("TENNIS")); });
             f.listen(event::SCORE, {"TENNIS"});
         },
         [](AbilityFixture& f) { f.game->scoring.add_score({.amount = 1}); },
         {"SCORE"},
         // The second broadcast is the pocketing's own score.
         {"SCORE *", "SCORE FOOTBALL", "SCORE *", "SCORE FOOTBALL"}},
        {"a payload's ball freed during a broadcast ends it",
         {"APPLE", "DICE", "DOG"},
         [](AbilityFixture& f) {
             f.ability(event::POCKET_ANOTHER, "DICE", [](Ability<Pocketing>& a) {
                 Ball* pocketed = a.payload.ball.get();
                 // Destroys the ball during the broadcast, before DOG's turn. Naming POCKET in the
                 // filter also shows that APPLE's own pocket event does not follow.
                 pocketed->parent()->remove_child(*pocketed).reset();
             });
             f.listen(event::POCKET_ANOTHER, {"DOG"});
         },
         [](AbilityFixture& f) { f.pocket(*f.ball_with("APPLE")); },
         {"POCKET-ANOTHER", "POCKET"},
         {"POCKET-ANOTHER *", "POCKET-ANOTHER DICE"}},
        {"blocked events are dropped",
         {"TENNIS"},
         [](AbilityFixture& f) { f.listen(event::SCORE, {"TENNIS"}); },
         [](AbilityFixture& f) {
             // Set after the rack, so the block meets the score below. Even "SCORE *" is missing:
             // the broadcast never starts, rather than starting and reaching no one.
             f.game->round.events_blocked = true;
             f.game->scoring.add_score({.amount = 1});
         },
         {"SCORE"},
         {}},
        {"no placement ability runs for the rack nor for a ball its own id placed",
         {"1-BALL"},
         [](AbilityFixture& f) { f.listen(event::SPAWN, {"MIRROR"}); },
         [](AbilityFixture& f) {
             // Three spawns of the same item give one line: "setup" is the rack and "MIRROR" the
             // ball's own id, so only the spawn caused by GHOST runs the ability.
             for (const char* source : {"setup", "MIRROR", "GHOST"})
                 f.game->spawner.spawn({.item = f.item("MIRROR"), .effect_source = source});
         },
         {"SPAWN"},
         {"SPAWN MIRROR"}},
    };
    for (auto& c : cases) {
        // A new fixture for each case keeps listeners and flags such as events_blocked from
        // leaking into the next.
        AbilityFixture f;
        f.use_deck(c.deck);
        c.abilities(f);
        f.start_and_rack();
        f.trace.clear();
        c.act(f);
        EXPECT_EQ(f.trace_of(c.events), c.want) << c.what;
    }
}

TEST(EventManager, BurningListenerRunsTwiceUnlessFreedInBetween) {
    // Declared before the fixture, so it outlives the ability that refers to it.
    int levels = 0;
    AbilityFixture f;
    f.use_deck({"1-BALL"});
    f.ability(event::HIT_WALL, "FIREBALL", [&](Ability<NoPayload>& a) { levels += a.level; });
    f.start_and_rack();
    Ball& keeps = f.place("FIREBALL", 3);
    Ball& goes = f.place("WINGS");
    keeps.set_flame(true);
    goes.set_flame(true);
    f.trace.clear();
    f.game->events.run_event_on_ball(event::HIT_WALL, keeps);
    f.game->events.run_event_on_ball(event::HIT_WALL, goes);
    keeps.set_level(1);  // the second run keeps the level read before the first
    EXPECT_THAT(f.trace, ElementsAre("HIT-WALL FIREBALL", "HIT-WALL WINGS"));
    // WINGS has had its first run and its second is still due. The 0.2 seconds that follow then
    // bring only FIREBALL's.
    goes.queue_free();
    f.seconds(0.2);
    EXPECT_THAT(f.trace_of({"HIT-WALL"}),
                ElementsAre("HIT-WALL FIREBALL", "HIT-WALL WINGS", "HIT-WALL FIREBALL"));
    // Both runs add 3; reading the level afresh for the second would give 3 + 1 = 4.
    EXPECT_EQ(levels, 2 * 3);
}

TEST(EventManager, AnIdListedWithNoAbilityListensButRunsNone) {
    AbilityFixture f;
    f.use_deck({"1-BALL"});
    f.ability(event::HIT_WALL, "FIREBALL", [](Ability<NoPayload>&) {});
    f.ability(event::HIT_WALL, "WINGS");  // NO_ABILITY
    f.start_and_rack();
    Ball& acts = f.place("FIREBALL");
    Ball& listens = f.place("WINGS");
    std::vector<std::string> ran;
    engine::Object scope;
    f.game->events.ability_ran.connect(&scope,
                                       [&ran](const std::string& id) { ran.push_back(id); });
    f.trace.clear();
    f.game->events.run_event_on_ball(event::HIT_WALL, acts);
    f.game->events.run_event_on_ball(event::HIT_WALL, listens);
    EXPECT_THAT(f.trace, ElementsAre("HIT-WALL FIREBALL", "HIT-WALL WINGS"));
    // The trace shows both balls as reached, while ability_ran fires only for the id that has a
    // function behind it.
    EXPECT_THAT(ran, ElementsAre("FIREBALL"));
}

TEST(EventManager, PocketAbilitiesGetTheirPocketOrAStandInAndTheItemsLevel) {
    struct Seen {
        int level;
        engine::Handle<Pocket> pocket;
        bool is_virtual;
        engine::Vec2 pocket_at;
        double multiplier;
        engine::Vec2 position;
    };
    std::vector<Seen> seen;
    AbilityFixture f;
    f.use_deck({"1-BALL"});
    f.ability(event::POCKET, "APPLE", [&](Ability<Pocketing>& a) {
        Pocket& pocket = *a.payload.pocket.get();
        seen.push_back({a.level, &pocket, dynamic_cast<VirtualPocket*>(&pocket) != nullptr,
                        pocket.position, pocket.base_multiplier, a.payload.position});
    });
    f.start_and_rack();
    Ball& apple = f.place("APPLE", 7);  // past the effect level's cap of 5
    f.pocket(apple);
    Ball& other = f.place("APPLE");
    // Raised directly instead of by pocketing, so no pocket comes with it.
    f.game->events.run_event_on_ball(event::POCKET, other);

    ASSERT_EQ(seen.size(), 2u);
    Pocket* table_pocket = f.game->spawner.pockets[0];
    EXPECT_EQ(seen[0].level, 7);
    EXPECT_EQ(seen[0].pocket.get(), table_pocket);
    EXPECT_EQ(seen[0].position, table_pocket->position);
    // Without a pocket a stand-in at the table's origin takes its place, the effects show at
    // the ball, and the stand-in lasts as long as the event.
    EXPECT_TRUE(seen[1].is_virtual);
    EXPECT_EQ(seen[1].pocket_at, engine::Vec2{});
    EXPECT_EQ(seen[1].multiplier, 2.0);
    EXPECT_EQ(seen[1].position, other.position());
    EXPECT_FALSE(seen[1].pocket);
}

TEST(EventManager, ThirtySlotsPerEventAndAFullQueueRefuses) {
    AbilityFixture f;
    f.use_deck({"BUNNY", "GAMEBALL"});
    f.listen(event::SELL_ANOTHER, {"CAULDRON"});
    f.ability(event::ROUND_END, "BUNNY", [&f](Ability<NoPayload>&) {
        // Raised while ROUND_END is being delivered, so none of them leaves the queue before the
        // loop ends.
        for (int i = 0; i < 600; ++i) f.game->events.run_event(event::REACH_SCORE);
    });
    f.listen(event::REACH_SCORE, {"GAMEBALL"});
    f.start_and_rack();

    // One registration more than MAX_ACTIVE_BALLS. The deck has no CAULDRON, so these listeners
    // alone fill the list.
    for (int i = 0; i < EventManager::MAX_ACTIVE_BALLS + 1; ++i)
        f.game->events.register_ball(f.tree.root().add_child<FakeListener>("CAULDRON", false));
    EXPECT_EQ(f.game->events.listeners_of(event::SELL_ANOTHER).size(), 30u);

    // An ability that raises more broadcasts than the ring holds: the extra ones are refused,
    // the waiting ones are all delivered.
    testing_support::LogCapture log;
    f.trace.clear();
    f.game->round_end_event();
    // Each delivered broadcast leaves two lines, "REACH-SCORE *" and "REACH-SCORE GAMEBALL", hence
    // the factor 2. Of the 600 raised, EVENT_QUEUE_CAPACITY - 1 get through.
    EXPECT_EQ(f.trace_of({"REACH-SCORE"}).size(), 2u * (EventManager::EVENT_QUEUE_CAPACITY - 1));
    EXPECT_TRUE(log.any_contains("Event queue is full"));
}

TEST(EventManager, ShopListenersLeaveAndPocketingsAreCountedUntilTheNextShot) {
    AbilityFixture f;
    f.use_deck({"1-BALL", "2-BALL", "3-BALL"});
    f.listen(event::SELL_ANOTHER, {"CAULDRON"});
    f.start_and_rack();
    EventManager& events = f.game->events;
    events.register_ball(f.tree.root().add_child<FakeListener>("CAULDRON", true));
    events.register_ball(f.tree.root().add_child<FakeListener>("CAULDRON", false));
    events.deregister_shop_balls();
    EXPECT_EQ(events.listeners_of(event::SELL_ANOTHER).size(), 1u);

    int raised = 0;
    events.pocket_another_raised.connect(f.game, [&] { ++raised; });
    f.pocket(*f.ball_with("1-BALL"));
    f.pocket(*f.ball_with("2-BALL"));
    EXPECT_EQ(events.pockets_after_last_shot(), 2);
    EXPECT_EQ(raised, 2);
    // The count covers pocketings since the last shot, so a new shot takes it from 2 back to 0.
    f.shoot({0.0f, -100.0f});
    EXPECT_EQ(events.pockets_after_last_shot(), 0);
}
