#pragma once
// One voice: plays a clip held in memory or streams a file, with its own pitch, volume, bus and
// looping. Several players sound at once. Its heard gain is volume x bus gain x master gain.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"

namespace engine {

class AudioDevice;

enum class AudioState { STOPPED, PLAYING, PAUSED };

class AudioPlayer {
public:
    /// The device must outlive the player, or be closed first.
    explicit AudioPlayer(AudioDevice& device);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Plays a clip from memory from now on (null clears it); stops what was playing.
    void set_clip(std::shared_ptr<const AudioClip> clip);
    /// Streams a WAV or OGG Vorbis file from now on; false with a log line when it cannot be
    /// read, leaving the player empty.
    bool open_stream(const std::string& path);
    bool has_sound() const { return _decoder != nullptr; }
    /// Length of the sound in seconds, 0 with none.
    double length() const;

    /// Starts from `from_seconds` (restarting if already playing). A looping sound wraps the
    /// start into its length; a start at or past the end of a one-shot plays nothing.
    void play(double from_seconds = 0.0);
    void stop();
    /// Pauses and resumes where it was; no effect while stopped.
    void set_paused(bool paused);
    AudioState state() const;
    bool is_playing() const { return state() == AudioState::PLAYING; }
    /// Playback position in seconds within the sound; 0 while stopped.
    double position() const;

    void set_loop(bool loop) { _loop = loop; }
    bool loops() const { return _loop; }
    /// Playback rate, which also shifts the pitch; kept above a small positive floor.
    void set_pitch(float pitch);
    float pitch() const { return _pitch; }
    /// Volume in decibels; minus infinity silences.
    void set_volume_db(float volume_db);
    float volume_db() const { return _volume_db; }
    /// Volume as a linear gain; 0 silences, above 1 boosts (heard up to 16, +24 dB).
    void set_volume(float gain);
    float volume() const;
    /// The bus this player mixes into; "Master" by default. An unknown bus means master only.
    void set_bus(std::string_view bus);
    const std::string& bus() const { return _bus; }
    /// volume x bus gain x master gain.
    float effective_gain() const;

private:
    friend class AudioDevice;
    struct Piece {
        std::size_t start_frame;  // where in the sound the piece begins
        std::size_t frames;
    };

    void _set_decoder(std::unique_ptr<AudioDecoder> decoder);
    void _acquire_output();
    void _release_output();
    void _apply_gain();
    void _update(double delta);
    void _advance_silently(double delta);
    void _clear_queue();
    void _feed();
    bool _fill(unsigned buffer);
    bool _output_finished() const;

    AudioDevice* _device;
    std::unique_ptr<AudioDecoder> _decoder;
    std::string _bus = "Master";
    float _volume_db = 0.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    AudioState _state = AudioState::STOPPED;
    double _silent_position = 0.0;

    // With an output: one source fed by a small ring of queued buffers.
    unsigned _source = 0;
    std::vector<unsigned> _buffers;
    std::vector<unsigned> _idle_buffers;
    std::deque<Piece> _queued;
    std::size_t _read_frame = 0;
    bool _decoder_done = false;
    std::vector<int16_t> _scratch;
};

}  // namespace engine
