#pragma once
// The mix as the player sees it at the cocktail bar: the two ingredient balls glide together,
// the mixed ball appears where they meet, rests a moment and settles into the result slot. While
// it plays the shop takes no press, so no slot is touched mid-mix. The whole mix takes 1.2 s,
// or the frame after the gathering when that alone takes longer.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

namespace game {

class ShopBall;

class MixingAnimation : public engine::Node2D {
public:
    static constexpr float GATHER_RATE = 20.0f;
    static constexpr float SETTLE_RATE = 12.0f;
    static constexpr float MEET_DISTANCE = 10.0f;
    static constexpr double SETTLE_START = 0.6;
    static constexpr double DURATION = 1.2;

    MixingAnimation();

    /// The balls stop easing toward their slots by themselves until it is over.
    void start(ShopBall& left, ShopBall& right, ShopBall& mixed);
    bool is_running() const { return running_; }

    double t = 0.0;
    /// 0 while gathering, 1 while settling.
    int state = 0;
    /// Where the ingredients meet, in the world.
    engine::Vec2 center;

    /// The ingredients have met: they are used up, the mixed ball shows.
    engine::Signal<> gathered;
    engine::Signal<> finished;

private:
    void process(double delta) override;

    engine::Handle<ShopBall> left_;
    engine::Handle<ShopBall> right_;
    engine::Handle<ShopBall> mixed_;
    bool running_ = false;
};

}  // namespace game
