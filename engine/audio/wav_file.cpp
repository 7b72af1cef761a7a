/*
 * Converts between 16-bit PCM RIFF WAVE bytes and an AudioClip. decode checks the 12-byte header,
 * then walks the chunks and skips those it does not use: read_format vets the format chunk, and
 * the first data chunk ends the walk with a clip. Each refusal leaves its reason in error, with
 * kind_of describing a file whose header is wrong. encode writes one format chunk and one data
 * chunk.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine {

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr uint32_t MAX_SAMPLE_RATE = 384000;

// Builds the little-endian value byte by byte, so neither the host's byte order nor the alignment
// of p matters: 0x44 0xAC gives 0xAC44, which is 44100. The caller must have checked that the
// bytes exist.
uint16_t read_u16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t read_u32(const uint8_t* p) {
    // The casts keep the shifts unsigned; a top byte of 0x80 or more would otherwise reach the
    // sign bit of an int.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put_tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

bool starts_with(std::span<const uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() &&
           std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// What a file that is not a WAV sound is, from its first bytes, so a wrong file in the sounds
// folder is named by what it really is.
std::string kind_of(std::span<const uint8_t> bytes) {
    static const std::pair<std::string_view, const char*> MAGIC[] = {
        {"\x89PNG", "a PNG picture"},      {"\xff\xd8\xff", "a JPEG picture"},
        {"GIF8", "a GIF picture"},         {"OggS", "an Ogg stream"},
        {"fLaC", "a FLAC sound"},          {"ID3", "an MP3 sound"},
        {"\x1f\x8b", "gzip data"},         {"PK\x03\x04", "a ZIP archive"},
        {"RIFF", "a truncated RIFF file"},
    };
    if (bytes.empty()) return "an empty file";
    if (starts_with(bytes, "RIFF") && bytes.size() >= 12) {
        std::string kind(reinterpret_cast<const char*>(bytes.data()) + 8, 4);
        // isprint is undefined for negative values, which a plain char may hold, hence the cast.
        if (std::all_of(kind.begin(), kind.end(), [](char c) { return std::isprint(uint8_t(c)); }))
            return "a RIFF file of the kind \"" + kind + "\"";
        return "a RIFF file of no known kind";
    }
    // A file starting with RIFF gets this far only when it is shorter than 12 bytes; longer ones
    // have returned above.
    for (const auto& [magic, kind] : MAGIC)
        if (starts_with(bytes, magic)) return kind;
    // Judges by the first 512 bytes at most. Bytes of 0x80 and up pass, so UTF-8 counts as text.
    bool text =
        std::all_of(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 512),
                    [](uint8_t b) { return b >= 0x20 || b == '\n' || b == '\r' || b == '\t'; });
    return text ? "text" : "data of no known kind";
}

// Written by read_format only on success, when channels is 1 or 2, so decode can divide by the
// frame size.
struct Format {
    uint16_t channels = 0;
    uint32_t sample_rate = 0;
};

// Checks a "fmt " chunk; on success fills `format`.
bool read_format(const uint8_t* p, uint32_t size, Format& format, std::string& error) {
    // The reads below reach offset 15, so 16 bytes must be there.
    if (size < 16) {
        error = "its format chunk is too short";
        return false;
    }
    uint16_t tag = read_u16(p);
    uint16_t channels = read_u16(p + 2);
    uint32_t rate = read_u32(p + 4);
    uint16_t block_align = read_u16(p + 12);
    uint16_t bits = read_u16(p + 14);
    // The extensible form keeps the real format tag in the first two bytes of the GUID at offset
    // 24, so the check below sees that tag instead.
    if (tag == FORMAT_EXTENSIBLE && size >= 40) tag = read_u16(p + 24);  // the sub-format GUID
    if (tag != FORMAT_PCM) {
        error = "it is not PCM (format " + std::to_string(tag) + ")";
        return false;
    }
    if (bits != 16) {
        error = "it has " + std::to_string(bits) + "-bit samples, not 16-bit";
        return false;
    }
    if (channels != 1 && channels != 2) {
        error = "it has " + std::to_string(channels) + " channels, not 1 or 2";
        return false;
    }
    // A frame holds one 2-byte sample per channel, so block_align must be 2 for mono and 4 for
    // stereo.
    if (rate == 0 || rate > MAX_SAMPLE_RATE || block_align != channels * 2) {
        error = "its format chunk is corrupt";
        return false;
    }
    format = {channels, rate};
    return true;
}

}  // namespace

std::optional<AudioClip> WavFile::decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "it is " + kind_of(bytes) + ", not a RIFF WAVE sound";
        return std::nullopt;
    }
    Format format;
    bool have_format = false;
    std::size_t at = 12;
    // Needs a whole 8-byte chunk header; fewer stray bytes at the end are ignored. An odd last
    // chunk with no pad byte puts at one past the end, which also stops the loop.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint64_t size = read_u32(chunk + 4);
        const uint8_t* body = chunk + 8;
        uint64_t left = bytes.size() - at - 8;
        // Past this check, every read of body up to size stays inside bytes.
        if (size > left) {
            error = "it is truncated (a chunk runs past the end of the file)";
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!read_format(body, uint32_t(size), format, error)) return std::nullopt;
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!have_format) {
                error = "its data comes before its format";
                return std::nullopt;
            }
            // A stereo frame is 4 bytes: a size of 10 is refused, while 12 gives 3 frames, or 6
            // samples.
            if (size % (format.channels * 2) != 0) {
                error = "it is truncated (its data ends inside a frame)";
                return std::nullopt;
            }
            std::vector<int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = int16_t(read_u16(body + 2 * i));
            return AudioClip(format.channels, int(format.sample_rate), std::move(samples));
        }
        // A 5-byte chunk moves at by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    error = have_format ? "it has no data chunk" : "it has no format chunk";
    return std::nullopt;
}

std::vector<uint8_t> WavFile::encode(const AudioClip& clip) {
    const uint32_t data_size = uint32_t(clip.samples().size() * 2);
    const uint16_t channels = uint16_t(clip.channels());
    const uint32_t rate = uint32_t(clip.sample_rate());
    std::vector<uint8_t> out;
    out.reserve(44 + data_size);
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8, plus the data.
    put_u32(out, 36 + data_size);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, FORMAT_PCM);
    put_u16(out, channels);
    put_u32(out, rate);
    // Bytes per second: 44100 Hz stereo gives 176400.
    put_u32(out, rate * channels * 2);
    put_u16(out, uint16_t(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_size);
    // 16-bit samples make the data length even, so no pad byte has to follow.
    for (int16_t s : clip.samples()) put_u16(out, uint16_t(s));
    return out;
}

}  // namespace engine
