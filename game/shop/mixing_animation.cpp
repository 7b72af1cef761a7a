/*
 * Runs a mix in two stages, one step per frame. The ingredients are drawn to their midpoint until
 * they meet, then the mixed ball is shown there and later drawn to its slot. The clock runs on
 * from the start through both stages, and gathered is emitted at least a frame before finished.
 */
#include "game/shop/mixing_animation.h"

#include "game/effects/effect_manager.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_slot.h"

#include <algorithm>

namespace game {

using engine::Vec2;

namespace {

void glide(ShopBall& ball, Vec2 to, float weight) {
    const Vec2 from = ball.get_global_position();
    // The clamp stops a long frame from overshooting: 0.1 s at rate 20 gives 2, cut to 1, which
    // lands on the target.
    ball.set_global_position(from + (to - from) * std::clamp(weight, 0.0f, 1.0f));
}

}  // namespace

MixingAnimation::MixingAnimation() : engine::Node2D("MixingAnimation") {}

void MixingAnimation::start(ShopBall& left, ShopBall& right, ShopBall& mixed) {
    left_ = &left;
    right_ = &right;
    mixed_ = &mixed;
    t = 0.0;
    state = 0;
    center = (left.get_global_position() + right.get_global_position()) * 0.5f;
    for (ShopBall* ball : {&left, &right, &mixed}) ball->should_lerp = false;
    running_ = true;
}

void MixingAnimation::process(double delta) {
    if (!running_) return;
    t += delta;
    const float d = static_cast<float>(delta);
    if (state == 0) {
        for (ShopBall* ball : {left_.get(), right_.get()})
            if (ball) glide(*ball, center, d * GATHER_RATE);
        const ShopBall* left = left_.get();
        // Both balls start equally far from the center and close the same fraction, so the left
        // one's distance serves for both.
        if (left && (left->get_global_position() - center).length() >= MEET_DISTANCE) return;
        if (ShopBall* mixed = mixed_.get()) {
            mixed->set_global_position(center);
            mixed->show();
        }
        EffectManager::get().spawn("upgrade", center);
        state = 1;
        gathered.emit();
        return;
    }
    ShopBall* mixed = mixed_.get();
    if (mixed && t > SETTLE_START && mixed->get_slot())
        glide(*mixed, mixed->get_slot()->get_global_position(), d * SETTLE_RATE);
    if (t <= DURATION) return;
    if (mixed) mixed->should_lerp = true;
    running_ = false;
    finished.emit();
}

}  // namespace game
