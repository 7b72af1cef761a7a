// The committed sounds must load with the engine's own readers: effects as clips, music as
// streams. A recipe that clips or a file written half-way shows up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/io/content_folder.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> files_in(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == extension) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(ContentSounds, EffectsLoadAsShortMonoClipsThatDoNotClip) {
    std::vector<fs::path> files = files_in(engine::ContentFolder::file("sounds"), ".wav");
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files) {
        auto clip = engine::AudioClip::load(path.string());
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_EQ(clip->sample_rate(), 44100) << path;
        EXPECT_GT(clip->length(), 0.02) << path;
        EXPECT_LT(clip->length(), 15.0) << path;
        int peak = 0;
        for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 1000) << path << " is all but silent";
        EXPECT_LT(peak, 32000) << path << " reaches full scale";
    }
}

TEST(ContentSounds, MusicStreamsAndLoops) {
    std::vector<fs::path> files = files_in(engine::ContentFolder::file("sounds/music"), ".ogg");
    ASSERT_FALSE(files.empty());
    engine::AudioDevice device;
    device.open(/*use_output=*/false);
    for (const fs::path& path : files) {
        engine::AudioPlayer song(device);
        ASSERT_TRUE(song.open_stream(path.string())) << path;
        EXPECT_GT(song.length(), 10.0) << path;
        song.set_loop(true);
        song.play(song.length() - 1.0);
        device.update(1.5);
        EXPECT_TRUE(song.is_playing()) << path;
        EXPECT_NEAR(song.position(), 0.5, 1e-6) << path;
    }
    auto whole = engine::AudioClip::load(files.front().string());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->channels(), 1);
}
