#pragma once
// The unlock card's body for a ball: what unlocks it, its name, its level-1 text as written and
// the ball itself, turning.

#include "engine/ui/label.h"
#include "game/data/ball_resource.h"
#include "game/menus/unlock_info.h"

namespace game {

class BallDisplay;

class BallUnlockInfo : public UnlockInfo {
public:
    static constexpr float PICTURE_SIZE = 120.0f;

    BallUnlockInfo();

    void set_data(const BallResourcePtr& ball);

    engine::Label* description_label = nullptr;
    BallDisplay* ball_display = nullptr;
};

}  // namespace game
