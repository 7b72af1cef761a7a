/*
 * Exercises the settings at three levels: reading a stored JSON map, listing the window sizes for
 * a screen, and running the live manager beside the save and audio managers. SettingsValues::read
 * takes the map by reference and repairs it in place, so the tests check both the returned values
 * and what the map holds afterwards. In the last test the managers are built first, the profile's
 * map is filled, and emitting save_loaded carries it into the settings and on to the audio buses.
 * From then on the setters write back into that same map and act on whatever is attached.
 */
#include "game/services/settings_manager.h"

#include <gtest/gtest.h>

#include "engine/app/main_loop.h"
#include "engine/i18n/translation_server.h"
#include "game/services/audio_manager.h"
#include "game/services/customization_manager.h"
#include "game/services/save_manager.h"
#include "tests/game/support/content_folder.h"

namespace game {
namespace {

// The default language "en" stands second on purpose for the checks below: an unknown "xx" must
// become "en", so a fallback to the first entry of the list would show up as "de".
const std::vector<std::string> LOCALES = {"de", "en"};

TEST(SettingsValues, AProfileWithoutSettingsGetsEveryKeyWithItsDefault) {
    nlohmann::json map = nlohmann::json::object();
    SettingsValues values = SettingsValues::read(map, LOCALES, /*phone=*/false);
    // The empty object grows to one entry per setting, so adding or removing a setting changes
    // this count.
    EXPECT_EQ(map.size(), 12u);
    EXPECT_EQ(map["resolution"], nlohmann::json({1280, 720}));
    EXPECT_FALSE(values.is_fullscreen);
    EXPECT_TRUE(values.use_crt);

    // On a phone a stored false does not win: the value comes back true and the map is rewritten
    // to match.
    nlohmann::json phone = {{"is_fullscreen", false}};
    EXPECT_TRUE(SettingsValues::read(phone, LOCALES, /*phone=*/true).is_fullscreen);
    EXPECT_EQ(phone["is_fullscreen"], true);
}

// A wrong value is not a setting: the default is used and written back, with a log line, and
// keys the game does not know stay.
TEST(SettingsValues, WrongValuesFallBackToTheirDefaults) {
    struct Case {
        const char* key;
        nlohmann::json value;
        nlohmann::json stored;
    };
    // A volume of 3.0 returns to the default 0.5 and is not clamped to 1, while 0.0 is a valid
    // volume that must not be taken for a missing one. The 1920.0 row counts as unchanged, because
    // nlohmann::json compares numbers by value across integer and float.
    const Case cases[] = {
        {"shot_mode", 1e300, 0},
        {"shot_mode", -1, 0},
        {"shot_mode", 1, 1},
        {"music_volume", 3.0, 0.5},
        {"music_volume", "loud", 0.5},
        {"sfx_volume", 0.0, 0.0},
        {"is_crt", 1, true},
        {"language", "xx", "en"},
        {"language", "de", "de"},
        {"resolution", nlohmann::json::array({1280}), {1280, 720}},
        {"resolution", {0, 720}, {1280, 720}},
        {"resolution", {1920.0, 1080}, {1920, 1080}},
    };
    for (const Case& c : cases) {
        // The map lacks the other settings, yet rows with a valid value expect an empty log, so
        // filling in a missing key must stay silent.
        nlohmann::json map = {{c.key, c.value}, {"from_later", 1}};
        testing_support::LogCapture log;
        SettingsValues::read(map, LOCALES, false);
        EXPECT_EQ(map[c.key], c.stored) << c.key << " " << c.value;
        EXPECT_EQ(map["from_later"], 1);
        EXPECT_EQ(log.lines.empty(), c.value == c.stored) << c.key << " " << c.value;
    }
}

TEST(SettingsResolutions, TheCandidatesThatFitThenTheScreensOwnSize) {
    using Size = SettingsManager::Size;
    auto sizes = [](Size screen) {
        std::vector<Size> out;
        for (const auto& [index, size] : SettingsManager::get_available_resolutions(screen))
            out.push_back(size);
        return out;
    };
    // A screen of 2000x1200 fits the four candidates and adds itself; 1920x1080 is already a
    // candidate and is not listed twice; 1024x768 is narrower than the smallest candidate, so it
    // stands alone.
    EXPECT_EQ(
        sizes({2000, 1200}),
        (std::vector<Size>{{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2000, 1200}}));
    EXPECT_EQ(sizes({1920, 1080}),
              (std::vector<Size>{{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}));
    EXPECT_EQ(sizes({1024, 768}), (std::vector<Size>{{1024, 768}}));
    EXPECT_EQ(SettingsManager::get_available_resolutions({1024, 768}).begin()->first, 0);
}

TEST(SettingsManagerProfile, ReadsTheProfileAndAppliesVolumesAsTheyChange) {
    SaveManager saves;
    CustomizationManager looks;
    SettingsManager settings;
    AudioManager audio;
    saves.save.settings = {{"shot_mode", 1},
                           {"is_crt", false},
                           {"is_screen_shake", "yes"},
                           {"is_fullscreen", true},
                           {"sfx_volume", 7.0}};
    // Nothing else between filling the map and the checks tells the settings to read it.
    saves.save_loaded.emit();
    EXPECT_EQ(settings.shot_mode, SHOT_MODES::PRECISE);
    EXPECT_FALSE(settings.use_crt);
    EXPECT_TRUE(settings.is_fullscreen);
    EXPECT_TRUE(settings.is_screen_shake);  // a mistyped value keeps the default
    // The stored 7.0 is out of range, so 0.5 applies. The expected level is 20 times the natural
    // logarithm: ln 0.5 is -0.693, which gives -13.86, and 0.25 gives -27.73 further down. The
    // music bus sits at -4.46 even at full volume.
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::SFX_BUS), -13.86, 0.01);  // 0.5

    settings.set_music_volume(1.0);
    settings.set_sfx_volume(0.25);
    EXPECT_EQ(saves.save.settings["music_volume"], 1.0);
    EXPECT_EQ(saves.save.settings["sfx_volume"], 0.25);
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::MUSIC_BUS), -4.46, 0.01);
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::SFX_BUS), -27.73, 0.01);

    EXPECT_FALSE(settings.set_language("xx"));
    EXPECT_EQ(saves.save.settings["language"], "en");

    engine::MainLoop::Settings headless;
    headless.window = {"settings test", 64, 64, /*headless=*/true};
    auto loop = engine::MainLoop::create(headless);
    ASSERT_NE(loop, nullptr);
    settings.set_loop(loop.get(), /*keep_window_size=*/true);
    EXPECT_EQ(loop->frame_cap(), 60);
    settings.set_low_fps_mode(true);
    EXPECT_EQ(loop->frame_cap(), 30);
    EXPECT_EQ(saves.save.settings["low_fps_mode"], true);
    // The loop is declared after the settings and so is destroyed before them; detaching it here
    // keeps the settings from holding a pointer to a loop that is gone.
    settings.set_loop(nullptr, false);
}

}  // namespace
}  // namespace game
