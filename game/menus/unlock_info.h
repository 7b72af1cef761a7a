#pragma once
// The face the unlock cards' bodies share: what unlocked the item above its name. Each kind of
// body (ball, difficulty, cosmetic) fills these and adds its own picture below them.

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"

#include <string>

namespace game {

class UnlockInfo : public engine::BoxContainer {
public:
    static constexpr float WIDTH = 420.0f;

    explicit UnlockInfo(std::string name);

    /// The requirement text (hidden when empty) and the item's name, both as shown.
    void set_texts(const std::string& requirement, const std::string& name);

    engine::Label* requirement_label = nullptr;
    engine::Label* name_label = nullptr;
};

}  // namespace game
