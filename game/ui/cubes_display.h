#pragma once
// The gallery's page of cubes: every cube that can drop, in the content's order, in rows of
// `grid_width`; a cube not met yet is dark and its card is the locked cube's.

#include "engine/ui/control.h"

#include <vector>

namespace game {

class PassiveCube;

class CubesDisplay : public engine::Control {
public:
    static constexpr float PITCH = 64.0f;
    static constexpr float CUBE_SCALE = 1.4f;

    explicit CubesDisplay(int grid_width = 5);

    int grid_width;
    std::vector<PassiveCube*> cubes;

private:
    void ready() override;
};

}  // namespace game
