#pragma once
// A row of hearts (the player's hit points): `amount` full hearts out of a maximum, the rest
// broken, the hearts beyond the maximum hidden. An animated change breaks or restores only the
// hearts whose state changed, so losing a heart is seen and heard on exactly that heart. The row
// makes as many hearts as the largest maximum it is asked to show; it stands in a straight line
// centred on its position, or on an arc below it.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <vector>

namespace game {

class Heart;

class HpInfo : public engine::Node2D {
public:
    static constexpr float SPACING = 38.0f;
    static constexpr float ARC_RADIUS = 40.0f;
    static constexpr float ARC_DEGREES_PER_HEART = 30.0f;

    HpInfo();

    /// `amount` full hearts of the run's `run_max_hp`, animated unless `instant`. A heal may
    /// carry them past the maximum, and every full heart still shows; the arc spreads over the
    /// run's maximum.
    void show(int amount, int run_max_hp, bool instant = false);
    /// Hides the whole row (runs without hearts); showing hearts does not bring it back.
    void hide_hp();
    /// Where the heart that breaks next stands (the row's own position when none is full).
    engine::Vec2 get_lose_hp_position() const;

    std::vector<Heart*> hearts;
    bool position_in_arc = false;
    /// The last full heart: the one that breaks next.
    int index = 3;

private:
    void make_hearts(int count);
    void place_in_row(int count);
    void place_in_arc(int count);
};

}  // namespace game
