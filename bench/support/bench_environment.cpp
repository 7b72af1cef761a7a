// The game's content is found the way the game finds it, next to the benchmark program, before
// any benchmark runs.

#include "engine/io/content_folder.h"
#include "game/data/game_info.h"

namespace {

struct BenchDefaults {
    BenchDefaults() { engine::ContentFolder::find(game::GAME_ID); }
};
const BenchDefaults BENCH_DEFAULTS;

}  // namespace
