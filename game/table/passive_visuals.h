#pragma once
// A snack as it is drawn everywhere: on a plate whose rim tells its rarity, rocking gently, the
// snack itself squashing and stretching a little on it. A flash lights it up for a moment.

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/data/ball_item.h"

namespace game {

class PassiveVisuals : public engine::Node2D {
public:
    static constexpr float PLATE_RADIUS = 26.0f;
    static constexpr double FLASH_TIME = 0.35;

    PassiveVisuals();

    void update(BallItemPtr item);
    void set_locked(bool locked);
    void flash();

    void draw(engine::Renderer& renderer) override;

    BallItemPtr ball_item;
    BallResourcePtr display_resource;
    bool is_locked = false;
    /// 1 at a flash, falling to 0.
    float flash_amount = 0.0f;
    double t = 0.0;

private:
    void process(double delta) override;

    engine::TexturePtr picture_;
    std::string picture_of_;
};

}  // namespace game
