// Tests never need a display or a sound card: pick the offscreen video driver and the null sound
// outputs before any test starts, unless the caller chose others. CTest's own environment list
// is not enough, since gtest_discover_tests keeps only its first entry.
//
// The game's content is found the way the game finds it, next to the test program.

#include <cstdlib>

#include "engine/io/content_folder.h"
#include "game/data/game_info.h"

namespace {

struct TestDefaults {
    TestDefaults() {
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        engine::ContentFolder::find(game::GAME_ID);
    }
};
const TestDefaults TEST_DEFAULTS;

}  // namespace
