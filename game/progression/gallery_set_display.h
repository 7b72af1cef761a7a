#pragma once
// One page of the gallery: a ball set's poster and name, and a slot for each of its balls by
// rarity. A ball the player has not met shows the locked look; a slot no ball of the set fills
// shows a pending pip, so the page reads as a collection still to complete.

#include "engine/ui/control.h"
#include "game/data/ball_set.h"
#include "game/data/rarity.h"

#include <array>
#include <vector>

namespace game {

class DisplayItemBall;
class ItemWobble;

class GallerySetDisplay : public engine::Control {
public:
    static constexpr engine::Vec2 SIZE{540.0f, 500.0f};
    static constexpr float PITCH = 66.0f;
    static constexpr float SLOTS_TOP = 104.0f;
    /// The slots of each rarity, common to legendary, and how many of them a row holds.
    static constexpr std::array<int, 4> SLOTS{11, 8, 5, 2};
    static constexpr std::array<int, 4> ROW_LENGTH{6, 4, 5, 2};
    static constexpr float POSTER_WHITEN = 0.75f;

    explicit GallerySetDisplay(BallSetPtr ball_set, bool only_can_drop = true);

    BallSetPtr ball_set;
    bool only_can_drop;
    /// The slots of each rarity, in order.
    std::array<std::vector<DisplayItemBall*>, 4> slots;
    ItemWobble* poster = nullptr;

    void draw_control(engine::Renderer& renderer) override;

private:
    void ready() override;
    void make_slots();
};

}  // namespace game
