/*
 * Checks SoundBank against real WAV files in a scratch folder and an AudioDevice opened without
 * output, so the tests move playback on themselves through update(). One test follows a sound from
 * add() to its first play(), where the file is read or a failure is logged. The other fills the
 * caps on voices and follows which AudioPlayer is handed out again, with a player outside the bank
 * running beside it.
 */
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/wav_file.h"
#include "tests/engine/audio/log_lines.h"

using engine::AudioClip;
using engine::AudioPlayer;
using engine::SoundBank;

namespace {

namespace fs = std::filesystem;

struct SoundFiles : testing::Test {
    void SetUp() override {
        fs::create_directories(folder);
        device.open(/*use_output=*/false);
    }
    void TearDown() override { fs::remove_all(folder); }

    /// Writes `seconds` of a quiet 1 kHz-rate ramp as `name`.wav and returns its path.
    std::string write(const std::string& name, double seconds) {
        // At 1000 samples a second the count is seconds * 1000, so 2.0 gives 2000 mono samples and
        // a clip whose length() is exactly 2.0.
        std::vector<int16_t> samples(std::size_t(seconds * 1000), 100);
        std::vector<uint8_t> bytes = engine::WavFile::encode(AudioClip(1, 1000, samples));
        fs::path path = folder / (name + ".wav");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    // One folder per test and process: tests of this suite run side by side as separate processes.
    fs::path folder =
        fs::temp_directory_path() / ("sound_bank_test_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::AudioDevice device;
};

TEST_F(SoundFiles, ASoundIsReadTheFirstTimeItPlaysAndAnUnreadableOneSaysSoOnce) {
    SoundBank bank(device, "SFX");
    ASSERT_TRUE(bank.add("knock", write("knock", 1.0)));
    EXPECT_FALSE(bank.add("knock", write("other", 1.0)));
    write("knock", 2.0);  // not read yet: the sound is what the file holds when first played
    AudioPlayer* voice = bank.play("knock", 1.5f, 0.5f);
    ASSERT_NE(voice, nullptr);
    EXPECT_DOUBLE_EQ(voice->length(), 2.0);
    EXPECT_FLOAT_EQ(voice->pitch(), 1.5f);
    EXPECT_NEAR(voice->volume(), 0.5f, 1e-6f);
    EXPECT_EQ(voice->bus(), "SFX");
    EXPECT_EQ(bank.last_voice("knock"), voice);

    // Created only here so that the count of one line below covers just the missing file.
    LogLines log;
    bank.add("gone", (folder / "gone.wav").string());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(bank.play("gone"), nullptr);
    EXPECT_EQ(bank.play("gone"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.any_contains("gone.wav"));
    EXPECT_EQ(bank.play("never_named"), nullptr);
    EXPECT_EQ(bank.playing(), std::vector<std::string>{"knock"});
}

TEST_F(SoundFiles, ABurstTakesOverTheOldestVoiceOfTheSoundThenOfTheBankButNeverOtherPlayers) {
    SoundBank bank(device, "SFX", {.per_sound = 2, .total = 3});
    for (const char* name : {"a", "b", "c"}) bank.add(name, write(name, 5.0));
    AudioPlayer music(device);
    music.set_clip(std::make_shared<const AudioClip>(1, 1000, std::vector<int16_t>(5000, 1)));
    music.play();

    AudioPlayer* first = bank.play("a");
    // Time passes between the plays so that the two voices differ in age, which decides the one to
    // take over.
    device.update(0.1);
    AudioPlayer* second = bank.play("a");
    device.update(0.1);
    EXPECT_NE(first, second);
    EXPECT_EQ(bank.play("a"), first);  // past the cap of the sound: its oldest voice restarts
    EXPECT_DOUBLE_EQ(first->position(), 0.0);
    EXPECT_EQ(bank.playing_voices("a"), 2);

    AudioPlayer* b = bank.play("b");
    EXPECT_NE(b, first);
    EXPECT_NE(b, second);
    // Playing a, a and b here: first was restarted after second began, so second is the oldest of
    // the three voices and goes to c.
    EXPECT_EQ(bank.play("c"), second);  // past the cap of the bank: the oldest voice of all
    EXPECT_EQ(bank.playing_voices(), 3);
    EXPECT_EQ(bank.playing(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(bank.last_voice("a"), first);

    for (int i = 0; i < 50; ++i) bank.play(i % 2 ? "b" : "c");
    EXPECT_EQ(bank.playing_voices(), 3);
    EXPECT_TRUE(music.is_playing());

    bank.stop_all();
    EXPECT_EQ(bank.playing_voices(), 0);
    EXPECT_TRUE(music.is_playing());
}

}  // namespace
