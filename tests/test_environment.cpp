// Tests never need a display or a sound card: pick the offscreen video driver and the null sound
// outputs before any test starts, unless the caller chose others. CTest's own environment list
// is not enough, since gtest_discover_tests keeps only its first entry.

#include <cstdlib>

namespace {

struct HeadlessDefaults {
    HeadlessDefaults() {
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
};
const HeadlessDefaults HEADLESS_DEFAULTS;

}  // namespace
