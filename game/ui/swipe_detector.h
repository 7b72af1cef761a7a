#pragma once
// Tells horizontal swipes of a finger: a touch that travels at least `min_swipe_distance`
// sideways, and not much more up or down than sideways, reports `swiped_left` or
// `swiped_right` when the finger lifts. Only touches count, over the detector or, with
// `swipe_from_anywhere`, anywhere on screen; it takes nothing away from the controls below.

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class SwipeDetector : public engine::Control {
public:
    explicit SwipeDetector(std::string name = "SwipeDetector");

    bool swipe_from_anywhere = false;
    float min_swipe_distance = 50.0f;
    float max_vertical_ratio = 1.5f;

    engine::Signal<> swiped_left;
    engine::Signal<> swiped_right;

private:
    void input(engine::InputEvent& event) override;

    bool tracking_ = false;
    engine::Vec2 start_;
};

}  // namespace game
