#pragma once
// The gallery's page of snacks: every snack that can drop, by rarity then file name, in rows of
// `grid_width`; the Halloween snacks stand in a section of their own below the others, one empty
// row between. A snack not met yet is dark and its card is the locked snack's.

#include "engine/ui/control.h"

#include <vector>

namespace game {

class PassiveItem;

class PassivesDisplay : public engine::Control {
public:
    static constexpr float PITCH = 64.0f;

    explicit PassivesDisplay(int grid_width = 5);

    int grid_width;
    std::vector<PassiveItem*> passives;

private:
    void ready() override;
};

}  // namespace game
