/*
 * Sends arrow presses and swipes through one step method, which wraps the index and emits the
 * change.
 */
#include "game/ui/scroll_selector.h"

#include "game/ui/custom_button.h"
#include "game/ui/swipe_detector.h"

namespace game {

ScrollSelector::ScrollSelector(CustomButton& b_left, CustomButton& b_right, std::string name)
    : engine::Node(std::move(name)) {
    b_left.pressed.connect(this, [this] { _step(-1); });
    b_right.pressed.connect(this, [this] { _step(1); });
}

void ScrollSelector::set_count(int amount) {
    count = amount;
    idx = 0;
}

void ScrollSelector::take_swipes(SwipeDetector& swipes) {
    swipes.swiped_left.connect(this, [this] { _step(-1); });
    swipes.swiped_right.connect(this, [this] { _step(1); });
}

void ScrollSelector::_step(int step) {
    if (count <= 0) return;
    // The remainder of a negative number is negative in C++, hence the added count: from page 0 of
    // 5, a step of -1 gives -1, then 4.
    idx = ((idx + step) % count + count) % count;
    changed.emit(idx, step);
}

}  // namespace game
