/*
 * Checks how AudioManager turns volume settings into decibels, plays effects by id under a cap on
 * voices, and moves between the table's song, the shop's song and the ambient loop. All tests but
 * the first share a fixture with a scene tree and the save, customization and audio managers,
 * which are not handed to one another and meet through the signals and calls the tests trigger.
 * Time passes through the fixture's advance, which steps the tree and then feeds the audio, so
 * fades and the delayed start of the music take a known number of frames.
 */
#include "game/services/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "game/services/customization_manager.h"
#include "game/services/save_manager.h"
#include "tests/game/support/content_folder.h"

namespace game {
namespace {

// Members are built from top to bottom and destroyed in reverse, so the tree outlives the three
// managers. The audio manager comes last, after the save and customization managers that the tests
// use to drive it.
struct AudioFixture : ::testing::Test {
    engine::SceneTree tree;
    SaveManager saves;
    CustomizationManager looks;
    AudioManager audio;

    /// Frames of the tree with the sound output fed alongside, as the main loop does.
    void advance(double seconds) {
        // The frame count is rounded, not cut, so a product that lands just under a whole number
        // loses no frame: advance(0.1) is 6 frames and advance(1.0 / 60.0) is 1.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) {
            tree.step(1.0 / 60.0);
            audio.update(1.0 / 60.0);
        }
    }
    void load_profile() {
        saves.start();
        // The extra 0.05 seconds are three more frames, which put the end clearly past the delay.
        advance(AudioManager::MUSIC_START_DELAY + 0.05);
    }
};

TEST(AudioVolumes, FollowTheNaturalLogarithmOfTheClampedSettingAndTheMusicStaysAStepQuieter) {
    SaveManager saves;
    AudioManager audio;
    struct Case {
        double setting, sfx_db, music_db;
    };
    const double SILENT = -INFINITY;
    // The rows fit 20 * ln(setting) for effects and 20 * ln(setting - 0.2) for music. At 0.5 that
    // is 20 * ln(0.5) = -13.86 and 20 * ln(0.3) = -24.08. At 0.2 nothing is left for the music's
    // logarithm, so the music is silent while the effects still play at -32.19.
    for (auto [setting, sfx_db, music_db] : std::vector<Case>{{1.0, 0.0, -4.46},
                                                              {0.75, -5.75, -11.96},
                                                              {0.5, -13.86, -24.08},
                                                              {0.25, -27.73, -59.91},
                                                              {0.2, -32.19, SILENT},
                                                              {0.0, SILENT, SILENT},
                                                              // out of range: clamped first
                                                              {1.5, 0.0, -4.46},
                                                              {-0.3, SILENT, SILENT},
                                                              {NAN, SILENT, SILENT}}) {
        audio.update_sfx_volume(setting);
        audio.update_music_volume(setting);
        float sfx = audio.device().bus_volume_db(AudioManager::SFX_BUS);
        float music = audio.device().bus_volume_db(AudioManager::MUSIC_BUS);
        // Two equal infinities have no finite difference to hold against a tolerance, so silent
        // rows are checked for a negative infinity instead.
        if (std::isinf(sfx_db))
            EXPECT_TRUE(std::isinf(sfx) && sfx < 0) << setting;
        else
            EXPECT_NEAR(sfx, sfx_db, 0.01) << setting;
        if (std::isinf(music_db))
            EXPECT_TRUE(std::isinf(music) && music < 0) << setting;
        else
            EXPECT_NEAR(music, music_db, 0.01) << setting;
        // The stored settings must be in range too, not just the bus volumes. NaN compares false
        // with any number, so the NaN row also shows that no NaN is kept.
        EXPECT_GE(audio.sfx_volume, 0.0) << setting;
        EXPECT_LE(audio.music_volume, 1.0) << setting;
    }
}

TEST_F(AudioFixture, PlaysEveryEffectOfTheSoundsFolderByIdAndReportsUnknownIds) {
    for (const char* id : {"ball_spawn", "score", "coin_uppitchable", "slide", "diamond_medal"})
        EXPECT_TRUE(audio.has_sfx(id)) << id;
    EXPECT_FALSE(audio.has_sfx("ambient"));  // the ambient loop is a player of its own

    audio.play("score", 1.3f);
    engine::AudioPlayer* score = audio.get_sfx("score");
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->is_playing());
    EXPECT_FLOAT_EQ(score->pitch(), 1.3f);
    EXPECT_EQ(score->bus(), AudioManager::SFX_BUS);
    audio.play("ball_on_ball", 1.0f, 2.4f);  // contacts are louder the harder they hit
    EXPECT_NEAR(audio.get_sfx("ball_on_ball")->volume(), 2.4f, 1e-5f);

    testing_support::LogCapture log;
    audio.play("no_such_sound");
    EXPECT_TRUE(log.any_contains("SFX not found: no_such_sound"));
}

TEST_F(AudioFixture, AProfileWithoutVolumesGetsTheDefaultsWrittenAndTheMusicStartsLater) {
    saves.start();
    // Nothing is called on the audio manager itself: starting the saves is enough to have both
    // missing settings filled in and the buses set.
    EXPECT_EQ(saves.save.settings["music_volume"], 0.5);
    EXPECT_EQ(saves.save.settings["sfx_volume"], 0.5);
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::SFX_BUS), -13.86, 0.01);
    EXPECT_FALSE(audio.main_song().is_playing());

    tree.set_paused(true);  // the start of the music does not wait for a popup
    advance(AudioManager::MUSIC_START_DELAY + 0.05);
    EXPECT_TRUE(audio.main_song().is_playing());
    EXPECT_FALSE(audio.shop_song().is_playing());
}

TEST_F(AudioFixture, StoredVolumesAreApplied) {
    saves.save.settings["sfx_volume"] = 1.0;
    saves.save.settings["music_volume"] = 0.2;
    // The saves are not started here, so the values set by hand stand when initial_setup reads
    // them. A music setting of 0.2 is already silent, as in the volume table.
    audio.initial_setup();
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::SFX_BUS), 0.0, 0.01);
    EXPECT_TRUE(std::isinf(audio.device().bus_volume_db(AudioManager::MUSIC_BUS)));
}

TEST_F(AudioFixture, ShopCrossfadesKeepTheSongsInStepAndALaterFadeTakesOver) {
    load_profile();
    advance(1.0);
    audio.swap_music_to_shop();
    EXPECT_TRUE(audio.shop_song().is_playing());
    // The tolerance is a little more than one frame of 0.0167 seconds.
    EXPECT_NEAR(audio.shop_song().position(), audio.main_song().position(), 0.02);

    advance(0.1);  // half way: a second entry starts from the volumes reached
    float main_half = audio.main_song().volume_db();
    EXPECT_LT(main_half, -2.0f);
    EXPECT_GT(main_half, -18.0f);
    audio.swap_music_to_shop();
    advance(1.0 / 60.0);
    // A fade that began again from full volume would lift the table's song back towards 0 dB; it
    // has to go on down from the level reached.
    EXPECT_LE(audio.main_song().volume_db(), main_half);

    advance(0.5);
    EXPECT_FALSE(audio.main_song().is_playing());
    EXPECT_FLOAT_EQ(audio.shop_song().volume_db(), 0.0f);

    // Leaving: the table's song picks up where the shop's has got to.
    advance(0.5);
    // Read before the swap, because the stopped table's song must be moved to this position and
    // not resume at its own old one.
    double shop_at = audio.shop_song().position();
    audio.swap_music_to_game();
    EXPECT_TRUE(audio.main_song().is_playing());
    EXPECT_NEAR(audio.main_song().position(), shop_at, 0.02);
    advance(0.5);
    EXPECT_FALSE(audio.shop_song().is_playing());
    EXPECT_FLOAT_EQ(audio.main_song().volume_db(), 0.0f);

    audio.ensure_game_music();  // already on the table's song: nothing to do
    EXPECT_FALSE(audio.shop_song().is_playing());
}

TEST_F(AudioFixture, SeasonalLooksSwapBothSongsAndRestartWhatPlayed) {
    load_profile();
    audio.swap_music_to_shop();
    advance(1.0);
    ASSERT_TRUE(audio.shop_song().is_playing());

    auto equip_bar = [&](const char* id) {
        // The entry is written straight into the save, so the signal is emitted by hand to make
        // the change known.
        saves.save.customization[static_cast<int64_t>(Cosmetic::COSMETIC_TYPE::BAR)] = id;
        looks.cosmetics_changed.emit();
    };
    equip_bar(CustomizationManager::HALLOWEEN_BAR);
    EXPECT_EQ(audio.main_song_path(), AudioManager::HALLOWEEN_MAIN_SONG);
    EXPECT_EQ(audio.shop_song_path(), AudioManager::HALLOWEEN_SHOP_SONG);
    EXPECT_TRUE(audio.shop_song().is_playing());
    EXPECT_LT(audio.shop_song().position(), 0.05);
    // Both songs have new paths by now, but a song that was not playing stays stopped.
    EXPECT_FALSE(audio.main_song().is_playing());

    advance(0.5);
    double at = audio.shop_song().position();
    looks.cosmetics_changed.emit();  // the same songs: nothing restarts
    EXPECT_NEAR(audio.shop_song().position(), at, 1e-9);

    equip_bar(CustomizationManager::CHRISTMAS_BAR);
    EXPECT_EQ(audio.main_song_path(), AudioManager::CHRISTMAS_MAIN_SONG);
}

TEST_F(AudioFixture, NothingIsDecodedAtStartUp) {
    EXPECT_FALSE(audio.main_song().has_sound());
    EXPECT_FALSE(audio.shop_song().has_sound());
    EXPECT_FALSE(audio.ambient().has_sound());
    // The id is known before any sound is played, yet its player is null until the first play.
    EXPECT_EQ(audio.get_sfx("score"), nullptr);
    load_profile();
    EXPECT_TRUE(audio.main_song().has_sound());
    // The shop's song is decoded together with the table's, although it does not play yet.
    EXPECT_TRUE(audio.shop_song().has_sound());
    audio.play_ambient();
    EXPECT_TRUE(audio.ambient().has_sound());
}

TEST_F(AudioFixture, ABurstOfSoundsIsCappedPerIdAndInAllAndNeverCutsTheMusic) {
    load_profile();
    audio.play_ambient();
    for (int i = 0; i < 40; ++i) {  // a combo of many pocketings in one step
        audio.play("ball_pocket");
        audio.play("ball_pocket_rattle");
        audio.play("score", 1.0f + 0.1f * float(i));
        audio.play("score_base");
        audio.play(i % 2 ? "coin" : "buff_land");
    }
    for (const char* id : {"ball_pocket", "score", "coin"})
        EXPECT_EQ(audio.sfx_dict.playing_voices(id), AudioManager::SFX_LIMITS.per_sound) << id;
    // Six ids have been played so far. Eleven more with one voice each push the count up against
    // the limit for all effects together.
    for (const char* id : {"bush_ball", "cat_ball", "dog_ball", "egg_ball", "ghost_ball",
                           "rat_ball", "star_ball", "ufo_ball", "win", "lose", "slide"})
        audio.play(id);
    EXPECT_EQ(audio.sfx_dict.playing_voices(), AudioManager::SFX_LIMITS.total);
    // The last turn has i = 39, so the pitch is 1.0 + 0.1 * 39 = 4.9. An id at its cap gives up an
    // older voice and does not refuse the new one.
    EXPECT_FLOAT_EQ(audio.get_sfx("score")->pitch(), 4.9f);  // the newest voice is the latest
    EXPECT_TRUE(audio.main_song().is_playing());
    EXPECT_TRUE(audio.ambient().is_playing());
}

TEST_F(AudioFixture, TheAmbientLoopStaysOffOnceDisabled) {
    audio.play_ambient();
    EXPECT_TRUE(audio.ambient().is_playing());
    audio.stop_ambient();
    // The loop is stopped before the flag is set, so the last check is about play_ambient refusing
    // to start, not about the flag ending a running loop.
    audio.ambient_disabled = true;
    audio.play_ambient();
    EXPECT_FALSE(audio.ambient().is_playing());
}

}  // namespace
}  // namespace game
