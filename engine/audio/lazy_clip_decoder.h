#pragma once
// Reads frames out of a sound file held in memory whole, decoded only the first time anything
// about the sound is asked: a game that names many short sounds pays at start-up for none of
// them, and later only for those it plays.

#include <memory>
#include <string>

#include "engine/audio/clip_decoder.h"

namespace engine {

class LazyClipDecoder : public AudioDecoder {
public:
    /// A file that cannot be read, once asked for, is an empty sound, with a log line naming it.
    explicit LazyClipDecoder(std::string path) : _path(std::move(path)) {}

    int channels() const override { return _decoded().channels(); }
    int sample_rate() const override { return _decoded().sample_rate(); }
    std::size_t total_frames() const override { return _decoded().total_frames(); }
    std::size_t read(int16_t* out, std::size_t frames) override {
        return _decoded().read(out, frames);
    }
    bool seek(std::size_t frame) override { return _decoded().seek(frame); }

private:
    ClipDecoder& _decoded() const;

    std::string _path;
    mutable std::unique_ptr<ClipDecoder> _clip;
};

}  // namespace engine
