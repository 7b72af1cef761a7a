#pragma once
// Pages turned by two arrow buttons and by horizontal swipes: the index steps by one either
// way, wrapping around the page count, and `changed` reports the new index and the step. With
// no pages nothing turns.
//     auto& pages = add_child<ScrollSelector>(left_arrow, right_arrow);
//     pages.take_swipes(swipe_detector);
//     pages.set_count(cards.size());
//     pages.changed.connect(this, [this](int idx, int dir) { _show_card(idx, dir); });

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class CustomButton;
class SwipeDetector;

class ScrollSelector : public engine::Node {
public:
    ScrollSelector(CustomButton& b_left, CustomButton& b_right,
                   std::string name = "ScrollSelector");

    /// The page count; back to the first page, without a signal.
    void set_count(int amount);
    /// Turns the page on the detector's swipes too.
    void take_swipes(SwipeDetector& swipes);

    int count = 0;
    int idx = 0;
    engine::Signal<int, int> changed;

private:
    void _step(int step);
};

}  // namespace game
