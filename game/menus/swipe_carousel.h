#pragma once
// A strip of cards one `ITEM_WIDTH` apart, one shown at a time, turned by the arrows of its
// owner (`set_index`) or dragged sideways by mouse or finger. A press becomes a drag once it has
// moved more than `SWIPE_THRESHOLD`; past either end the strip resists and stops `OVERSCROLL_DIST`
// beyond it. On release it snaps to the nearest card and `drag_ended` tells the owner, who
// plays the sound and refreshes. Between drags the strip eases towards its card every frame.

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class SwipeCarousel : public engine::Control {
public:
    static constexpr float ITEM_WIDTH = 400.0f;
    static constexpr float SWIPE_THRESHOLD = 8.0f;
    static constexpr float OVERSCROLL_DIST = 80.0f;
    static constexpr float OVERSCROLL_FRICTION = 0.3f;
    static constexpr float EASE_RATE = 22.0f;

    explicit SwipeCarousel(std::string name = "SwipeCarousel");

    /// A card of the strip; cards stand in the order they are added, and hand presses on to it.
    template <class Card, class... Args>
    Card& add_card(Args&&... args) {
        Card& card = add_child<Card>(std::forward<Args>(args)...);
        if (card.get_mouse_filter() == engine::MouseFilter::STOP)
            card.set_mouse_filter(engine::MouseFilter::PASS);
        ++count_;
        return card;
    }
    int count() const { return count_; }
    int index() const { return index_; }
    /// Shows card `i` (clamped), easing there or, with `instant`, at once.
    void set_index(int i, bool instant = false);
    /// While disabled it takes no drag.
    void set_disabled(bool disabled) { disabled_ = disabled; }
    float scroll_offset() const { return offset_; }
    bool is_dragging() const { return locked_; }

    void gui_input(engine::InputEvent& event) override;

    /// A drag ended: whether it left the strip on another card.
    engine::Signal<bool> drag_ended;

private:
    void process(double delta) override;
    void input(engine::InputEvent& event) override;

    float _end() const { return (count_ - 1) * ITEM_WIDTH; }
    void _press(float x, int touch_index);
    void _move(float x);
    void _release();
    /// A move or the release of the press followed; `local`: in the strip's coordinates.
    void _follow(engine::InputEvent& event, bool local);
    void place_cards();

    int count_ = 0;
    int index_ = 0;
    float offset_ = 0.0f;
    float target_ = 0.0f;
    bool disabled_ = false;
    bool active_ = false;
    bool locked_ = false;
    int touch_index_ = -1;
    float start_x_ = 0.0f;
    float last_x_ = 0.0f;
};

}  // namespace game
