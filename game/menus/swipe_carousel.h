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
        ++_count;
        return card;
    }
    int count() const { return _count; }
    int index() const { return _index; }
    /// Shows card `i` (clamped), easing there or, with `instant`, at once.
    void set_index(int i, bool instant = false);
    /// While disabled it takes no drag.
    void set_disabled(bool disabled) { _disabled = disabled; }
    float scroll_offset() const { return _offset; }
    bool is_dragging() const { return _locked; }

    void gui_input(engine::InputEvent& event) override;

    /// A drag ended: whether it left the strip on another card.
    engine::Signal<bool> drag_ended;

private:
    void process(double delta) override;
    void input(engine::InputEvent& event) override;

    float _end() const { return (_count - 1) * ITEM_WIDTH; }
    void _press(float x, int touch_index);
    void _move(float x);
    void _release();
    /// A move or the release of the press followed; `local`: in the strip's coordinates.
    void _follow(engine::InputEvent& event, bool local);
    void _place_cards();

    int _count = 0;
    int _index = 0;
    float _offset = 0.0f;
    float _target = 0.0f;
    bool _disabled = false;
    bool _active = false;
    bool _locked = false;
    int _touch_index = -1;
    float _start_x = 0.0f;
    float _last_x = 0.0f;
};

}  // namespace game
