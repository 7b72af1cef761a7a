#include "game/services/settings_manager.h"

#include <gtest/gtest.h>

#include "game/services/audio_manager.h"
#include "game/services/customization_manager.h"
#include "game/services/save_manager.h"

namespace game {
namespace {

TEST(SettingsManagerProfile, ReadsTheProfileAndAppliesVolumesAsTheyChange) {
    SaveManager saves;
    CustomizationManager looks;
    SettingsManager settings;
    AudioManager audio;
    saves.save.settings = {
        {"shot_mode", 1}, {"is_crt", false}, {"is_screen_shake", "yes"}, {"is_fullscreen", true}};
    saves.save_loaded.emit();
    EXPECT_EQ(settings.shot_mode, SHOT_MODES::PRECISE);
    EXPECT_FALSE(settings.use_crt);
    EXPECT_TRUE(settings.is_fullscreen);
    EXPECT_TRUE(settings.is_screen_shake);  // a mistyped value keeps the default

    settings.set_music_volume(1.0);
    settings.set_sfx_volume(0.25);
    EXPECT_EQ(saves.save.settings["music_volume"], 1.0);
    EXPECT_EQ(saves.save.settings["sfx_volume"], 0.25);
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::MUSIC_BUS), -4.46, 0.01);
    EXPECT_NEAR(audio.device().bus_volume_db(AudioManager::SFX_BUS), -27.73, 0.01);
}

}  // namespace
}  // namespace game
