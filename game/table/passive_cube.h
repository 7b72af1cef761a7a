#pragma once
// One of the run's cubes: beside the table for the round, in the cubes popup and in the gallery.
// Its value counts what its counted abilities wait for, from 0 each round, since the holder
// makes its cubes anew at every set-up; it shows once it first changes. A flash spins the cube
// once round, slowing to a stop.

#include "engine/render/texture.h"
#include "game/table/passive_display.h"

namespace game {

class PassiveCube : public PassiveDisplay {
public:
    static constexpr float HALF_SIZE = 15.0f;
    static constexpr float TWIRL_FALL = 1.5f;

    PassiveCube(BallItemPtr item, const TableDriver* driver, bool is_gallery = false);

    /// The gallery form (the cubes popup, the gallery) shows no counter, and in the gallery a
    /// cube not yet met is dark and explained as the locked cube.
    void set_cube_item(BallItemPtr item, bool is_gallery = false);
    int get_value() const { return count; }
    void increase_value(int amount);
    void flash() override { twirl = 1.0f; }

    void draw(engine::Renderer& renderer) override;

    int count = 0;
    bool is_locked = false;
    bool is_gallery = false;
    bool label_shown = false;
    /// 1 at a flash, falling to 0 as the spin ends.
    float twirl = 0.0f;
    double t = 0.0;

protected:
    InfoKind hover_kind() const override { return InfoKind::Cube; }
    BallItemPtr hover_item() const override;

private:
    void process(double delta) override;

    engine::TexturePtr face_;
    const void* face_of_ = nullptr;
};

}  // namespace game
