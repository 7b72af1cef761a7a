#pragma once
// The unlock card's body for a table cosmetic: what unlocked it and its full name.

#include "game/data/cosmetic.h"
#include "game/menus/unlock_info.h"

namespace game {

class CosmeticUnlockInfo : public UnlockInfo {
public:
    CosmeticUnlockInfo() : UnlockInfo("CosmeticUnlockInfo") {}

    void set_data(const CosmeticPtr& cosmetic);
};

}  // namespace game
