// Any bytes decoded as a sound file: a clip or a reason, never a crash.

#include "engine/audio/wav_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::WavFile::decode({data, size}, error);
    return 0;
}
