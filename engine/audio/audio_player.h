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
    bool has_sound() const { return decoder_ != nullptr; }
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

    void set_loop(bool loop) { loop_ = loop; }
    bool loops() const { return loop_; }
    /// Playback rate, which also shifts the pitch; kept above a small positive floor.
    void set_pitch(float pitch);
    float pitch() const { return pitch_; }
    /// Volume in decibels; minus infinity silences.
    void set_volume_db(float volume_db);
    float volume_db() const { return volume_db_; }
    /// Volume as a linear gain; 0 silences, above 1 boosts (heard up to 16, +24 dB).
    void set_volume(float gain);
    float volume() const;
    /// The bus this player mixes into; "Master" by default. An unknown bus means master only.
    void set_bus(std::string_view bus);
    const std::string& bus() const { return bus_; }
    /// volume x bus gain x master gain.
    float effective_gain() const;

private:
    friend class AudioDevice;
    struct Piece {
        std::size_t start_frame;  // where in the sound the piece begins
        std::size_t frames;
    };

    void set_decoder(std::unique_ptr<AudioDecoder> decoder);
    void acquire_output();
    void release_output();
    void apply_gain();
    void _update(double delta);
    void advance_silently(double delta);
    void clear_queue();
    void _feed();
    bool _fill(unsigned buffer);
    bool output_finished() const;

    AudioDevice* device_;
    std::unique_ptr<AudioDecoder> decoder_;
    std::string bus_ = "Master";
    float volume_db_ = 0.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioState state_ = AudioState::STOPPED;
    double silent_position_ = 0.0;

    // With an output: one source fed by a small ring of queued buffers.
    unsigned source_ = 0;
    std::vector<unsigned> buffers_;
    std::vector<unsigned> idle_buffers_;
    std::deque<Piece> queued_;
    std::size_t read_frame_ = 0;
    bool decoder_done_ = false;
    std::vector<int16_t> scratch_;
};

}  // namespace engine
