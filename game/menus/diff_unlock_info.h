#pragma once
// The unlock card's body for a difficulty: what unlocked it, its name, and its card in the
// difficulty's colours with its picture.

#include "game/data/difficulty_resource.h"
#include "game/menus/unlock_info.h"

namespace game {

class DifficultyPanel;

class DiffUnlockInfo : public UnlockInfo {
public:
    DiffUnlockInfo();

    void set_data(const DifficultyResourcePtr& difficulty);

    DifficultyPanel* difficulty_panel = nullptr;
};

}  // namespace game
