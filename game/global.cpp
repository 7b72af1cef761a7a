/*
 * Works out the debug flag once at construction and maps a number to its ball resource.
 */
#include "game/global.h"

#include "engine/io/os.h"

namespace game {

Global::Global() {
    IS_DEBUG_BUILD = engine::Os::is_debug_build() || IS_INTERNAL_BUILD || IS_SHOWCASE_BUILD;
}

BallResourcePtr Global::get_upgraded_number_ball(int64_t value) const {
    if (number_balls.empty()) return nullptr;
    // The last entry catches values out of range: with 16 balls, 15 gives index 14, while 0 and 16
    // both give index 15.
    size_t overflow = number_balls.size() - 1;
    if (value <= 0 || value > static_cast<int64_t>(overflow)) return number_balls[overflow];
    return number_balls[static_cast<size_t>(value - 1)];
}

}  // namespace game
