/*
 * Copies whole interleaved frames from the shared clip at a cursor that read advances and seek
 * moves.
 */
#include "engine/audio/clip_decoder.h"

#include <algorithm>

namespace engine {

std::size_t ClipDecoder::read(int16_t* out, std::size_t frames) {
    // seek keeps frame_ within the total, so this cannot wrap; at the end it gives 0.
    std::size_t n = std::min(frames, total_frames() - frame_);
    const int16_t* from = clip_->samples().data() + frame_ * channels();
    std::copy(from, from + n * channels(), out);
    frame_ += n;
    return n;
}

bool ClipDecoder::seek(std::size_t frame) {
    if (frame > total_frames()) return false;
    frame_ = frame;
    return true;
}

}  // namespace engine
