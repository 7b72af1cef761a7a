/*
 * Checks WavFile on files built in memory: sample_file() encodes a known clip, and the tests
 * decode the bytes as they are or after changing them at fixed offsets. decode() reports failure
 * through an empty optional and a reason in its error argument, and the tests look at both. The
 * last test goes through AudioClip::load() and a file on disk, where the reason is expected in the
 * log instead.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "tests/engine/audio/log_lines.h"

using engine::AudioClip;
using engine::WavFile;

namespace {

// Gives 100 frames of a ramp: mono runs from -15000 to 99 * 300 - 15000 = 14700. Stereo has 200
// samples and climbs to 44700, which the cast to int16_t wraps to -20836.
std::vector<uint8_t> sample_file(int channels = 1) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 100 * channels; ++i) samples.push_back(int16_t(i * 300 - 15000));
    return WavFile::encode(AudioClip(channels, 22050, samples));
}

// Stores the low byte first, as WAV does; at + 1 must lie inside the buffer.
void put_u16(std::vector<uint8_t>& b, std::size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

}  // namespace

TEST(WavFile, RoundTripsMonoAndStereo) {
    for (int channels : {1, 2}) {
        std::vector<uint8_t> bytes = sample_file(channels);
        std::string error;
        std::optional<AudioClip> clip = WavFile::decode(bytes, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->sample_rate(), 22050);
        EXPECT_EQ(clip->frames(), 100u);
        EXPECT_EQ(clip->samples().front(), -15000);
        EXPECT_EQ(clip->samples()[99], int16_t(99 * 300 - 15000));
    }
}

TEST(WavFile, SkipsUnknownChunksIncludingOddPadding) {
    std::vector<uint8_t> bytes = sample_file();
    // A 3-byte "LIST" chunk (padded to 4) between the header and "fmt ".
    std::vector<uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 12 is just past "RIFF", the size and "WAVE". The RIFF size is not raised for the 12
    // added bytes, and decoding is still expected to work.
    bytes.insert(bytes.begin() + 12, extra.begin(), extra.end());
    std::string error;
    std::optional<AudioClip> clip = WavFile::decode(bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 100u);
}

TEST(WavFile, RefusesBrokenAndUnsupportedFiles) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    // Offsets follow the 44-byte header of a plain PCM file: 20 format, 22 channels, 24 rate, 34
    // bits, 40 data size. A size of 199 is odd and so splits a 2-byte mono frame, 36 bytes end
    // right after the "fmt " chunk, and an x at 12 hides "fmt " so that the data comes first.
    const std::vector<Case> cases = {
        {"cut in the data", [](auto& b) { b.resize(b.size() - 50); }, "truncated"},
        {"data size inside a frame", [](auto& b) { put_u16(b, 40, 199); }, "inside a frame"},
        {"cut in the header", [](auto& b) { b.resize(30); }, "truncated"},
        {"empty", [](auto& b) { b.clear(); }, "it is an empty file, not a RIFF WAVE sound"},
        {"cut in the RIFF header", [](auto& b) { b.resize(10); }, "a truncated RIFF file"},
        {"not WAVE", [](auto& b) { std::memcpy(&b[8], "WEBP", 4); }, "the kind \"WEBP\""},
        {"a picture", [](auto& b) { std::memcpy(&b[0], "\x89PNG", 4); }, "a PNG picture"},
        {"a text",
         [](auto& b) {
             b.assign({'h', 'i', '\n'});
         },
         "it is text, not"},
        {"an Ogg stream", [](auto& b) { std::memcpy(&b[0], "OggS", 4); }, "an Ogg stream"},
        {"8-bit", [](auto& b) { put_u16(b, 34, 8); }, "8-bit"},
        {"three channels", [](auto& b) { put_u16(b, 22, 3); }, "3 channels"},
        {"float samples", [](auto& b) { put_u16(b, 20, 3); }, "not PCM"},
        {"zero rate", [](auto& b) { b[24] = b[25] = b[26] = b[27] = 0; }, "corrupt"},
        {"no data chunk", [](auto& b) { b.resize(36); }, "no data"},
        {"data before format", [](auto& b) { b[12] = 'x'; }, "before its format"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = sample_file();
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(WavFile::decode(bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(AudioClip, LoadingATruncatedFileFailsWithALogLine) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "audio_truncated.wav";
    std::vector<uint8_t> bytes = sample_file();
    // The header still promises 200 data bytes while 193 are left.
    bytes.resize(bytes.size() - 7);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    LogLines log;
    EXPECT_EQ(AudioClip::load(path.string()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("audio_truncated.wav"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("truncated"), std::string::npos) << log.lines[0];
    EXPECT_EQ(AudioClip::load((path.string() + ".missing")), nullptr);
    EXPECT_TRUE(log.any_contains(".missing"));
    std::filesystem::remove(path);
}
