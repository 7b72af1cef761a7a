// The abilities on contacts, a row per item: the item is placed on the table among plain balls,
// touches a ball, the cue ball, an energy ball or a cushion through the ball's own contact
// handling, and the row looks at what changed once the wisps have landed. Then the contact
// handling itself with many balls touching at once on the real physics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "game/table/energy_ball.h"
#include "game/table/player_ball.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using test::AbilityFixture;

/// Balls with no ability of their own, which keep their ids whatever their scores.
const std::vector<std::string> DECK = {"BOXING-GLOVE", "JACK-O-LANTERN", "BREAD"};

/// A round with the row's ball on the table, and its contacts.
struct ContactRun {
    AbilityFixture f;
    engine::Handle<Ball> ball;

    ContactRun(const std::string& id, int level) {
        f.use_deck(DECK);
        f.start_and_rack();
        ball = &f.place(id, level);
        f.land();
    }

    Ball& self() { return *ball.get(); }
    Ball& cue() { return *f.game->table_balls.player_ball.get(); }
    Ball& glove() { return *f.ball_with("BOXING-GLOVE"); }
    Ball& bread() { return *f.ball_with("BREAD"); }
    /// A ball contact, as the contact handling hands it out to both balls.
    void touch(Ball& other) { f.hit(self(), other); }
    void touches(Ball& other, int count) {
        for (int i = 0; i < count; ++i) touch(other);
    }
    /// A cushion contact; the frame after it ends the contact, so the next one counts.
    void wall() {
        self().hit_wall({0.0f, 1.0f});
        f.frames(1);
    }
    int64_t round_score() const { return f.game->scoring.score; }
    int64_t gain(const Ball& b) { return f.gain(b); }
    int64_t gains_but(const Ball* skip) { return f.gains_but(skip); }
    std::vector<Ball*> with_id(const std::string& id) { return f.with_id(id); }
    int count(const std::string& id) { return f.count(id); }
    bool gone() { return !ball || !ball->is_alive() || ball->is_queued_for_deletion(); }
};

using Check = std::function<void(ContactRun&)>;
struct Row {
    const char* id;
    int level;
    Check run;
};

void run_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        ContactRun r(row.id, row.level);
        row.run(r);
    }
}

TEST(ContactAbilities, BallContacts) {
    run_rows({
        {"ASTEROID", 2,
         [](ContactRun& r) {
             r.touch(r.glove());
             r.f.land();
             EXPECT_EQ(r.count("STAR"), 0);
             EnergyBall* energy = r.f.game->spawns.spawn_energy_ball({0.0f, 300.0f}, {});
             ASSERT_NE(energy, nullptr);
             r.touch(*energy);
             r.f.land();
             ASSERT_EQ(r.count("STAR"), 1);
             EXPECT_EQ(r.with_id("STAR")[0]->ball_item()->level, 2);
         }},
        {"ASTRONAUT", 3,
         [](ContactRun& r) {
             r.touch(r.cue());
             r.touch(r.glove());
             EXPECT_EQ(r.gain(r.glove()), 3);
             EXPECT_EQ(r.round_score(), 0);
             // A star also scores itself, as it stands after the gain, on every contact.
             r.glove().set_star(true);
             r.touches(r.glove(), 2);
             EXPECT_EQ(r.round_score(), 7 + 10);
         }},
        {"BAUBLE", 1,
         [](ContactRun& r) {
             r.touch(r.glove());
             EXPECT_FALSE(r.gone());
             r.touch(r.cue());
             EXPECT_TRUE(r.gone());
         }},
        {"BLUEPRINT", 1,
         [](ContactRun& r) {
             r.touch(r.cue());
             r.touch(r.f.place("BLUEPRINT"));
             EnergyBall* energy = r.f.game->spawns.spawn_energy_ball({0.0f, 300.0f}, {});
             ASSERT_NE(energy, nullptr);
             r.touch(*energy);
             EXPECT_TRUE(r.self().has_id("BLUEPRINT"));
             r.touch(r.bread());
             EXPECT_TRUE(r.self().has_id("BREAD"));
             EXPECT_TRUE(r.self().ball_item_og()->has_id("BLUEPRINT"));  // for the round only
         }},
        {"BOMB", 2,
         [](ContactRun& r) {
             r.touches(r.glove(), 7);
             EXPECT_EQ(r.self().get_score(), 15);
             EXPECT_FALSE(r.gone());
             r.touch(r.glove());  // 17: past 16, it goes off and scores itself once
             EXPECT_TRUE(r.gone());
             EXPECT_EQ(r.round_score(), 17);
         }},
        {"CAGA_TIO", 3,
         [](ContactRun& r) {
             engine::Random::shared().seed(7);
             r.touches(r.glove(), 16);
             r.f.land();
             const int logs = r.count("LOG"), gifts = r.count("GIFT");
             EXPECT_GE(logs, 1);
             EXPECT_GE(gifts, 1);
             EXPECT_LT(logs + gifts, 16);  // half the contacts place nothing
             for (Ball* b : r.with_id("LOG")) EXPECT_EQ(b->ball_item()->level, 3);
         }},
        {"CLOUD", 2,
         [](ContactRun& r) {
             r.self().upgrade(1);
             r.touch(r.glove());
             r.f.land();
             EXPECT_EQ(r.self().get_score(), 1);
             EXPECT_EQ(r.gains_but(&r.self()), 2);
             // With its last point it breaks, and still sends its gift.
             r.touch(r.glove());
             r.f.land();
             EXPECT_TRUE(r.gone());
             EXPECT_EQ(r.gains_but(nullptr), 4);
         }},
        {"COOTS", 1,
         [](ContactRun& r) {
             r.glove().set_locked(true);
             r.touch(r.bread());
             EXPECT_TRUE(r.glove().is_locked());
             r.touch(r.glove());
             EXPECT_FALSE(r.glove().is_locked());
         }},
        {"FISHBOWL", 3,
         [](ContactRun& r) {
             r.self().upgrade(4);
             r.touch(r.glove());
             r.f.land();
             EXPECT_EQ(r.self().get_score(), 4);
             ASSERT_EQ(r.count("FISH"), 1);
             EXPECT_EQ(r.with_id("FISH")[0]->ball_item()->level, 3);
             EXPECT_EQ(r.with_id("FISH")[0]->get_score(), 3);
         }},
        {"GOAT", 2,
         [](ContactRun& r) {
             r.touch(r.cue());
             EXPECT_EQ(r.gain(r.self()), 0);
             r.touch(r.glove());
             EXPECT_EQ(r.gain(r.self()), 2);
             EXPECT_EQ(r.gain(r.glove()), 0);
             // A sheep touching it gives it the sheep's level, besides its own.
             r.touch(r.f.place("SHEEP", 3));
             EXPECT_EQ(r.gain(r.self()), 2 + 2 + 3);
         }},
        {"MARBLE", 2,
         [](ContactRun& r) {
             r.touch(r.glove());
             EXPECT_EQ(r.gain(r.self()), 0);
             Ball& other = r.f.place("MARBLE", 1);
             r.touch(other);
             EXPECT_EQ(r.gain(r.self()), 4);
             EXPECT_EQ(r.gain(other), 2);
         }},
        {"PINBALL", 3,
         [](ContactRun& r) {
             r.touches(r.glove(), 2);
             EXPECT_EQ(r.round_score(), 6);
             EXPECT_EQ(r.gain(r.self()), 0);
         }},
        {"PUMPKIN", 2,
         [](ContactRun& r) {
             r.touches(r.glove(), 4);
             EXPECT_EQ(r.self().get_score(), 9);
             EXPECT_TRUE(r.self().has_id("PUMPKIN"));
             r.touch(r.glove());  // 11: past 10
             EXPECT_TRUE(r.self().has_id("JACK-O-LANTERN"));
         }},
        {"RACOON", 2,
         [](ContactRun& r) {
             r.touch(r.bread());
             EXPECT_TRUE(r.bread().is_alive());  // the same weight
             Ball& light = r.bread();
             light.set_weight(BallItem::WEIGHT_LEVEL::LIGHT);
             light.upgrade(2);
             r.touch(light);
             r.f.land();
             EXPECT_FALSE(light.is_alive());
             EXPECT_EQ(r.round_score(), 3);  // once, in place
             EXPECT_EQ(r.gain(r.self()), 3);
         }},
        {"SEAL", 2,
         [](ContactRun& r) {
             r.touch(r.cue());
             EXPECT_EQ(r.round_score(), 0);
             Ball& other = r.glove();
             const Vec2 away = (other.position() - r.self().position()).normalized();
             r.touch(other);
             EXPECT_EQ(r.round_score(), 2);
             // The push lands two physics steps later, before anything it meets turns it.
             r.f.until([&] { return other.linear_velocity().length() > 0.0f; }, 0.1);
             EXPECT_GT(other.linear_velocity().dot(away), 250.0f);
         }},
        {"SHEEP", 3,
         [](ContactRun& r) {
             r.touch(r.cue());
             r.touch(r.glove());
             EXPECT_EQ(r.gain(r.glove()), 3);
             EXPECT_EQ(r.gain(r.self()), 0);
         }},
        {"WEREWOLF", 1,
         [](ContactRun& r) {
             r.touch(r.glove());
             EXPECT_TRUE(r.self().has_id("WEREWOLF"));
             r.touch(r.cue());
             EXPECT_TRUE(r.self().has_id("WEREWOLF_HUMAN"));
             r.touch(r.cue());
             EXPECT_TRUE(r.self().has_id("WEREWOLF"));
         }},
        {"ZOMBIE", 1,
         [](ContactRun& r) {
             r.self().upgrade(2);  // 3
             r.touch(r.cue());
             r.bread().upgrade(2);
             r.touch(r.bread());  // not below it
             r.touch(r.f.place("ZOMBIE"));
             EXPECT_EQ(r.self().get_score(), 3);
             EXPECT_EQ(r.count("ZOMBIE"), 2);
             r.touch(r.glove());
             EXPECT_EQ(r.self().get_score(), 6);
             EXPECT_EQ(r.count("ZOMBIE"), 3);
         }},
    });
}

TEST(ContactAbilities, CushionContacts) {
    run_rows({
        {"BOMB", 1,
         [](ContactRun& r) {
             r.self().set_score(7);
             r.wall();
             EXPECT_TRUE(r.gone());
             EXPECT_EQ(r.round_score(), 8);
         }},
        {"BRICKS", 2,
         [](ContactRun& r) {
             r.wall();
             r.wall();
             EXPECT_EQ(r.gain(r.self()), 4);
         }},
        {"CAGA_TIO", 1,
         [](ContactRun& r) {
             engine::Random::shared().seed(7);
             for (int i = 0; i < 12; ++i) r.wall();
             r.f.land();
             EXPECT_GE(r.count("LOG") + r.count("GIFT"), 1);
         }},
        {"CLOUD", 3,
         [](ContactRun& r) {
             r.wall();
             r.f.land();
             EXPECT_TRUE(r.gone());
             EXPECT_EQ(r.gains_but(nullptr), 3);
         }},
        {"EGG", 3,
         [](ContactRun& r) {
             r.self().upgrade(1);
             r.wall();
             EXPECT_TRUE(r.gone());
             EXPECT_EQ(r.round_score(), 6);
         }},
        {"FISHBOWL", 2,
         [](ContactRun& r) {
             r.self().upgrade(1);
             r.wall();
             r.f.land();
             EXPECT_EQ(r.count("FISH"), 1);
         }},
        {"PINBALL", 4,
         [](ContactRun& r) {
             r.wall();
             EXPECT_EQ(r.round_score(), 4);
         }},
        {"PUMPKIN", 1,
         [](ContactRun& r) {
             for (int i = 0; i < 4; ++i) r.wall();
             EXPECT_TRUE(r.self().has_id("JACK-O-LANTERN"));
         }},
    });
}

TEST(ContactAbilities, AShieldedBombComesBackChargedOnlyFromACushion) {
    {
        ContactRun r("BOMB", 1);
        r.self().set_shield(true);
        r.self().set_score(7);
        r.touch(r.glove());
        r.f.frames(1);
        EXPECT_FALSE(r.gone());
        EXPECT_EQ(r.round_score(), 8);
        EXPECT_EQ(r.self().get_score(), 1);
    }
    {
        ContactRun r("BOMB", 1);
        r.self().set_shield(true);
        r.self().set_score(7);
        r.wall();
        EXPECT_FALSE(r.gone());
        EXPECT_EQ(r.self().get_score(), 8);
        r.wall();  // 9: off again, and no shield now
        EXPECT_TRUE(r.gone());
        EXPECT_EQ(r.round_score(), 8 + 9);
    }
}

TEST(ContactAbilities, ABurningBallActsTwiceUnlessItsPartnerIsGone) {
    {
        ContactRun r("BOMB", 2);
        r.self().set_flame(true);
        r.touch(r.glove());
        r.f.seconds(0.2);
        EXPECT_EQ(r.gain(r.self()), 4);
    }
    {
        // Gone off and pocketed at its first run, it has nothing left to charge at the second.
        ContactRun r("BOMB", 1);
        r.self().set_flame(true);
        r.self().set_score(7);
        r.touch(r.glove());
        r.f.seconds(0.2);
        EXPECT_EQ(r.round_score(), 8);
        EXPECT_EQ(r.self().get_score(), 1);
    }
    {
        ContactRun r("GOAT", 3);
        r.self().set_flame(true);
        Ball& partner = r.f.place("1-BALL");
        r.touch(partner);
        partner.destroy();
        r.f.seconds(0.2);
        EXPECT_EQ(r.gain(r.self()), 3);
    }
}

TEST(ContactAbilities, ABallOffTheTableActsOnNoContact) {
    ContactRun r("PINBALL", 1);
    r.self().pocket(nullptr);
    const int64_t scored = r.round_score();
    r.touch(r.glove());
    r.self().hit_wall({1.0f, 0.0f});
    EXPECT_EQ(r.round_score(), scored);
}

/// Many balls touching at once on the real physics: each ball runs its "HIT" once a frame for
/// each ball it touches, its partner does the same the other way, and a ball broken by its
/// contact acts on nothing more.
TEST(ContactAbilities, ManyBallsTouchingAtOnceRunOncePerPairAndFrame) {
    AbilityFixture f;
    f.use_deck({"1-BALL"});
    using Seen = std::tuple<uint64_t, const Ball*, const Ball*>;
    std::vector<Seen> seen;
    std::set<const Ball*> broken;
    f.ability(event::HIT, "GOAT", [&](Ability<Contact>& a) {
        auto* self = dynamic_cast<Ball*>(&a.self.listener_object());
        EXPECT_TRUE(broken.count(self) == 0) << "a broken ball acted";
        seen.emplace_back(f.tree.frame_count(), self, a.payload.other.get());
        // Every fifth contact breaks the ball, in the middle of its frame's contacts.
        if (seen.size() % 5 == 0) {
            broken.insert(self);
            self->break_for_round();
        }
    });
    f.start_and_rack();
    // A tight pack the spawner would never make: every ball touches its neighbours at once.
    std::vector<engine::Handle<Ball>> pack;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            auto item = f.item("GOAT");
            pack.emplace_back(f.game->spawner.spawn(
                {.item = item,
                 .pos = Vec2{-80.0f + 33.0f * col + (row % 2) * 16.0f, -80.0f + 29.0f * row}}));
        }
    f.shoot({0.0f, -400.0f});
    f.seconds(3.0);

    EXPECT_GT(seen.size(), 40u);
    std::map<Seen, int> times;
    for (const Seen& s : seen) ++times[s];
    for (const auto& [contact, n] : times) {
        EXPECT_EQ(n, 1) << "a pair ran twice in one frame";
        const auto& [frame, self, other] = contact;
        EXPECT_NE(self, other);
        if (broken.count(other) || !other->has_id("GOAT")) continue;
        EXPECT_TRUE(times.count({frame, other, self})) << "the partner did not run its contact";
    }
}

}  // namespace
}  // namespace game
