#include "engine/audio/audio_player.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/decibels.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Four buffers of 8192 frames hold about 0.75 s at 44.1 kHz: enough to ride out a slow frame
// even at a raised pitch, short enough that a seek is heard at once.
constexpr int BUFFER_COUNT = 4;
constexpr std::size_t BUFFER_FRAMES = 8192;
constexpr float MIN_PITCH = 0.01f;
// OpenAL caps a source's gain at 1 unless told otherwise; callers may boost a quiet sound.
constexpr float MAX_GAIN = 16.0f;

}  // namespace

AudioPlayer::AudioPlayer(AudioDevice& device) : _device(&device) {
    device._attach(this);
}

AudioPlayer::~AudioPlayer() {
    if (_device) _device->_detach(this);
}

void AudioPlayer::set_clip(std::shared_ptr<const AudioClip> clip) {
    _set_decoder(clip ? std::make_unique<ClipDecoder>(std::move(clip)) : nullptr);
}

bool AudioPlayer::open_stream(const std::string& path) {
    std::string error;
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(path, error);
    if (!decoder) Log::error("Cannot stream sound [%s]: %s", path, error);
    _set_decoder(std::move(decoder));
    return has_sound();
}

void AudioPlayer::_set_decoder(std::unique_ptr<AudioDecoder> decoder) {
    stop();
    _decoder = std::move(decoder);
}

double AudioPlayer::length() const {
    if (!_decoder || _decoder->sample_rate() <= 0) return 0.0;
    return double(_decoder->total_frames()) / _decoder->sample_rate();
}

void AudioPlayer::play(double from_seconds) {
    stop();
    double len = length();
    if (!_decoder || len <= 0.0) return;
    double from = std::max(0.0, from_seconds);
    if (_loop) from = std::fmod(from, len);
    if (from >= len) return;
    _state = AudioState::PLAYING;
    _silent_position = from;
    if (!_source) return;
    _read_frame = std::min(_decoder->total_frames(), std::size_t(from * _decoder->sample_rate()));
    _decoder_done = !_decoder->seek(_read_frame);
    _feed();
    alSourcePlay(_source);
}

void AudioPlayer::stop() {
    _state = AudioState::STOPPED;
    _silent_position = 0.0;
    if (_source) _clear_queue();
}

void AudioPlayer::set_paused(bool paused) {
    if (_state == AudioState::STOPPED) return;
    _state = paused ? AudioState::PAUSED : AudioState::PLAYING;
    if (!_source) return;
    if (paused)
        alSourcePause(_source);
    else
        alSourcePlay(_source);
}

AudioState AudioPlayer::state() const {
    // A one-shot that has played out reads as stopped before the next update notices.
    if (_state == AudioState::PLAYING && _source && _output_finished()) return AudioState::STOPPED;
    return _state;
}

double AudioPlayer::position() const {
    if (state() == AudioState::STOPPED || !_decoder) return 0.0;
    if (!_source) return _silent_position;
    ALint offset = 0;
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
    std::size_t frame = _read_frame;
    std::size_t left = std::size_t(std::max(0, offset));
    for (const Piece& piece : _queued) {
        if (left < piece.frames) {
            frame = piece.start_frame + left;
            break;
        }
        left -= piece.frames;
    }
    std::size_t total = _decoder->total_frames();
    if (total > 0) frame %= total;
    return double(frame) / _decoder->sample_rate();
}

void AudioPlayer::set_pitch(float pitch) {
    _pitch = std::isfinite(pitch) ? std::max(pitch, MIN_PITCH) : 1.0f;
    if (_source) alSourcef(_source, AL_PITCH, _pitch);
}

void AudioPlayer::set_volume_db(float volume_db) {
    _volume_db = std::isnan(volume_db) ? SILENT_DB : volume_db;
    _apply_gain();
}

void AudioPlayer::set_volume(float gain) {
    set_volume_db(gain_to_db(gain));
}

float AudioPlayer::volume() const {
    return db_to_gain(_volume_db);
}

void AudioPlayer::set_bus(std::string_view bus) {
    _bus = std::string(bus);
    _apply_gain();
}

float AudioPlayer::effective_gain() const {
    return volume() * (_device ? _device->bus_gain(_bus) : 1.0f);
}

void AudioPlayer::_apply_gain() {
    if (_source) alSourcef(_source, AL_GAIN, effective_gain());
}

void AudioPlayer::_acquire_output() {
    if (_source) return;
    alGetError();
    alGenSources(1, &_source);
    if (alGetError() != AL_NO_ERROR) {
        Log::error("Cannot make an audio source: this player stays silent");
        _source = 0;
        return;
    }
    _buffers.assign(BUFFER_COUNT, 0);
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        Log::error("Cannot make audio buffers: this player stays silent");
        alDeleteSources(1, &_source);
        _source = 0;
        _buffers.clear();
        return;
    }
    _idle_buffers = _buffers;
    // Sounds are heard as flat stereo, never placed in space.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(_source, AL_MAX_GAIN, MAX_GAIN);
    alSourcef(_source, AL_PITCH, _pitch);
    _apply_gain();
    // Pick up where the silent clock was, so opening an output mid-sound keeps the position.
    if (_state != AudioState::STOPPED) {
        AudioState was = _state;
        play(_silent_position);
        if (was == AudioState::PAUSED) set_paused(true);
    }
}

void AudioPlayer::_release_output() {
    if (!_source) return;
    _silent_position = position();
    _clear_queue();
    alDeleteSources(1, &_source);
    alDeleteBuffers(ALsizei(_buffers.size()), _buffers.data());
    _source = 0;
    _buffers.clear();
    _idle_buffers.clear();
}

void AudioPlayer::_clear_queue() {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
    _queued.clear();
    _idle_buffers = _buffers;
}

void AudioPlayer::_update(double delta) {
    if (!_source) {
        _advance_silently(delta);
        return;
    }
    if (_state == AudioState::STOPPED) return;
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !_queued.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _idle_buffers.push_back(buffer);
        _queued.pop_front();
    }
    _feed();
    if (_output_finished()) {
        stop();
        return;
    }
    ALint al_state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &al_state);
    // The queue ran dry during a long frame: carry on rather than fall silent.
    if (_state == AudioState::PLAYING && al_state != AL_PLAYING) alSourcePlay(_source);
}

void AudioPlayer::_advance_silently(double delta) {
    if (_state != AudioState::PLAYING) return;
    double len = length();
    _silent_position += std::max(0.0, delta) * _pitch;
    if (_silent_position < len) return;
    if (_loop && len > 0.0)
        _silent_position = std::fmod(_silent_position, len);
    else
        stop();
}

void AudioPlayer::_feed() {
    while (!_idle_buffers.empty() && !_decoder_done) {
        if (!_fill(_idle_buffers.back())) break;
        _idle_buffers.pop_back();
    }
}

bool AudioPlayer::_fill(unsigned buffer) {
    const int channels = _decoder->channels();
    const std::size_t total = _decoder->total_frames();
    _scratch.resize(BUFFER_FRAMES * channels);
    Piece piece{_read_frame, 0};
    while (piece.frames < BUFFER_FRAMES) {
        std::size_t got =
            _decoder->read(_scratch.data() + piece.frames * channels, BUFFER_FRAMES - piece.frames);
        piece.frames += got;
        _read_frame += got;
        if (got > 0) continue;
        // At the end: a loop wraps to the start, anything else (or an empty sound) is done.
        if (!_loop || total == 0 || !_decoder->seek(0)) {
            _decoder_done = true;
            break;
        }
        _read_frame = 0;
    }
    if (piece.frames == 0) return false;
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, _scratch.data(), ALsizei(piece.frames * channels * 2),
                 _decoder->sample_rate());
    alSourceQueueBuffers(_source, 1, &buffer);
    _queued.push_back(piece);
    return true;
}

bool AudioPlayer::_output_finished() const {
    if (!_decoder_done) return false;
    ALint al_state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &al_state);
    return al_state == AL_STOPPED;
}

}  // namespace engine
