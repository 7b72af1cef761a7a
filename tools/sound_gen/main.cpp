// Writes every sound of the game into the content folder: effects as 16-bit mono WAV files in
// sounds/, the songs as stereo OGG Vorbis in sounds/music/ and the bar's ambient loop beside the
// effects. Run it after changing a recipe and commit
// what it writes; the output is the same on every run.
//
//   sound_gen [CONTENT_DIR]

#include <filesystem>
#include <fstream>

#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/text_hash.h"
#include "engine/io/content_folder.h"
#include "game/data/game_info.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/ogg_writer.h"
#include "tools/sound_gen/songs.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr double EDGE_FADE = 0.004;
constexpr float MUSIC_QUALITY = 0.3f;

bool write_file(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) Log::error("Cannot write [%s]", path.string());
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= 1 && !engine::ContentFolder::find(game::GAME_ID)) return 1;
    fs::path content = argc > 1 ? fs::path(argv[1]) : engine::ContentFolder::path();
    fs::path sounds = content / "sounds";
    std::error_code error;
    fs::create_directories(sounds / "music", error);
    if (error) {
        Log::error("Cannot make [%s]: %s", (sounds / "music").string(), error.message());
        return 1;
    }
    bool ok = true;
    for (const sound_gen::Effect& effect : sound_gen::effects()) {
        // Each sound draws from its own stream, so editing one recipe leaves the others alone.
        engine::Random random(int64_t(engine::hash_text(effect.name)));
        sound_gen::Track track = effect.make(random);
        track.normalize(effect.peak);
        track.fade(EDGE_FADE / 4, EDGE_FADE);
        ok &= write_file(sounds / (std::string(effect.name) + ".wav"),
                         engine::WavFile::encode(track.to_clip()));
    }
    const std::vector<sound_gen::Song> songs = sound_gen::songs();
    for (const sound_gen::Song& song : songs) {
        std::vector<uint8_t> bytes =
            sound_gen::encode_ogg({song.channels.begin(), song.channels.end()}, MUSIC_QUALITY);
        if (bytes.empty()) Log::error("Cannot encode [%s]", song.file);
        ok &= !bytes.empty() && write_file(sounds / song.file, bytes);
    }
    Log::info("Wrote %d sounds and %d songs into [%s]", int(sound_gen::effects().size()),
              int(songs.size()), sounds.string());
    return ok ? 0 : 1;
}
