#pragma once
// One cell of the cubes popup: a cube in its gallery form on a plate. Pointing at it, or moving
// the focus onto it with the keyboard or a pad, shows its card.

#include "engine/ui/control.h"
#include "game/data/ball_item.h"

namespace game {

class PassiveCube;

class CubeCell : public engine::Control {
public:
    static constexpr float SIZE = 104.0f;

    explicit CubeCell(BallItemPtr item);

    PassiveCube& cube() const { return *cube_; }

    void draw_control(engine::Renderer& renderer) override;

protected:
    void size_changed() override;

private:
    void _hover();
    void unhover();

    PassiveCube* cube_ = nullptr;
};

}  // namespace game
