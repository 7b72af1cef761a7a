/*
 * Opens a Vorbis file, takes its format and length once, then decodes 16-bit interleaved samples
 * on demand. open_ records whether file_ holds library state, so the destructor releases it after
 * a refusal in open as well as after normal use.
 */
#include "engine/audio/vorbis_decoder.h"

#include <algorithm>

namespace engine {

VorbisDecoder::~VorbisDecoder() {
    if (open_) ov_clear(&file_);
}

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(const std::string& path, std::string& error) {
    std::unique_ptr<VorbisDecoder> d(new VorbisDecoder());
    int status = ov_fopen(path.c_str(), &d->file_);
    if (status != 0) {
        error = "it is not a readable OGG Vorbis file (" + std::to_string(status) + ")";
        return nullptr;
    }
    d->open_ = true;
    const vorbis_info* info = ov_info(&d->file_, -1);
    ogg_int64_t total = ov_pcm_total(&d->file_, -1);
    if (!info || total < 0 || ov_seekable(&d->file_) == 0) {
        error = "its length cannot be read";
        return nullptr;
    }
    if (info->channels != 1 && info->channels != 2) {
        error = "it has " + std::to_string(info->channels) + " channels, not 1 or 2";
        return nullptr;
    }
    d->channels_ = info->channels;
    d->sample_rate_ = int(info->rate);
    d->frames_ = std::size_t(total);
    return d;
}

std::size_t VorbisDecoder::read(int16_t* out, std::size_t frames) {
    // Two bytes per sample: a stereo frame takes 4, so 1000 frames ask for 4000 bytes.
    const std::size_t frame_bytes = std::size_t(channels_) * 2;
    char* bytes = reinterpret_cast<char*>(out);
    std::size_t want = frames * frame_bytes;
    std::size_t got = 0;
    // ov_read may return less than asked, so it is called until the request is filled or the
    // stream stops. The 65536-byte cap keeps the length within an int.
    while (got < want) {
        int section = 0;
        long n = ov_read(&file_, bytes + got, int(std::min<std::size_t>(want - got, 1 << 16)),
                         /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream; the next read goes on after it
        // 0 is the end of the stream and other negative values are errors; both end in a short
        // count.
        if (n <= 0) break;
        got += std::size_t(n);
    }
    return got / frame_bytes;
}

bool VorbisDecoder::seek(std::size_t frame) {
    if (frame > frames_) return false;
    return ov_pcm_seek(&file_, ogg_int64_t(frame)) == 0;
}

}  // namespace engine
