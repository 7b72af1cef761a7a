/*
 * Encodes float tracks into a complete Ogg Vorbis file held in memory. Samples go in chunks to the
 * Vorbis analyser, which gives blocks; blocks become packets, the Ogg stream gathers packets into
 * pages, and append_page copies each page to the result. The three header packets must come first,
 * and a chunk of zero frames closes the input.
 */
#include "tools/sound_gen/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace sound_gen {

namespace {

// A fixed stream serial number: the file's bytes depend on nothing but the track.
constexpr int SERIAL = 0x5eed;
constexpr long CHUNK = 4096;

// Copies at once, because a page only points into memory of the stream, which later calls reuse.
void append_page(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encode_ogg(const std::vector<Track>& channels, float quality) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    const int count = int(channels.size());
    // The count is tested first, so an empty list never reaches the encoder or channels.front()
    // below.
    if (count == 0 || vorbis_encode_init_vbr(&info, count, RATE, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, SERIAL);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // Flushing here ends the header pages, since Vorbis requires audio data to begin on a fresh
    // page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    std::size_t frames = channels.front().samples.size();
    for (const Track& channel : channels) frames = std::min(frames, channel.samples.size());
    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        // 10000 frames go as 4096, 4096, 1808 and then 0; an empty track starts with 0 and passes
        // through the loop once.
        long n = long(std::min<std::size_t>(CHUNK, frames - at));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (int c = 0; c < count; ++c) {
                const std::vector<float>& from = channels[std::size_t(c)].samples;
                std::copy(from.begin() + long(at), from.begin() + long(at) + n, buffer[c]);
            }
            at += std::size_t(n);
        }
        vorbis_analysis_wrote(&dsp, int(n));  // 0 marks the end of the input
        // The analyser holds samples back for overlapping blocks, so one chunk may yield no block
        // or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append_page(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    // The info goes last because the encoder state refers to it until that state is cleared.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace sound_gen
