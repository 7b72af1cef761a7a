#pragma once

#include "game/table/pocket.h"

namespace game {

/// Stands for the pocket when an ability scores a ball directly: no area, no looks, and its
/// multiplier is not raised by abilities.
class VirtualPocket : public Pocket {
public:
    explicit VirtualPocket(double multiplier = 2.0, engine::Vec2 at = {});
    void add_multiplier(double amount) override;
    void reset_extra_score() override { extra_score = 0; }

private:
    void process(double) override {}
};

}  // namespace game
