/*
 * Builds one PassiveCube per entry of the database's cube list when the control becomes ready,
 * then fixes its own size to the grid they fill. The layout is worked out once, so a later change
 * of grid_width moves nothing.
 */
#include "game/ui/cubes_display.h"

#include "game/services/ball_database.h"
#include "game/table/passive_cube.h"

#include <algorithm>

namespace game {

// A width below 1 becomes 1, because ready divides by it.
CubesDisplay::CubesDisplay(int grid_width)
    : engine::Control("CubesDisplay"), grid_width(std::max(grid_width, 1)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void CubesDisplay::ready() {
    const std::vector<BallResourcePtr> all = BallDatabase::get().get_all_cubes();
    for (size_t i = 0; i < all.size(); ++i) {
        auto item = std::make_shared<BallItem>();
        item->set_data(all[i]);
        auto& cube = add_child<PassiveCube>(nullptr, nullptr);
        cube.set_cube_item(std::move(item), true);
        cube.set_scale({CUBE_SCALE, CUBE_SCALE});
        const int column = static_cast<int>(i) % grid_width;
        const int row = static_cast<int>(i) / grid_width;
        // Places the cube at its cell's middle: with five columns, index 7 is column 2, row 1, at
        // (160, 96).
        cube.set_position({(column + 0.5f) * PITCH, (row + 0.5f) * PITCH});
        cubes.push_back(&cube);
    }
    // Rounds up so a part-filled last row counts: 12 cubes in five columns take 3 rows, and an
    // empty list takes none.
    const int rows = (static_cast<int>(all.size()) + grid_width - 1) / grid_width;
    set_custom_minimum_size({grid_width * PITCH, rows * PITCH});
    set_size(get_custom_minimum_size());
}

}  // namespace game
