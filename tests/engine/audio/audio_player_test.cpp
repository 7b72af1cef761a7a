/*
 * Drives audio players through a device that has no output, where time moves just by
 * `device.update(seconds)`, so positions can be checked exactly. Players are built on a device,
 * given a clip or a stream, and then played; the device advances them together and supplies the
 * bus gains. The last test repeats the main calls on a real output, whose clock the test does not
 * control, and so checks ranges instead. It ends by closing that output to see the state carried
 * over.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/audio/decibels.h"
#include "engine/audio/wav_file.h"
#include "engine/io/content_folder.h"
#include "tests/engine/audio/log_lines.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioPlayer;
using engine::AudioState;

namespace {

// A clip of `seconds` of a quiet ramp at 1 kHz, so lengths are easy to read.
std::shared_ptr<const AudioClip> clip_of(double seconds) {
    // One sample lasts a millisecond: `clip_of(0.5)` holds 500 of them.
    std::vector<int16_t> samples(std::size_t(seconds * 1000));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(i % 100);
    return std::make_shared<const AudioClip>(1, 1000, std::move(samples));
}

// Opens the device with no output before each test. `open` returns false here although the device
// stays usable, since its result tells whether there is an output.
struct SilentDevice : testing::Test {
    void SetUp() override {
        LogLines log;
        EXPECT_FALSE(device.open(/*use_output=*/false));
        // The lines are copied out because the capture object ends with this function.
        opening_log = log.lines;
    }
    AudioDevice device;
    std::vector<std::string> opening_log;
};

}  // namespace

TEST_F(SilentDevice, SaysOnceThatItIsSilent) {
    EXPECT_FALSE(device.has_output());
    ASSERT_EQ(opening_log.size(), 1u);
    EXPECT_NE(opening_log[0].find("silently"), std::string::npos) << opening_log[0];
}

// The steps build on one another: 0.25 s at normal pitch, then 0.25 s at double pitch, bring the
// position to 0.75.
TEST_F(SilentDevice, OneShotKeepsItsClockThenStops) {
    AudioPlayer p(device);
    p.set_clip(clip_of(1.0));
    EXPECT_EQ(p.state(), AudioState::STOPPED);
    EXPECT_DOUBLE_EQ(p.length(), 1.0);

    p.play();
    EXPECT_TRUE(p.is_playing());
    device.update(0.25);
    EXPECT_NEAR(p.position(), 0.25, 1e-9);

    p.set_pitch(2.0f);  // twice the rate runs through the sound twice as fast
    device.update(0.25);
    EXPECT_NEAR(p.position(), 0.75, 1e-9);

    p.set_paused(true);
    // A long step while paused must not move the clock, or the sound would be over on resuming.
    device.update(10.0);
    EXPECT_EQ(p.state(), AudioState::PAUSED);
    EXPECT_NEAR(p.position(), 0.75, 1e-9);

    p.set_paused(false);
    // The pitch is still 2, so 0.2 s adds 0.4 and passes the end at 1.0. The player stops and its
    // position returns to 0 instead of resting at the end.
    device.update(0.2);
    EXPECT_EQ(p.state(), AudioState::STOPPED);
    EXPECT_EQ(p.position(), 0.0);

    p.set_paused(true);  // pausing a stopped player does not make it paused
    EXPECT_EQ(p.state(), AudioState::STOPPED);
}

TEST_F(SilentDevice, StartPositionsAndLoops) {
    struct Case {
        bool loop;
        double from, advance;
        AudioState state;
        double position;
    };
    // The clip is 1 s long. Loops keep the remainder: 0.5 + 0.75 = 1.25 gives 0.25. A one-shot
    // that lands exactly on its end, 0.5 + 0.5, already counts as stopped, and a negative start
    // begins at 0.
    for (auto [loop, from, advance, state, position] : std::vector<Case>{
             {true, 0.5, 0.75, AudioState::PLAYING, 0.25},
             {true, 2.25, 0.0, AudioState::PLAYING, 0.25},  // a start past the end wraps
             {true, 0.0, 3.5, AudioState::PLAYING, 0.5},
             {false, 0.5, 0.25, AudioState::PLAYING, 0.75},
             {false, 0.5, 0.5, AudioState::STOPPED, 0.0},
             {false, 1.5, 0.0, AudioState::STOPPED, 0.0},  // a one-shot past its end plays nothing
             {false, -1.0, 0.1, AudioState::PLAYING, 0.1},
         }) {
        AudioPlayer p(device);
        p.set_clip(clip_of(1.0));
        p.set_loop(loop);
        p.play(from);
        device.update(advance);
        EXPECT_EQ(p.state(), state) << loop << " from " << from << " +" << advance;
        EXPECT_NEAR(p.position(), position, 1e-9) << loop << " from " << from << " +" << advance;
    }
}

TEST_F(SilentDevice, SeveralPlayAtOnceAndReplayRestarts) {
    AudioPlayer music(device), sound(device), empty(device);
    music.set_clip(clip_of(30.0));
    music.set_loop(true);
    sound.set_clip(clip_of(0.5));
    music.play(12.0);
    sound.play();
    empty.play();
    EXPECT_EQ(empty.state(), AudioState::STOPPED) << "a player with no sound stays stopped";
    device.update(0.3);
    sound.play();  // a sound already playing starts again
    device.update(0.1);
    // The looped player gets both steps, 12 + 0.3 + 0.1. The restarted one keeps just the last
    // 0.1; without the restart it would stand at 0.4.
    EXPECT_NEAR(music.position(), 12.4, 1e-9);
    EXPECT_NEAR(sound.position(), 0.1, 1e-9);
    // Taking the clip away stops this player and leaves the others on the device running.
    sound.set_clip(nullptr);
    EXPECT_EQ(sound.state(), AudioState::STOPPED);
    EXPECT_TRUE(music.is_playing());
}

TEST_F(SilentDevice, EffectiveGainIsVolumeTimesBusTimesMaster) {
    ASSERT_TRUE(device.add_bus("Music"));
    AudioPlayer p(device);
    p.set_bus("Music");
    p.set_volume(0.5f);
    EXPECT_NEAR(p.volume_db(), -6.0206f, 1e-3f);
    ASSERT_TRUE(device.set_bus_volume_db("Music", -6.0206f));
    ASSERT_TRUE(device.set_bus_volume_db("Master", -6.0206f));
    // Three halves multiply: 0.5 for the player, 0.5 for its bus and 0.5 for master give 0.125.
    EXPECT_NEAR(p.effective_gain(), 0.125f, 1e-4f);

    ASSERT_TRUE(device.set_bus_volume_db("Music", engine::SILENT_DB));
    EXPECT_EQ(p.effective_gain(), 0.0f);
    EXPECT_FALSE(device.set_bus_volume_db("Nowhere", 0.0f));

    // Linear volume and decibels are two ways to set one value, so silence set in decibels reads
    // back as exactly 0.
    p.set_volume_db(engine::SILENT_DB);
    EXPECT_EQ(p.volume(), 0.0f);
}

TEST_F(SilentDevice, StreamsAWavFileAndRefusesAMissingOne) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "audio_stream_test.wav";
    std::vector<uint8_t> bytes = engine::WavFile::encode(*clip_of(2.0));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the player opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    AudioPlayer p(device);
    ASSERT_TRUE(p.open_stream(path.string()));
    EXPECT_DOUBLE_EQ(p.length(), 2.0);
    p.set_loop(true);
    p.play(1.5);
    device.update(1.0);
    // 1.5 + 1.0 passes the 2 s end, so the looped stream stands at 0.5, just as a clip would.
    EXPECT_NEAR(p.position(), 0.5, 1e-9);

    LogLines log;
    EXPECT_FALSE(p.open_stream(path.string() + ".missing"));
    EXPECT_TRUE(log.any_contains(".missing"));
    // A failed open does not fall back to the earlier stream: the player, which was playing, ends
    // up stopped with no sound.
    EXPECT_FALSE(p.has_sound());
    EXPECT_EQ(p.state(), AudioState::STOPPED);
    std::filesystem::remove(path);
}

TEST_F(SilentDevice, PlayersOutliveTheirDevice) {
    auto owned = std::make_unique<AudioDevice>();
    AudioPlayer p(*owned);
    p.set_clip(clip_of(1.0));
    // The device goes first on purpose. The player must not reach into it afterwards, and with no
    // buses left its gain is its own volume alone.
    owned.reset();
    p.set_volume(0.5f);
    EXPECT_NEAR(p.effective_gain(), 0.5f, 1e-6f);
}

// Under the tests' null output driver an output opens; the same calls then drive OpenAL.
TEST(AudioOutput, PlaysStopsAndSeeksThroughOpenAL) {
    AudioDevice device;
    bool opened = device.open();
    // A machine without sound hardware is no failure, so the test is skipped there.
    if (!opened) GTEST_SKIP() << "no audio output on this machine";

    AudioPlayer music(device), sound(device);
    music.set_clip(clip_of(20.0));
    music.set_loop(true);
    // Starts half a second before the end of a 20 s loop, so it may wrap during the test; its
    // position is therefore checked against the whole length.
    music.play(19.5);
    sound.set_clip(clip_of(5.0));
    sound.play(1.0);
    device.update(0.0);
    EXPECT_TRUE(music.is_playing());
    EXPECT_TRUE(sound.is_playing());
    // The output runs on its own clock, so only a window around the start is certain.
    EXPECT_GE(sound.position(), 1.0);
    EXPECT_LT(sound.position(), 3.0);
    EXPECT_GE(music.position(), 0.0);
    EXPECT_LT(music.position(), 20.0);

    music.set_paused(true);
    // Once paused, the position must hold exactly, even though the output's clock runs on. The
    // value is used again after the device closes.
    double paused_at = music.position();
    device.update(0.0);
    EXPECT_EQ(music.state(), AudioState::PAUSED);
    EXPECT_DOUBLE_EQ(music.position(), paused_at);

    sound.stop();
    EXPECT_EQ(sound.state(), AudioState::STOPPED);
    EXPECT_EQ(sound.position(), 0.0);

    // A Vorbis stream fed into the output's buffers.
    AudioPlayer stream(device);
    ASSERT_TRUE(
        stream.open_stream(engine::ContentFolder::file("sounds/music/table_song.ogg").string()));
    stream.set_loop(true);
    // Starting 0.05 s before the end makes the stream wrap almost at once, so the loop has to
    // carry on from the start of the file.
    stream.play(stream.length() - 0.05);
    device.update(0.0);
    EXPECT_TRUE(stream.is_playing());
    EXPECT_LT(stream.position(), stream.length());

    // Closing the output mid-sound carries on silently from where it was.
    device.close();
    // The player was paused when the output closed, so both its state and its position must
    // survive the change.
    EXPECT_EQ(music.state(), AudioState::PAUSED);
    EXPECT_NEAR(music.position(), paused_at, 1e-9);
}
