/*
 * Decodes the file on the first query and forwards to that decoder from then on.
 */
#include "engine/audio/lazy_clip_decoder.h"

namespace engine {

ClipDecoder& LazyClipDecoder::_decoded() const {
    if (!_clip) {
        std::shared_ptr<const AudioClip> clip = AudioClip::load(_path);
        // An empty clip fills in after a failed load, so the file is not tried again.
        _clip = std::make_unique<ClipDecoder>(clip ? std::move(clip)
                                                   : std::make_shared<const AudioClip>());
    }
    return *_clip;
}

}  // namespace engine
