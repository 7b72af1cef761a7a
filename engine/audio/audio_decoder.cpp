#include "engine/audio/audio_decoder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_file.h"

namespace engine {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return nullptr;
    }
    char magic[4] = {};
    in.read(magic, 4);
    if (in.gcount() == 4 && std::memcmp(magic, "OggS", 4) == 0) {
        in.close();
        return VorbisDecoder::open(path, error);
    }
    in.seekg(0);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    std::optional<AudioClip> clip = WavFile::decode(bytes, error);
    if (!clip) return nullptr;
    return std::make_unique<ClipDecoder>(std::make_shared<const AudioClip>(std::move(*clip)));
}

}  // namespace engine
