#include "engine/audio/clip_decoder.h"

#include <algorithm>

namespace engine {

std::size_t ClipDecoder::read(int16_t* out, std::size_t frames) {
    std::size_t n = std::min(frames, total_frames() - _frame);
    const int16_t* from = _clip->samples().data() + _frame * channels();
    std::copy(from, from + n * channels(), out);
    _frame += n;
    return n;
}

bool ClipDecoder::seek(std::size_t frame) {
    if (frame > total_frames()) return false;
    _frame = frame;
    return true;
}

}  // namespace engine
