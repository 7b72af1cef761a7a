#pragma once
// The unlock card's body for a table cosmetic: what unlocked it, its full name and its picture.

#include "game/data/cosmetic.h"
#include "game/menus/unlock_info.h"

namespace game {

class CosmeticPreview;

class CosmeticUnlockInfo : public UnlockInfo {
public:
    static constexpr engine::Vec2 PREVIEW_SIZE{160.0f, 160.0f};

    CosmeticUnlockInfo();

    void set_data(const CosmeticPtr& cosmetic);

    CosmeticPreview* preview = nullptr;
};

}  // namespace game
