/*
 * Picks a decoder from a file's content and hands it back through the common interface. The size
 * is checked before anything is read, then the first four bytes decide. Ogg data goes to a decoder
 * opened on the path; anything else is read whole, decoded as WAV and served from memory by a
 * `ClipDecoder`.
 */
#include "engine/audio/audio_decoder.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_file.h"
#include "engine/io/files.h"

namespace engine {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path, std::string& error) {
    // Only a regular file ends: a link to a device or a pipe would be read forever.
    std::optional<std::uintmax_t> size = Files::size(path);
    if (!size) {
        error = Files::exists(path) ? "it is not a regular file" : "it does not exist";
        return nullptr;
    }
    // The limit is inclusive: a file of exactly 67108864 bytes (64 << 20) passes.
    if (*size > MAX_FILE_BYTES) {
        error = "it is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return nullptr;
    }
    char magic[4] = {};
    in.read(magic, 4);
    // A file shorter than four bytes fails the count test and is left to the WAV path.
    if (in.gcount() == 4 && std::memcmp(magic, "OggS", 4) == 0) {
        in.close();
        return VorbisDecoder::open(path, error);
    }
    in.close();
    std::optional<Bytes> bytes = Files::read(path, MAX_FILE_BYTES, error);
    if (!bytes) return nullptr;
    std::optional<AudioClip> clip = WavFile::decode(*bytes, error);
    if (!clip) return nullptr;
    return std::make_unique<ClipDecoder>(std::make_shared<const AudioClip>(std::move(*clip)));
}

}  // namespace engine
