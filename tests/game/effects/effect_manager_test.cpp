// The effect manager: named effects play and end, follow a parent, come back from the pool; the
// pocket shockwave grows with the score and bulges the screen where the pocket is shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "game/effects/effect.h"
#include "game/effects/effect_manager.h"
#include "game/table/camera.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/scene_services.h"

namespace game {
namespace {

using engine::Vec2;

// Keeps the services and the tree of one test together. `effects` is a reference into `services`
// and must be declared after it, and the tree, declared after the services, is destroyed before
// them.
struct EffectsFixture {
    test::SceneServices services;
    engine::SceneTree tree;
    EffectManager& effects = services.effects;

    void seconds(double s) { tree.advance(s, 1.0 / 60.0); }
    /// The effects playing under the manager's layer (the pool's idle ones are hidden).
    int playing() {
        // The layer also holds nodes that aren't effects, such as the overlays' canvas layer. The
        // cast skips those, and the check for ended effects skips the ones waiting in the pool.
        int n = 0;
        for (const auto& child : effects.layer()->children())
            if (auto* e = dynamic_cast<Effect*>(child.get()); e && !e->is_done()) ++n;
        return n;
    }
};

// The names the game and its shop, menus and tables ask for.
const std::vector<std::string> NAMES = {"upgrade",
                                        "upgrade_lvl1",
                                        "upgrade_lvl2",
                                        "upgrade_lvl3",
                                        "hit_sparks",
                                        "boom",
                                        "transform",
                                        "tiger",
                                        "tornado",
                                        "bauble",
                                        "deny",
                                        "nudge",
                                        "place_sticker",
                                        "zap_line",
                                        "peacock_line",
                                        "dicepop",
                                        "conveyor",
                                        "constellation",
                                        "score_reached",
                                        "pocket_effect",
                                        "pocket_shockwave",
                                        "pop",
                                        "last_shot",
                                        "final_round",
                                        "confetti",
                                        "confetti_secret",
                                        "rarity_spark_uncommon",
                                        "rarity_spark_rare",
                                        "rarity_spark_legendary",
                                        "rarity_spark_mixed",
                                        "rarity_spark_christmas"};

TEST(EffectManager, EveryNamedEffectPlaysItsSceneAndEndsByItself) {
    EffectsFixture f;
    // The sizes are equal and each name below spawns, so the list and the catalogue hold the same
    // names. A new effect in the catalogue fails here until it is added to the list.
    EXPECT_EQ(f.effects.catalogue().names().size(), NAMES.size());
    for (const std::string& name : NAMES) {
        Effect* effect = f.effects.spawn(name, {100, 50}, 0.5f);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_EQ(effect->name(), name);
        EXPECT_EQ(effect->get_global_position(), Vec2(100, 50)) << name;
        EXPECT_FLOAT_EQ(effect->get_rotation(), 0.5f) << name;
        f.seconds(0.05);
        EXPECT_FALSE(effect->is_done()) << name << " shows for more than a moment";
        // The plain pointer may be read after the effect has ended, because an ended effect goes
        // back to the pool instead of being freed. An effect that loops or runs longer than about
        // four seconds fails here.
        f.seconds(4.0);
        EXPECT_TRUE(effect->is_done()) << name;
        EXPECT_EQ(f.playing(), 0) << name;
    }
    EXPECT_EQ(f.effects.spawn("no_such_effect", {}), nullptr);
}

TEST(EffectManager, AnEffectUnderAParentFollowsItAndGoesWithIt) {
    EffectsFixture f;
    auto& ball = f.tree.root().add_child<engine::Node2D>("Ball");
    ball.set_position({10, 10});
    Effect* effect = f.effects.spawn("transform", {10, 10}, 0.0f, &ball);
    ASSERT_NE(effect, nullptr);
    engine::Handle<Effect> handle(effect);
    // The effect was spawned right on the ball, so its offset from the ball is zero and it lands
    // exactly where the ball goes. An effect placed under the manager's layer would have stayed at
    // {10, 10}.
    ball.set_position({200, 90});
    EXPECT_EQ(effect->get_global_position(), Vec2(200, 90));
    // The ball is only marked here and is freed as the tree steps, so a little over one frame has
    // to pass before the handle is checked.
    ball.queue_free();
    f.seconds(0.02);
    EXPECT_FALSE(handle);
}

TEST(EffectManager, AnEndedEffectIsPlayedAgainFromThePool) {
    EffectsFixture f;
    Effect* first = f.effects.spawn("boom", {0, 0});
    f.seconds(3.0);
    ASSERT_TRUE(first->is_done());
    // Counted once the first run has ended, so an unchanged count afterwards shows that no node
    // was added.
    size_t children = f.effects.layer()->child_count();
    Effect* again = f.effects.spawn("boom", {30, 0});
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->is_done());
    // Idle effects are hidden, so playing one again has to show it as well as restart it.
    EXPECT_TRUE(again->is_visible());
    EXPECT_EQ(f.effects.layer()->child_count(), children);
    // Two at once: the second is a new instance.
    EXPECT_NE(f.effects.spawn("boom", {60, 0}), again);
}

TEST(EffectManager, TheShockwaveGrowsWithTheScoreUpToItsCap) {
    struct Case {
        int64_t score;
        float scale;
    };
    // The scale is 1 + 0.08 times the score, capped at 3.25: 10 gives 1.8 and 28 gives 3.24, the
    // last whole score below the cap. 50 would give 5 and is cut to 3.25.
    for (auto [score, scale] : std::vector<Case>{{0, 1.0f}, {10, 1.8f}, {28, 3.24f}, {50, 3.25f}}) {
        // A new fixture for each score keeps the lookups by name from finding the effects of the
        // case before.
        EffectsFixture f;
        std::vector<std::string> played;
        f.effects.effect_played.connect(
            &f.effects, [&](const std::string& name, Vec2) { played.push_back(name); });
        f.effects.shockwave({40, 40}, score);
        ASSERT_EQ(played, (std::vector<std::string>{"pocket_effect", "pocket_shockwave"}));
        auto* wave = dynamic_cast<Effect*>(f.effects.layer()->find_child("pocket_shockwave"));
        ASSERT_NE(wave, nullptr);
        EXPECT_NEAR(wave->get_scale().x, scale, 1e-4) << score;
        auto* ring = dynamic_cast<Effect*>(f.effects.layer()->find_child("pocket_effect"));
        ASSERT_NE(ring, nullptr);
        // Only the shockwave grows with the score; the ring keeps its size.
        EXPECT_FLOAT_EQ(ring->get_scale().x, 1.0f);
    }
}

TEST(EffectManager, TheBulgeStandsWhereThePocketIsOnScreenAndRestartsAtTheNext) {
    EffectsFixture f;
    auto& camera = f.tree.root().add_child<Camera>();
    camera.make_current();
    camera.set_window_size({1280, 720});
    camera.set_logic_position({300, -100});  // looking at the shop, off the table's centre
    camera.set_offset({});
    f.seconds(1.0 / 60.0);
    ASSERT_NE(f.services.global.camera().get(), nullptr);

    // The camera's centre is the screen's.
    f.effects.shockwave(camera.position(), 5);
    // The bulge's position is a fraction of the screen, from 0 to 1, not a place on the table. A
    // shockwave at the camera's own position therefore gives 0.5 on both axes, even with the
    // camera away from the table's centre.
    EXPECT_NEAR(f.effects.bulge().bulge_pos.x, 0.5f, 1e-4);
    EXPECT_NEAR(f.effects.bulge().bulge_pos.y, 0.5f, 1e-4);
    EXPECT_NEAR(f.effects.bulge().screen_ratio, 1280.0f / 720.0f, 1e-4);
    EXPECT_FLOAT_EQ(f.effects.bulge().zoom, camera.zoom.x);

    // Lets the first bulge get under way, so that the zero after the second shockwave is a real
    // restart.
    f.seconds(0.2);
    EXPECT_GT(f.effects.bulge().bulge_progress, 0.0f);
    Vec2 second = camera.position() + Vec2{100, 0};
    f.effects.shockwave(second, 5);
    // The expected value is the pocket's place in window pixels divided by the window's width,
    // with the camera's zoom already applied.
    EXPECT_NEAR(f.effects.bulge().bulge_pos.x, camera.world_to_screen(second).x / 1280.0f, 1e-4);
    EXPECT_FLOAT_EQ(f.effects.bulge().bulge_progress, 0.0f);
    EXPECT_TRUE(f.effects.bulge().is_running());
    // Halfway through, the bulge has to show. After 1.2 seconds in all it has stopped, with the
    // amount back at zero so that the screen isn't left bent, and the progress resting at its end
    // value.
    f.seconds(0.5);
    EXPECT_GT(f.effects.bulge().bulge_amount, 0.0f);
    f.seconds(0.7);
    EXPECT_FALSE(f.effects.bulge().is_running());
    EXPECT_NEAR(f.effects.bulge().bulge_progress, EffectManager::BULGE_PROGRESS, 1e-5);
    EXPECT_NEAR(f.effects.bulge().bulge_amount, 0.0f, 1e-6);
}

TEST(EffectManager, UpgradeRingsByLevel) {
    struct Case {
        int level;
        const char* name;
    };
    // Levels above three keep the third ring, as level 5 shows.
    for (auto [level, name] : std::vector<Case>{
             {1, "upgrade_lvl1"}, {2, "upgrade_lvl2"}, {3, "upgrade_lvl3"}, {5, "upgrade_lvl3"}})
        EXPECT_EQ(EffectManager::upgrade_effect_name(level), name) << level;
}

TEST(EffectManager, TheDeveloperSwitchPlaysNothing) {
    EffectsFixture f;
    f.services.global.debug_disable_particles = true;
    int played = 0;
    // Connected before the calls, so an effect that was announced but not returned would be
    // counted too.
    f.effects.effect_played.connect(&f.effects, [&](const std::string&, Vec2) { ++played; });
    EXPECT_EQ(f.effects.spawn("boom", {}), nullptr);
    f.effects.shockwave({}, 10);
    // The freeze frame obeys the switch as well: the tree must not be paused.
    f.effects.freeze_frame();
    EXPECT_EQ(played, 0);
    EXPECT_FALSE(f.effects.bulge().is_running());
    EXPECT_FALSE(f.tree.is_paused());
}

TEST(EffectManager, ClearingFreesTheEffectsAndKeepsTheOverlays) {
    EffectsFixture f;
    f.effects.toggle_screen_effects(false);
    f.effects.spawn("boom", {});
    f.effects.spawn("confetti", {});
    f.effects.clear_effects();
    // The cleared effects leave the layer as the tree steps, so the children are counted after one
    // frame.
    f.seconds(1.0 / 60.0);
    ASSERT_EQ(f.effects.layer()->child_count(), 1u);
    EXPECT_NE(dynamic_cast<engine::CanvasLayer*>(f.effects.layer()->child(0)), nullptr);
    // The overlays were switched off before the clearing and must still be off after it. Changing
    // the CRT setting is what brings them back.
    EXPECT_FALSE(f.effects.are_screen_effects_shown());
    f.services.settings.set_use_crt(true);
    EXPECT_TRUE(f.effects.are_screen_effects_shown());
}

TEST(EffectManager, AFreezeFramePausesTheGameForFiveFrames) {
    EffectsFixture f;
    f.seconds(1.0 / 60.0);
    f.effects.freeze_frame();
    EXPECT_TRUE(f.tree.is_paused());
    // Stops one frame short of the end, so the pause is checked on both sides of its last frame.
    // The count has to go on while the tree is paused, or the game would stay frozen.
    f.tree.step_frames(EffectManager::FREEZE_FRAMES - 1, 1.0 / 60.0);
    EXPECT_TRUE(f.tree.is_paused());
    f.tree.step_frames(1, 1.0 / 60.0);
    EXPECT_FALSE(f.tree.is_paused());

    // A popup opened meanwhile keeps the game paused.
    f.effects.freeze_frame();
    // The settings open during the freeze, so two things now ask for the pause. The end of the
    // freeze may lift only its own.
    f.services.ui.toggle_settings();
    f.tree.step_frames(EffectManager::FREEZE_FRAMES, 1.0 / 60.0);
    EXPECT_TRUE(f.tree.is_paused());
}

TEST(EffectManager, APocketingInTheGamePlaysTheShockwave) {
    test::AbilityFixture f;
    f.use_deck({"3-BALL"});
    f.start_and_rack();
    f.frames(2);  // the start-up's warm-up plays unseen and unannounced
    std::vector<std::string> played;
    // Connected after the warm-up frames and before the pocketing, so the list holds only what the
    // pocketing plays.
    f.services.effect_manager->effect_played.connect(
        f.game, [&](const std::string& name, Vec2) { played.push_back(name); });
    Ball* ball = f.ball_with("3-BALL");
    ASSERT_NE(ball, nullptr);
    f.pocket(*ball);
    // Scoring the round's requirement shows first, then the pocket's ring and shockwave.
    ASSERT_GE(played.size(), 2u);
    // Counted from the end, because other effects may come before these two. The size check above
    // keeps the subtraction from wrapping below zero.
    EXPECT_EQ(played[played.size() - 2], "pocket_effect");
    EXPECT_EQ(played.back(), "pocket_shockwave");
    EXPECT_TRUE(f.services.effect_manager->bulge().is_running());
}

}  // namespace
}  // namespace game
