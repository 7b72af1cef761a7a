// A ball's score, statuses, weight, named variables, labels and the pocketed-ball row.

#include "tests/game/support/table_fixture.h"

#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/input_router.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using engine::Vec2;
using game::Ball;
using game::BallItem;
using game::test::make_definition;
using game::test::make_item;
using game::test::TableFixture;

namespace {

// GoogleTest builds a new BallRules for each TEST_F, so the table, score and trace start fresh
// every time. The table is a member, which lets a test build more TableFixtures of its own when
// cases must not share a score.
struct BallRules : testing::Test {
    TableFixture t;

    /// A ball whose definition has the traits `give` sets.
    Ball& place_with(const char* id, int64_t score,
                     const std::function<void(game::BallResource&)>& give) {
        auto definition = make_definition(id, score);
        // The traits go into the definition before the item gets it, so the ball has them from the
        // moment it is placed. The score is written to both the definition and the item's
        // base_score.
        give(*definition);
        auto item = std::make_shared<BallItem>();
        item->set_data(definition);
        item->base_score = score;
        return t.place_item(item, {0, 0});
    }
};

}  // namespace

TEST_F(BallRules, UpgradeAddsTheGaiaBonusToIncreasesOnly) {
    Ball& b = t.place("PLAIN", {0, 0}, 4);
    t.place_item(make_item("GAIA", 1, 4), {200, 0});
    // The increase of 3 draws the bonus of 4 from GAIA: 4 + 3 + 4 = 11. The decrease draws none,
    // so 11 - 3 = 8; a bonus applied there too would give 12.
    b.upgrade(3);
    EXPECT_EQ(b.get_score(), 11);
    b.upgrade(-3);
    EXPECT_EQ(b.get_score(), 8);
    EXPECT_EQ(b.ball_item_og()->get_score(), 4);  // the build item keeps its score
}

TEST_F(BallRules, ABallPlacedBetweenFramesIsDrawnAtNoSizeUntilItGrowsIn) {
    // Placed after the frame's processing, a ball is drawn once before its look's first
    // update: that look must already be the ball's, not a full-size blank square.
    Ball& b = t.place("PLAIN", {0, 0});
    // The look is found by its node name, and the cast gives null for a missing child or one of
    // another kind, so the assertion must come before the scale is read.
    auto* look = dynamic_cast<engine::Node2D*>(b.find_child("visuals", false));
    ASSERT_TRUE(look);
    EXPECT_EQ(look->get_scale(), Vec2(0, 0));
    // The growth is driven by frames, so the scale reaches full size only once enough of them have
    // run.
    t.frames(30);
    EXPECT_NEAR(look->get_scale().x, 1.0f, 0.01f);
}

TEST_F(BallRules, SetScoreRaisesThroughUpgradeAndLowersQuietly) {
    Ball& b = t.place("PLAIN", {0, 0}, 4);
    t.place_item(make_item("GAIA", 1, 2), {200, 0});
    // Raising 4 to 10 is an upgrade by 6, and GAIA's bonus of 2 lands on top, so the score ends at
    // 12 and not at the number asked for. Lowering takes the other path and hits 2 exactly.
    b.set_score(10);
    EXPECT_EQ(b.get_score(), 12);
    b.set_score(2);
    EXPECT_EQ(b.get_score(), 2);
    EXPECT_TRUE(b.life().alive);
}

TEST_F(BallRules, ScoreAtZeroBreaksUnlessFalling) {
    Ball& falling = t.place("FALLING", {100, 0}, 3);
    // The falling state has to be set before the upgrade: it makes the ball ignore both the loss
    // of 5, which would take it from 3 to -2, and a direct break.
    falling.set_falling();
    falling.upgrade(-5);
    EXPECT_EQ(falling.get_score(), 3);
    falling.break_for_round();
    EXPECT_TRUE(falling.life().alive);

    Ball& b = t.place("PLAIN", {0, 0}, 3);
    // The handle follows the ball's lifetime. Breaking marks the ball dead and gone at once, but
    // the object stays readable until the next frame frees it, so b is checked before that frame
    // and only h after it.
    engine::Handle<Ball> h(&b);
    b.upgrade(-5);
    EXPECT_FALSE(b.life().alive);
    EXPECT_TRUE(b.life().gone);
    EXPECT_THAT(t.trace, testing::Contains("broken PLAIN"));
    t.frames(1);
    EXPECT_FALSE(h);
}

TEST_F(BallRules, UpgradesLeaveABallThatIgnoresThemButSetScoreStillLowers) {
    // The trait blocks upgrade() alone. Since set_score lowers a score without going through
    // upgrade(), 3 still drops to 1.
    Ball& b = place_with("STUBBORN", 3, [](auto& d) { d.ignores_upgrades = true; });
    b.upgrade(5);
    EXPECT_EQ(b.get_score(), 3);
    b.set_score(1);
    EXPECT_EQ(b.get_score(), 1);
}

TEST_F(BallRules, PocketScoresFollowTheBallsTraits) {
    using game::BallResource;
    // A case names its trait by a pointer to a bool member of BallResource, so one loop can switch
    // on a different flag each time; null leaves the definition plain.
    struct Case {
        const char* id;
        bool BallResource::*trait;
        int64_t added;
    };
    // Score 4 into a pocket of +5 and x3; the report always names what the pocketing scored.
    for (auto [id, trait, added] :
         std::vector<Case>{{"PLAIN", nullptr, 27},
                           {"BY-MULTIPLIER", &BallResource::ignores_pocket_extra_score, 12},
                           {"NOTHING", &BallResource::scores_nothing_when_pocketed, 0},
                           {"KEPT-OUT", &BallResource::adds_nothing_to_round, 0}}) {
        // Each case plays on its own table, because score adds up over a table's life and the
        // trace would keep earlier reports. The extra is added before multiplying: (4 + 5) x 3 =
        // 27. Without the pocket's extra it is 4 x 3 = 12.
        TableFixture f;
        game::Pocket& p = f.pocket(0);
        p.set_multiplier(3);
        p.add_extra_score(5);
        auto definition = make_definition(id, 4);
        if (trait) (*definition).*trait = true;
        auto item = std::make_shared<BallItem>();
        item->set_data(definition);
        item->base_score = 4;
        Ball& b = f.place_item(item, {0, 0});
        f.frames(1);
        b.pocket(&p);
        EXPECT_EQ(f.score, added) << id;
        // KEPT-OUT parts the two numbers: the round's score gains nothing, yet the report still
        // carries the full 27. For the other cases the report equals what was added.
        int64_t reported = std::string(id) == "KEPT-OUT" ? 27 : added;
        EXPECT_THAT(f.trace, testing::Contains("pocketed " + std::string(id) + " " +
                                               std::to_string(reported)));
    }
}

TEST_F(BallRules, PocketingAndTargetingFollowTheBallsTraits) {
    Ball& plain = t.place("PLAIN", {0, 0});
    EXPECT_TRUE(plain.can_be_pocketed());
    EXPECT_TRUE(plain.is_targetable());
    EXPECT_FALSE(
        place_with("NO-POCKET", 1, [](auto& d) { d.unpocketable = true; }).can_be_pocketed());
    EXPECT_FALSE(
        place_with("NO-TARGET", 1, [](auto& d) { d.untargetable = true; }).is_targetable());

    // Held back while its companion is on the table, and saved each time it falls.
    Ball& keeper = place_with("KEEPER", 2, [](auto& d) {
        // The condition is looked up by the other ball's id, so the string must match the id
        // COMPANION is placed under. It is asked again at each call: the same keeper becomes
        // pocketable once the companion is broken.
        d.unpocketable_while_on_table = "COMPANION";
        d.respawns_when_pocketed = true;
    });
    Ball& companion = t.place("COMPANION", {100, 0});
    EXPECT_FALSE(keeper.can_be_pocketed());
    companion.break_for_round();
    t.frames(1);
    ASSERT_TRUE(keeper.can_be_pocketed());
    // With no pocket given there is no extra and no multiplier, so exactly the ball's own score of
    // 2 is added. The respawn happens within this call: the ball is alive right after it, with no
    // frame in between.
    keeper.pocket(nullptr);
    EXPECT_TRUE(keeper.life().alive);
    EXPECT_EQ(t.score, 2);
    EXPECT_THAT(t.trace, testing::Contains("respawn KEEPER"));
}

TEST_F(BallRules, WeightClassesAndOverrides) {
    auto weighing = [](const char* id, game::WEIGHT_LEVEL weight) {
        auto definition = make_definition(id);
        definition->weight = weight;
        return definition;
    };
    // Puts two definitions into one item, the second in slot 1 as the mixed-in side. HEAVY mixed
    // with LIGHT weighs LIGHT, while VERY_HEAVY mixed with a plain definition stays VERY_HEAVY.
    auto mixed = [&](game::BallResourcePtr a, game::BallResourcePtr b) -> Ball& {
        auto item = std::make_shared<BallItem>();
        item->set_data(std::move(a));
        item->set_data(std::move(b), 1);
        return t.place_item(item, {0, 0});
    };
    using W = game::WEIGHT_LEVEL;
    // The mixed-in side's class wins; a side with no class of its own leaves the other's.
    EXPECT_EQ(mixed(weighing("HEAVY", W::HEAVY), weighing("LIGHT", W::LIGHT)).get_weight(),
              W::LIGHT);
    EXPECT_EQ(mixed(weighing("VERY", W::VERY_HEAVY), make_definition("PLAIN")).get_weight(),
              W::VERY_HEAVY);

    Ball& heavy = place_with("HEAVY", 1, [](auto& d) { d.weight = W::HEAVY; });
    EXPECT_FLOAT_EQ(heavy.mass(), 5.0f);
    EXPECT_FLOAT_EQ(heavy.motion().scale_modifier, 1.2f);
    // Locking changes the mass alone, from 5 to 10000, and leaves the drawn scale at 1.2. Starting
    // a pull undoes the lock and puts the mass at 100 for as long as the pull lasts.
    heavy.set_locked(true);
    EXPECT_FLOAT_EQ(heavy.mass(), 10000.0f);
    EXPECT_FLOAT_EQ(heavy.motion().scale_modifier, 1.2f);
    heavy.pull_towards({100, 0}, 0.1);
    EXPECT_FALSE(heavy.is_locked());
    EXPECT_FLOAT_EQ(heavy.mass(), 100.0f);
    // The pull runs for 0.1 s, so after 0.2 s it is over and the mass is back at the weight
    // class's 5, not at the locked value it had before the pull.
    t.seconds(0.2);
    EXPECT_FLOAT_EQ(heavy.mass(), 5.0f);
    EXPECT_FALSE(heavy.motion().pulled);
}

TEST_F(BallRules, TheRocketAndThePocketChaseOutlastADeath) {
    using Kind = game::MovementEffect::Kind;
    Ball& b = t.place("PLAIN", {0, 0});
    // Several movement effects can run on one ball together. Each gets a full second and only one
    // frame passes, so an effect missing after the respawn was ended by the death and not by its
    // own clock.
    b.set_move_rocket(1.0);
    b.set_chase_pockets(1.0);
    b.set_snake_movement(1.0);
    b.set_move_direction(1.0, {1, 0});
    b.pull_towards({100, 0}, 1.0);
    t.frames(1);
    b.pocket(nullptr);
    b.respawn({0, 0});
    const game::MovementEffect& effect = b.motion().effect;
    EXPECT_TRUE(effect.runs(Kind::ROCKET));
    EXPECT_TRUE(effect.runs(Kind::CHASE_POCKETS));
    for (Kind gone : {Kind::CHASE_FLOWERS, Kind::SNAKE, Kind::DIRECTION, Kind::TARGET})
        EXPECT_FALSE(effect.runs(gone)) << static_cast<int>(gone);
    EXPECT_FALSE(b.motion().pulled);
}

TEST_F(BallRules, RespawnKeepsOnlyTheGhostVariables) {
    Ball& b = t.place("GHOST", {0, 0});
    // The respawn wipes the ball's variables but spares GHOST-USED, so what it records outlasts a
    // death. Reading a variable that is gone gives 0, which is why has_variable is needed to tell
    // a missing one from a stored zero.
    b.set_variable("GHOST-USED", 1);
    b.set_variable("PARROT-USES", 3);
    b.respawn({50, 50});
    EXPECT_TRUE(b.has_variable("GHOST-USED"));
    EXPECT_FALSE(b.has_variable("PARROT-USES"));
    EXPECT_EQ(b.get_variable("PARROT-USES"), 0);
}

TEST_F(BallRules, ScoreLabelAndScoreEffects) {
    auto number = make_definition("5-BALL", 5, {BallItem::NUMBER_TAG});
    struct Case {
        const char* id;
        int64_t score;
        bool panel;
    };
    // A score of 1 hides the panel unless the definition asks for it; a higher score shows it.
    for (auto [id, score, panel] :
         std::vector<Case>{{"PLAIN", 1, false}, {"SAYS-ONE", 1, true}, {"PLAIN", 7, true}}) {
        Ball& b = place_with(
            id, score, [id](auto& d) { d.shows_score_of_one = std::string(id) == "SAYS-ONE"; });
        EXPECT_EQ(b.looks().score_panel_visible, panel) << id << " " << score;
    }
    auto item = std::make_shared<BallItem>();
    // A ball tagged as a number ball keeps the panel hidden even at score 5, where a plain ball
    // would show it.
    item->data = number;
    item->base_score = 5;
    Ball& num = t.place_item(item, {0, 0});
    EXPECT_FALSE(num.looks().score_panel_visible);

    Ball& b = t.place("PLAIN", {0, 0}, 10);
    EXPECT_TRUE(b.looks().particles_emitting);
    EXPECT_EQ(b.looks().particle_amount, 2);
    EXPECT_FALSE(b.looks().outline_visible);
    struct Effects {
        int64_t score;
        int particles;
        float saturation, radius2;
    };
    // The particle amounts fit a fifth of the score, held at ten: 20 gives 4, 40 gives 8, and 80
    // would give 16 but stays at 10. The outline radius stops growing by 80 and the saturation by
    // 140, so 500 looks the same as 140. No GAIA is on this table, so set_score lands on the exact
    // score.
    for (auto [score, particles, saturation, radius2] :
         std::vector<Effects>{{20, 4, 0.0f, 0.26f},
                              {40, 8, 0.05f, 0.32f},
                              {80, 10, 0.15f, 0.4f},
                              {140, 10, 0.3f, 0.4f},
                              {500, 10, 0.3f, 0.4f}}) {
        b.set_score(score);
        EXPECT_EQ(b.looks().particle_amount, particles) << score;
        EXPECT_TRUE(b.looks().outline_visible) << score;
        EXPECT_NEAR(b.looks().score_effects_saturation, saturation, 1e-5) << score;
        EXPECT_NEAR(b.looks().outline_radius2, radius2, 1e-5) << score;
    }
    // From the thousands on, the label is shortened to whole thousands: 12345 reads 12k.
    b.set_score(12345);
    EXPECT_EQ(b.looks().score_label, "12k");

    // The manager is handed to nobody: constructing it is enough for balls to find it. The flag is
    // set before the quiet ball is placed, whose score of 30 would otherwise emit particles.
    game::SettingsManager settings;
    settings.disable_particles = true;
    Ball& quiet = t.place("PLAIN", {0, 0}, 30);
    EXPECT_FALSE(quiet.looks().particles_emitting);
}

TEST_F(BallRules, LevelSparkAndLevelCap) {
    Ball& one = t.place_item(make_item("PLAIN", 1, 1), {0, 0});
    EXPECT_EQ(one.looks().level_spark, 0);
    // The spark stops at 5 even for an item made with level 7. Raising is capped too: 4 + 3 would
    // be 7, and the level ends at 5.
    Ball& seven = t.place_item(make_item("PLAIN", 1, 7), {0, 0});
    EXPECT_EQ(seven.looks().level_spark, 5);
    Ball& four = t.place_item(make_item("PLAIN", 1, 4), {0, 0});
    four.increase_level(3);
    EXPECT_EQ(four.ball_item()->level, 5);
}

TEST_F(BallRules, RollingTurnsByDistance) {
    Ball& b = t.place("PLAIN", {0, 0});
    // The turn is measured from the place the ball had in the previous frame, so one frame has to
    // pass before the first orientation is taken.
    t.frames(1);
    engine::Basis before = b.rolled_orientation();
    t.frames(1);
    EXPECT_EQ(b.rolled_orientation(), before);  // at rest: no turn
    // Moving the ball by hand by 20 units in one frame counts as rolling. The distance over the
    // radius is the angle, so 20 units make 1 radian on a ball of radius 20.
    b.set_position({20, 0});
    b.set_awake(false);
    t.frames(1);
    // Turned by 1 radian: the basis vectors moved by the chord of 1 radian.
    const engine::Basis& after = b.rolled_orientation();
    // A basis vector square to the turning axis moves by 2 x sin(0.5), about 0.96, while one along
    // the axis stays put. The sum over all three is therefore well above 0.5 whichever way the
    // ball was turned before.
    float moved = (after.x - before.x).length() + (after.y - before.y).length() +
                  (after.z - before.z).length();
    EXPECT_GT(moved, 0.5f);
    // The speed amount is the distance covered in that frame, not divided by the frame's time.
    EXPECT_NEAR(b.motion().speed_amount, 20.0f, 0.01f);
}

TEST_F(BallRules, StatusesFromTheItemOnRespawn) {
    auto item = make_item("PLAIN");
    item->flaming = true;
    item->star_power = true;
    item->shielded = true;
    Ball& b = t.place_item(item, {0, 0});
    EXPECT_TRUE(b.is_on_fire());
    EXPECT_TRUE(b.is_a_star());
    EXPECT_TRUE(b.is_shielded());
    // Putting out reports whether there was a fire, so the second call on the same ball returns
    // false.
    EXPECT_TRUE(b.try_put_out());
    EXPECT_FALSE(b.try_put_out());
    b.set_fleeting();
    EXPECT_FLOAT_EQ(b.looks().opacity, 0.75f);
    EXPECT_EQ(b.looks().edge_color, engine::Color::white());
}

TEST_F(BallRules, TheRowsLineRunsOnItsTrackHoweverManyBallsItHolds) {
    game::PocketedBallRow& row = *t.table->graveyard;
    const engine::Rect2 track = row.track_rect();
    for (int i = 0; i < 12; ++i) {
        // The line is laid out as frames run, so a frame must pass after the pocketing at the end
        // of the previous round before its points are read. The first round looks at an empty row.
        t.frames(1);
        for (Vec2 p : row.line_points)
            EXPECT_TRUE(track.has_point(p)) << i << " balls: " << p.x << ", " << p.y;
        if (i == 0) {
            EXPECT_TRUE(row.line_points.empty());  // no line with nothing on it
        }
        Ball& b = t.place("B" + std::to_string(i), {0, 0}, 1);
        t.frames(1);
        b.pocket(nullptr);
    }
    EXPECT_FALSE(row.line_points.empty());
}

TEST_F(BallRules, TheRowKeepsTenAndFreedBallsLeaveEveryList) {
    game::PocketedBallRow& row = *t.table->graveyard;
    std::vector<engine::Handle<Ball>> balls;
    // Eleven balls are one more than the row holds. The eleventh pushes out the oldest, B0, which
    // is broken at once and freed in the next frame; handles are kept because a plain reference to
    // it would dangle.
    for (int i = 0; i < 11; ++i) {
        Ball& b = t.place("B" + std::to_string(i), {0, 0}, 1);
        t.frames(1);
        b.pocket(nullptr);
        balls.push_back(&b);
    }
    EXPECT_EQ(row.pocketed_balls.size(), 10u);
    EXPECT_THAT(t.trace, testing::Contains("broken B0"));
    t.frames(1);
    EXPECT_FALSE(balls[0]);
    // The registry stores handles as well, and an entry left behind for the freed B0 would read as
    // empty here.
    for (const auto& h : t.physics.get_balls()) EXPECT_TRUE(h);

    // Newest at the next-ball position, each older one a step further on.
    Ball* newest = balls[10].get();
    Ball* older = balls[9].get();
    EXPECT_EQ(newest->pocketed_position(), row.next_ball_position);
    EXPECT_EQ(older->pocketed_position(), row.next_ball_position + row.offset);

    // A respawned ball leaves a gap that closes at once.
    newest->respawn({0, 0});
    EXPECT_EQ(row.pocketed_balls.size(), 9u);
    EXPECT_EQ(older->pocketed_position(), row.next_ball_position);

    // Placed anew for another window, the row moves its balls' slots at once.
    row.place({10, 20}, {40, 0});
    EXPECT_EQ(older->pocketed_position(), (Vec2{10, 20}));
    // With the newest gone, balls[8] is second in the row, so it lies one offset on: {10, 20} +
    // {40, 0} = {50, 20}.
    EXPECT_EQ(balls[8]->pocketed_position(), (Vec2{50, 20}));
}

TEST(BallWithoutDriver, PocketedBallIsGoneAndScoresNothing) {
    game::test::SceneServices services;
    engine::SceneTree tree;
    engine::PhysicsWorld world;
    world.attach(tree);
    // The ball gets null where a table would be its driver, so the test itself does the set-up in
    // order: item, ball_init, then respawn. Pocketed without a driver, it is gone at once and
    // joins no row.
    auto& b = tree.root().add_child<Ball>(world, nullptr);
    b.set_item(make_item("PLAIN", 5));
    b.ball_init();
    b.respawn({0, 0});
    EXPECT_TRUE(services.physics.get_balls().empty());  // the menu's balls stay out of the registry
    EXPECT_FLOAT_EQ(b.mass(), 1.0f);
    tree.step_frames(1);
    b.pocket(nullptr);
    EXPECT_TRUE(b.life().gone);
    EXPECT_FALSE(b.life().in_graveyard);
    // Locals are destroyed in reverse order, the world before the tree, so the ball built on that
    // world is taken out of the tree first.
    tree.root().remove_child(b);
}

TEST_F(BallRules, RestingBallsOnOneSpotPushApartWithoutNaN) {
    Ball& a = t.place("A", {0, 0});
    Ball& b = t.place("B", {0, 0});
    // With both centres on one point the direction between them has no length, and normalizing it
    // plainly would divide by zero. The two frames later on let a bad velocity reach the position,
    // where NaN would show.
    a.hit(b);
    EXPECT_TRUE(std::isfinite(a.linear_velocity().x) && std::isfinite(a.linear_velocity().y));
    b.pull_towards(b.position(), 0.1);  // a target at its own position: no push, no NaN
    t.frames(2);
    EXPECT_TRUE(std::isfinite(b.position().x) && std::isfinite(b.position().y));
}

namespace {

/// A table whose pointer rests where the test puts it.
struct PointerTable : TableFixture {
    // Answers with whatever the test last stored; until then the optional is empty, which means no
    // pointer at all.
    std::optional<Vec2> get_pointer_world_position() const override { return pointer; }
    std::optional<Vec2> pointer;
};

}  // namespace

TEST(BallHover, PhonesTestTheHoverOnlyOnAFreshPress) {
    struct Step {
        Vec2 pointer;
        bool press;  // a fresh press of "click" in this frame
        bool hovered_on_desktop, hovered_on_phone;
    };
    // The pointer rests on the ball, a touch lands on it, the ball rolls off the resting
    // point, and a touch lands elsewhere.
    const std::vector<Step> steps = {{{0, 0}, false, true, false},
                                     {{0, 0}, true, true, true},
                                     {{100, 0}, false, false, true},
                                     {{100, 0}, true, false, false}};
    for (const char* platform : {"Linux", "Android"}) {
        // The override holds for the whole process, so it is set before the table and ball are
        // built, and cleared at the end to keep later tests off the Android rules.
        engine::Os::set_platform_override(platform);
        PointerTable t;
        engine::InputRouter route(t.tree);
        engine::Input& input = route.input();
        game::InputManager manager(game::InputMode::TOUCH);
        manager.set_route(&route);
        Ball& b = t.place("PLAIN", {0, 0});
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            // Order matters within a step: begin_frame opens a new input frame, the press falls
            // inside it, and the ball's frame then sees it as fresh. The release afterwards lets a
            // later step press anew.
            input.begin_frame();
            if (s.press) input.action_press("click");
            t.pointer = s.pointer;
            t.frames(1);
            input.action_release("click");
            bool phone = std::string(platform) == "Android";
            EXPECT_EQ(b.is_hovered(), phone ? s.hovered_on_phone : s.hovered_on_desktop)
                << platform << " step " << i;
        }
    }
    engine::Os::set_platform_override("");
}

TEST(BallLooks, AFlashFadesWhileAHintHoldsTheGamePaused) {
    TableFixture t;
    Ball& b = t.place("PLAIN", {0, 0});
    t.frames(1);
    b.flash();
    // A hint that comes up at a pocketing pauses the game in the frame its balls flash.
    t.tree.set_paused(true);
    // The tree stays paused through all these frames, so the fade only passes if the ball's look
    // keeps updating during a pause.
    t.frames(120);
    EXPECT_LT(b.looks().flash_alpha, 0.05f) << "the face stays under a white disc";
    t.tree.set_paused(false);
}

TEST(BallLooks, AFaceIsBakedTheFirstTimeTheBallIsDrawn) {
    auto window = engine::Window::open({"faces", 320, 240, /*headless=*/true});
    if (!window) GTEST_SKIP() << "no offscreen window here";
    engine::Renderer renderer;
    TableFixture t;
    engine::CanvasRenderer canvas(renderer, t.tree);
    // The drawing hook is set aside to be put back later. It is cleared explicitly because a
    // moved-from std::function is left in an unspecified state and might still be callable.
    std::function<void()> draw = std::move(t.tree.draw);
    t.tree.draw = nullptr;  // as a headless bot run: frames played, none drawn
    Ball& b = t.place("PLAIN", {0, 0});
    t.frames(10);
    auto* sphere = dynamic_cast<engine::CanvasItem*>(
        b.find_child("visuals", false)->find_child("ball", false));
    ASSERT_TRUE(sphere);
    EXPECT_FALSE(sphere->get_material());
    t.tree.draw = draw;
    t.frames(1);
    // One drawn frame is enough both to make the material and to give it the ball's rotation, so
    // the first picture already has the face turned the right way.
    ASSERT_TRUE(sphere->get_material());
    EXPECT_TRUE(sphere->get_material()->get_shader_parameter("rotation_x"));
}
