#pragma once

#include "game/table/pocket.h"

namespace game {

/// Stands for the pocket when an ability scores a ball directly: no area, no looks, and its
/// multiplier is not raised by abilities.
class VirtualPocket : public Pocket {
public:
    /// `driver` is the scoring ball's; the event system's stand-in for an ability's pocketing
    /// has none.
    explicit VirtualPocket(double multiplier = 2.0, engine::Vec2 at = {},
                           TableDriver* driver = nullptr);
    void add_multiplier(double amount) override;
    void reset_extra_score() override { extra_score = 0; }

private:
    void process(double) override {}
};

}  // namespace game
