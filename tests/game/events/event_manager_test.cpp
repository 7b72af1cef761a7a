#include "game/events/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "game/table/virtual_pocket.h"

using namespace game;
using ::testing::ElementsAre;

namespace {

/// A listener standing for one item, with the flags the event system reads.
class FakeListener : public engine::Node, public EventListener {
public:
    FakeListener(const std::string& id, const std::string& mixed_id = "") {
        item.data = resource(id);
        if (!mixed_id.empty()) item.mixed_data = resource(mixed_id);
        set_name(mixed_id.empty() ? id : id + "+" + mixed_id);
    }
    engine::Object& listener_object() override { return *this; }
    BallItem* get_item() override { return &item; }
    engine::Vec2 listener_position() const override { return at; }
    bool is_on_fire() const override { return on_fire; }
    bool will_be_alive() const override { return alive; }
    bool is_cue_ball() const override { return cue; }
    bool is_shop_listener() const override { return shop; }

    static BallResourcePtr resource(const std::string& id) {
        auto r = std::make_shared<BallResource>();
        r->id = id;
        return r;
    }

    BallItem item;
    engine::Vec2 at;
    bool on_fire = false, alive = true, cue = false, shop = false;
};

/// A table of abilities that write "EVENT ID" into a trace and may act further.
struct Fixture {
    std::vector<std::string> trace;
    engine::SceneTree tree;
    EventManager& events = tree.root().add_child<EventManager>();
    std::map<std::string, std::function<void(AbilityContext&)>> also;
    std::map<std::string, AbilityTable> tables;  // one per event

    void record(const std::string& event, std::initializer_list<const char*> ids) {
        AbilityTable& table = tables[event];
        for (const char* id : ids) {
            table[id] = [this, event](AbilityContext& c) {
                trace.push_back(event + " " + c.id);
                if (auto it = also.find(event + " " + c.id); it != also.end()) it->second(c);
            };
        }
        events.set_handler_table(event, &table);
    }
    FakeListener& add(const std::string& id, const std::string& mixed = "") {
        auto& l = tree.root().add_child<FakeListener>(id, mixed);
        events.register_ball(l);
        return l;
    }
};

}  // namespace

TEST(EventManager, DeliveryOrderTable) {
    // Each case sets up listeners and abilities, raises one event and expects a trace.
    struct Case {
        const char* what;
        std::function<void(Fixture&)> run;
        std::vector<std::string> want;
    };
    std::vector<Case> cases = {
        {"broadcast reaches listed listeners in registration order",
         [](Fixture& f) {
             f.record("SCORE", {"TENNIS", "BASKETBALL", "FOOTBALL"});
             f.add("FOOTBALL");
             f.add("APPLE");  // not listed for SCORE
             f.add("TENNIS");
             f.events.run_event("SCORE", 5);
         },
         {"SCORE FOOTBALL", "SCORE TENNIS"}},
        {"removal moves the last listener into the freed slot",
         [](Fixture& f) {
             f.record("SCORE", {"TENNIS", "BASKETBALL", "FOOTBALL"});
             auto& a = f.add("FOOTBALL");
             f.add("TENNIS");
             f.add("BASKETBALL");
             f.events.unregister_ball(a);
             f.events.run_event("SCORE", 1);
         },
         {"SCORE BASKETBALL", "SCORE TENNIS"}},
        {"mixed item with both ids listed is registered once and runs both sides",
         [](Fixture& f) {
             f.record("SCORE", {"TENNIS", "FOOTBALL"});
             f.add("TENNIS", "FOOTBALL");
             f.events.run_event("SCORE", 1);
         },
         {"SCORE TENNIS", "SCORE FOOTBALL"}},
        {"mixed item listed by one side also runs the other side's ability",
         [](Fixture& f) {
             f.record("SCORE", {"TENNIS", "APPLE"});
             f.add("APPLE", "TENNIS");
             f.events.run_event("SCORE", 1);
         },
         {"SCORE APPLE", "SCORE TENNIS"}},
        {"broadcasts raised by abilities wait; direct events run at once",
         [](Fixture& f) {
             f.record("ROUND-END", {"BUNNY", "MUFFIN"});
             f.record("SCORE", {"TENNIS"});
             f.record("HIT-WALL", {"BUNNY"});
             FakeListener& bunny = f.add("BUNNY");
             f.add("MUFFIN");
             f.add("TENNIS");
             f.also["ROUND-END BUNNY"] = [&f, &bunny](AbilityContext&) {
                 f.events.run_event("SCORE", 1);
                 f.events.run_event_on_ball("HIT-WALL", bunny);
             };
             f.events.run_event("ROUND-END");
         },
         {"ROUND-END BUNNY", "HIT-WALL BUNNY", "ROUND-END MUFFIN", "SCORE TENNIS"}},
        {"BUFF reaches only listed ids; a listed mixed item runs both sides",
         [](Fixture& f) {
             f.record("BUFF", {"BEE", "APPLE"});
             FakeListener& apple = f.add("APPLE");
             FakeListener& mixed = f.add("BEE", "APPLE");
             f.events.run_event_on_ball("BUFF", apple, 2);
             f.events.run_event_on_ball("BUFF", mixed, 2);
         },
         {"BUFF BEE", "BUFF APPLE"}},
        {"the cue ball never runs an ability",
         [](Fixture& f) {
             f.record("HIT-WALL", {"PLAYER"});
             FakeListener& cue = f.add("PLAYER");
             cue.cue = true;
             f.events.run_event_on_ball("HIT-WALL", cue);
         },
         {}},
        {"balls no longer alive are skipped by broadcasts",
         [](Fixture& f) {
             f.record("SCORE", {"TENNIS", "FOOTBALL"});
             f.add("TENNIS").alive = false;
             f.add("FOOTBALL");
             f.events.run_event("SCORE", 1);
         },
         {"SCORE FOOTBALL"}},
        {"a freed object argument ends the broadcast",
         [](Fixture& f) {
             f.record("POCKET-ANOTHER", {"DICE", "DOG"});
             FakeListener& victim = f.add("APPLE");
             f.add("DICE");
             f.add("DOG");
             f.also["POCKET-ANOTHER DICE"] = [&f, &victim](AbilityContext&) {
                 f.tree.root().remove_child(victim).reset();
             };
             f.events.run_event("POCKET-ANOTHER", &victim);
         },
         {"POCKET-ANOTHER DICE"}},
        {"blocked events are dropped",
         [](Fixture& f) {
             f.record("SCORE", {"TENNIS"});
             f.add("TENNIS");
             f.events.set_blocked_query([] { return true; });
             f.events.run_event("SCORE", 1);
         },
         {}},
        {"placement gate: setup and own-id sources run nothing",
         [](Fixture& f) {
             f.record("SPAWN", {"MIRROR", "APPLE"});
             FakeListener& mirror = f.add("MIRROR");
             FakeListener& apple = f.add("APPLE");  // not a placement id
             f.events.run_event_on_ball("SPAWN", mirror, "setup");
             f.events.run_event_on_ball("SPAWN", mirror, "MIRROR");
             f.events.run_event_on_ball("SPAWN", apple, "GHOST");
             f.events.run_event_on_ball("SPAWN", mirror, "GHOST");
         },
         {"SPAWN MIRROR"}},
    };
    for (auto& c : cases) {
        Fixture f;
        c.run(f);
        EXPECT_EQ(f.trace, c.want) << c.what;
    }
}

TEST(EventManager, BurningListenerRunsTwiceUnlessFreedInBetween) {
    Fixture f;
    f.record("HIT-WALL", {"FIREBALL", "WINGS"});
    FakeListener& keeps = f.add("FIREBALL");
    FakeListener& goes = f.add("WINGS");
    keeps.on_fire = goes.on_fire = true;
    keeps.item.level = 3;
    int levels = 0;
    f.also["HIT-WALL FIREBALL"] = [&](AbilityContext& c) { levels += c.level; };
    f.events.run_event_on_ball("HIT-WALL", keeps);
    f.events.run_event_on_ball("HIT-WALL", goes);
    keeps.item.level = 1;  // the second run keeps the level read before the first
    EXPECT_THAT(f.trace, ElementsAre("HIT-WALL FIREBALL", "HIT-WALL WINGS"));
    goes.queue_free();
    f.tree.advance(0.2);
    EXPECT_THAT(f.trace, ElementsAre("HIT-WALL FIREBALL", "HIT-WALL WINGS", "HIT-WALL FIREBALL"));
    EXPECT_EQ(levels, 2 * 3);
}

TEST(EventManager, AbilitiesGetTheItemsLevelAndPocketAbilitiesTheirPocket) {
    Fixture f;
    f.record("POCKET", {"APPLE"});
    FakeListener& apple = f.add("APPLE");
    apple.item.level = 7;  // past the effect level's cap of 5
    apple.at = {50.0f, 60.0f};
    struct Seen {
        int level;
        engine::Vec2 position;
        Pocket* pocket;
        bool is_virtual;
    };
    std::vector<Seen> seen;
    f.also["POCKET APPLE"] = [&](AbilityContext& c) {
        seen.push_back(
            {c.level, c.position, c.pocket, dynamic_cast<VirtualPocket*>(c.pocket) != nullptr});
    };
    engine::PhysicsWorld world;
    Pocket table_pocket(world, {-300.0f, 450.0f}, 30.0f, 30.0f);
    f.events.run_event_on_ball("POCKET", apple, static_cast<engine::Object*>(&table_pocket));
    f.events.run_event_on_ball("POCKET", apple);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].level, 7);
    EXPECT_EQ(seen[0].pocket, &table_pocket);
    EXPECT_EQ(seen[0].position, table_pocket.position);
    // Without a pocket a stand-in at the table's origin takes its place, and the effects show
    // at the ball.
    ASSERT_NE(seen[1].pocket, nullptr);
    EXPECT_NE(seen[1].pocket, &table_pocket);
    EXPECT_TRUE(seen[1].is_virtual);
    EXPECT_EQ(seen[1].pocket->position, engine::Vec2{});
    EXPECT_EQ(seen[1].pocket->base_multiplier, 2.0);
    EXPECT_EQ(seen[1].position, apple.at);
}

TEST(EventManager, ThirtySlotsPerEventAndFullQueueRefuses) {
    Fixture f;
    f.record("SCORE", {"TENNIS"});
    for (int i = 0; i < EventManager::MAX_ACTIVE_BALLS + 1; ++i) f.add("TENNIS");
    EXPECT_EQ(f.events.listeners_of("SCORE").size(), 30u);

    // An ability that raises more broadcasts than the ring holds: the extra ones are refused,
    // the waiting ones are all delivered.
    Fixture g;
    g.record("ROUND-END", {"BUNNY"});
    g.record("REACH-SCORE", {"GAMEBALL"});
    g.add("BUNNY");
    g.add("GAMEBALL");
    g.also["ROUND-END BUNNY"] = [&g](AbilityContext&) {
        for (int i = 0; i < 600; ++i) g.events.run_event("REACH-SCORE");
    };
    g.events.run_event("ROUND-END");
    EXPECT_EQ(g.trace.size(), 1u + (EventManager::EVENT_QUEUE_CAPACITY - 1));
}

TEST(EventManager, ShopListenersLeaveAndPocketCountResetsOnShoot) {
    Fixture f;
    f.record("SELL-ANOTHER", {"CAULDRON"});
    f.add("CAULDRON").shop = true;
    f.add("CAULDRON");
    f.events.deregister_shop_balls();
    EXPECT_EQ(f.events.listeners_of("SELL-ANOTHER").size(), 1u);
    int broken = 0;
    f.events.on_pocket_another_raised = [&] { ++broken; };
    f.events.run_event("POCKET-ANOTHER");
    f.events.run_event("POCKET-ANOTHER");
    EXPECT_EQ(f.events.pockets_after_last_shot(), 2);
    EXPECT_EQ(broken, 2);
    f.events.run_event("SHOOT", engine::Vec2{1, 0});
    EXPECT_EQ(f.events.pockets_after_last_shot(), 0);
}

TEST(EventManager, EveryAbilityEntryIsReachedByItsEventsList) {
    // An ability written for an id that its event's list leaves out would never run.
    struct Gated {
        const char* event;
        const AbilityTable& table;
    };
    for (const auto& [event, table] : std::vector<Gated>{
             {"ROUND-START", round_start_abilities()},
             {"POCKET-ANOTHER", pocket_another_abilities()},
             {"SPAWN-ANOTHER", spawn_another_abilities()},
             {"SCORE", score_abilities()},
             {"REACH-SCORE", reach_score_abilities()},
             {"ROUND-END", round_end_abilities()},
             {"MAX-ROLL", max_roll_abilities()},
             {"TRANSFORM-ANOTHER", transform_another_abilities()},
             {"SCORE-CHANGE", score_change_abilities()},
             {"SHOOT", shot_abilities()},
             {"PICK-CANDY", pick_candy_abilities()},
             {"ENTER-SHOP", enter_shop_abilities()},
             {"UPGRADE-BALL", shop_upgrade_abilities()},
             {"SELL-ANOTHER", shop_sell_abilities()},
             {"REROLL-SHOP", shop_reroll_abilities()},
             {"BUY-ANOTHER", shop_buy_another_abilities()},
             {"BUFF", buff_abilities()},
             {"POCKET", pocket_effect_abilities()},
             {"SPAWN", spawn_effect_abilities()},
         }) {
        for (const auto& [id, ability] : table) {
            BallItem item;
            auto r = std::make_shared<BallResource>();
            r->id = id;
            item.data = r;
            EXPECT_TRUE(EventManager::item_listens_to(event, item)) << event << " " << id;
        }
    }
}
