#pragma once
// The mix as the player sees it: the two ingredients glide together, the mixed ball appears
// where they meet, rests a moment and settles into the result slot. While it plays it covers the
// bar and swallows every press, so no slot is touched mid-mix. The whole mix takes 1.2 s, or the
// frame after the gathering when that alone takes longer.

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/data/ball_item.h"

namespace game {

class BallIcon;

class MixingAnimation : public engine::Control {
public:
    static constexpr float GATHER_RATE = 20.0f;
    static constexpr float SETTLE_RATE = 12.0f;
    static constexpr float MEET_DISTANCE = 10.0f;
    static constexpr double SETTLE_START = 0.6;
    static constexpr double DURATION = 1.2;

    MixingAnimation();

    /// Positions are the centres of the slots in this control's frame.
    void start(BallItemPtr left, BallItemPtr right, BallItemPtr mixed, engine::Vec2 from_left,
               engine::Vec2 from_right, engine::Vec2 to_result);
    bool is_running() const { return running_; }

    void draw_control(engine::Renderer& renderer) override;

    double t = 0.0;
    /// 0 while gathering, 1 while settling.
    int state = 0;
    engine::Vec2 center;

    /// The ingredients have met: they are used up, the mixed ball shows.
    engine::Signal<> gathered;
    engine::Signal<> finished;

private:
    void process(double delta) override;

    void _place(BallIcon& icon, engine::Vec2 at);
    engine::Vec2 centre_of(const BallIcon& icon) const;

    BallIcon* left_ = nullptr;
    BallIcon* right_ = nullptr;
    BallIcon* mixed_ = nullptr;
    engine::Vec2 result_at_;
    bool running_ = false;
};

}  // namespace game
