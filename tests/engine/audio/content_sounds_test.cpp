// The committed sounds must load with the engine's own readers and be clean: effects as short
// clips that start and end at rest and never reach full scale, each sounding unlike the others;
// the songs and the ambient loop as streams that loop without a seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/io/content_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int FULL_SCALE = 32767;

std::vector<fs::path> files_in(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == extension) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> loops() {
    std::vector<fs::path> out = files_in(engine::ContentFolder::file("sounds/music"), ".ogg");
    for (const fs::path& path : files_in(engine::ContentFolder::file("sounds"), ".ogg"))
        out.push_back(path);
    return out;
}

int peak(const engine::AudioClip& clip) {
    int loudest = 0;
    for (int16_t s : clip.samples()) loudest = std::max(loudest, std::abs(int(s)));
    return loudest;
}

// The share of a clip's power at each of a few log-spaced pitches (Goertzel), a coarse picture
// of its spectrum.
std::vector<double> spectrum(const engine::AudioClip& clip) {
    constexpr int BANDS = 24;
    std::vector<double> power(BANDS);
    double sum = 0.0;
    for (int b = 0; b < BANDS; ++b) {
        double hz = 80.0 * std::pow(12000.0 / 80.0, double(b) / (BANDS - 1));
        double k = 2.0 * std::cos(2.0 * M_PI * hz / clip.sample_rate());
        double s1 = 0.0, s2 = 0.0;
        for (int16_t x : clip.samples()) {
            double s0 = x / double(FULL_SCALE) + k * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        power[b] = s1 * s1 + s2 * s2 - k * s1 * s2;
        sum += power[b];
    }
    for (double& p : power) p /= sum > 0.0 ? sum : 1.0;
    return power;
}

}  // namespace

TEST(ContentSounds, EffectsAreShortCleanMonoClipsEachUnlikeTheOthers) {
    std::vector<fs::path> files = files_in(engine::ContentFolder::file("sounds"), ".wav");
    ASSERT_FALSE(files.empty());
    struct Heard {
        fs::path path;
        double length;
        std::vector<double> spectrum;
    };
    std::vector<Heard> heard;
    for (const fs::path& path : files) {
        auto clip = engine::AudioClip::load(path.string());
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_EQ(clip->sample_rate(), 44100) << path;
        EXPECT_GT(clip->length(), 0.02) << path;
        EXPECT_LT(clip->length(), 15.0) << path;
        EXPECT_GT(peak(*clip), 1000) << path << " is all but silent";
        EXPECT_LT(peak(*clip), 32000) << path << " reaches full scale";
        // A sound that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(clip->samples().front()), FULL_SCALE / 100) << path;
        EXPECT_LT(std::abs(clip->samples().back()), FULL_SCALE / 100) << path;
        heard.push_back({path, clip->length(), spectrum(*clip)});
    }
    for (std::size_t i = 0; i < heard.size(); ++i)
        for (std::size_t j = i + 1; j < heard.size(); ++j) {
            double apart = 0.0;
            for (std::size_t b = 0; b < heard[i].spectrum.size(); ++b)
                apart += std::abs(heard[i].spectrum[b] - heard[j].spectrum[b]) / 2.0;
            double lengths = std::abs(heard[i].length - heard[j].length) /
                             std::max(heard[i].length, heard[j].length);
            EXPECT_TRUE(apart > 0.05 || lengths > 0.2)
                << heard[i].path.filename() << " sounds like " << heard[j].path.filename();
        }
}

TEST(ContentSounds, LoopsStreamInStereoAndTheirEndRunsIntoTheirStart) {
    std::vector<fs::path> files = loops();
    ASSERT_GE(files.size(), 7u);  // six songs and the ambient loop
    engine::AudioDevice device;
    device.open(/*use_output=*/false);
    for (const fs::path& path : files) {
        engine::AudioPlayer song(device);
        ASSERT_TRUE(song.open_stream(path.string())) << path;
        EXPECT_GT(song.length(), 20.0) << path;
        song.set_loop(true);
        song.play(song.length() - 1.0);
        device.update(1.5);
        EXPECT_TRUE(song.is_playing()) << path;
        EXPECT_NEAR(song.position(), 0.5, 1e-6) << path;

        auto whole = engine::AudioClip::load(path.string());
        ASSERT_NE(whole, nullptr) << path;
        ASSERT_EQ(whole->channels(), 2) << path;
        EXPECT_LT(peak(*whole), 32000) << path << " reaches full scale";
        EXPECT_GT(peak(*whole), 3000) << path << " is all but silent";
        // Across the seam each channel moves no further than it does between neighbouring
        // samples inside the loop.
        const std::vector<int16_t>& s = whole->samples();
        const std::size_t n = whole->frames();
        for (std::size_t c = 0; c < 2; ++c) {
            int step = 0;
            for (std::size_t i = 1; i < n; ++i)
                step = std::max(step, std::abs(s[i * 2 + c] - s[(i - 1) * 2 + c]));
            int seam = std::abs(s[c] - s[(n - 1) * 2 + c]);
            EXPECT_LE(seam, step / 2) << path << " channel " << c;
        }
    }
}
