/*
 * Plays one decoder's sound in either of two modes, chosen by whether `source_` is non-zero. With
 * an OpenAL source, a small set of buffers is filled from the decoder, and `queued_` records which
 * frames each waiting buffer holds. Without one, `silent_position_` moves on by the time passed to
 * `_update`. `state_` serves both modes, and `acquire_output` and `release_output` carry the
 * position across when the output opens or closes. `play` does the first fill; after that
 * `_update` has to keep running to recycle played buffers.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/decibels.h"
#include "engine/audio/open_al.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Four buffers of 8192 frames hold about 0.75 s at 44.1 kHz: enough to ride out a slow frame
// even at a raised pitch, short enough that a seek is heard at once.
constexpr int BUFFER_COUNT = 4;
constexpr std::size_t BUFFER_FRAMES = 8192;
// OpenAL accepts only a pitch above zero, so `set_pitch` raises lower values to this floor.
constexpr float MIN_PITCH = 0.01f;
// OpenAL caps a source's gain at 1 unless told otherwise; callers may boost a quiet sound.
constexpr float MAX_GAIN = 16.0f;

}  // namespace

AudioPlayer::AudioPlayer(AudioDevice& device) : device_(&device) {
    device._attach(this);
}

// `device_` is null when the device was destroyed first, so the two may go in either order.
AudioPlayer::~AudioPlayer() {
    if (device_) device_->_detach(this);
}

void AudioPlayer::set_clip(std::shared_ptr<const AudioClip> clip) {
    set_decoder(clip ? std::make_unique<ClipDecoder>(std::move(clip)) : nullptr);
}

bool AudioPlayer::open_stream(const std::string& path) {
    std::string error;
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(path, error);
    if (!decoder) Log::error("Cannot stream sound [%s]: %s", path, error);
    // The decoder is replaced even when opening failed, so the earlier sound is dropped and
    // `has_sound` reports on the new file.
    set_decoder(std::move(decoder));
    return has_sound();
}

void AudioPlayer::set_decoder(std::unique_ptr<AudioDecoder> decoder) {
    // Stopping first empties the queue, whose pieces hold frame numbers of the old decoder.
    stop();
    decoder_ = std::move(decoder);
}

double AudioPlayer::length() const {
    if (!decoder_ || decoder_->sample_rate() <= 0) return 0.0;
    return double(decoder_->total_frames()) / decoder_->sample_rate();
}

void AudioPlayer::play(double from_seconds) {
    stop();
    double len = length();
    if (!decoder_ || len <= 0.0) return;
    double from = std::max(0.0, from_seconds);
    // A looping start wraps into the sound: 7.5 s into a 3 s loop starts at 1.5 s. Without
    // looping, a start at or past the end leaves the player stopped.
    if (loop_) from = std::fmod(from, len);
    if (from >= len) return;
    state_ = AudioState::PLAYING;
    silent_position_ = from;
    if (!source_) return;
    read_frame_ = std::min(decoder_->total_frames(), std::size_t(from * decoder_->sample_rate()));
    // A failed seek counts as the decoder being done, so `_feed` queues nothing.
    decoder_done_ = !decoder_->seek(read_frame_);
    _feed();
    al().alSourcePlay(source_);
}

void AudioPlayer::stop() {
    state_ = AudioState::STOPPED;
    silent_position_ = 0.0;
    if (source_) clear_queue();
}

void AudioPlayer::set_paused(bool paused) {
    if (state_ == AudioState::STOPPED) return;
    state_ = paused ? AudioState::PAUSED : AudioState::PLAYING;
    if (!source_) return;
    if (paused)
        al().alSourcePause(source_);
    else
        al().alSourcePlay(source_);
}

AudioState AudioPlayer::state() const {
    // A one-shot that has played out reads as stopped before the next update notices.
    if (state_ == AudioState::PLAYING && source_ && output_finished()) return AudioState::STOPPED;
    return state_;
}

// OpenAL counts the offset from the start of the queue, so the pieces are walked until the one
// containing it. A piece may run over a loop's end, hence the final modulo: in a sound of 10000
// frames, offset 3000 into a piece starting at 8192 gives 11192, which is frame 1192. An offset
// beyond the queue falls back to `read_frame_`.
double AudioPlayer::position() const {
    if (state() == AudioState::STOPPED || !decoder_) return 0.0;
    if (!source_) return silent_position_;
    ALint offset = 0;
    al().alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    std::size_t frame = read_frame_;
    std::size_t left = std::size_t(std::max(0, offset));
    for (const Piece& piece : queued_) {
        if (left < piece.frames) {
            frame = piece.start_frame + left;
            break;
        }
        left -= piece.frames;
    }
    std::size_t total = decoder_->total_frames();
    if (total > 0) frame %= total;
    return double(frame) / decoder_->sample_rate();
}

void AudioPlayer::set_pitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::max(pitch, MIN_PITCH) : 1.0f;
    if (source_) al().alSourcef(source_, AL_PITCH, pitch_);
}

void AudioPlayer::set_volume_db(float volume_db) {
    // NaN is turned into silence so that it never reaches the source as a gain.
    volume_db_ = std::isnan(volume_db) ? SILENT_DB : volume_db;
    apply_gain();
}

void AudioPlayer::set_volume(float gain) {
    set_volume_db(gain_to_db(gain));
}

float AudioPlayer::volume() const {
    return db_to_gain(volume_db_);
}

void AudioPlayer::set_bus(std::string_view bus) {
    bus_ = std::string(bus);
    apply_gain();
}

float AudioPlayer::effective_gain() const {
    // A player whose device is gone has no bus to ask and keeps its own volume alone.
    return volume() * (device_ ? device_->bus_gain(bus_) : 1.0f);
}

void AudioPlayer::apply_gain() {
    if (source_) al().alSourcef(source_, AL_GAIN, effective_gain());
}

void AudioPlayer::acquire_output() {
    if (source_) return;
    // Clears any error left by an earlier call, so the checks below see only what happens here.
    al().alGetError();
    al().alGenSources(1, &source_);
    if (al().alGetError() != AL_NO_ERROR) {
        Log::error("Cannot make an audio source: this player stays silent");
        source_ = 0;
        return;
    }
    buffers_.assign(BUFFER_COUNT, 0);
    al().alGenBuffers(BUFFER_COUNT, buffers_.data());
    if (al().alGetError() != AL_NO_ERROR) {
        Log::error("Cannot make audio buffers: this player stays silent");
        // A source without buffers is of no use; giving it back and zeroing `source_` leaves the
        // player on the silent clock.
        al().alDeleteSources(1, &source_);
        source_ = 0;
        buffers_.clear();
        return;
    }
    idle_buffers_ = buffers_;
    // Sounds are heard as flat stereo, never placed in space.
    al().alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    al().alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    al().alSourcef(source_, AL_MAX_GAIN, MAX_GAIN);
    al().alSourcef(source_, AL_PITCH, pitch_);
    apply_gain();
    // Pick up where the silent clock was, so opening an output mid-sound keeps the position.
    if (state_ != AudioState::STOPPED) {
        // `play` always sets the state to playing, so a pause has to be remembered and applied
        // again.
        AudioState was = state_;
        play(silent_position_);
        if (was == AudioState::PAUSED) set_paused(true);
    }
}

void AudioPlayer::release_output() {
    if (!source_) return;
    // The position must be read while the source and its queue still exist. `state_` is left as it
    // is, so that a later `acquire_output` can see that a sound was under way.
    silent_position_ = position();
    clear_queue();
    al().alDeleteSources(1, &source_);
    al().alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
    source_ = 0;
    buffers_.clear();
    idle_buffers_.clear();
}

void AudioPlayer::clear_queue() {
    al().alSourceStop(source_);
    al().alSourcei(source_, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
    queued_.clear();
    idle_buffers_ = buffers_;
}

void AudioPlayer::_update(double delta) {
    if (!source_) {
        advance_silently(delta);
        return;
    }
    if (state_ == AudioState::STOPPED) return;
    ALint processed = 0;
    al().alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !queued_.empty(); ++i) {
        ALuint buffer = 0;
        al().alSourceUnqueueBuffers(source_, 1, &buffer);
        idle_buffers_.push_back(buffer);
        // OpenAL hands buffers back in the order they were queued, so dropping the front piece
        // each time keeps `queued_` matched to the source's queue, which `position` relies on.
        queued_.pop_front();
    }
    _feed();
    if (output_finished()) {
        stop();
        return;
    }
    ALint al_state = 0;
    al().alGetSourcei(source_, AL_SOURCE_STATE, &al_state);
    // The queue ran dry during a long frame: carry on rather than fall silent.
    if (state_ == AudioState::PLAYING && al_state != AL_PLAYING) al().alSourcePlay(source_);
}

void AudioPlayer::advance_silently(double delta) {
    if (state_ != AudioState::PLAYING) return;
    double len = length();
    // Pitch scales the clock as it would the sound: 0.5 s at pitch 2 moves 1 s. From 2.5 s in a 3
    // s loop that reaches 3.5 s and wraps to 0.5 s; a sound that does not loop stops.
    silent_position_ += std::max(0.0, delta) * pitch_;
    if (silent_position_ < len) return;
    if (loop_ && len > 0.0)
        silent_position_ = std::fmod(silent_position_, len);
    else
        stop();
}

void AudioPlayer::_feed() {
    while (!idle_buffers_.empty() && !decoder_done_) {
        // The buffer leaves the idle list only once it is queued, so a fill that finds no data
        // does not lose it.
        if (!_fill(idle_buffers_.back())) break;
        idle_buffers_.pop_back();
    }
}

// Fills one buffer, reading on across the loop point so that a loop has no gap. With 10000 frames
// in all and `read_frame_` at 8192, it reads 1808 frames, seeks to 0 and reads 6384 more, leaving
// `read_frame_` at 6384. A sound that ends partway gives a shorter piece, which is still queued;
// only an empty piece returns false.
bool AudioPlayer::_fill(unsigned buffer) {
    const int channels = decoder_->channels();
    const std::size_t total = decoder_->total_frames();
    scratch_.resize(BUFFER_FRAMES * channels);
    Piece piece{read_frame_, 0};
    while (piece.frames < BUFFER_FRAMES) {
        std::size_t got =
            decoder_->read(scratch_.data() + piece.frames * channels, BUFFER_FRAMES - piece.frames);
        piece.frames += got;
        read_frame_ += got;
        if (got > 0) continue;
        // At the end: a loop wraps to the start, anything else (or an empty sound) is done.
        if (!loop_ || total == 0 || !decoder_->seek(0)) {
            decoder_done_ = true;
            break;
        }
        read_frame_ = 0;
    }
    if (piece.frames == 0) return false;
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes, two per sample: a full stereo buffer is 8192 x 2 x 2 = 32768.
    al().alBufferData(buffer, format, scratch_.data(), ALsizei(piece.frames * channels * 2),
                      decoder_->sample_rate());
    al().alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back(piece);
    return true;
}

bool AudioPlayer::output_finished() const {
    // A source also stops when its queue runs dry, so a stopped source means the end only once the
    // decoder has nothing left to give.
    if (!decoder_done_) return false;
    ALint al_state = 0;
    al().alGetSourcei(source_, AL_SOURCE_STATE, &al_state);
    return al_state == AL_STOPPED;
}

}  // namespace engine
